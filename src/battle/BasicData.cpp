/*
 * Fills three globals from one section of a data file and can put them back to zero and empty. A
 * missing file gives a warning and leaves the globals as they were. An exception is caught and
 * shown here, so callers get no failure result.
 */
#include "battle/BasicData.h"

#include <exception>

#include "battle/ListReader.h"
#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/StringList.h"

int32_t PenetrationFactor = 0;
int32_t GunRangeFactor = 0;
std::array<std::string, 11> ShipTypeNames{};

void LoadBasicData() {
  const std::string path = ProgramFolder + "/Data/BasicData.dat";
  if (!FileExists(path)) {
    ShowMessage("Warning! Cannot find file BasicData.dat!");
    return;
  }
  try {
    TStringList list;
    list.LoadFromFile(path);
    const std::string section = "BasicData";
    PenetrationFactor = ReadListInteger(list, section, "PenetrationFactor", 10);
    GunRangeFactor = ReadListInteger(list, section, "GunRangeFactor", 10);
    // The array's size sets the keys read, ShipType0 to ShipType10. An exception part way keeps
    // the values already assigned.
    for (size_t n = 0; n < ShipTypeNames.size(); ++n)
      ShipTypeNames[n] = ReadListString(list, section, "ShipType" + IntToStr(static_cast<long long>(n)), "");
  } catch (const std::exception& e) {
    ShowMessage(std::string("Error in LoadBasicData procedure!\r") + e.what());
  }
}

void ResetBasicData() {
  PenetrationFactor = 0;
  GunRangeFactor = 0;
  ShipTypeNames = {};
}
