#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleTestSupport.h"
#include "HitChanceTestSupport.h"
#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/LightAndSmoke.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/GlobeUnits.h"
#include "globe/MapControl.h"
#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

class LightAndSmoke : public ::testing::Test {
 protected:
  // The reset puts RandSeed at 0, which the checks for "no draw was made" rely on. Repeating it in
  // TearDown keeps weather, date and sea state from leaking into later tests of the same program.
  void SetUp() override {
    ResetBattleEnvironment();
    ResetRandom();
  }
  void TearDown() override {
    ResetBattleEnvironment();
    ResetRandom();
  }
  // Collects the messages raised during a test, so a test can compare their texts or show that a
  // calculation stayed silent.
  ScopedMessageRecorder messages;
};

// On the equator near the equinox the sun sinks about 15 degrees an hour from roughly 18:00. It is
// then about 5 degrees down at 18:20, still dusk, and about 7.5 degrees down at 18:30, which is
// night. The morning rows mirror this around 06:00.
TEST_F(LightAndSmoke, LightByDateAndTime) {
  const TMapPoint origin{0, 0, 0};
  const struct {
    double when;
    int32_t light;
    const char* name;
  } cases[] = {
      {AtTime(Day1June1915, 12, 0), LightDay, "1 June noon"},
      {AtTime(Day1June1915, 0, 0), LightNight, "1 June midnight"},
      {AtTime(Day21March1915, 18, 10), LightDusk, "21 March 18:10"},
      {AtTime(Day21March1915, 18, 20), LightDusk, "21 March 18:20"},
      {AtTime(Day21March1915, 18, 30), LightNight, "21 March 18:30"},
      {AtTime(Day21March1915, 5, 50), LightDusk, "21 March 05:50"},
      {AtTime(Day21March1915, 6, 20), LightDay, "21 March 06:20"},
      {0.0, LightNight, "the start value"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetLightLevel(origin, c.when), c.light) << c.name;
}

TEST_F(LightAndSmoke, StartValueSunStandsSouthAtTheDateLine) {
  // 30 December 1899 00:00: the sun over longitude 180 and about 23.2 degrees south.
  const TSunVector sun = GetSunVector(0.0);
  // A degree is 5,400,000 map units, so 972,000,000 is longitude 180. Southern latitudes are
  // negative.
  const TPoint3D under = Position3D(972000000, -Round(23.2L * 5400000), 0);
  const long double v = under.x * sun.x + under.y * sun.y + under.z * sun.z;
  // The product of two vectors is largest when they point the same way, so a value near 2 x
  // 309,397,230 shows both that the sun is overhead and that the sun vector is about 2 long. At
  // exactly that length the 1e-5 margin allows an error of about a quarter of a degree.
  EXPECT_NEAR(static_cast<double>(v), 2.0 * 309397230.0, 2.0 * 309397230.0 * 1e-5);
  EXPECT_EQ(GetLightAtPoint(TMapPoint{972000000, 0, 0}, sun), LightDay);
  // Noon of 21 June 1916 (a leap year): the sun over longitude 0, about 23.4 degrees north.
  const TSunVector june = GetSunVector(AtTime(6017, 12, 0));
  const TPoint3D north = Position3D(0, Round(23.4L * 5400000), 0);
  EXPECT_NEAR(static_cast<double>(north.x * june.x + north.y * june.y + north.z * june.z), 2.0 * 309397230.0,
              2.0 * 309397230.0 * 1e-5);
  // Far south in the southern summer the sun never sets.
  EXPECT_EQ(GetLightLevel(TMapPoint{0, -80 * 5400000, 0}, 0.0), LightDay);
  // At the same moment 80 degrees north lies in the polar night, so the sign of the latitude
  // decides between day and night here.
  EXPECT_EQ(GetLightLevel(TMapPoint{0, 80 * 5400000, 0}, 0.0), LightNight);
}

TEST_F(LightAndSmoke, SunFromTheDayOfTheYearAndTheTimeOfDay) {
  // The sun vector worked out apart from the code: D days after the previous 21 December,
  // declination atan(0.4333823 cos(2 pi D / 365.24225)), hour angle m minutes of arc from the
  // rounded quarter of the rounded seconds of the day.
  const auto expected = [](int64_t days, int64_t m) {
    const long double pi = 3.14159265358979323846L;
    const long double delta = atanl(0.4333823L * cosl(2 * pi * days / 365.24225L)) * 180 / pi;
    const TPoint3D p = Position3D(static_cast<int32_t>(-m * 90000), -static_cast<int32_t>(llroundl(delta * 5400000)), 0);
    const long double k = 2 / 309397230.0L;
    return TSunVector{p.x * k, p.y * k, p.z * k};
  };
  const struct {
    double when;
    int64_t days, m;
    const char* name;
  } cases[] = {
      {AtTime(Day21March1915, 12, 0), 90, 0, "21 March 1915 noon"},
      {Day21March1915 + 43202.6 / 86400, 90, 1, "12:00:02.6: 43203 s, a quarter of 10800.75"},
      {Day21March1915 + 43206.0 / 86400, 90, 2, "12:00:06: a quarter of 10801.5, to the even 10802"},
      {AtTime(Day21March1915, 18, 0), 90, 5400, "18:00, 90 degrees west"},
      {AtTime(Day21March1915, 0, 0), 90, -10800, "midnight, 180 degrees"},
      {AtTime(5480, 12, 0), 11, 0, "1 January 1915"},
      {AtTime(5844, 12, 0), 375, 0, "31 December 1915"},
      {AtTime(6017, 12, 0), 183, 0, "21 June 1916, a leap year"},
  };
  for (const auto& c : cases) {
    const TSunVector sun = GetSunVector(c.when), want = expected(c.days, c.m);
    EXPECT_NEAR(static_cast<double>(sun.x), static_cast<double>(want.x), 1e-6) << c.name;
    EXPECT_NEAR(static_cast<double>(sun.y), static_cast<double>(want.y), 1e-6) << c.name;
    EXPECT_NEAR(static_cast<double>(sun.z), static_cast<double>(want.z), 1e-6) << c.name;
  }
}

TEST_F(LightAndSmoke, HorizonLineIsDusk) {
  const TMapPoint origin{0, 0, 0};  // position (0, 0, 309,397,230)
  EXPECT_EQ(GetLightAtPoint(origin, TSunVector{1, 0, 0}), LightDusk);    // v = 0
  EXPECT_EQ(GetLightAtPoint(origin, TSunVector{0, 0, 1e-9L}), LightDay);  // v just above 0
  // The night limit is v = -64,800,000.
  EXPECT_EQ(GetLightAtPoint(origin, TSunVector{0, 0, -64800000.0L / 309397230.0L}), LightDusk);
  EXPECT_EQ(GetLightAtPoint(origin, TSunVector{0, 0, -64810000.0L / 309397230.0L}), LightNight);
  // Exactly on the night limit: a point whose position has z = 64,800,000 and a sun straight
  // down the z axis give v = -64,800,000 with no rounding.
  const TMapPoint limit{420716660, 0, 0};
  const TPoint3D p = Position3D(limit.Longitude, limit.Latitude, 0);
  ASSERT_EQ(p.y, 0);
  ASSERT_EQ(p.z, 64800000);
  EXPECT_EQ(GetLightAtPoint(limit, TSunVector{0, 0, -1}), LightDusk);
  EXPECT_EQ(GetLightAtPoint(limit, TSunVector{0, 0, -1.0000001L}), LightNight);
  // Half a unit past the limit is night already.
  EXPECT_EQ(GetLightAtPoint(limit, TSunVector{0, 0, -64800000.5L / 64800000.0L}), LightNight);
}

TEST_F(LightAndSmoke, VisibilityRangeByLightAndSpeed) {
  TBattleMap map;
  TFightingShip& ship = map.AddShip(tBB, "Alpha");
  DaySightingRange = 20000;
  NightSightingRange = 5000;
  DuskSightingRange = 9000;
  const struct {
    double when;
    int32_t speed, range, light;
  } cases[] = {
      {AtTime(Day1June1915, 12, 0), 30, 20000, LightDay},   // no speed bonus by day
      {AtTime(Day1June1915, 0, 0), 18, 5000, LightNight},
      {AtTime(Day1June1915, 0, 0), 19, 5300, LightNight},
      {AtTime(Day1June1915, 0, 0), 23, 5300, LightNight},
      {AtTime(Day1June1915, 0, 0), 24, 5600, LightNight},
      {AtTime(Day21March1915, 18, 10), 24, 9600, LightDusk},
  };
  for (const auto& c : cases) {
    BattleDateTime = c.when;
    ship.CurrentSpeed = c.speed;
    ship.Light = 0;
    EXPECT_EQ(GetVisibilityRange(&ship, false), c.range) << c.speed;
    EXPECT_EQ(ship.Light, c.light);
  }
  // The type factor applies unless the ship is fully visible.
  ship.ShipType = tCL;
  EXPECT_EQ(GetVisibilityRange(&ship, false), 8640);
  ship.FullyVisible = true;
  EXPECT_EQ(GetVisibilityRange(&ship, false), 9600);
  ship.ShipType = tLT;
  ship.Speed = 1;
  EXPECT_EQ(GetVisibilityRange(&ship, false), 4800);
  ship.Speed = 2;  // a spotted battery, fully visible: the whole range
  EXPECT_EQ(GetVisibilityRange(&ship, false), 9600);
  EXPECT_EQ(GetVisibilityRange(nullptr, true), 0);
  EXPECT_EQ(RandSeed, 0u);
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(LightAndSmoke, VisibilityRandomOnlyInMistAndRain) {
  TBattleMap map;
  TFightingShip& ship = map.AddShip(tBB, "Alpha");
  BattleDateTime = AtTime(Day1June1915, 12, 0);
  DaySightingRange = 20000;
  // In these weathers the true flag changes nothing: the range stays at 20000 and the seed does
  // not move.
  for (uint8_t w : {2, 3, 4, 5, 8}) {
    Weather = w;
    EXPECT_EQ(GetVisibilityRange(&ship, true), 20000);
  }
  EXPECT_EQ(RandSeed, 0u);
  for (uint8_t w : {0, 1, 6, 7}) {
    Weather = w;
    // Looks ahead at the number the call is going to draw, then puts the seed back so that the
    // call draws the same one. A draw of 0, 1 or 2 gives 19500, 20000 or 20500.
    const uint32_t start = RandSeed;
    const int32_t draw = Random(3);
    RandSeed = start;
    EXPECT_EQ(GetVisibilityRange(&ship, true), 20000 - 500 + 500 * draw) << int(w);
    // Exactly one draw is used up. The seed is not reset between weathers, so each starts where
    // the one before stopped.
    EXPECT_EQ(RandSeed, AdvanceSeed(start, 1));
  }
}

TEST_F(LightAndSmoke, ScaleByType) {
  TBattleMap map;
  TFightingShip& ship = map.AddShip(tBB, "Alpha");
  const struct {
    TShipType type;
    int32_t speed, light, result;
  } cases[] = {
      {tBB, 20, 1, 10000}, {tBC, 20, 1, 10000}, {tB, 20, 1, 10000},  {tCA, 20, 1, 10000},
      {tCL, 20, 1, 9000},  {tDD, 30, 1, 8000},  {tMS, 15, 1, 8000},  {tAMC, 15, 1, 10000},
      {tTR, 10, 2, 10000}, {tAV, 10, 1, 10000}, {tLT, 1, 2, 3000},   {tLT, 0, 2, 12000},
      {tLT, 0, 1, 8000},   {tLT, 0, 3, 8000},
  };
  for (const auto& c : cases) {
    ship.ShipType = c.type;
    ship.Speed = c.speed;
    ship.Light = c.light;
    EXPECT_EQ(ScaleVisibilityByType(ship, 10000), c.result) << int(c.type) << " " << c.speed << " " << c.light;
  }
}

TEST_F(LightAndSmoke, MistOrRain) {
  // Goes through all values of the byte, including those beyond the weathers used elsewhere. The
  // counter is an int because a uint8_t would wrap to 0 before reaching 256 and the loop would not
  // end.
  for (int w = 0; w < 256; ++w) {
    Weather = static_cast<uint8_t>(w);
    EXPECT_EQ(IsMistOrRain(), w < 2 || w == 6 || w == 7) << w;
  }
}

TEST_F(LightAndSmoke, GlareFromALowSunEastOrWest) {
  TBattleMap map;
  TFightingShip& ship = map.AddShip(tBB, "Alpha");
  const struct {
    double when;
    uint8_t weather;
    bool glare;
  } cases[] = {
      {AtTime(Day21March1915, 17, 40), 2, true},   // dusk to the east of an evening sun
      {AtTime(Day21March1915, 6, 20), 3, true},    // dusk to the west of a morning sun
      {AtTime(Day21March1915, 17, 40), 4, false},  // only weather 2 and 3
      {AtTime(Day21March1915, 17, 40), 1, false},
      {AtTime(Day21March1915, 12, 0), 2, false},   // sun high
      {AtTime(Day21March1915, 18, 10), 2, false},  // the ship itself in dusk
      // The test points lie 800,000 yards (about 6.6 degrees) off: with the sun 6.25 degrees up
      // the point to the east is just in dusk (it would still be day 700,000 yards off); with
      // the sun 1 degree up it is not yet night (it would be 900,000 yards off).
      {AtTime(Day21March1915, 17, 35), 2, true},
      {AtTime(Day21March1915, 17, 56), 3, true},
  };
  for (const auto& c : cases) {
    BattleDateTime = c.when;
    Weather = c.weather;
    EXPECT_EQ(IsGlare(ship), c.glare) << c.when << " " << int(c.weather);
  }
}

TEST_F(LightAndSmoke, PointFromShipIsATrueBearing) {
  TBattleMap map;
  TFightingShip& ship = map.AddShip(tBB, "Alpha");
  // A course other than 0 is what gives the test its force: if the bearing were taken from the
  // bow, 90 would come out as 135 and both coordinates would change. As it is, 90 moves the point
  // in longitude alone and 0 in latitude alone.
  ship.SetCourse(45);
  TMapPoint p;
  ship.GetPointFromShip(90, 1000, p);
  EXPECT_EQ(p, (TMapPoint{44408, 0, 0}));
  ship.GetPointFromShip(0, 1000, p);
  EXPECT_EQ(p, (TMapPoint{0, 44408, 0}));
}

class LineOfFire : public LightAndSmoke {
 protected:
  void SetUp() override {
    LightAndSmoke::SetUp();
    TBattleMap::Place(target, shooter, 90, 9000);
  }
  TFightingShip& Add(TShipType type, const char* name, int bearing, int yards) {
    TFightingShip& s = map.AddShip(type, name);
    TBattleMap::Place(s, shooter, bearing, yards);
    return s;
  }
  // Smoke points on the line of fire at these distances from the shooter.
  void Smoke(TFightingShip& s, int chain, std::initializer_list<int> yards) {
    for (int y : yards) s.Smoke->Chains(chain).Add(TBattleMap::PointFrom(shooter, 90, y));
  }

  // The map must be declared before the two references, since their initialisers add ships to it.
  // This also makes the shooter the first ship on the layer and the target the second.
  TBattleMap map;
  TFightingShip& shooter = map.AddShip(tBB, "Alpha");
  TFightingShip& target = map.AddShip(tBB, "Beta");
};

TEST_F(LineOfFire, CountsShipsOnTheLineOnly) {
  Add(tDD, "On line", 90, 3000);
  Add(tCL, "Near line", 89, 6000);  // 105 yards off the line
  Add(tDD, "Far off", 80, 5000);    // 870 yards off
  Add(tDD, "Beyond", 90, 12000);    // foot past the target
  Add(tDD, "Behind", 270, 3000);
  Add(tDD, "Sunk", 90, 4000).Sunk = true;
  Add(tDD, "Enemy", 90, 5000).Side = 1;
  // On line, Near line and Enemy are counted, which makes 3. With false as the last argument the
  // ship of Side 1 drops out and 2 remain.
  EXPECT_EQ(CountShipsInBetween(shooter, target, true), 3);
  EXPECT_EQ(CountShipsInBetween(shooter, target, false), 2);
  // The shooter and the target are never counted, whatever the line.
  EXPECT_EQ(CountShipsInBetween(target, shooter, true), 3);
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(LineOfFire, OnlyShipsWithin70DegreesOfTheTargetsBearing) {
  // Ships 250 yards off the shooter, all within 300 yards of the line of fire and with their foot
  // on it, at 65, 69, 70 and 80 degrees from the target's bearing.
  const struct {
    int bearing;
    int count;
  } cases[] = {{155, 1}, {159, 1}, {160, 0}, {170, 0}, {25, 1}, {21, 1}, {20, 0}};
  for (const auto& c : cases) {
    TBattleMap other;
    TFightingShip& from = other.AddShip(tBB, "Alpha");
    TFightingShip& to = other.AddShip(tBB, "Beta");
    TBattleMap::Place(to, from, 90, 9000);
    TBattleMap::Place(other.AddShip(tDD, "Close"), from, c.bearing, 250);
    MapControl = &other.globe;
    EXPECT_EQ(CountShipsInBetween(from, to, true), c.count) << c.bearing;
  }
  MapControl = &map.globe;
}

TEST_F(LineOfFire, ToleranceIsExclusive) {
  const int32_t tolerance = FromUnits(TGlobeUnitTypes::Yard, 300);
  ASSERT_EQ(tolerance, 13322);
  // Halfway along, the foot of the perpendicular is well inside the line, so the latitude alone
  // decides whether the ship counts.
  const int32_t middle = target.Position().Longitude / 2;
  TFightingShip& atLimit = map.AddShip(tDD, "At limit");
  atLimit.Location->MoveTo(TMapPoint{middle, tolerance, 0});
  EXPECT_EQ(CountShipsInBetween(shooter, target, true), 0);
  // One unit less than 300 yards is enough to count, so the comparison is a strict "less than".
  atLimit.Location->MoveTo(TMapPoint{middle, tolerance - 1, 0});
  EXPECT_EQ(CountShipsInBetween(shooter, target, true), 1);
}

TEST_F(LineOfFire, WithoutShipLayerWarnsEachTime) {
  TGlobe4 bare;
  // First a map control without the layer, then no map control at all. Both give 0 with a warning
  // per call, and asking for the smoke report adds no report text.
  MapControl = &bare;
  EXPECT_EQ(CountShipsInBetween(shooter, target, true), 0);
  EXPECT_EQ(GetSmokeInterference(shooter, target, true), 0);
  MapControl = nullptr;
  EXPECT_EQ(CountShipsInBetween(shooter, target, true), 0);
  EXPECT_EQ(GetSmokeInterference(shooter, target, false), 0);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  "Warning! No shiplayer in CountShipsInBetween procedure!",
                                  "Warning! No shiplayer in GetSmokeInterference procedure!",
                                  "Warning! No shiplayer in CountShipsInBetween procedure!",
                                  "Warning! No shiplayer in GetSmokeInterference procedure!",
                              }));
  EXPECT_TRUE(bare.Layers().Find("ShipLayer") == nullptr);  // the lookup creates none
  // Registers the fixture's map again before the local one goes out of scope.
  MapControl = &map.globe;
}

