#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/ShipTypes.h"
#include "drawing/HullOutline.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"

namespace {

constexpr TShipType BB = TShipType::BB, BC = TShipType::BC, B = TShipType::B, CA = TShipType::CA, CL = TShipType::CL,
                    AMC = TShipType::AMC, DD = TShipType::DD, MS = TShipType::MS, TR = TShipType::TR,
                    AV = TShipType::AV, LT = TShipType::LT;

TEST(ShipLength, ByTypeAndDisplacement) {
  struct Case {
    TShipType type;
    int32_t tons;
    int32_t length;
  } cases[] = {
      {BB, 0, 20},      {BB, 1, 18},      {BB, 16000, 18},  {BB, 16999, 18},  {BB, 17000, 20},  {BB, 18000, 20},
      {BB, 18999, 20},  {BB, 19000, 19},  {BB, 19500, 19},  {BB, 20000, 19},  {BB, 20001, 20},  {BB, 24999, 20},
      {BB, 25000, 21},  {BB, 29999, 21},  {BB, 30000, 22},  {BB, 31000, 22},  {BB, 100000000, 22},
      {BB, 100000001, 20}, {BB, -5, 20},  {BC, 16999, 18},  {BC, 19000, 19},  {BC, 26000, 21},  {B, 13999, 14},
      {B, 14000, 16},   {B, 0, 14},       {CA, 9999, 14},   {CA, 10000, 15},  {CA, 14000, 15},  {CA, 14001, 16},
      {CL, 2999, 12},   {CL, 3000, 13},   {CL, 4500, 13},   {CL, 4501, 14},   {AMC, 3999, 14},  {AMC, 4000, 15},
      {TR, 5500, 15},   {AV, 5501, 16},   {DD, 499, 9},     {DD, 500, 10},    {DD, 1000, 10},   {DD, 1001, 11},
      {DD, 1400, 11},   {DD, 1401, 12},   {MS, 399, 5},     {MS, 400, 6},     {LT, 0, 15},      {LT, 90000, 15},
      {TShipType{11}, 20000, 15},  {TShipType{255}, 1, 15},
  };
  TGlobeObjectSource source;
  for (const Case& c : cases) {
    TFightingShip ship(source);
    ship.ShipType = c.type;
    ship.Displacement = c.tons;
    EXPECT_EQ(GetShipLength(ship), c.length) << "type " << int(c.type) << ", " << c.tons << " t";
  }
}

// Yards as globe units, worked out here: 44.40789479527355 globe units to the yard, rounded.
int32_t Yards(long double yards) { return static_cast<int32_t>(std::llround(yards * 44.40789479527355L)); }

class Hull : public ::testing::Test {
 protected:
  void SetUp() override { ResetBattleEnvironment(); }
  std::unique_ptr<TFightingShip> Ship(TShipType type, int32_t tons) {
    auto ship = std::make_unique<TFightingShip>(GetLayer("ShipLayer", globe).Objects());
    ship->ShipType = type;
    ship->Displacement = tons;
    return ship;
  }
  static std::vector<TMapPoint> HullOf(TFightingShip& ship) { return Points(ship.Location->Chains(0)); }
  static std::vector<TMapPoint> Points(const TPointChain& chain) {
    std::vector<TMapPoint> points;
    for (int i = 0; i < chain.Count(); ++i) points.push_back(chain[i]);
    return points;
  }
  TGlobe4 globe;
};

TEST_F(Hull, BattleshipHeadingNorthHasItsBowSternAndBeamWhereExpected) {
  auto ship = Ship(BB, 18000);  // length class 20
  UpdateShipOutline(*ship);
  EXPECT_TRUE(ship->Location->Closed);
  EXPECT_TRUE(ship->NewWake->Closed);
  const auto hull = HullOf(*ship);
  ASSERT_EQ(hull.size(), 20u);
  // Near the equator a short distance north is that many globe units of latitude, one east that
  // many of longitude.
  EXPECT_EQ(hull[0], (TMapPoint{0, Yards(234.6L), 0}));  // r0 x 1.02
  EXPECT_EQ(hull[0].Latitude, 10418);
  EXPECT_EQ(hull[10], (TMapPoint{0, -Yards(230), 0}));
  EXPECT_EQ(hull[5], (TMapPoint{Yards(42), 0, 0}));
  EXPECT_EQ(hull[15], (TMapPoint{-Yards(42), 0, 0}));
  // The sides mirror each other.
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(hull[static_cast<std::size_t>(i)].Longitude, -hull[static_cast<std::size_t>(20 - i)].Longitude) << i;
    EXPECT_EQ(hull[static_cast<std::size_t>(i)].Latitude, hull[static_cast<std::size_t>(20 - i)].Latitude) << i;
  }
  // The radii at their bearings: point 2 at 5 degrees, 201 yards; point 4 at 18, 120 yards.
  EXPECT_EQ(GetBearingToPoint({}, hull[1]), 5);
  EXPECT_NEAR(DistanceBetween({}, hull[1]), Yards(201), 1);
  EXPECT_EQ(GetBearingToPoint({}, hull[3]), 18);
  EXPECT_NEAR(DistanceBetween({}, hull[3]), Yards(120), 1);

