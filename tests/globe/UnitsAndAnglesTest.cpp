/*
 * Pins down the arithmetic between lengths, angles and the integer globe units, mostly as tables
 * of input and exact result. A full circle of 1,944,000,000 units fits a signed 32-bit integer,
 * but little more does, so several rows sit at that edge. Other rows fix the rounding of halves
 * and the behaviour for negative or oversized angles. The last test covers the text form of an
 * angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "globe/Angles.h"
#include "globe/GlobeUnits.h"
#include "platform/Exceptions.h"

namespace {

using U = TGlobeUnitTypes;

TEST(GlobeUnits, TableHoldsTheMapsValues) {
  const struct { U unit; long double perUnit; } table[] = {
      {U::Degree, 5400000.0L},           {U::Minute, 90000.0L},
      {U::NauticalMile, 90000.0L},       {U::Kilometer, 48596.11231101512L},
      {U::Mile, 78157.89483968144L},     {U::Second, 1500.0L},
      {U::Third, 250.0L},                {U::Hundreth, 15.0L},
      {U::Thousanth, 1.0L},              {U::Meter, 48.59611231101512L},
      {U::CentiMeter, 0.48596112311015116L}, {U::Fathom, 88.8157895905471L},
      {U::Yard, 44.40789479527355L},     {U::Foot, 14.802631598424515L},
      {U::Inch, 1.233552633202043L},     {U::GlobeUnit, 1.0L},
  };
  for (const auto& row : table) EXPECT_EQ(UnitsPer(row.unit), row.perUnit) << static_cast<int>(row.unit);
}

TEST(GlobeUnits, ConversionsRoundHalvesToEvenAndKeep32Bits) {
  EXPECT_EQ(FromUnits(U::Yard, 1000), 44408);
  EXPECT_EQ(FromUnits(U::Meter, 6), 292);  // 291.58
  EXPECT_EQ(FromUnits(U::GlobeUnit, 2.5L), 2);
  EXPECT_EQ(FromUnits(U::GlobeUnit, 3.5L), 4);
  EXPECT_EQ(FromUnits(U::GlobeUnit, -2.5L), -2);
  EXPECT_EQ(FromUnits(U::Degree, 360), 1944000000);
  // Beyond 32 bits the low 32 bits are kept, as the map's integer fields store them.
  EXPECT_EQ(FromUnits(U::Degree, 400), static_cast<int32_t>(2160000000LL - 4294967296LL));
  EXPECT_THROW(FromUnits(U::Yard, std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
  EXPECT_NEAR(static_cast<double>(ToUnits(44408, U::Yard)), 1000.0023691, 1e-6);
  // Half a degree is exact in binary, so this can be compared without a tolerance.
  EXPECT_EQ(ToUnits(-2700000, U::Degree), -0.5L);
}

TEST(GlobeUnits, YardsAndDegreesSurviveARoundTrip) {
  // One yard is stored as 44 units and reads back as 0.991 yards, so the result must be rounded
  // before comparing.
  for (int32_t yards : {0, 1, 7, 499, 1000, 12345, -250, 48000})
    EXPECT_EQ(static_cast<int32_t>(std::lround(static_cast<double>(
                  ToUnits(FromUnits(U::Yard, yards), U::Yard)))),
              yards);
  for (int32_t gu : {1, 44408, -972000000, 1944000000})
    EXPECT_EQ(FromUnits(U::Degree, ToUnits(gu, U::Degree)), gu);
}

TEST(Angles, BearingsAndMapAnglesConvertBothWays) {
  // Bearings run clockwise and map angles the other way: (360 - bearing) x 5,400,000. The result
  // is not reduced to one circle, so bearing 0 gives 360 degrees; -37 and 757 are the last whole
  // degrees that fit 32 bits.
  const struct { float bearing; int32_t angle; } toMap[] = {
      {0, 1944000000}, {90, 1458000000}, {180, 972000000}, {359, 5400000},
      {45.5f, 1698300000}, {-37, 2143800000}, {757, -2143800000},
  };
  for (const auto& row : toMap) EXPECT_EQ(BearingToMapAngle(row.bearing), row.angle) << row.bearing;

  const struct { int32_t angle; int32_t bearing; } toBearing[] = {
      {0, 0},          {486000000, 270}, {-972000000, 180}, {972000000, 180},
      {-486000000, 90}, {1944000000, 0}, {1458000000, 90},
      {2700000, 0},      // 0.5 degree rounds to the even 0
      {8100000, 358},    // 1.5 rounds to 2
      {-2700000, 0},
  };
  for (const auto& row : toBearing) EXPECT_EQ(MapAngleToBearing(row.angle), row.bearing) << row.angle;
}

TEST(Angles, MilliBearings) {
  const struct { int32_t angle; int32_t milli; } toMilli[] = {
      {0, 0}, {486000000, 270000}, {-486000000, 90000}, {2700, 0}, {8100, 359998}, {1944000000, 0},
  };
  for (const auto& row : toMilli) EXPECT_EQ(MapAngleToMilliBearing(row.angle), row.milli) << row.angle;

  // One thousandth of a degree is 5400 units, so 180500 gives (360000 - 180500) x 5400 =
  // 969,300,000.
  const struct { int32_t milli; int32_t angle; } toMap[] = {
      {0, 1944000000}, {90000, 1458000000}, {359999, 5400}, {1, 1943994600}, {180500, 969300000},
  };
  for (const auto& row : toMap) EXPECT_EQ(MilliBearingToMapAngle(row.milli), row.angle) << row.milli;
}

TEST(Angles, AddingAndComparing) {
  // The sum is raised by 720 before the remainder is taken, and a sum still below zero becomes 0:
  // -400 - 400 + 720 = -80 gives 0, not 280.
  const struct { int32_t a, b, sum; } adds[] = {
      {350, 20, 10}, {10, -30, 340}, {-400, -400, 0}, {-720, 0, 0}, {-721, 0, 0},
      {-361, 0, 359}, {359, 1, 0}, {1000, 0, 280}, {0, 0, 0},
  };
  for (const auto& row : adds) EXPECT_EQ(AddAngles(row.a, row.b), row.sum) << row.a << " " << row.b;
  EXPECT_EQ(AddAngles(std::numeric_limits<int32_t>::max(), 1), 128);  // (2^31 + 720) mod 360, no overflow

  EXPECT_EQ(AddMilliAngles(359000, 2000), 1000);
  EXPECT_EQ(AddMilliAngles(0, 0), 0);
  EXPECT_EQ(AddMilliAngles(-360001, 0), -1);  // no test after the remainder

  // The difference is the shorter way round, from 0 to 180, whatever the order of the arguments or
  // the number of full turns in them.
  const struct { int32_t a, b, diff; } diffs[] = {
      {10, 350, 20}, {350, 10, 20}, {0, 180, 180}, {0, 181, 179}, {90, 90, 0}, {-10, 10, 20}, {0, 540, 180},
  };
  for (const auto& row : diffs) EXPECT_EQ(AngleDifference(row.a, row.b), row.diff) << row.a << " " << row.b;
}

TEST(Angles, AngleText) {
  // 1 degree 2 minutes 3 seconds and 873 globe units of the next second.
  const int32_t v = 5400000 + 2 * 90000 + 3 * 1500 + 873;
  // With %N or %E the letter carries the sign; with the capital number codes a minus goes before
  // the first one only, as in "-02 1". An unknown code loses its percent sign, and so does a lone
  // one at the end. The smallest integer is included because its magnitude does not fit 32 bits.
  const struct { int32_t value; const char* format; const char* text; } table[] = {
      {v, "%d%m%s%N ", "10203N "},
      {-v, "%d%m%s%N ", "10203S "},
      {v, "%d%m%s%E", "10203E"},
      {-v, "%d%m%s%e", "10203W"},
      {v, "%D:%M:%S.%I.%T.%U", "1:02:03.059.03.123"},
      {-v, "%D:%M:%S", "-1:02:03"},
      {-v, "x %M %D", "x -02 1"},
      {0, "%d%m%s%N", "00000N"},
      {v, "%x%%y%", "x%y"},
      {std::numeric_limits<int32_t>::min(), "%d%m%s%N", "3974055S"},
  };
  for (const auto& row : table) EXPECT_EQ(AngleToStr(row.value, row.format), row.text) << row.format;
}

}  // namespace
