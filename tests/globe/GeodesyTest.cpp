#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "globe/Angles.h"
#include "globe/DestinationMemo.h"
#include "globe/Geodesy.h"
#include "globe/GlobeUnits.h"
#include "platform/Rounding.h"

// Expected figures were worked out separately at 200-bit precision from the map's formulas and
// constants, and none lies near a rounding tie.
namespace {

TEST(Geodesy, DestinationPoint) {
  const struct { TMapPoint from; int32_t angle, distance; TMapPoint to; } table[] = {
      {{0, 0}, 1458000000, 44408, {44408, 0}},     // east, brought back by the longitude wrap
      {{0, 0}, 1944000000, 44408, {0, 44408}},     // a full turn is north
      {{0, 0}, 972000000, 44408, {0, -44408}},
      {{0, 0}, 486000000, 44408, {-44408, 0}},     // counter-clockwise: west
      {{123456789, -234567890}, 300000000, 5000000, {117826957, -231714145}},
      {{-900000000, 400000000}, -700000000, 90000000, {-755701715, 327120673}},
      {{971000000, 0}, 1458000000, 9000000, {-964000001, 0}},  // across the date line
      {{0, 480000000}, 1458000000, 444079, {22859232, 479983591}},
  };
  for (const auto& row : table) {
    const TMapPoint p = DestinationPoint(row.from, row.angle, row.distance);
    EXPECT_EQ(p.Longitude, row.to.Longitude) << row.angle;
    EXPECT_EQ(p.Latitude, row.to.Latitude) << row.angle;
    EXPECT_EQ(p.Height, 0);
  }
}

TEST(Geodesy, DestinationsFromOneStartGiveThePointsOfTheOperation) {
  // Due east or north from the origin a point lies rounded(d x K / R) out, K / R = 0.99999993:
  // 44,406.997 and 88,814.994 for these distances, which no other test asks for.
  TDestinationsFrom origin({0, 0});
  const struct { int32_t angle, distance; TMapPoint to; } run[] = {
      {1458000000, 44407, {44407, 0}},
      {1458000000, 44407, {44407, 0}},   // asked again
      {1458000000, 88815, {88815, 0}},   // the same angle, farther out
      {1944000000, 88815, {0, 88815}},   // the same distance, another angle
      {486000000, 44407, {-44407, 0}},
      {972000000, 44407, {0, -44407}},
  };
  for (const auto& step : run) {
    const TMapPoint p = origin.At(step.angle, step.distance);
    EXPECT_EQ(p, step.to) << step.angle << " " << step.distance;
  }
  TDestinationsFrom north({0, 480000000});
  EXPECT_EQ(north.AtBearing(90, 10000), (TMapPoint{22859232, 479983591, 0}));  // 10,000 yards: 444,079
  EXPECT_EQ(north.At(1458000000, 444079), (TMapPoint{22859232, 479983591, 0}));
  TDestinationsFrom south({123456789, -234567890});
  EXPECT_EQ(south.At(300000000, 5000000), (TMapPoint{117826957, -231714145, 0}));
}

// The destination formula worked out here on its own: radians = globe units x 3.2320912073969064e-9,
// the arc = distance / 309,397,230, arcsin by atan2, the longitude brought into -pi..pi once.
TMapPoint DestinationByTheFormula(const TMapPoint& from, int32_t angle, int32_t distance) {
  const long double perUnit = 3.2320912073969064e-9L, pi = 3.141592653589793238462643383279502884L;
  const long double lat1 = from.Latitude * perUnit, lon1 = from.Longitude * perUnit;
  const long double delta = distance / 309397230.0L, theta = angle * perUnit;
  const long double x = sinl(lat1) * cosl(delta) + cosl(lat1) * sinl(delta) * cosl(theta);
  const long double lat2 = fabsl(x) >= 1.0L ? (x >= 0.0L ? pi / 2.0L : -pi / 2.0L) : atan2l(x, sqrtl(1.0L - x * x));
  const long double dlon = atan2l(sinl(theta) * sinl(delta) * cosl(lat1), cosl(delta) - sinl(lat1) * sinl(lat2));
  long double lon2 = lon1 - dlon + pi;
  if (lon2 < -pi) lon2 += 2.0L * pi;
  else if (lon2 > pi) lon2 -= 2.0L * pi;
  lon2 -= pi;
  int64_t lon = Round(lon2 * 309397209.3706445L);
  if (lon > 972000001) lon -= 1944000000;
  else if (lon < -972000001) lon += 1944000000;
  return TMapPoint{static_cast<int32_t>(lon), static_cast<int32_t>(Round(lat2 * 309397209.3706445L)), 0};
}

TEST(Geodesy, DestinationsAskedAgainInAnyOrderAreTheFormulasPoints) {
  // Starts, angles and distances that share their parts, so that points kept from earlier calls
  // differ from the one asked for in one part only, and more of them than there is room to keep.
  struct Ask { TMapPoint from; int32_t angle, distance; };
  std::vector<Ask> asks;
  for (int32_t longitude : {0, 44408, -123456789, 971000000})
    for (int32_t latitude : {0, 44408, 234567890, -5, -480000000})
      for (int32_t bearing = 0; bearing < 360; bearing += 5)
        for (int32_t distance : {1, 2, 444, 445, 10178, 44408, 44409, 88816, 100000, 444079, 5000000, 90000000})
          asks.push_back({{longitude, latitude, 0}, BearingToMapAngle(bearing), distance});
  std::vector<TMapPoint> expected;
  for (const Ask& a : asks) expected.push_back(DestinationByTheFormula(a.from, a.angle, a.distance));
  uint32_t seed = 7;
  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t n = 0; n < asks.size(); ++n) {
      seed = seed * 1664525u + 1013904223u;
      const std::size_t i = pass == 0 ? n : seed % asks.size();
      const Ask& a = asks[i];
      ASSERT_EQ(DestinationPoint(a.from, a.angle, a.distance), expected[i]) << i << " in pass " << pass;
    }
}

