#pragma once
// Destinations already worked out, each kept in the slot that its start, angle and distance hash
// to; a new one takes its slot over. Only the start's longitude and latitude count, as only they
// enter the destination operation.
#include <array>
#include <cstddef>
#include <cstdint>

#include "globe/MapPoint.h"

template <std::size_t Slots>
class TDestinationMemo {
  static_assert(Slots > 0 && (Slots & (Slots - 1)) == 0, "a power of two");

 public:
  // The destination kept for exactly this start, map angle and distance.
  bool Find(const TMapPoint& from, int32_t mapAngle, int32_t distance, TMapPoint& to) const {
    const Slot& slot = slots_[Index(from, mapAngle, distance)];
    if (!slot.used || slot.longitude != from.Longitude || slot.latitude != from.Latitude ||
        slot.mapAngle != mapAngle || slot.distance != distance)
      return false;
    to = slot.to;
    return true;
  }
  void Keep(const TMapPoint& from, int32_t mapAngle, int32_t distance, const TMapPoint& to) {
    slots_[Index(from, mapAngle, distance)] = Slot{true, from.Longitude, from.Latitude, mapAngle, distance, to};
  }

 private:
  struct Slot {
    bool used = false;
    int32_t longitude = 0, latitude = 0, mapAngle = 0, distance = 0;
    TMapPoint to;
  };
  static std::size_t Index(const TMapPoint& from, int32_t mapAngle, int32_t distance) {
    uint32_t h = MapPointHash(from);
    h ^= static_cast<uint32_t>(mapAngle) * 0xC2B2AE3Du;
    h ^= static_cast<uint32_t>(distance) * 0x27D4EB2Fu;
    h ^= h >> 15;
    return h & (Slots - 1);
  }
  std::array<Slot, Slots> slots_{};
};
