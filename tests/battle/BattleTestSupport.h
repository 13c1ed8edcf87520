#pragma once
// Helpers shared by the battle ship tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Random.h"

inline std::string BattleFixture(const std::string& name) { return std::string(SD_FIXTURES) + "/battle/" + name; }

// The generator's state after n more draws.
inline uint32_t AdvanceSeed(uint32_t seed, int n) {
  for (int i = 0; i < n; ++i) seed = seed * 0x08088405u + 1u;
  return seed;
}

// Puts the generator at the first state of its fixed sequence (from the reset) whose next draws
// of random(100) fall in the given inclusive bands, so a test states the draws it scripts.
inline void ArrangeDraws(std::initializer_list<std::pair<int, int>> bands) {
  uint32_t start = 0;
  for (long attempt = 0; attempt < 50000000L; ++attempt) {
    RandSeed = start;
    bool match = true;
    for (const auto& band : bands) {
      const int r = Random(100);
      if (r < band.first || r > band.second) {
        match = false;
        break;
      }
    }
    if (match) {
      RandSeed = start;
      return;
    }
    start = AdvanceSeed(start, 1);
  }
  throw std::runtime_error("no such draws");
}
