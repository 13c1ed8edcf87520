#pragma once
// The platform's pseudo-random generator: never seeded, so every run draws the same sequence.
#include <cstdint>

extern uint32_t RandSeed;
// A draw r with 0 <= r < n (n <= 0 gives 0).
int32_t Random(int32_t n);
void ResetRandom();
