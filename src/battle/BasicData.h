#pragma once
// The game's basic data: the two scaling factors and the long names of the ship types.
#include <array>
#include <cstdint>
#include <string>

extern int32_t PenetrationFactor;
extern int32_t GunRangeFactor;  // ranges are scaled by factor div 10
extern std::array<std::string, 11> ShipTypeNames;  // by ship type code

// Reads section "BasicData" of ProgramFolder + "/Data/BasicData.dat".
void LoadBasicData();

// Back to 0 and empty (tests).
void ResetBasicData();