  // On course 90 the bow points east.
  ship->SetCourse(90);
  UpdateShipOutline(*ship);
  const auto turned = HullOf(*ship);
  ASSERT_EQ(turned.size(), 20u);
  EXPECT_EQ(turned[0], (TMapPoint{Yards(234.6L), 0, 0}));
  EXPECT_EQ(turned[10], (TMapPoint{-Yards(230), 0, 0}));
  EXPECT_EQ(turned[5], (TMapPoint{0, -Yards(42), 0}));
}

TEST_F(Hull, RadiiScaleWithTheLengthClassAndTheSternOfLinersIsShorter) {
  struct Case {
    TShipType type;
    int32_t tons, sightingLevel;
    bool lengthKnown;
    long double bow, stern, beam;  // yards
  } cases[] = {
      // AV of class 15: r0 = 238 x 15 div 20 = 178; the stern at 178 x 0.92.
      {AV, 5000, 0, false, 178 * 1.02L, 178 * 0.92L, 29},
      {AMC, 5000, 0, false, 178 * 1.02L, 178 * 0.92L, 29},
      {TR, 5000, 0, false, 172 * 1.02L, 172 * 0.92L, 34},
      {CA, 12000, 0, false, 178 * 1.02L, 178, 29},
      {DD, 1401, 0, false, 145 * 1.02L, 145, 22},  // class 12: 242 x 12 div 20 = 145
      {BC, 31000, 0, false, 253 * 1.02L, 253, 46},
      // Sighted but not identified: class 15 whatever it is, unless its length is known.
      {BB, 31000, 1, false, 172 * 1.02L, 172, 31},
      {BB, 31000, 1, true, 253 * 1.02L, 253, 46},
      {BB, 31000, 2, false, 253 * 1.02L, 253, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", level " << c.sightingLevel);
    auto ship = Ship(c.type, c.tons);
    ship->SightingLevel = c.sightingLevel;
    ship->LengthKnown = c.lengthKnown;
    UpdateShipOutline(*ship);
    const auto hull = HullOf(*ship);
    ASSERT_EQ(hull.size(), 20u);
    EXPECT_EQ(hull[0].Latitude, Yards(c.bow));
    EXPECT_EQ(hull[10].Latitude, -Yards(c.stern));
    EXPECT_EQ(hull[5].Longitude, Yards(c.beam));
  }
}

