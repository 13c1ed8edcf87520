#pragma once
// Shared by the game data tests: every game data global back to its start value.
#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/ListReader.h"
#include "battle/Nations.h"
#include "battle/Preferences.h"
#include "battle/WeaponTables.h"

inline void ResetGameData() {
  ResetSettings();
  ResetNations();
  ResetListCache();
  ResetBattleEnvironment();
  ResetWeaponTables();
  ResetBasicData();
}
