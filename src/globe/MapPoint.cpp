#include "globe/MapPoint.h"

namespace {
// The low 32 bits, as a 32-bit integer field keeps a wider value.
int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
}  // namespace

int32_t WrapLongitude(int64_t longitude) {
  if (longitude > GlobeUnits180 + 1)
    longitude -= GlobeUnits360;
  else if (longitude < -(GlobeUnits180 + 1))
    longitude += GlobeUnits360;
  return Low32(longitude);
}

TMapPoint MakePoint(int64_t longitude, int64_t latitude) {
  return TMapPoint{WrapLongitude(longitude), Low32(latitude), 0};
}
