// The converter's daylight model record and energy-link record: the element
// counts of a daylight conversion and the settings of a parameters file.
// Field names are those of the shell's records for the same values.
#pragma once
#include <array>
#include <cstdint>

namespace vexor {

struct kv_model_data {
    // Element counts of the daylight conversion.
    int16_t n_fenetre = 0;            // windows
    int16_t n_mur = 0;                // walls
    int16_t n_work = 0;               // work planes
    std::array<int16_t, 2> n_encl{};  // surfaces of enclosures A and B
    int16_t n_diffus = 0;             // diffusing windows
    int16_t n_rideau = 0;             // curtain windows
    int16_t n_contenant = 0;          // walls that contain elements
    int16_t nls = 0;                  // luminaire groups

    int16_t weather = 0;  // 1 given sky, 2 site and time loop, 3 given sun
    int16_t numit = 0;
    int16_t iwrite = 0;
    int16_t pelnor = 0;  // plot file
    int16_t ivisu = 0;
    int16_t iaccuracy = 0;
    int16_t max_nodes = 0;
    float nodes_density = 0;  // file value x 100 for version 2, as read for version 1
    float width = 0;          // window thickness
    float mfact = 0;          // maintenance factor
    float alat = 0, along = 0, alt = 0, rhogr = 0;
    float ohw = 0, ring = 0, ohref = 0, ohtau = 0;
    int16_t ioh = 0, koh = 0;
    int16_t tzn = 0, icld = 0;
    int16_t mfirst = 0, mlast = 0, mstep = 0, iday = 0, tfirst = 0, tlast = 0, deltat = 0;
    float w1 = 0, bw1 = 0;
    std::array<float, 12> w{}, bw{};
    float betas = 0, psis = 0, vandix1 = 0, etal1 = 0, skyc1 = 0, etal2 = 0;
};

struct tmbrx_model_data {
    float taskillum = 0, totalpower = 0, lumeff = 0, baseload = 0, shadecoeff = 0;
    int16_t lampcontrol = 0, useshading = 0, shadingtype = 0, useholidays = 0;
    int16_t workmode = 0, weekend = 0, workdays = 0, firstday = 0, starttime = 0, stoptime = 0;
};

// Monthly Linke turbidity before a parameters file of version 2 gives it.
constexpr std::array<float, 12> kDefaultLinke = {2.85f, 2.85f, 2.9f, 3.6f, 3.8f,  4.65f,
                                                 4.5f,  4.85f, 4.3f, 3.6f, 2.85f, 2.85f};

}  // namespace vexor
