// The energy-link record and its link file (.scr).
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr int kMaxRefPoints = 25;  // a count of 25 stands for every node

struct REF_POINT {
    uint16_t work_surface = 0;
    uint16_t node = 0;
    bool operator==(const REF_POINT& o) const {
        return work_surface == o.work_surface && node == o.node;
    }
};

class TMBRX_RECORD {
public:
    TMBRX_RECORD() { SetDefaults(); }

    std::string link_path;
    std::string in_path;
    std::string sunshine_file;
    std::string holidays_file;
    std::string sum_path;  // chosen for a run; never stored in the link file
    float taskillum = 0.0f;
    float totalpower = 0.0f;
    float lumeff = 0.0f;
    float baseload = 0.0f;
    float shadecoeff = 0.0f;
    uint16_t lampcontrol = 0;
    uint16_t useshading = 0;
    uint16_t shadingtype = 0;
    uint16_t ref_point_count = 0;
    uint16_t workmode = 0;
    uint16_t workdays = 0;
    uint16_t weekend = 0;
    uint16_t firstday = 0;
    uint16_t starttime = 0;
    uint16_t stoptime = 0;
    uint16_t useholidays = 0;
    uint16_t ref_work_surface = 0;
    uint16_t ref_list_index = 0;
    std::array<REF_POINT, kMaxRefPoints> ref_points{};
    float file_version = 0.0f;
    int16_t status = 0;

    // The defaults of a new link: the sunshine file of the installation's
    // examples, 500 / 350 / 43 / 1.4, lamp control 1, occupancy 1 6 5 1 8 17.
    void SetDefaults();

    // Reads a link file of version 1 or 2. Status 0, 1 (cannot open) or 3
    // (a value is missing or unreadable, or more than 25 reference points).
    void ReadLinkFile(const std::string& path);

    // Writes the record to link_path in version 2 (file_version becomes 2.0).
    // Status 0 or 2 (cannot create, or more reference points than the record
    // holds).
    void WriteLinkFile();

    bool operator==(const TMBRX_RECORD& o) const;
};