TEST_F(LineOfFire, ShipsSmoke) {
  // Smoke weighs by the type of the ship that made it. As a tDD the shooter counts 2 a point,
  // against 4 for the tBB target and 3 for the tCL.
  shooter.ShipType = tDD;
  Smoke(shooter, 0, {1000, 2000, 3000});  // the last point of its own trail does not count
  Smoke(target, 0, {8000});               // nor the target's trail
  Smoke(target, 1, {8500});               // but its second chain does
  TFightingShip& cruiser = Add(tCL, "Gamma", 80, 5000);
  Smoke(cruiser, 0, {4000, 4500});
  TFightingShip& wide = Add(tCA, "Delta", 60, 5000);  // outside the 20-degree window
  Smoke(wide, 0, {5000});
  TFightingShip& far = Add(tCA, "Epsilon", 89, 9600);  // at least 500 yards past the target
  Smoke(far, 0, {6000});
  TFightingShip& amc = Add(tAMC, "Zeta", 85, 3000);  // weight 0
  Smoke(amc, 0, {2500});
  // 2 x 2 (own trail) + 4 (target chain 1) + 2 x 3 (cruiser) = 14, sea state 0: 14 div 3.
  EXPECT_EQ(GetSmokeInterference(shooter, target, false), 4);
  EXPECT_TRUE(messages.Log.empty());

  EXPECT_EQ(GetSmokeInterference(shooter, target, true), 4);
  const std::string los = "DD Alpha LOS to BB Beta";
  // The report is a single message with its lines parted by "\r": one for each point that counts,
  // ship by ship in layer order, then the total. Delta and Epsilon are left out altogether, while
  // Zeta's point is listed although it adds 0.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  los + "\r" + los + " blocked by smoke from DD Alpha 2" +  //
                                  "\r" + los + " blocked by smoke from DD Alpha 2" +        //
                                  "\r" + los + " blocked by smoke from BB Beta 4" +         //
                                  "\r" + los + " blocked by smoke from CL Gamma 3" +        //
                                  "\r" + los + " blocked by smoke from CL Gamma 3" +        //
                                  "\r" + los + " blocked by smoke from AMC Zeta 0" +        //
                                  "\rTotal: 14 Effect: 4",
                              }));
}

