#pragma once
// Positions, directions and distances on the map's sphere, and the program's point helpers.
#include <cstdint>

#include "globe/MapPoint.h"

// The sphere's radius where a distance becomes an arc angle.
inline constexpr int32_t EarthRadius = 309397230;
// Where an angle in radians becomes globe units, and back. These differ from EarthRadius by 21
// globe units; each is used exactly where the map's formulas use it.
inline constexpr long double GlobeUnitsPerRadian = 309397209.3706445L;
inline constexpr long double RadiansPerGlobeUnit = 3.2320912073969064e-9L;
inline constexpr long double Pi = 3.141592653589793238462643383279502884L;

// arcsin with |x| >= 1 giving +-pi/2 (by the sign, 0 counting as positive).
long double ArcSin(long double x);
// Brings a value below -pi or above pi back by one full turn, once.
long double NormalizeRadians(long double x);

// The point at a map angle (counter-clockwise from north) and distance from a point. The points
// worked out last are kept, by start, angle and distance, and given again when asked for again:
// a ship drawn again in the same state (the map repaints at every mouse move while an outline is
// drawn) finds its corners there.
TMapPoint DestinationPoint(const TMapPoint& point, int32_t mapAngle, int32_t distance);
// The destination operation from one start point towards many map angles and distances, as a
// shape drawn around one centre takes its corners: the same arithmetic as DestinationPoint, with
// the sine and cosine of the start latitude worked out once, and those of a distance once for a
// run of corners at that distance.
class TDestinationsFrom {
 public:
  explicit TDestinationsFrom(const TMapPoint& point) : start_(point) {}
  TMapPoint At(int32_t mapAngle, int32_t distance);
  // GetPointAtBearing from the start point: a compass bearing and a distance in yards.
  TMapPoint AtBearing(int32_t bearing, int32_t yards);

 private:
  TMapPoint start_;
  bool haveStart_ = false;
  long double lon1_ = 0.0L, sinLat1_ = 0.0L, cosLat1_ = 1.0L;
  bool haveDistance_ = false;
  int32_t distance_ = 0;  // globe units
  long double sinDelta_ = 0.0L, cosDelta_ = 1.0L;
};

// The map angle from A towards B, -972,000,000..972,000,000; equal points give 0.
int32_t BearingBetween(const TMapPoint& from, const TMapPoint& to);
// The great-circle distance in globe units.
int32_t DistanceBetween(const TMapPoint& a, const TMapPoint& b);
// Cartesian position on a sphere of EarthRadius + height.
TPoint3D Position3D(int32_t longitude, int32_t latitude, int32_t height);
// Whether (x, y) lies closer than tolerance to the segment (x1, y1)-(x2, y2) with its foot inside
// the segment, in plane coordinates.
bool PointNearSegment(long double x, long double y, long double x1, long double y1, long double x2,
                      long double y2, long double tolerance);

// The point at a compass bearing and a distance in yards from a point; height 0.
void GetPointAtBearing(const TMapPoint& point, int32_t bearing, int32_t yards, TMapPoint& result);
// The compass bearing 0..359 from one point towards another (a ship's own operation passes the
// centroid of its location object as the first).
int32_t GetBearingToPoint(const TMapPoint& from, const TMapPoint& to);
