#include <gtest/gtest.h>

#include <cmath>

#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/GlobeUnits.h"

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
  // Due east or north from the origin a point lies rounded(d x K / R) out: 88,816 x K / R is
  // 88,815.994. The others are rows of the table above.
  TDestinationsFrom origin({0, 0});
  const struct { int32_t angle, distance; TMapPoint to; } run[] = {
      {1458000000, 44408, {44408, 0}},
      {1458000000, 44408, {44408, 0}},   // asked again
      {1458000000, 88816, {88816, 0}},   // the same angle, farther out
      {1944000000, 88816, {0, 88816}},   // the same distance, another angle
      {486000000, 44408, {-44408, 0}},
      {972000000, 44408, {0, -44408}},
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
        TMapPoint p{1, 2, 3};
        GetPointAtBearing(start, bearing, yards, p);
        EXPECT_EQ(p.Height, 0);
        EXPECT_EQ(GetBearingToPoint(start, p), bearing) << bearing << " " << yards;
        const long double back = ToUnits(DistanceBetween(start, p), TGlobeUnitTypes::Yard);
        EXPECT_NEAR(static_cast<double>(back), yards, 0.05) << bearing << " " << yards;
      }
  TMapPoint p;
  GetPointAtBearing({0, 0}, 90, 1000, p);
  EXPECT_EQ(p, (TMapPoint{44408, 0, 0}));
  GetPointAtBearing({0, 0}, 0, 1000, p);
  EXPECT_EQ(p, (TMapPoint{0, 44408, 0}));
}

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
  EXPECT_TRUE(IsNullPoint({0, 0, 7}));
  EXPECT_FALSE(IsNullPoint({0, 1, 0}));
  TMapPoint p{5, 6, 7};
  ClearPoint(p);
  EXPECT_EQ(p, (TMapPoint{0, 0, 7}));
  const struct { int64_t in; int32_t out; } wraps[] = {
      {972000001, 972000001}, {972000002, -971999998}, {-972000001, -972000001},
      {-972000002, 971999998}, {-1943955592, 44408},
  };
  for (const auto& row : wraps) EXPECT_EQ(WrapLongitude(row.in), row.out) << row.in;
  EXPECT_EQ(MakePoint(-1943955592, 5), (TMapPoint{44408, 5, 0}));
}

}  // namespace
