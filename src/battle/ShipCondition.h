#pragma once
// Tables behind the battle ship's condition figures (the operations themselves are members of
// TFightingShip).
#include <cstdint>

#include "model/ShipTypeCode.h"

// Fuel consumption base figure by speed in knots; speeds above 100 or below 0 give 1000.
int32_t FuelTableFigure(int32_t speed, bool hsc);
// The value points' belt armour term for a belt thickness in inches.
int32_t BeltArmorTerm(float belt);
// Type base figure by ship type code and battle year.
int32_t TypeBaseWeight(TShipType shipType, int32_t year);
