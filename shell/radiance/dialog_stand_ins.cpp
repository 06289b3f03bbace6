#include "shell/radiance/dialog_stand_ins.h"

RIF_STAND_IN_DIALOG::RIF_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title,
                                         bool ok_closes)
    : MV_STAND_IN_DIALOG(owner, title, kDialogFlags, ok_closes) {}
