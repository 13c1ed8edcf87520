/*
 * Gives the first ship in a division's list, or null when there is no division or no ship.
 */
#include "battle/Divisions.h"

TFightingShip* GetDivisionLeader(const TDivision* division) {
  if (division == nullptr || division->Ships.empty()) return nullptr;
  return division->Ships.front();
}
