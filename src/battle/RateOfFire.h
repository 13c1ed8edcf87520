#pragma once
// The speed limit the sea puts on every ship (rate of fire and attainable speed are members of
// TFightingShip).
#include <cstdint>

class TFightingShip;

// Knots, from the battle's sea state; the ship is not looked at.
int32_t GetSeaStateSpeedLimit(const TFightingShip* Ship);
