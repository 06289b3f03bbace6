// A stand-in, built by code with OK and Cancel, for the Radiance shell
// window's energy dialogs (lighting system, occupancy) that are built out
// later: Cancel closes it; OK sends its completion event to the owner.
#pragma once
#include <string>

#include "shell/core/dialog.h"
#include "shell/core/stand_ins.h"

class RIF_STAND_IN_DIALOG : public MV_STAND_IN_DIALOG {
public:
    RIF_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title, bool ok_closes = false);
};
