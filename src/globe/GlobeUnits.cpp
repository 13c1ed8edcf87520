/*
 * Both conversions rest on one table of factors: ToUnits divides by the factor, FromUnits
 * multiplies by it and then rounds.
 */
#include "globe/GlobeUnits.h"

#include "globe/MapPoint.h"
#include "platform/Rounding.h"

// The angular factors follow from 5,400,000 units per degree: a minute is a sixtieth of that,
// 90,000, and a nautical mile equals a minute. A value outside the enumeration also counts as 1.
long double UnitsPer(TGlobeUnitTypes unit) {
  switch (unit) {
    case TGlobeUnitTypes::Degree: return 5400000.0L;
    case TGlobeUnitTypes::Minute: return 90000.0L;
    case TGlobeUnitTypes::NauticalMile: return 90000.0L;
    case TGlobeUnitTypes::Kilometer: return 48596.11231101512L;
    case TGlobeUnitTypes::Mile: return 78157.89483968144L;
    case TGlobeUnitTypes::Second: return 1500.0L;
    case TGlobeUnitTypes::Third: return 250.0L;
    case TGlobeUnitTypes::Hundreth: return 15.0L;
    case TGlobeUnitTypes::Thousanth: return 1.0L;
    case TGlobeUnitTypes::Meter: return 48.59611231101512L;
    case TGlobeUnitTypes::CentiMeter: return 0.48596112311015116L;
    case TGlobeUnitTypes::Fathom: return 88.8157895905471L;
    case TGlobeUnitTypes::Yard: return 44.40789479527355L;
    case TGlobeUnitTypes::Foot: return 14.802631598424515L;
    case TGlobeUnitTypes::Inch: return 1.233552633202043L;
    case TGlobeUnitTypes::GlobeUnit: return 1.0L;
    case TGlobeUnitTypes::Pixel: return 1.0L;
  }
  return 1.0L;
}

long double ToUnits(int32_t value, TGlobeUnitTypes unit) {
  return static_cast<long double>(value) / UnitsPer(unit);
}

int32_t FromUnits(TGlobeUnitTypes unit, long double value) {
  // Rounding comes before the cut to 32 bits. 2.5 minutes give 225,000; 400 degrees give
  // 2,160,000,000, which wraps to -2,134,967,296.
  const int64_t rounded = Round(value * UnitsPer(unit));
  return Low32Bits(rounded);
}
