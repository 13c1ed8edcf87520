#pragma once
// The modifier tables of the gunnery hit chance (the chance itself and the effective gun range
// are members of TFightingShip).
#include <cstdint>

class TFightingShip;

// By the target's displacement and the range; transports and armed merchant cruisers are easier.
int32_t GetTargetSizeModifier(const TFightingShip& Target, int32_t Range);
// By fire control level and range.
int32_t GetFireControlModifier(int32_t Level, int32_t Range);

// Every chance above 10 into the band 10 to 17, except a transport close by and a chance above
// 100.
float CompressHitChance(float Chance, const TFightingShip& Target, int32_t Range);

// The share of the ship's structure lost, 100 - rounded(StructureLeft / Structure x 100), in per
// cent; 0 for a ship without structure.
int64_t StructureLostShare(const TFightingShip& Ship);

// The platform's gunnery factor for a sum of modifiers: 1.1^n above 0, 0.9^-n otherwise.
long double GunneryFactor(int64_t n);