TEST_F(LineOfFire, SmokeOfShipsByRangeAndAngleWindow) {
  // One light cruiser (weight 3) whose smoke lies on the line of fire 4,000 yards out; it counts
  // while it stands nearer than the target's range + 500 yards and within the angle window of
  // its range: 50 degrees up to 1,000 yards, 30 to 2,000, 20 to 5,000, 15 beyond.
  const struct {
    int bearing, yards, sum;
  } cases[] = {
      {135, 1000, 3}, {131, 1000, 3}, {140, 1000, 0}, {115, 2000, 3}, {120, 2000, 0}, {112, 2001, 0},
      {107, 5000, 3}, {110, 3000, 0}, {109, 5001, 0}, {104, 6000, 3}, {105, 6000, 0}, {91, 9400, 3},
      {91, 9500, 0},  {89, 9499, 3},
  };
  for (const auto& c : cases) {
    TBattleMap other;
    TFightingShip& from = other.AddShip(tBB, "Alpha");
    TFightingShip& to = other.AddShip(tBB, "Beta");
    TBattleMap::Place(to, from, 90, 9000);
    TFightingShip& cruiser = other.AddShip(tCL, "Gamma");
    TBattleMap::Place(cruiser, from, c.bearing, c.yards);
    cruiser.Smoke->Chains(0).Add(TBattleMap::PointFrom(from, 90, 4000));
    MapControl = &other.globe;
    SeaState = 18;  // undivided
    EXPECT_EQ(GetSmokeInterference(from, to, false), c.sum) << c.bearing << " " << c.yards;
  }
  MapControl = &map.globe;
}

