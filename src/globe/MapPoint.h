#pragma once
// Positions on the map: integer longitudes and latitudes in globe units (1/5,400,000 degree).
#include <cstdint>

struct TMapPoint {
  int32_t Longitude = 0;  // east positive
  int32_t Latitude = 0;   // north positive
  int32_t Height = 0;     // above the surface; 0 for every point the program builds
  friend bool operator==(const TMapPoint&, const TMapPoint&) = default;
};

inline constexpr int32_t GlobeUnitsPerDegree = 5400000;
inline constexpr int32_t GlobeUnits180 = 972000000;    // half a turn
inline constexpr int64_t GlobeUnits360 = 1944000000;   // a full turn

// The answer of the window-to-map conversion for a position off the globe.
inline constexpr TMapPoint OffGlobePoint{GlobeUnits180, GlobeUnits180, 0};

// (0, 0) stands for "no point"; the height is not looked at.
inline bool IsNullPoint(const TMapPoint& point) {
  return point.Longitude == 0 && point.Latitude == 0;
}
// Makes the point the null point and leaves its height alone.
inline void ClearPoint(TMapPoint& point) {
  point.Longitude = 0;
  point.Latitude = 0;
}

// A hash of a point's longitude and latitude (the height is not looked at), for the memos that
// keep results by point; mix in further keys, then fold the high bits down before masking.
inline uint32_t MapPointHash(const TMapPoint& point) {
  return static_cast<uint32_t>(point.Longitude) * 0x9E3779B1u ^ static_cast<uint32_t>(point.Latitude) * 0x85EBCA77u;
}

// The low 32 bits of a wider result, as the map's 32-bit fields keep it.
inline int32_t Low32Bits(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// A longitude beyond +-972,000,001 brought back by one full turn (once).
int32_t WrapLongitude(int64_t longitude);
// A point with the longitude wrapped and height 0.
TMapPoint MakePoint(int64_t longitude, int64_t latitude);

struct TPoint3D {
  int32_t x = 0, y = 0, z = 0;
  friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

// A position in the map control's window, in pixels; pixel X covers [X, X + 1).
struct TWindowPoint {
  long double X = 0.0L;
  long double Y = 0.0L;
};