TEST_F(Hull, EveryHullPointLiesAtItsBearingAndRadiusFromTheTable) {
  // The hull polygon: bearing from the course and the radius (r0..r5) of each of its 20 points.
  struct Corner {
    int offset, radius;
  };
  constexpr Corner corners[20] = {{0, 0},   {5, 1},   {10, 2},  {18, 3},  {30, 4},  {90, 5},  {150, 4},
                                  {162, 3}, {170, 2}, {175, 1}, {180, 0}, {185, 1}, {190, 2}, {198, 3},
                                  {210, 4}, {270, 5}, {330, 4}, {342, 3}, {350, 2}, {355, 1}};
  struct Case {
    TShipType type;
    int32_t tons, length;
    std::array<int, 6> radii;  // yards at length class 20
    long double stern;         // factor on r0 astern
  } cases[] = {
      {TShipType::BB, 18000, 20, {230, 201, 166, 120, 80, 42}, 1.0L},
      {TShipType::BC, 26000, 21, {230, 196, 160, 117, 80, 42}, 1.0L},
      {TShipType::B, 13000, 14, {230, 202, 170, 129, 90, 46}, 1.0L},
      {TShipType::TR, 6000, 16, {230, 202, 170, 129, 90, 46}, 0.92L},
      {TShipType::CL, 4000, 13, {242, 205, 164, 113, 72, 37}, 1.0L},
      {TShipType::DD, 1200, 11, {242, 205, 164, 113, 72, 37}, 1.0L},
      {TShipType::CA, 12000, 15, {238, 200, 164, 115, 74, 39}, 1.0L},
      {TShipType::AMC, 3000, 14, {238, 200, 164, 115, 74, 39}, 0.92L},
      {TShipType::MS, 500, 6, {238, 200, 164, 115, 74, 39}, 1.0L},
  };
  const TMapPoint position{-2700000, 1350000, 0};
  const int32_t course = 250;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(ShipTypeNumber(c.type)));
    auto ship = Ship(c.type, c.tons);
    ship->Location->MoveTo(position);
    ship->SetCourse(course);
    UpdateShipOutline(*ship);
    const auto hull = HullOf(*ship);
    ASSERT_EQ(hull.size(), 20u);
    for (int i = 0; i < 20; ++i) {
      const Corner& corner = corners[i];
      long double yards = c.radii[static_cast<std::size_t>(corner.radius)] * c.length / 20;
      if (i == 0) yards *= 1.02L;
      if (i == 10) yards *= c.stern;
      const TMapPoint expected = DestinationPoint(
          position, BearingToMapAngle(static_cast<float>((course + corner.offset) % 360)), Yards(yards));
      EXPECT_EQ(hull[static_cast<std::size_t>(i)], expected) << "point " << i + 1;
    }
  }
}

TEST_F(Hull, SunkShipsAndLandTargets) {
  auto at = [](const TMapPoint& from, int bearing, int yards) {
    TMapPoint p;
    GetPointAtBearing(from, bearing, yards, p);
    return p;
  };
  const TMapPoint c{};

  // A sunk ship: a triangle that ignores the course.
  auto wreck = Ship(BB, 18000);
  wreck->Sunk = true;
  wreck->SetCourse(90);
  UpdateShipOutline(*wreck);
  EXPECT_EQ(HullOf(*wreck), (std::vector<TMapPoint>{at(c, 270, 166), at(c, 45, 230), at(c, 90, 120)}));

  // A land target without turrets: a square 200 yards out, not turned by its course.
  auto fort = Ship(LT, 0);
  fort->Course = 60;  // SetCourse leaves a land target alone; its field may still hold a course
  UpdateShipOutline(*fort);
  EXPECT_EQ(HullOf(*fort), (std::vector<TMapPoint>{at(c, 45, 200), at(c, 135, 200), at(c, 225, 200), at(c, 315, 200)}));
  EXPECT_NEAR(DistanceBetween(c, HullOf(*fort)[0]), Yards(200), 1);

  // With a turret it turns with the course, 190 yards out.
  auto turret = std::make_unique<TFightingTurret>();
  turret->Pos = 'A';
  fort->Turrets.push_back(std::move(turret));
  UpdateShipOutline(*fort);
  EXPECT_EQ(HullOf(*fort), (std::vector<TMapPoint>{at(c, 75, 190), at(c, 225, 190), at(c, 255, 190), at(c, 45, 190)}));
  // ...unless it is an enemy's only just sighted.
  fort->Side = 1;
  fort->SightingLevel = 1;
  UpdateShipOutline(*fort);
  EXPECT_EQ(HullOf(*fort)[0], at(c, 45, 200));

  // A sunk land target: twelve points, each from the one before, the last back near the first.
  fort->Sunk = true;
  UpdateShipOutline(*fort);
  const auto ruins = HullOf(*fort);
  ASSERT_EQ(ruins.size(), 12u);
  const TMapPoint p1 = at(c, 180, 50);
  EXPECT_EQ(ruins[0], p1);
  constexpr int steps[10][2] = {{270, 100}, {330, 200}, {130, 100}, {10, 120}, {150, 90},
                                {30, 80},   {150, 60},  {40, 90},   {160, 90}, {40, 60}};
  TMapPoint p = p1;
  for (int i = 0; i < 10; ++i) {
    p = at(p, steps[i][0], steps[i][1]);
    EXPECT_EQ(ruins[static_cast<std::size_t>(i + 1)], p) << "point " << i + 2;
  }
  EXPECT_EQ(ruins[11], at(p1, 90, 100));
}

