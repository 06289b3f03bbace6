#include "shell/radiance/rif_record.h"

#include <new>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/radiance/rif_reader.h"

std::string RifReportText(const std::string& text, int line) {
    return line > 0 ? mv::StringPrintf("Line %d: ", line) + text : text;
}

RIF_RECORD::RIF_RECORD(RIF_REPORTER* reporter_, const std::string& path_, int16_t energy_link_)
    : path(path_), energy_link(energy_link_), status(1), reporter(reporter_) {
    if (path.empty()) {
        status = 0;
        return;
    }
    std::string bytes;
    if (!mv::ReadFileBytes(mv::ResolveOrSame(path), bytes)) {
        Report(mv::StringPrintf("Can't open file \n%s", path.c_str()));
        status = 2;
        return;
    }
    ReadControlData(*this, bytes);
}

RIF_RECORD::~RIF_RECORD() {
    scene_list.Destroy();
    material_list.Destroy();
    illum_list.Destroy();
    object_list.Destroy();
    view_list.Destroy();
}

void RIF_RECORD::Report(const std::string& text, int line) const {
    if (reporter) reporter->Report(text, line);
}

void RIF_RECORD::ShowError(const std::string& text) const {
    if (reporter) reporter->ShowError(text);
}

void RIF_RECORD::AddFile(UI_NODE_LIST& list, const std::string& name, const char* kind) {
    RIF_FILE_ITEM* item = new (std::nothrow) RIF_FILE_ITEM(name);
    if (!item) {
        ShowError(mv::StringPrintf("Can't allocate memory for addition of %s file.", kind));
        return;
    }
    if (!list.Add(item)) {
        ShowError(mv::StringPrintf("Can't add %s to list.", kind));
        delete item;
    }
}

void RIF_RECORD::AddScene(const std::string& name) { AddFile(scene_list, name, "scene"); }
void RIF_RECORD::AddMaterial(const std::string& name) { AddFile(material_list, name, "material"); }
void RIF_RECORD::AddIllum(const std::string& name) { AddFile(illum_list, name, "illum"); }
void RIF_RECORD::AddObject(const std::string& name) { AddFile(object_list, name, "object"); }

void RIF_RECORD::AddView(RIF_VIEW_ITEM* view) {
    if (!view) {
        ShowError("Can't add empty view to list.");
        return;
    }
    if (view->view_name.empty()) view->view_name = std::to_string(view_count() + 1);
    if (!view_list.Add(view)) {
        ShowError("Can't add view to list.");
        delete view;
    }
}

void RIF_RECORD::DeleteAt(UI_NODE_LIST& list, int position) {
    if (position < 0 || position >= list.Count()) return;
    delete list.Get(position);  // an element takes itself out of its list
}

void RIF_RECORD::DeleteScene(int position) { DeleteAt(scene_list, position); }
void RIF_RECORD::DeleteMaterial(int position) { DeleteAt(material_list, position); }
void RIF_RECORD::DeleteIllum(int position) { DeleteAt(illum_list, position); }
void RIF_RECORD::DeleteObject(int position) { DeleteAt(object_list, position); }
void RIF_RECORD::DeleteView(int position) { DeleteAt(view_list, position); }

void RIF_RECORD::MoveScene(int position, int direction) {
    RIF_FILE_ITEM* scene = Scene(position);
    if (!scene) {
        ShowError("Move: can't get scene file.");
        return;
    }
    const int count = scene_count();
    if (direction < 0 && position > 0) {
        scene_list.Add(scene, scene_list.Get(position - 1));
    } else if (direction > 0 && position < count - 2) {
        scene_list.Add(scene, scene_list.Get(position + 2));
    } else if (direction > 0 && position == count - 2) {
        scene_list.Add(scene);
    }
}

RIF_FILE_ITEM* RIF_RECORD::Scene(int position) const {
    return static_cast<RIF_FILE_ITEM*>(scene_list.Get(position));
}

RIF_VIEW_ITEM* RIF_RECORD::View(int position) const {
    return static_cast<RIF_VIEW_ITEM*>(view_list.Get(position));
}

std::vector<std::string> RIF_RECORD::Names(const UI_NODE_LIST& list) {
    std::vector<std::string> names;
    for (UI_ELEMENT* e = list.First(); e; e = e->Next())
        names.push_back(static_cast<RIF_FILE_ITEM*>(e)->name);
    return names;
}

std::string DefaultOctreeName(const std::string& path) {
    return mv::StripExtension(mv::BaseName(path)) + ".oct";
}
