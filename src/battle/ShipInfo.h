#pragma once
// The description of a ship as the other side sees it, and the random identification of its type
// and class behind it. Bearings, ranges and names are members of TFightingShip.
#include <cstdint>
#include <string>

class TFightingShip;

void GetTargetDescription(TFightingShip& ship, std::string& text);
void IdentifyClass(TFightingShip& ship);
void IdentifyType(TFightingShip& ship, int32_t range);
