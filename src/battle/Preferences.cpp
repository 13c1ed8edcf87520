/*
 * Copies the player's saved choices from an ini file into the global Settings. Each read names its
 * own fallback, so the defaults that count after a load stand here and not in TSettings, whose
 * members start at zero or false. The reads share one try block, so an exception ends the load at
 * that key and the later fields keep the values they had before the call.
 */
#include "battle/Preferences.h"

#include <exception>

#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"

TSettings Settings;

void LoadPreferences() {
  TSettings& s = Settings;
  try {
    const TIniFile ini(ProgramFolder + "/Preferences");
    // Keys in the order the file has always been read: a failure keeps those read before it.
    s.BreakOnSubsighting = ini.ReadBool("Break", "BreakOnSubsighting", true);
    // BreakOnHit shows the two sets of defaults: 0 in a fresh TSettings, 1 after a load without
    // that key.
    s.BreakOnHit = ini.ReadInteger("Break", "BreakOnHit", 1);
    s.BreakOnId = ini.ReadInteger("Break", "BreakOnId", 1);
    s.BreakOnSighting = ini.ReadInteger("Break", "BreakOnSighting", 1);
    s.OpenFireMsg = ini.ReadInteger("Settings", "OpenFireMsg", 5);
    s.BreakOnTorpedoHit = ini.ReadBool("Break", "BreakOnTorpedoHit", true);
    s.BreakOnNewSighting = ini.ReadBool("Break", "BreakOnNewSighting", true);
    s.BreakOnSinking = ini.ReadBool("Break", "BreakOnSinking", true);
    s.BreakOnSunk = ini.ReadBool("Break", "BreakOnSunk", true);
    s.FloatWarning = ini.ReadInteger("Settings", "FloatWarning", 2);
    s.FOW = ini.ReadInteger("Settings", "FOW", 1);
    s.AIControl = ini.ReadInteger("Settings", "AIControl", 2);
    s.CourseIndicator = ini.ReadBool("Settings", "CourseIndicator", false);
    s.Scale = ini.ReadBool("Settings", "Scale", false);
    s.DamageMeter = ini.ReadBool("Settings", "DamageMeter", false);
    s.ShipFlags = ini.ReadBool("Settings", "ShipFlags", false);
    s.Compass = ini.ReadBool("Settings", "Compass", false);
    s.BaseFlags = ini.ReadBool("Settings", "BaseFlags", true);
    s.LOScalc = ini.ReadBool("Settings", "LOScalc", true);
    s.CourseClick = ini.ReadBool("Settings", "CourseClick", false);
    s.Autosave = ini.ReadInteger("Settings", "Autosave", 60);
    s.RealismSetting = ini.ReadInteger("Settings", "RealismSetting", 1);
    s.HistoricalForces = ini.ReadBool("Settings", "HistoricalForces", false);
    s.SoundOption = ini.ReadInteger("Settings", "SoundOption", 1);
    s.FFRLow = ini.ReadBool("Settings", "FFRLow", false);
    s.MainFormWidth = ini.ReadInteger("MainForm", "MainFormWidth", 1000);
    s.MainFormHeight = ini.ReadInteger("MainForm", "MainFormHeight", 719);
    s.MainFormState = ini.ReadInteger("MainForm", "MainFormState", 0);
    // Colours are stored as text, and the default takes the same path through StringToColor as a
    // value from the file, so a default must be a text which that function accepts.
    s.WaterColor = StringToColor(ini.ReadString("Settings", "WaterColor", "$00FFFF80"));
    s.LandColor = StringToColor(ini.ReadString("Settings", "LandColor", "$009DF7F4"));
    s.FogColor = StringToColor(ini.ReadString("Settings", "FogColor", "$00EFEFEF"));
    s.RainColor = StringToColor(ini.ReadString("Settings", "RainColor", "$00AFBF3E"));
    for (int n = 0; n <= MaxNation; ++n) {
      // XXX marks an absent key, which lets the nation fall back to clGray without passing through
      // StringToColor. The keys run from NationColor0 to NationColor10, one for each entry of the
      // array.
      const std::string text = ini.ReadString("Settings", "NationColor" + IntToStr(n), "XXX");
      s.NationColor[static_cast<size_t>(n)] = text == "XXX" ? clGray : StringToColor(text);
    }
    s.ApplyToDD = ini.ReadBool("Settings", "ApplyToDD", false);
    s.SubWarning = ini.ReadBool("Settings", "SubWarning", true);
    s.ObjWarning = ini.ReadBool("Settings", "ObjWarning", true);
    s.MineWarning = ini.ReadBool("Settings", "MineWarning", true);
    s.PreemptWarning = ini.ReadBool("Settings", "PreemptWarning", true);
  } catch (const std::exception&) {
    ShowMessage("Error loading preferences");
  }
}

// Gives the zero and false member values, not the defaults that LoadPreferences uses.
void ResetSettings() { Settings = TSettings{}; }
