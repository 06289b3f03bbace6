// A Radiance control file (.rif) in memory: the record, its list entries and
// the reporting interface through which reading, writing and the list
// operations tell the user what went wrong. No window is involved: the shell
// window shows the messages in message boxes, the converter prints them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/node_list.h"

// Where the record sends its messages.
class RIF_REPORTER {
public:
    virtual ~RIF_REPORTER() = default;
    // A message of the kit's error system, each in a message window of its
    // own; `line` is the control-file line it is about (0 for none).
    virtual void Report(const std::string& text, int line) = 0;
    // A message shown with ShowErrorBox.
    virtual void ShowError(const std::string& text) = 0;
};

// The text a window shows for a report: "Line 12: " before the text of a
// report about a line.
std::string RifReportText(const std::string& text, int line);

constexpr int kRifMaxRefPoints = 25;  // a count of 25 stands for every node

struct RIF_REF_POINT {
    uint16_t work_surface = 0;
    uint16_t node = 0;
};

// One file name of the scene, material, illum or object list.
class RIF_FILE_ITEM : public UI_ELEMENT {
public:
    explicit RIF_FILE_ITEM(const std::string& file_name) : name(file_name) {}
    std::string name;
};

// Bits of RIF_VIEW_ITEM::given: the view parameters a view read from a file
// gave. The writer writes a parameter of the view's kind when its bit is set
// or its value differs from that of a new view.
enum : uint16_t {
    RIF_VIEW_VT = 0x01,
    RIF_VIEW_VP = 0x02,
    RIF_VIEW_VD = 0x04,
    RIF_VIEW_VU = 0x08,
    RIF_VIEW_VH = 0x10,
    RIF_VIEW_VV = 0x20,
    RIF_VIEW_VL = 0x40,
    RIF_VIEW_VS = 0x80,
    RIF_VIEW_ALL = 0xFF,
};

// Projection letters indexed by view_type.
constexpr char kRifViewTypes[] = "vlha";

class RIF_VIEW_ITEM : public UI_ELEMENT {
public:
    explicit RIF_VIEW_ITEM(const std::string& name = "") : view_name(name) {}

    std::string view_file;     // -vf file of a view from a view file
    std::string view_options;  // further words, written after the view parameters
    std::string view_name;
    uint16_t view_kind = 1;  // 0 predefined, 1 user-defined, 2 from a view file
    uint16_t view_type = 0;  // index into kRifViewTypes
    float vp[3] = {0.0f, 0.0f, 0.0f};
    float vd[3] = {0.0f, 1.0f, 0.0f};
    float vu[3] = {0.0f, 0.0f, 1.0f};
    float vh = 45.0f;
    float vv = 45.0f;
    float vs = 0.0f;
    float vl = 0.0f;
    uint16_t given = RIF_VIEW_ALL;  // a new view writes every parameter of its kind
};

class RIF_RECORD {
public:
    // Gives every field its starting value and, when `path` is not empty,
    // reads the file. Afterwards `status` is 0 when the record holds the file
    // (or is new), 2 when the file could not be opened and 3 or more when it
    // was rejected; a record with a status other than 0 is to be deleted.
    // The reporter may be null (messages are then dropped).
    RIF_RECORD(RIF_REPORTER* reporter, const std::string& path, int16_t energy_link);
    ~RIF_RECORD();
    RIF_RECORD(const RIF_RECORD&) = delete;
    RIF_RECORD& operator=(const RIF_RECORD&) = delete;

    // Writes the record to `path` whole or not at all (CR LF line ends). A
    // failure is reported and gives false; the record and any old file then
    // stay as they were. An empty octree name is filled in from the path by a
    // write that succeeds.
    bool WriteControlFile();

    // Lists. Positions count from 0; an entry taken out is deleted.
    void AddScene(const std::string& name);
    void AddMaterial(const std::string& name);
    void AddIllum(const std::string& name);
    void AddObject(const std::string& name);
    // Takes ownership; an empty view_name becomes view_count() + 1.
    void AddView(RIF_VIEW_ITEM* view);
    void DeleteScene(int position);
    void DeleteMaterial(int position);
    void DeleteIllum(int position);
    void DeleteObject(int position);
    void DeleteView(int position);
    // Moves the scene one place up (direction < 0) or down (> 0).
    void MoveScene(int position, int direction);

