// Sun position and clear-sky quantities of a site and a time step.
#pragma once
#include <cstdint>

namespace mv::kelvo {

// Day of the year of a date (no leap years): 1 January is 1.
int DAYOFYEAR(int month, int day);

// Sun position at clock time `hour` (hours) of `day`.`month` for a site at
// latitude and longitude (degrees; the longitude positive to the west) in
// time zone `time_zone` (hours, positive to the west). Sets sun_up; when the
// sun is up, also the altitude and the azimuth (radians, from south,
// positive toward east); otherwise they are left as they were. Holds for both
// hemispheres; polar day and night clamp the sunset hour angle.
void SUNPOS(float latitude, float longitude, int time_zone, int month, float hour, int& sun_up,
            float& altitude, float& azimuth, int day);

// Extraterrestrial illuminance (kilolux) on day J; mode 3 gives the mean 128.8.
float EXTRATERR(float J, int mode);
// Linke turbidity factor for sun altitude h (degrees), condensable water W
// and turbidity coefficient B.
float TURBFACTOR(float h_deg, float W, float B);
// Luminous extinction coefficient.
float EXTINCTION(float T, float B);
// Relative optical air mass at sun altitude h (radians), station altitude z (m).
float AIRMASS(float h, float z);
// Direct-sun illuminance on a horizontal plane (foot-candles). `mode` is
// passed to EXTRATERR: the weather mode of the model, so that weather mode 3
// (a sun position without a date) uses the mean extraterrestrial value.
float BEAMSUN(int month, int day, float B, float W, float z, float h, int mode);

}  // namespace mv::kelvo