TEST_F(Hull, WakeOutlineFromTheTrack) {
  auto at = [](int bearing, int yards) {
    TMapPoint p;
    GetPointAtBearing(TMapPoint{}, bearing, yards, p);
    return p;
  };
  auto ship = Ship(BB, 18000);  // class 20: S = 30, the wake 90 yards out
  auto wakeWith = [&](int trackPoints) {
    TPointChain& track = ship->Wake->Chains(1);
    track.Clear();
    for (int i = 0; i < trackPoints; ++i) track.Add(at(200, 100 * (i + 1)));
    UpdateShipOutline(*ship);
    return Points(ship->NewWake->Chains(0));
  };
  EXPECT_EQ(wakeWith(0), (std::vector<TMapPoint>{at(155, 90), at(205, 90)}));
  EXPECT_EQ(wakeWith(1).size(), 2u);
  EXPECT_EQ(wakeWith(2), (std::vector<TMapPoint>{at(155, 90), at(180, 500), at(205, 90)}));
  EXPECT_EQ(wakeWith(3).size(), 2u);
  // With more than three track points, towards the point of index count div 4, 20 x the length
  // class in yards out: a BB of 16,000 tons is of class 18, so 360 yards, and S = 27.
  auto smaller = Ship(BB, 16000);
  for (const int count : {4, 5, 8, 11, 13}) {
    SCOPED_TRACE(testing::Message() << count << " track points");
    TPointChain& track = smaller->Wake->Chains(1);
    track.Clear();
    for (int i = 0; i < count; ++i) track.Add(at(100 + 10 * i, 1000));  // each at its own bearing
    UpdateShipOutline(*smaller);
    const auto wake = Points(smaller->NewWake->Chains(0));
    ASSERT_EQ(wake.size(), 3u);
    EXPECT_EQ(wake[0], at(155, 81));
    EXPECT_EQ(wake[1], DestinationPoint(TMapPoint{}, BearingBetween(TMapPoint{}, at(100 + 10 * (count / 4), 1000)), Yards(360)));
    EXPECT_EQ(wake[2], at(205, 81));
  }

  // Sunk, or an enemy not yet identified: no wake, and the wake lines emptied.
  for (auto setup : {+[](TFightingShip& s) { s.Sunk = true; },
                     +[](TFightingShip& s) {
                       s.Side = 1;
                       s.SightingLevel = 1;
                     }}) {
    auto other = Ship(BB, 18000);
    other->Wake->Chains(0).Add(at(0, 10));
    other->Wake->Chains(1).Add(at(0, 10));
    other->NewWake->Chains(0).Add(at(0, 10));
    setup(*other);
    UpdateShipOutline(*other);
    EXPECT_EQ(other->NewWake->Chains(0).Count(), 0);
    EXPECT_EQ(other->Wake->Chains(0).Count(), 0);
    EXPECT_EQ(other->Wake->Chains(1).Count(), 0);
    EXPECT_GT(other->Location->Chains(0).Count(), 0);
  }
  // A land target has no wake outline; whatever is there stays.
  auto fort = Ship(LT, 0);
  fort->NewWake->Chains(0).Add(at(0, 10));
  UpdateShipOutline(*fort);
  EXPECT_EQ(fort->NewWake->Chains(0).Count(), 1);
}