    RIF_FILE_ITEM* Scene(int position) const;
    RIF_VIEW_ITEM* View(int position) const;
    uint16_t scene_count() const { return static_cast<uint16_t>(scene_list.Count()); }
    uint16_t material_count() const { return static_cast<uint16_t>(material_list.Count()); }
    uint16_t illum_count() const { return static_cast<uint16_t>(illum_list.Count()); }
    uint16_t object_count() const { return static_cast<uint16_t>(object_list.Count()); }
    uint16_t view_count() const { return static_cast<uint16_t>(view_list.Count()); }
    // The names of a file list in order.
    static std::vector<std::string> Names(const UI_NODE_LIST& list);

    void Report(const std::string& text, int line = 0) const;
    void ShowError(const std::string& text) const;

    std::string path;
    // The leading comment lines of the file, each with its line end: what the
    // window's description field shows and the writer writes first.
    std::string description;
    std::string exposure;
    std::string octree_file;
    std::string picture_file;
    std::string ambient_file;
    std::string report_file;
    std::string option_file;
    std::string sunshine_file;
    std::string holidays_file;
    std::string oconv_options;
    std::string mkillum_options;
    std::string render_options;
    std::string pfilt_options;
    std::string up_axis = "+Z";
    uint16_t x_resolution = 512;
    uint16_t y_resolution = 512;
    float pixel_aspect = 1.0f;
    int16_t zone_interior = 0;
    int16_t zone_given = 0;
    float zone_box[6] = {0.0f, 0.0f, 0.0f, 10.0f, 10.0f, 10.0f};  // x, y, z min; x, y, z max
    int16_t indirect = 0;
    int16_t penumbras = 0;
    uint16_t report_interval = 1;
    uint16_t quality = 0;  // 0 LOW, 1 MEDIUM, 2 HIGH
    uint16_t variability = 0;
    uint16_t detail = 0;
    int16_t energy_link = 0;
    uint16_t status = 0;
    RIF_REPORTER* reporter = nullptr;
    UI_NODE_LIST scene_list;
    UI_NODE_LIST material_list;
    UI_NODE_LIST illum_list;
    UI_NODE_LIST object_list;
    UI_NODE_LIST view_list;

    // Energy link.
    float taskillum = 500.0f;
    float totalpower = 350.0f;
    float lumeff = 43.0f;
    float baseload = 1.4f;
    float shadecoeff = 1.0f;
    float latitude = 46.5f;
    float longitude = -6.0f;
    float meridian = -15.0f;
    float ground_reflectance = 0.3f;
    std::array<float, 12> turbidity = {2.85f, 2.85f, 2.90f, 3.60f, 3.80f, 4.65f,
                                       4.50f, 4.85f, 4.30f, 3.60f, 2.85f, 2.85f};
    uint16_t lampcontrol = 1;
    uint16_t useshading = 0;
    uint16_t shadingtype = 1;
    uint16_t ref_point_count = 0;
    uint16_t workmode = 1;
    uint16_t workdays = 5;
    uint16_t weekend = 6;
    uint16_t firstday = 1;
    uint16_t starttime = 8;
    uint16_t stoptime = 17;
    uint16_t useholidays = 0;
    uint16_t ref_work_surface = 1;  // kept by the lighting-system dialog only
    uint16_t ref_list_index = 0;    // kept by the lighting-system dialog only
    std::array<RIF_REF_POINT, kRifMaxRefPoints> ref_points{};
    // The values of the "worksurface" directives, written back as they came.
    std::vector<std::string> work_surfaces;

private:
    void AddFile(UI_NODE_LIST& list, const std::string& name, const char* kind);
    static void DeleteAt(UI_NODE_LIST& list, int position);
};

// The text WriteControlFile writes (with "\n" line ends), built without
// touching the record; false with the reason in `problem` when the record
// cannot be written as a file that reads back.
bool ControlFileText(const RIF_RECORD& record, std::string& text, std::string& problem);

// The octree name the writer gives a record without one: the file name of
// the path without directory and extension, with ".oct".
std::string DefaultOctreeName(const std::string& path);
