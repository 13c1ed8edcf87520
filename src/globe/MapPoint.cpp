/*
 * Builds points from 64-bit coordinates, so that sums can be wrapped before they are narrowed to
 * 32 bits.
 */
#include "globe/MapPoint.h"

int32_t WrapLongitude(int64_t longitude) {
  // One unit of slack: 972,000,001 stays, 972,000,002 becomes -971,999,998.
  if (longitude > GlobeUnits180 + 1)
    longitude -= GlobeUnits360;
  else if (longitude < -(GlobeUnits180 + 1))
    longitude += GlobeUnits360;
  return Low32Bits(longitude);
}

TMapPoint MakePoint(int64_t longitude, int64_t latitude) {
  return TMapPoint{WrapLongitude(longitude), Low32Bits(latitude), 0};
}
