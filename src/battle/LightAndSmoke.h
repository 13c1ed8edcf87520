#pragma once
// What a ship can see and shoot through: daylight, dusk or night from the sun's position, how far
// a ship can be seen, glare, mist and rain, ships standing in the line of fire and smoke on it.
// The line-of-fire queries look at the ships and smoke floats on the layers of MapControl.
#include <cstdint>

#include "globe/MapPoint.h"

class TFightingShip;

// Light codes.
inline constexpr int32_t LightDay = 1;
inline constexpr int32_t LightNight = 2;
inline constexpr int32_t LightDusk = 3;

// The direction of the sun as a vector, scaled so that a point of the surface straight under it
// gives about 2 x 309,397,230 in GetLightAtPoint.
struct TSunVector {
  long double x = 0, y = 0, z = 0;
};

// The sun for a date and time (day 0 = 30 December 1899, the time of day as the fraction).
TSunVector GetSunVector(double DateTime);
// Day while the sun stands above the point's horizon, dusk down to about 6 degrees below it
// (the horizon itself included), night beyond.
int32_t GetLightAtPoint(const TMapPoint& Point, const TSunVector& Sun);
int32_t GetLightLevel(const TMapPoint& Point, double DateTime);

// How far the ship can be seen, in yards; sets its Light. Nil gives 0.
int32_t GetVisibilityRange(TFightingShip* Ship, bool WithRandom);
int32_t ScaleVisibilityByType(const TFightingShip& Ship, int32_t Range);
// The ship looks into a low sun: dusk 800,000 yards east or west of it, day where it is, and the
// weather 2 or 3.
bool IsGlare(const TFightingShip& Ship);
bool IsMistOrRain();

// Ships near the line of fire (within 300 yards, inside 70 degrees of the target's bearing),
// sunk ships, the shooter and the target not counted.
int32_t CountShipsInBetween(const TFightingShip& Shooter, const TFightingShip& Target, bool AllSides);
// The smoke value on the line of fire; with Report the details are shown in a message box.
int32_t GetSmokeInterference(const TFightingShip& Shooter, const TFightingShip& Target, bool Report);
