#pragma once
// A battle ship's shape on the map: its length class, the hull and wake outlines built around its
// position, and the refresh of its map objects.
#include <cstdint>

#include "globe/MapPoint.h"

class TFightingShip;

// The ship's length class by type and displacement; 20 is the size at which the drawing's radius
// tables hold as written, and every drawn size scales by class / 20.
int32_t GetShipLength(const TFightingShip& Ship);

// Rebuilds the hull outline (chain 0 of the location object) and the wake outline (chain 0 of
// NewWake) around the ship's position. Ends quietly on any error, keeping what it had built.
void UpdateShipOutline(TFightingShip& Ship);

// The ship's own refresh: smoke hidden, wake emptied, the wake objects shown or hidden, both
// outlines rebuilt and redrawn (all only while the ship is not hidden), and the fire ring while
// it burns. Ends quietly on any error.
void UpdateShipMapObjects(TFightingShip& Ship);

// The point at a true compass bearing and a distance in yards from the ship's position (the ship's
// own operation, for the drawing code).
void GetPointFromShip(const TFightingShip& Ship, int32_t Bearing, int32_t Yards, TMapPoint& Point);
