/*
 * Holds the battle state as plain globals and resets them by assigning the same start values
 * again, so a changed start value must be changed in both places.
 */
#include "battle/BattleEnvironment.h"

int32_t CurrentYear = 0;
int32_t SeaState = 0;
uint8_t Weather = 0;
int32_t PlayerSide = 0;
double BattleDateTime = 0.0;
std::array<TSide, 2> Sides{};
int32_t DaySightingRange = 0;
int32_t NightSightingRange = 0;
int32_t DuskSightingRange = 0;
TMapPoint LightReferencePoint{};
std::vector<TDivision*>* DivisionList = nullptr;

void ResetBattleEnvironment() {
  CurrentYear = 0;
  SeaState = 0;
  Weather = 0;
  PlayerSide = 0;
  BattleDateTime = 0.0;
  Sides = {};
  DaySightingRange = 0;
  NightSightingRange = 0;
  DuskSightingRange = 0;
  LightReferencePoint = {};
  // Only the pointer is dropped; the list and its divisions are not freed here.
  DivisionList = nullptr;
}