TEST_F(LineOfFire, SmokeWeightByType) {
  const struct {
    TShipType type;
    int weight;
  } cases[] = {{tBB, 4}, {tBC, 4}, {tB, 4}, {tCA, 4}, {tCL, 3}, {tAMC, 0}, {tDD, 2},
               {tMS, 2}, {tTR, 2}, {tAV, 2}, {tLT, 0}};
  for (const auto& c : cases) {
    TBattleMap other;
    TFightingShip& from = other.AddShip(tBB, "Alpha");
    TFightingShip& to = other.AddShip(tBB, "Beta");
    TBattleMap::Place(to, from, 90, 9000);
    TFightingShip& smoker = other.AddShip(c.type, "Gamma");
    TBattleMap::Place(smoker, from, 90, 5000);
    smoker.Smoke->Chains(0).Add(TBattleMap::PointFrom(from, 90, 4000));
    MapControl = &other.globe;
    SeaState = 18;
    EXPECT_EQ(GetSmokeInterference(from, to, false), c.weight) << int(c.type);
  }
  MapControl = &map.globe;
}

TEST_F(LineOfFire, SmokeTolerances) {
  // Takes a point on the equator and sets its latitude outright, so the offset is the exact
  // distance from the line.
  const auto off = [&](int alongYards, int offYards) {
    TMapPoint p = TBattleMap::PointFrom(shooter, 90, alongYards);
    p.Latitude = FromUnits(TGlobeUnitTypes::Yard, offYards);
    return p;
  };
  // Own trail within 100 yards, other trails within 150, second chains within 180.
  shooter.Smoke->Chains(0).Add(off(1000, 99));
  shooter.Smoke->Chains(0).Add(off(1500, 101));
  // Without this extra point the one at 101 yards would be the last of the trail and be skipped
  // for that reason, proving nothing about the distance.
  shooter.Smoke->Chains(0).Add(off(2000, 0));  // the last point
  TFightingShip& cruiser = Add(tCL, "Gamma", 90, 5000);
  cruiser.Smoke->Chains(0).Add(off(4000, 149));
  cruiser.Smoke->Chains(0).Add(off(4200, 151));
  cruiser.Smoke->Chains(1).Add(off(4400, 179));
  cruiser.Smoke->Chains(1).Add(off(4600, 181));
  // At this sea state the total is not divided, so each point that counts shows in full: 4 for the
  // shooter's at 99 yards and 3 each for the cruiser's at 149 and 179.
  SeaState = 18;  // undivided
  EXPECT_EQ(GetSmokeInterference(shooter, target, false), 4 + 3 + 3);
}

