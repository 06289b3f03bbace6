// The converter's state for one run: what the response file asks for, the
// installation, the files read, the CAD model with its links, the mapping
// and the material database, and the console.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "converter/cad_model.h"
#include "converter/mapping.h"
#include "converter/model_data.h"
#include "shell/core/material_database.h"

namespace vexor {

// target_program values (bit 1 is set for both daylight targets).
constexpr int kTargetRadiance = 1;
constexpr int kTargetDaylight = 2;
constexpr int kTargetEnergyLink = 6;

// Version text of the banner and of the headers of every output file.
extern const char progname[];

struct ConverterContext {
    // From the response file.
    int16_t target_program = 0;
    int16_t be_quiet = 0;
    int16_t auto_convert = 0;
    int16_t create_rif = 0;   // Radiance: 0 none, 1 control file, 2 with energy-link lines
    int16_t create_view = 1;  // view files are always made
    int16_t err_global = 0;   // exit status asked for by the parameters-file reader
    std::string acmodfile, actexfile, acradfile, acriffile, acdeffile, ackvfile, actmbrxfile;

    // Installation.
    std::string mirtova;      // the installation root, as MIRTOVA gives it
    std::string instpath;     // MIRTOVA + "/data"
    std::string matfilename;  // the material database

    // Paths of the files actually read.
    std::string modname, propname, parname;

    // The output name getfspec built last: the whole path, its directory
    // and its base name (at most 8 characters).
    std::string defspec, defpath, defname;

    // The CAD model.
    CadModel model;
    int16_t flag_model = 0;  // a model has been read cleanly
    int16_t linked = 0;      // the plane links are computed for the model
    // A named input file is damaged or missing: the conversion does not run.
    bool input_failed = false;

    // The mapping in force and the material checks' state.
    ConverterMapping mapping;
    int16_t edited_mapping = 0;
    int16_t flag_mat_data = 0;

    // The parameters file.
    int16_t flag_defaults = 0;  // a parameters file has been read completely
    kv_model_data gen;          // its settings and the element counts
    tmbrx_model_data skdata;    // its energy-link settings
    std::array<float, 12> bw_linke = kDefaultLinke;
    float def_version = 0;  // 1.0 or 2.0: the version of the file read
    std::string strcity;    // site name
    std::string acsspfile;  // sunshine-probability file
    std::string acholfile;  // holiday file
    int16_t edited_param = 0;
    // Site of the control file's energy-link lines (Radiance target).
    float orx_alat = 0, orx_along = 0, orx_mer = 0, orx_rhogr = 0;

    // The material database, read on first use (MaterialDatabaseOf).
    MaterialDatabase database;
    int database_state = 0;  // 0 not read yet, 1 read, -1 missing or damaged

    // Console: every message is kept in console_text and, when `console` is
    // set, written there too.
    std::FILE* console = nullptr;
    std::string console_text;

    // Writes text as it is (banner and usage, which no setting silences).
    void Print(const std::string& text);
    // "Error: %s\n", "Warning: %s\n" and "%s\n", each silenced by be_quiet.
    void Emessage(const std::string& text);
    void Wmessage(const std::string& text);
    void message(const std::string& text);
};

}  // namespace vexor
