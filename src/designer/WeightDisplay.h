#pragma once
// Figures of the weight display.
#include <cstdint>

// A weight's share of the total in whole per cent, halves to even; 0 when there is no total.
long long WeightShare(int32_t part, int32_t total);