TEST_F(LineOfFire, SmokeFloatsAndSeaState) {
  TGlobeLayer& floats = GetLayer("SmokeLayer", map.globe);
  TSmokeFloat one(floats.Objects());
  one.MoveTo(TBattleMap::PointFrom(shooter, 90, 4000));
  // The first point of a float's chain is passed over, so three points give two hits. For the same
  // reason the float with a single point adds nothing.
  for (int y : {3000, 4000, 5000}) one.Chains(0).Add(TBattleMap::PointFrom(shooter, 90, y));  // first untested
  TSmokeFloat single(floats.Objects());
  single.MoveTo(TBattleMap::PointFrom(shooter, 90, 4000));
  single.Chains(0).Add(TBattleMap::PointFrom(shooter, 90, 4000));
  TSmokeFloat behind(floats.Objects());
  behind.MoveTo(TBattleMap::PointFrom(shooter, 270, 4000));
  for (int y : {3000, 4000}) behind.Chains(0).Add(TBattleMap::PointFrom(shooter, 90, y));
  TSmokeFloat two(floats.Objects());
  two.MoveTo(TBattleMap::PointFrom(shooter, 100, 4000));
  for (int y : {6000, 6500, 7000}) two.Chains(0).Add(TBattleMap::PointFrom(shooter, 90, y));
  // An object on the smoke layer that is not a TSmokeFloat is ignored, though its two points lie
  // on the line.
  TGeoDataObject notAFloat(floats.Objects());
  notAFloat.Chains(0).Add(TBattleMap::PointFrom(shooter, 90, 4000));
  notAFloat.Chains(0).Add(TBattleMap::PointFrom(shooter, 90, 4000));
  // Floats 0 and 3: 2 + 2 points of 4 = 16.
  const struct {
    int32_t seaState, result;
  } cases[] = {{0, 5}, {5, 5}, {6, 4}, {9, 4}, {10, 3}, {17, 3}, {18, 16}, {-1, 16}};
  // The total of 16 is divided by 3 up to sea state 5, by 4 from 6 to 9 and by 5 from 10 to 17,
  // dropping the remainder. Outside 0 to 17 it stays whole.
  for (const auto& c : cases) {
    SeaState = c.seaState;
    EXPECT_EQ(GetSmokeInterference(shooter, target, false), c.result) << c.seaState;
  }
  SeaState = 7;
  EXPECT_EQ(GetSmokeInterference(shooter, target, true), 4);
  const std::string los = "BB Alpha LOS to BB Beta";
  // The number in a float's name is its place on the layer, counting the floats that were skipped,
  // hence 0 and 3.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  los + "\r" + los + " blocked by smoke from smokefloat0  4" +  //
                                  "\r" + los + " blocked by smoke from smokefloat0  4" +        //
                                  "\r" + los + " blocked by smoke from smokefloat3  4" +        //
                                  "\r" + los + " blocked by smoke from smokefloat3  4" +        //
                                  "\rTotal: 16 Effect: 5",
                              }));
}

