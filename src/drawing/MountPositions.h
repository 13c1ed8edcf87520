#pragma once
// Where a gun mount stands on the hull: the centre that a main turret, casemate or secondary
// mount is drawn around, from its position letter, its kind and the ship's layout.
#include <cstdint>

#include "globe/MapPoint.h"

class TFightingShip;

// A mount's place relative to the ship for length class 20: a distance factor in yards and a
// bearing offset from the bow in degrees. Letters with no place on the hull (a reader's "Z" for a
// missing position, torpedo letters) give 0, 0: the ship's own position, as Q.
struct TMountOffset {
  int32_t Distance = 0;
  int32_t Bearing = 0;
};
// Guns: 0 for a casemate, 1 to 4 for a turret. Battery: 1 main, 2 secondary.
TMountOffset GetMountOffset(const TFightingShip& Ship, char Letter, int32_t Guns, int32_t Battery);

// The mount's centre: Distance x length class div 20 yards from the ship's position, at the
// course plus the bearing offset.
void GetTurretLocation(const TFightingShip& Ship, char Letter, int32_t Guns, int32_t Battery, TMapPoint& Centre);