TEST(Geodesy, DestinationMemoGivesAPointOnlyForItsOwnStartAngleAndDistance) {
  TDestinationMemo<1> memo;  // one slot: every destination takes the same place
  const TMapPoint from{1000, 2000, 0}, to{3000, 4000, 0};
  TMapPoint found;
  EXPECT_FALSE(memo.Find(from, 5, 6, found));
  EXPECT_FALSE(memo.Find(TMapPoint{}, 0, 0, found));  // an empty slot holds no point
  memo.Keep(from, 5, 6, to);
  ASSERT_TRUE(memo.Find(TMapPoint{1000, 2000, 77}, 5, 6, found));  // the start's height plays no part
  EXPECT_EQ(found, to);
  const struct { TMapPoint from; int32_t angle, distance; } others[] = {
      {{1001, 2000, 0}, 5, 6}, {{1000, 2001, 0}, 5, 6}, {{1000, 2000, 0}, 4, 6}, {{1000, 2000, 0}, 5, 7}};
  for (const auto& other : others) EXPECT_FALSE(memo.Find(other.from, other.angle, other.distance, found));
  memo.Keep(others[3].from, 5, 7, from);
  EXPECT_FALSE(memo.Find(from, 5, 6, found));  // taken over
  ASSERT_TRUE(memo.Find(others[3].from, 5, 7, found));
  EXPECT_EQ(found, from);
}

// Results are signed: east is -486000000 (90 degrees clockwise) and south-west about +729000000.
// Equal points give 0 for both figures. The last row must take the short way over the date line,
// 2000000 units instead of 1942000000.
TEST(Geodesy, BearingAndDistance) {
  const struct { TMapPoint a, b; int32_t bearing, distance; } table[] = {
      {{0, 0}, {44408, 0}, -486000000, 44408},
      {{0, 0}, {0, 5400000}, 0, 5400000},
      {{123456789, -234567890}, {-100000000, 300000000}, 122979255, 567016118},
      {{0, 0}, {-44408, -44408}, 729000002, 62802},
      {{500, 600}, {500, 600}, 0, 0},
      {{971000000, 10}, {-971000000, -10}, -486003094, 2000000},
  };
  for (const auto& row : table) {
    EXPECT_EQ(BearingBetween(row.a, row.b), row.bearing) << row.b.Longitude;
    EXPECT_EQ(DistanceBetween(row.a, row.b), row.distance) << row.b.Longitude;
  }
  EXPECT_EQ(GetBearingToPoint({0, 0}, {44408, 0}), 90);
}

