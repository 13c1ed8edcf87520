/*
 * Fills the global gun and torpedo tables from four tab-separated files. LoadWeaponTables reads
 * the basic data first, then the files in a fixed order, each gun file filling different fields of
 * the same calibre entries. GetTabField cuts out one column and Field turns it into a number. A
 * missing file ends the loading early, so a caller may find the tables partly filled.
 */
#include "battle/WeaponTables.h"

#include <exception>

#include "battle/BasicData.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "platform/StringList.h"

TGunTable GunTable;
std::array<TTorpedoType, MaxTorpedoType + 1> TorpedoTypes{};

// Calibre 2 is stored at index 0 and 18 at index 16. The check comes before the subtraction, so a
// bad calibre raises instead of reaching outside the array.
TGunData& TGunTable::operator[](int calibre) {
  if (calibre < FirstCalibre || calibre > LastCalibre) throw ERangeError();
  return entries_[static_cast<size_t>(calibre - FirstCalibre)];
}

// Shares the range check of the other overload. Casting away const is harmless here because that
// overload just looks up an entry, and the result is const again.
const TGunData& TGunTable::operator[](int calibre) const { return const_cast<TGunTable&>(*this)[calibre]; }

std::string GetTabField(std::string_view Line, int N) {
  std::string_view rest = Line, field;
  int taken = 0;
  // The body runs at least once, so N of 0 or less gives the first field. An empty field between
  // two tabs counts, but one after a final tab does not: "a", tab, and N = 2 gives "a".
  do {
    const size_t tab = rest.find('\t');
    if (tab == std::string_view::npos) {
      field = rest;
      rest = {};
    } else {
      field = rest.substr(0, tab);
      rest = rest.substr(tab + 1);
    }
    ++taken;
  } while (taken < N && !rest.empty());
  return std::string(field);
}

namespace {

constexpr int GunLines = TGunTable::LastCalibre - TGunTable::FirstCalibre + 1;  // 17
constexpr int TorpedoLines = 9;

// Text that is not a number becomes 0 instead of stopping the load.
int32_t Field(const std::string& line, int n) { return StrToIntDef(GetTabField(line, n), 0); }

// Loads the file into the list; false (after the message) when it does not exist.
bool LoadTable(TStringList& list, const std::string& path, const std::string& missingMessage) {
  if (!FileExists(path)) {
    ShowMessage(missingMessage);
    return false;
  }
  list.LoadFromFile(path);
  return true;
}

// Line k (1..17) of a gun file belongs to calibre k + 1; a missing line raises
// "List index out of bounds", which ends the loading.
template <class Fill>
void ForEachGunLine(const TStringList& list, Fill fill) {
  for (int k = 1; k <= GunLines; ++k) fill(GunTable[k + 1], list[k]);
}

}  // namespace

void LoadWeaponTables(const std::string& Folder) {
  LoadBasicData();
  TStringList list;
  try {
    if (!LoadTable(list, Folder + "/Data/VPen.dat", "Error: Cannot find file VPen.dat")) return;
    ForEachGunLine(list, [](TGunData& g, const std::string& line) {
      // The product is formed in 64 bits so that it cannot overflow before the division. A field
      // of 15 with a factor of 12 gives 180 / 10 = 18.
      g.MaxRange = SaturateInt(static_cast<int64_t>(Field(line, 3)) * GunRangeFactor / 10);
      // Fields 4 to 33 go to entries 1 to 30, and entry 0 stays unused.
      for (int i = 1; i <= 30; ++i) g.VPen[static_cast<size_t>(i)] = Field(line, i + 3);
    });
    if (!LoadTable(list, Folder + "/Data/HPen.dat", "Error: Cannot find file HPen.dat")) return;
    ForEachGunLine(list, [](TGunData& g, const std::string& line) {
      for (int i = 1; i <= 30; ++i) g.HPen[static_cast<size_t>(i)] = Field(line, i + 3);
    });
    if (!LoadTable(list, Folder + "/Data/Gundata.dat", "Error: Cannot find file Gundata.dat")) return;
    ForEachGunLine(list, [](TGunData& g, const std::string& line) {
      // The file holds tenths: 25 becomes 2.5.
      g.RateOfFire = static_cast<float>(static_cast<long double>(Field(line, 3)) / 10.0L);
      g.GunRange = Field(line, 4);
    });
    const std::string torpedoPath = Folder + "/Data/Torpedodata.dat";
    if (!LoadTable(list, torpedoPath, "Error: Cannot find file " + torpedoPath)) return;
    for (int j = 1; j <= TorpedoLines; ++j) {
      const std::string& line = list[j];
      TTorpedoType& t = TorpedoTypes[static_cast<size_t>(j)];
      t.Name = GetTabField(line, 1);
      t.Column3 = Field(line, 3);
      // The file holds hundreds of yards: 35 becomes 3500.
      t.Range1 = SaturateInt(static_cast<int64_t>(Field(line, 4)) * 100);
      t.Speed1 = Field(line, 5);
      t.Range2 = SaturateInt(static_cast<int64_t>(Field(line, 6)) * 100);
      t.Speed2 = Field(line, 7);
    }
  } catch (const std::exception&) {
    ShowMessage("Error loading weapon tables!");
  }
}

void ResetWeaponTables() {
  GunTable.Clear();
  TorpedoTypes = {};
}
