#pragma once
// The map's unit table and the conversions between globe units and other units.
#include <cstdint>

enum class TGlobeUnitTypes {
  Degree,
  Minute,
  NauticalMile,
  Kilometer,
  Mile,
  Second,
  Third,
  Hundreth,
  Thousanth,
  Meter,
  CentiMeter,
  Fathom,
  Yard,
  Foot,
  Inch,
  GlobeUnit,
  Pixel,  // not a length on the map; converted by the projection, never here
};

// Globe units per unit. Pixel, having no fixed length, counts as 1.
long double UnitsPer(TGlobeUnitTypes unit);

// value / units per unit, unrounded.
long double ToUnits(int32_t value, TGlobeUnitTypes unit);
// value x units per unit, rounded halves to even and kept as a signed 32-bit integer (the
// low 32 bits, as the map pack stores it). NaN and infinities raise EInvalidOp.
int32_t FromUnits(TGlobeUnitTypes unit, long double value);
