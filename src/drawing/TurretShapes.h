#pragma once
// The outline of a gun mount seen from above: 20 map points around its centre, the body of the
// mount with one narrow spike per gun barrel pointing the way the mount faces.
#include <array>
#include <cstdint>

#include "globe/MapPoint.h"

class TFightingShip;

constexpr int TurretShapePoints = 20;
using TTurretShapePoints = std::array<TMapPoint, TurretShapePoints>;

// Fills Points for a mount of Guns (0 casemate, 1 to 4 in a turret) facing the compass bearing
// Facing, of the calibre in inches, around Centre; the ship's type and nation choose among the
// twin shapes. A gun count outside 0..4 leaves Points as they were, hands "Warning! n guns not
// legal!" to the message service and returns false.
bool GetTurretShape(const TFightingShip& Ship, int32_t Guns, int32_t Facing, int32_t Calibre, const TMapPoint& Centre,
                    bool Armoured, TTurretShapePoints& Points);