TEST_F(Hull, RefreshShowsOrHidesTheWakesAndRebuildsTheOutlines) {
  struct Case {
    const char* label;
    int side, sightingLevel, sinking;
    bool sunk, lengthKnown, hidden;
  } cases[] = {
      {"the designer's ship", 0, 0, 0, false, false, true},
      {"own ship of known length", 0, 0, 0, false, true, false},
      {"own ship sinking", 0, 0, 1, false, true, true},
      {"own ship sunk", 0, 0, 0, true, true, true},
      {"enemy of known length", 1, 2, 0, false, true, true},
      {"enemy identified by class", 1, 3, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto ship = Ship(BB, 18000);
    ship->Side = c.side;
    ship->SightingLevel = c.sightingLevel;
    ship->Sinking = c.sinking;
    ship->Sunk = c.sunk;
    ship->LengthKnown = c.lengthKnown;
    ship->Wake->Chains(0).Add(TMapPoint{1, 1, 0});
    UpdateShipMapObjects(*ship);
    EXPECT_TRUE(ship->Smoke->IsHidden());
    EXPECT_EQ(ship->Wake->Chains(0).Count(), 0);
    EXPECT_EQ(ship->NewWake->IsHidden(), c.hidden);
    EXPECT_EQ(ship->Wake->IsHidden(), c.hidden);
    EXPECT_GT(ship->Location->Chains(0).Count(), 0);
  }

  // A hidden ship: smoke hidden and wake line emptied, outlines and wake visibility untouched.
  auto ship = Ship(BB, 18000);
  ship->LengthKnown = true;
  ship->Location->Hide();
  ship->Wake->Chains(0).Add(TMapPoint{1, 1, 0});
  UpdateShipMapObjects(*ship);
  EXPECT_TRUE(ship->Smoke->IsHidden());
  EXPECT_EQ(ship->Wake->Chains(0).Count(), 0);
  EXPECT_EQ(ship->Location->Chains(0).Count(), 0);
  EXPECT_TRUE(ship->Wake->IsHidden());
  EXPECT_TRUE(ship->NewWake->IsHidden());

  // A land target keeps its wake line.
  auto fort = Ship(LT, 0);
  fort->Wake->Chains(0).Add(TMapPoint{1, 1, 0});
  UpdateShipMapObjects(*fort);
  EXPECT_EQ(fort->Wake->Chains(0).Count(), 1);
  EXPECT_EQ(fort->Location->Chains(0).Count(), 4);
}

TEST_F(Hull, RefreshRedrawsTheShipWithItsNewOutlines) {
  auto ship = Ship(BB, 18000);
  ship->LengthKnown = true;  // its wakes are shown
  // What the map holds whenever it is asked for a repaint.
  int hullPoints = -1, wakePoints = -1;
  globe.OnRedrawRequest = [&] {
    hullPoints = ship->Location->Chains(0).Count();
    wakePoints = ship->NewWake->Chains(0).Count();
  };
  UpdateShipMapObjects(*ship);
  EXPECT_EQ(hullPoints, 20);
  EXPECT_EQ(wakePoints, 2);

  // Turned, the outline is rebuilt and the repaint shows the new one.
  ship->SetCourse(90);
  TMapPoint bowAtRepaint;
  globe.OnRedrawRequest = [&] {
    const TPointChain& hull = ship->Location->Chains(0);
    bowAtRepaint = hull.Count() > 0 ? hull[0] : TMapPoint{};
  };
  UpdateShipMapObjects(*ship);
  globe.OnRedrawRequest = nullptr;
  EXPECT_EQ(bowAtRepaint, (TMapPoint{Yards(234.6L), 0, 0}));
}

TEST_F(Hull, FireRingWhileTheShipBurns) {
  auto ship = Ship(CA, 12000);
  const TMapPoint position{5400000, 90000, 0};  // a degree east, a minute north
  ship->Location->MoveTo(position);
  ship->SetCourse(30);
  ship->FireState = 1;
  UpdateShipMapObjects(*ship);
  for (const TMapPoint& p : ship->FireRing) EXPECT_EQ(p, TMapPoint{});

  ship->FireState = 2;
  UpdateShipMapObjects(*ship);
  auto at = [&](int bearing, int yards) {
    TMapPoint p;
    GetPointAtBearing(position, bearing, yards, p);
    return p;
  };
  // Bearing from the course and yards of each point of the ring.
  constexpr int ring[20][2] = {{0, 20},   {20, 16},  {40, 8},   {60, 14},  {80, 8},   {100, 12}, {120, 8},
                               {140, 12}, {160, 8},  {180, 14}, {180, 20}, {200, 16}, {220, 8},  {240, 14},
                               {260, 8},  {280, 12}, {300, 8},  {320, 12}, {340, 8},  {180, 5}};
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(ship->FireRing[static_cast<std::size_t>(i)], at((30 + ring[i][0]) % 360, ring[i][1])) << i;
  EXPECT_EQ(ship->FireRing[20], position);

  // The ring is worked out even for a hidden ship.
  ship->Location->Hide();
  ship->SetCourse(0);
  UpdateShipMapObjects(*ship);
  EXPECT_EQ(ship->FireRing[0], at(0, 20));
}

TEST_F(Hull, PointFromTheShipUsesItsPosition) {
  auto ship = Ship(BB, 18000);
  ship->Location->MoveTo(TMapPoint{5400000, 0, 0});
  ship->SetCourse(90);
  TMapPoint p;
  // A true bearing: the course does not turn it.
  GetPointFromShip(*ship, 0, 1000, p);
  EXPECT_EQ(p, (TMapPoint{5400000, 44408, 0}));
  GetPointFromShip(*ship, 90, 1000, p);
  EXPECT_EQ(p, (TMapPoint{5400000 + 44408, 0, 0}));
}

}  // namespace
