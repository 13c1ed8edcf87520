#pragma once
// The two reference tables of the design calculation: horsepower by displacement and speed, and
// gun data by calibre. Both are read once from tab-separated files in the program's data folder.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TStringList;

// Horsepower in thousands by displacement row (3 = 3000 t ... 50 = 50000 t) and speed (16 to 35
// knots). Every value is 0 until the file is loaded. Access outside the table raises ERangeError.
class TSpeedHPTable {
 public:
  static constexpr int FirstRow = 3, LastRow = 50, FirstSpeed = 16, LastSpeed = 35;
  int32_t& At(int row, int speed);
  int32_t At(int row, int speed) const;
  void Clear() { values_ = {}; }

 private:
  std::array<std::array<int32_t, LastSpeed - FirstSpeed + 1>, LastRow - FirstRow + 1> values_{};
};

struct TOrdnanceRecord {
  int32_t Calibre = 0;
  char Code = 0;          // one-letter code; not used by the designer
  float GunWeight = 0;    // tons per gun
  float Weight2 = 0;      // a second weight in tons; not used by the designer
  int32_t ArmorFactor = 0;
  int32_t Value5 = 0, Value6 = 0, Value7 = 0;  // not used by the designer
};

// Gun data by calibre 0 to 18 inches. Entry() raises ERangeError outside that range.
class TOrdnanceTable {
 public:
  static constexpr int MaxCalibre = 18;
  TOrdnanceRecord& Entry(int calibre);
  const TOrdnanceRecord& Entry(int calibre) const;
  // The entry the calculation uses: calibres above 18 inches take the 18-inch entry.
  const TOrdnanceRecord& ForCalibre(int calibre) const;
  void Clear() { entries_ = {}; }

 private:
  std::array<TOrdnanceRecord, MaxCalibre + 1> entries_{};
};

extern TSpeedHPTable SpeedHPTable;
extern TOrdnanceTable OrdnanceTable;

// Appends the fields of `line` split at `delimiter`: every field before a delimiter trimmed (even
// when empty), the rest appended untrimmed unless it is blank. With maxFields >= 0 it stops after
// that many fields, which are the first ones of the whole split: a loader that reads a few fields
// of a line takes no memory for the others, however many the line holds.
void SplitString(std::string_view delimiter, std::string_view line, TStringList& fields, int maxFields = -1);

// `folder` ends with a separator. Failures (a missing file, an ordnance line with too few fields)
// are not caught here; what was stored before stays.
void LoadSpeedHPTable(const std::string& folder);
void LoadOrdnanceTable(const std::string& folder);

// Both tables back to zeros (tests).
void ResetDesignTables();
