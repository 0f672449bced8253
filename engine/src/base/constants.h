#pragma once
// Constants the engine's results depend on, at the precision the results are computed with:
// changing one changes the annual answer files.
namespace kelvra {

// Pi as a single-precision value (3.1415927), and the same widened to double; the angle factors
// are likewise the single-precision ones.
inline constexpr float kPiSingle = 3.14159265358979f;
inline constexpr double kPi = static_cast<double>(kPiSingle);
inline constexpr double kDegRad = 0.017453292;      // degrees to radians
inline constexpr float kDegRadSingle = 0.017453292f;
inline constexpr double kRadDeg = 57.29578;         // radians to degrees

// Volumetric heat capacity of air, J/(m3 K).
inline constexpr float kAirCapacity = 1207.0f;
// The heat an air flow of 1 m3/h carries per K, W/K: 1207.24 / 3600 (the capacity with more of its
// digits, per second of the hour).
inline constexpr double kAirCapacityPerHour = 0.33534539;

// Air density at absolute temperature T (K) is kDensityConstant / T, kg/m3 (ideal gas at
// standard pressure).
inline constexpr double kDensityConstant = 352.99603;

// The stretched time grid of the response factors and their interpolation weights: point i lies
// at kGridFirstHours * 2^((i - 1) / kGridStepsPerDoubling) hours.
inline constexpr double kGridFirstHours = 24.0;
inline constexpr double kGridStepsPerDoubling = 16.0;

}  // namespace kelvra
