/*
 * Computes whole percentages: 1 of 8 is 12.5, which gives 12.
 */
#include "designer/WeightDisplay.h"

#include "platform/Rounding.h"

long long WeightShare(int32_t part, int32_t total) {
  if (total == 0) return 0;
  return Round(static_cast<long double>(part) / static_cast<long double>(total) * 100.0L);
}
