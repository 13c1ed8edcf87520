#pragma once
// The player's preferences, read from the Preferences file in the program folder.
#include <array>
#include <cstdint>

#include "battle/Nations.h"
#include "platform/Colors.h"

struct TSettings {
  int32_t BreakOnSighting = 0;
  int32_t BreakOnId = 0;
  int32_t OpenFireMsg = 0;
  int32_t AIControl = 0;
  int32_t BreakOnHit = 0;
  int32_t FloatWarning = 0;
  bool BreakOnNewSighting = false;
  bool BreakOnTorpedoHit = false;
  bool BreakOnSinking = false;
  bool BreakOnSunk = false;
  bool BreakOnSubsighting = false;
  int32_t FOW = 0;
  bool DamageMeter = false;
  bool CourseIndicator = false;
  bool ShipFlags = false;
  bool Compass = false;
  bool BaseFlags = false;
  bool CourseClick = false;
  bool LOScalc = false;
  int32_t SoundOption = 0;
  int32_t Autosave = 0;
  int32_t RealismSetting = 0;
  bool HistoricalForces = false;
  int32_t MainFormWidth = 0;
  int32_t MainFormHeight = 0;
  int32_t MainFormState = 0;
  TColor WaterColor = 0;
  TColor LandColor = 0;
  TColor FogColor = 0;
  TColor RainColor = 0;
  std::array<TColor, MaxNation + 1> NationColor{};  // by nation number
  bool Scale = false;
  bool ApplyToDD = false;  // destroyers and minesweepers in their nation's colour
  bool SubWarning = false;
  bool ObjWarning = false;
  bool MineWarning = false;
  bool PreemptWarning = false;
  bool FFRLow = false;
};

extern TSettings Settings;

// Reads ProgramFolder + "/Preferences"; a missing file or key gives the key's default.
void LoadPreferences();

// Back to the start values (tests).
void ResetSettings();