TEST(Geodesy, PointAtBearingComesBackAsItsBearingAndRange) {
  const TMapPoint starts[] = {{0, 0}, {-123456789, 234567890}};
  for (const TMapPoint& start : starts)
    for (int32_t bearing = 0; bearing < 360; bearing += 15)
      for (int32_t yards : {40, 1000, 25000}) {
        // Starts with a non-zero height, so the check below proves that the call overwrites it.
        TMapPoint p{1, 2, 3};
        GetPointAtBearing(start, bearing, yards, p);
        EXPECT_EQ(p.Height, 0);
        EXPECT_EQ(GetBearingToPoint(start, p), bearing) << bearing << " " << yards;
        const long double back = ToUnits(DistanceBetween(start, p), TGlobeUnitTypes::Yard);
        // A yard is about 44.4 units, so rounding to whole units costs roughly 0.02 yards, within
        // the tolerance.
        EXPECT_NEAR(static_cast<double>(back), yards, 0.05) << bearing << " " << yards;
      }
  TMapPoint p;
  GetPointAtBearing({0, 0}, 90, 1000, p);
  EXPECT_EQ(p, (TMapPoint{44408, 0, 0}));
  GetPointAtBearing({0, 0}, 0, 1000, p);
  EXPECT_EQ(p, (TMapPoint{0, 44408, 0}));
}

// Longitude 0 on the equator lies on +Z, 90 degrees on +X, and north is +Y. Height is added to the
// radius of 309397230.
TEST(Geodesy, Position3D) {
  EXPECT_EQ(Position3D(0, 0, 0), (TPoint3D{0, 0, 309397230}));
  EXPECT_EQ(Position3D(486000000, 0, 0), (TPoint3D{309397230, 0, 0}));
  EXPECT_EQ(Position3D(123456789, -234567890, 1000), (TPoint3D{87283875, -212734660, 207009068}));
  EXPECT_EQ(Position3D(-900000000, 400000000, -5000), (TPoint3D{-19578247, 297516904, -82607118}));
}

TEST(Geodesy, PointNearSegment) {
  const struct { long double x, y, tol; bool near; } table[] = {
      {5, 1, 2, true},  {5, 1, 1, false},  // the tolerance must exceed the distance
      {5, -1, 1.5L, true}, {-1, 0, 5, false}, {11, 0, 5, false},  // foot beyond either end
      {0, 0, 0.5L, true}, {10, 0, 0.5L, true},
  };
  for (const auto& row : table)
    EXPECT_EQ(PointNearSegment(row.x, row.y, 0, 0, 10, 0, row.tol), row.near) << row.x << "," << row.y;
  EXPECT_FALSE(PointNearSegment(3, 3, 3, 3, 3, 3, 100));  // a segment of no length
  EXPECT_TRUE(PointNearSegment(1, 2, 0, 0, 3, 3, 0.71L));  // distance 0.7071 off the diagonal
  EXPECT_FALSE(PointNearSegment(1, 2, 0, 0, 3, 3, 0.70L));
}

TEST(MapPoints, NullPointWrapAndMakePoint) {
  // Height plays no part in being null, and ClearPoint leaves it alone.
  EXPECT_TRUE(IsNullPoint({0, 0, 7}));
  EXPECT_FALSE(IsNullPoint({0, 1, 0}));
  TMapPoint p{5, 6, 7};
  ClearPoint(p);
  EXPECT_EQ(p, (TMapPoint{0, 0, 7}));
  const struct { int64_t in; int32_t out; } wraps[] = {
      {972000001, 972000001}, {972000002, -971999998}, {-972000001, -972000001},
      {-972000002, 971999998}, {-1943955592, 44408},
  };
  // The limits reach one unit past 180 degrees: 972000001 stays, while 972000002 loses a full turn
  // of 1944000000.
  for (const auto& row : wraps) EXPECT_EQ(WrapLongitude(row.in), row.out) << row.in;
  EXPECT_EQ(MakePoint(-1943955592, 5), (TMapPoint{44408, 5, 0}));
}

}  // namespace
