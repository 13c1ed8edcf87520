#pragma once
// Gun data by calibre and the torpedo types, read from the tab-separated tables in Data.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TGunData {
  int32_t MaxRange = 0;            // thousands of yards, scaled by GunRangeFactor
  std::array<int32_t, 31> VPen{};  // 1 to 30
  std::array<int32_t, 31> HPen{};  // 1 to 30
  float RateOfFire = 0;            // per gun
  int32_t Spare = 0;               // neither filled nor read
  int32_t GunRange = 0;            // thousands of yards
};

// Indexed by calibre in whole inches, 2 to 18; any other calibre raises ERangeError.
class TGunTable {
 public:
  static constexpr int FirstCalibre = 2, LastCalibre = 18;
  TGunData& operator[](int calibre);
  const TGunData& operator[](int calibre) const;
  void Clear() { entries_ = {}; }

 private:
  std::array<TGunData, LastCalibre - FirstCalibre + 1> entries_{};
};

struct TTorpedoType {
  std::string Name;  // its first character is the designation letter a design stores
  int32_t Speed1 = 0;  // knots
  int32_t Speed2 = 0;
  int32_t Range1 = 0;  // yards
  int32_t Range2 = 0;
  int32_t Column3 = 0;
};

constexpr int MaxTorpedoType = 12;  // entries 1 to 9 are loaded

extern TGunTable GunTable;
extern std::array<TTorpedoType, MaxTorpedoType + 1> TorpedoTypes;

// The basic data, then Folder + "/Data/VPen.dat", "HPen.dat", "Gundata.dat" and
// "Torpedodata.dat". A missing file or a failure is reported and ends the loading; what was
// filled before stays.
void LoadWeaponTables(const std::string& Folder);

// The n-th tab-separated field of the line, counted from 1; a line with fewer fields gives its
// last one.
std::string GetTabField(std::string_view Line, int N);

// Gun and torpedo tables back to empty (tests).
void ResetWeaponTables();
