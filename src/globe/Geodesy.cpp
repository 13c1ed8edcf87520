/*
 * Works out destinations, directions, distances and space positions on the sphere from integer
 * globe units, in long double radians. Destinations are looked up first in a table that all
 * TDestinationsFrom objects on a thread share; on a miss, the object reuses its own sines and
 * cosines and stores the new point.
 */
#include "globe/Geodesy.h"

#include <cmath>
#include <memory>

#include "globe/Angles.h"
#include "globe/DestinationMemo.h"
#include "globe/GlobeUnits.h"
#include "platform/Rounding.h"

namespace {
long double Radians(int32_t globeUnits) {
  return static_cast<long double>(globeUnits) * RadiansPerGlobeUnit;
}
}  // namespace

// Rounding can push an argument just past 1, as for opposite points in DistanceBetween; the first
// test keeps the square root's argument from going negative.
long double ArcSin(long double x) {
  if (fabsl(x) >= 1.0L) return x >= 0.0L ? Pi / 2.0L : -Pi / 2.0L;
  return atan2l(x, sqrtl(1.0L - x * x));
}

long double NormalizeRadians(long double x) {
  if (x < -Pi) return x + 2.0L * Pi;
  if (x > Pi) return x - 2.0L * Pi;
  return x;
}

namespace {
using DestinationMemo = TDestinationMemo<8192>;

// Made at the first destination asked for on a thread.
DestinationMemo& Destinations() {
  thread_local std::unique_ptr<DestinationMemo> memo;
  if (!memo) memo = std::make_unique<DestinationMemo>();
  return *memo;
}
}  // namespace

TMapPoint TDestinationsFrom::At(int32_t mapAngle, int32_t distance) {
  TMapPoint to;
  if (Destinations().Find(start_, mapAngle, distance, to)) return to;
  if (!haveStart_) {
    const long double lat1 = Radians(start_.Latitude);
    lon1_ = Radians(start_.Longitude);
    sinLat1_ = sinl(lat1);
    cosLat1_ = cosl(lat1);
    haveStart_ = true;
  }
  // Corners grouped by distance save work: when none is in the table, 500, 500, 700 takes two
  // passes here and 500, 700, 500 takes three.
  if (!haveDistance_ || distance != distance_) {
    const long double delta = static_cast<long double>(distance) / EarthRadius;
    sinDelta_ = sinl(delta);
    cosDelta_ = cosl(delta);
    distance_ = distance;
    haveDistance_ = true;
  }
  const long double theta = Radians(mapAngle);
  const long double sinTheta = sinl(theta), cosTheta = cosl(theta);
  const long double lat2 = ArcSin(sinLat1_ * cosDelta_ + cosLat1_ * sinDelta_ * cosTheta);
  // Map angles grow counter-clockwise, so one between 0 and a half turn points west; its dlon is
  // positive and is subtracted from the start longitude.
  const long double dlon = atan2l(sinTheta * sinDelta_ * cosLat1_, cosDelta_ - sinLat1_ * sinl(lat2));
  const long double lon2 = NormalizeRadians(lon1_ - dlon + Pi) - Pi;
  to = MakePoint(Round(lon2 * GlobeUnitsPerRadian), Round(lat2 * GlobeUnitsPerRadian));
  Destinations().Keep(start_, mapAngle, distance, to);
  return to;
}

TMapPoint TDestinationsFrom::AtBearing(int32_t bearing, int32_t yards) {
  return At(BearingToMapAngle(static_cast<float>(bearing)), FromUnits(TGlobeUnitTypes::Yard, yards));
}

TMapPoint DestinationPoint(const TMapPoint& point, int32_t mapAngle, int32_t distance) {
  return TDestinationsFrom(point).At(mapAngle, distance);
}

// The longitude difference is from minus to, so a target to the west gives a positive angle: one
// degree west along the equator gives a quarter turn, 486,000,000.
int32_t BearingBetween(const TMapPoint& from, const TMapPoint& to) {
  const long double latA = Radians(from.Latitude), latB = Radians(to.Latitude);
  const long double dlon = Radians(from.Longitude) - Radians(to.Longitude);
  const long double angle = atan2l(cosl(latB) * sinl(dlon),
                                   cosl(latA) * sinl(latB) - sinl(latA) * cosl(latB) * cosl(dlon));
  return Low32Bits(Round(NormalizeRadians(angle) * GlobeUnitsPerRadian));
}

int32_t DistanceBetween(const TMapPoint& a, const TMapPoint& b) {
  const long double latA = Radians(a.Latitude), latB = Radians(b.Latitude);
  const long double sinHalfLat = sinl((latA - latB) / 2.0L);
  const long double sinHalfLon = sinl((Radians(a.Longitude) - Radians(b.Longitude)) / 2.0L);
  const long double h = sinHalfLat * sinHalfLat + cosl(latA) * cosl(latB) * sinHalfLon * sinHalfLon;
  return Low32Bits(Round(2.0L * ArcSin(sqrtl(h)) * GlobeUnitsPerRadian));
}

// The y axis runs through the north pole and the z axis through longitude 0 on the equator: 0, 0,
// 0 gives (0, 0, 309397230).
TPoint3D Position3D(int32_t longitude, int32_t latitude, int32_t height) {
  const long double lon = Radians(longitude), lat = Radians(latitude);
  const long double r = static_cast<long double>(EarthRadius) + height;
  return TPoint3D{Low32Bits(Round(r * cosl(lat) * sinl(lon))), Low32Bits(Round(r * sinl(lat))),
                  Low32Bits(Round(r * cosl(lat) * cosl(lon)))};
}

// For (5, 3) and the segment (0, 0)-(10, 0), h is 100, the foot t is 0.5 and the distance is 30 /
// 10 = 3, so tolerance 4 gives true and 3 gives false. A segment of no length gives false.
bool PointNearSegment(long double x, long double y, long double x1, long double y1, long double x2,
                      long double y2, long double tolerance) {
  const long double u = x2 - x1, v = y2 - y1;
  const long double h = u * u + v * v;
  if (h == 0.0L) return false;
  const long double t = ((x - x1) * u + (y - y1) * v) / h;
  if (t < 0.0L || t > 1.0L) return false;
  return tolerance > fabsl((x - x1) * v - (y - y1) * u) / sqrtl(h);
}

// point and result may be the same object, as the start is copied before result is written.
void GetPointAtBearing(const TMapPoint& point, int32_t bearing, int32_t yards, TMapPoint& result) {
  result = TDestinationsFrom(point).AtBearing(bearing, yards);
}

int32_t GetBearingToPoint(const TMapPoint& from, const TMapPoint& to) {
  return MapAngleToBearing(BearingBetween(from, to));
}
