/*
 * Fills the global Nations table from the one section of Nations.dat that suits CurrentYear, so
 * CurrentYear must be set before the load. The whole file is held as a list of lines, a section is
 * picked from it, and then each nation's keys are looked up there by number. A missing key gives
 * an empty or zero value, which overwrites what an earlier load left in that field.
 */
#include "battle/Nations.h"

#include <exception>

#include "battle/BattleEnvironment.h"
#include "battle/ListReader.h"
#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringList.h"

std::array<TNation, MaxNation + 1> Nations{};

namespace {

constexpr int32_t FirstYear = 1914, LastYear = 1918;

bool HasYear(const TStringList& list, int32_t year) { return list.IndexOf("[" + IntToStr(year) + "]") >= 0; }

void ReportMissingYear(int32_t year) {
  ShowMessage("Problem loading nation data! Cannot find year " + IntToStr(year));
}

// The year whose section is read.
int32_t ChooseYear(const TStringList& list) {
  if (HasYear(list, CurrentYear)) return CurrentYear;
  int32_t year;
  if (CurrentYear < FirstYear) {
    year = FirstYear;
  } else if (CurrentYear > LastYear) {
    year = LastYear;
  } else {
    ReportMissingYear(CurrentYear);
    // The nearest earlier year that has a section, else the first year.
    year = FirstYear;
    // 1914 is left out of the search because it is already the fallback. With CurrentYear 1917 and
    // sections for 1914 and 1915 only, the loop tries 1916 and then stops at 1915.
    for (int32_t y = CurrentYear - 1; y > FirstYear; --y)
      if (HasYear(list, y)) {
        year = y;
        break;
      }
  }
  // Without this the nations would silently load empty.
  if (year != CurrentYear && !HasYear(list, year)) ReportMissingYear(year);
  return year;
}

}  // namespace

void LoadNationData(const std::string& DataFolder) {
  const std::string path = DataFolder + "/Nations.dat";
  if (!FileExists(path)) {
    ShowMessage("Cannot find nations file!\r" + path);
    // Returning here leaves the table as it was.
    return;
  }
  try {
    TStringList list;
    list.LoadFromFile(path);
    const std::string section = IntToStr(ChooseYear(list));
    for (int i = 0; i <= MaxNation; ++i) {
      TNation& n = Nations[static_cast<size_t>(i)];
      // The stem of the nation's keys: nation 3 is read from Nation3Name, Nation3Accuracy and so
      // on.
      const std::string k = "Nation" + IntToStr(i);
      n.Name = ReadListString(list, section, k + "Name", "");
      n.Name2 = ReadListString(list, section, k + "Name2", "");
      n.FlagFileName = ReadListString(list, section, k + "FlagFileName", "");
      n.FlashFires = ReadListInteger(list, section, k + "FlashFires", 0);
      n.Accuracy = ReadListInteger(list, section, k + "Accuracy", 0);
      n.DamageControl = ReadListInteger(list, section, k + "DamageControl", 0);
      n.APShellQuality = ReadListInteger(list, section, k + "APShellQuality", 0);
      n.DudRate = ReadListInteger(list, section, k + "DudRate", 0);
      n.NightFighting = ReadListInteger(list, section, k + "NightFighting", 0);
      n.SmokeFloats = ReadListBool(list, section, k + "SmokeFloats", false);
    }
  } catch (const std::exception&) {
    ShowMessage("Error loading nation table");
  }
}

void ResetNations() { Nations = {}; }
