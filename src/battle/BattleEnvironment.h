#pragma once
// The state of the battle that the battle model's formulas read: year, date and time, sea and
// weather, the two sides, sighting ranges and the direction of the light. The designer never sets
// them, so every formula sees the start values below.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "globe/MapPoint.h"

class TDivision;

// One side of a battle, as far as the battle model reads it.
struct TSide {
  int32_t Accuracy = 0;     // added to the nation's accuracy modifier
  std::string NationName;   // shown for ships of an "Unspecified" or "Generic" nation
};

extern int32_t CurrentYear;
extern int32_t SeaState;
extern uint8_t Weather;  // 0 and 1 mist, 6 and 7 rain
extern int32_t PlayerSide;
// Days since 30 December 1899, the time of day as the fraction.
extern double BattleDateTime;
extern std::array<TSide, 2> Sides;
// Yards, for day (light 1), night (light 2) and dusk (light 3).
extern int32_t DaySightingRange;
extern int32_t NightSightingRange;
extern int32_t DuskSightingRange;
// The point towards which the light comes.
extern TMapPoint LightReferencePoint;
// Every division of the battle; no list outside a battle.
extern std::vector<TDivision*>* DivisionList;

// Everything back to the start values (tests).
void ResetBattleEnvironment();
