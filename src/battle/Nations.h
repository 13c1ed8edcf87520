#pragma once
// The nations of the game and their national characteristics for the battle's year.
#include <array>
#include <cstdint>
#include <string>

constexpr int MaxNation = 10;  // the highest nation number

struct TNation {
  std::string Name;
  std::string Name2;  // nationality adjective
  int32_t FlashFires = 0;
  int32_t Accuracy = 0;  // national accuracy modifier
  int32_t DamageControl = 0;
  int32_t APShellQuality = 0;
  int32_t DudRate = 0;
  std::string FlagFileName;  // picture under Flags
  int32_t NightFighting = 0;  // night firing modifier
  bool SmokeFloats = false;
};

extern std::array<TNation, MaxNation + 1> Nations;

// Reads DataFolder + "/Nations.dat", the section of CurrentYear (before 1914 that of 1914,
// after 1918 that of 1918). Problems are reported in message boxes; what was read stays.
void LoadNationData(const std::string& DataFolder);

// Every nation back to empty (tests).
void ResetNations();