TEST_F(LineOfFire, SmokeFloatWindowAndTolerance) {
  TGlobeLayer& floats = GetLayer("SmokeLayer", map.globe);
  const auto off = [&](int alongYards, int offYards) {
    TMapPoint p = TBattleMap::PointFrom(shooter, 90, alongYards);
    p.Latitude = FromUnits(TGlobeUnitTypes::Yard, offYards);
    return p;
  };
  // A float counts while its centre lies less than 70 degrees off the target's bearing; its
  // points count within 200 yards of the line.
  const struct {
    int centreBearing, offYards, sum;
  } cases[] = {{159, 0, 4}, {160, 0, 0}, {165, 0, 0}, {90, 190, 4}, {90, 210, 0}};
  SeaState = 18;
  for (const auto& c : cases) {
    TSmokeFloat smoke(floats.Objects());
    smoke.MoveTo(TBattleMap::PointFrom(shooter, c.centreBearing, 3000));
    smoke.Chains(0).Add(off(2000, 0));  // the first point is not tested
    smoke.Chains(0).Add(off(4000, c.offYards));
    EXPECT_EQ(GetSmokeInterference(shooter, target, false), c.sum) << c.centreBearing << " " << c.offYards;
  }
}

// With nothing in the way the report is still sent, with its heading and a zero total.
TEST_F(LineOfFire, NoSmokeGivesAnEmptyReport) {
  SeaState = 7;
  EXPECT_EQ(GetSmokeInterference(shooter, target, true), 0);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"BB Alpha LOS to BB Beta\rTotal: 0 Effect: 0"}));
}

}  // namespace
