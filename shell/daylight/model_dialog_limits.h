// What the model dialogs let through: the values that the model file and this
// build's calculation accept (calc/readin.cpp) and that are physically sound.
// The rectangular room's lengths and positions stay below 1000 units, a
// comprehensive model's below 9999; fractions lie from 0 to 1 (the dialogs
// show percent); a surface grid has at most 400 nodes, a luminaire group at
// most 1000 luminaires.
#pragma once
namespace kv_limits {

constexpr double kMinLength = 0.01;      // a size that must be above 0
constexpr double kMaxLength = 999;       // simple room: sizes, positions, distances
constexpr double kMaxCoordinate = 9998;  // comprehensive model: recess, overhang
constexpr double kMaxPercent = 100;
constexpr double kMaxAngle = 360;  // orientation, azimuth
constexpr int kMaxNodes = 400;
constexpr int kMaxIterations = 99;
constexpr int kMaxLuminaires = 1000;
constexpr double kMaxMultiplier = 1000;

}  // namespace kv_limits
