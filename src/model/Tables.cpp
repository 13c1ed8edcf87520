#include "model/Tables.h"

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

TSpeedHPTable SpeedHPTable;
TOrdnanceTable OrdnanceTable;

int32_t& TSpeedHPTable::At(int row, int speed) {
  if (row < FirstRow || row > LastRow || speed < FirstSpeed || speed > LastSpeed) throw ERangeError();
  return values_[static_cast<size_t>(row - FirstRow)][static_cast<size_t>(speed - FirstSpeed)];
}

// Borrows the check of the other overload; the cast is harmless because that one changes nothing
// and only a copy is returned.
int32_t TSpeedHPTable::At(int row, int speed) const { return const_cast<TSpeedHPTable*>(this)->At(row, speed); }

TOrdnanceRecord& TOrdnanceTable::Entry(int calibre) {
  if (calibre < 0 || calibre > MaxCalibre) throw ERangeError();
  return entries_[static_cast<size_t>(calibre)];
}

const TOrdnanceRecord& TOrdnanceTable::Entry(int calibre) const {
  return const_cast<TOrdnanceTable*>(this)->Entry(calibre);
}

// Only the upper end is capped: 20 inches reads entry 18, while a negative calibre still raises in
// Entry.
const TOrdnanceRecord& TOrdnanceTable::ForCalibre(int calibre) const {
  return Entry(calibre > MaxCalibre ? MaxCalibre : calibre);
}

// An empty delimiter skips the search, and the whole line becomes one field.
void SplitString(std::string_view delimiter, std::string_view line, TStringList& fields, int maxFields) {
  std::string_view rest = line;
  int taken = 0;
  if (!delimiter.empty()) {
    for (size_t at = rest.find(delimiter); at != std::string_view::npos; at = rest.find(delimiter)) {
      // With the default of -1 this never matches, as the count starts at 0. With a limit of 2, a
      // line of four fields stops here at the third delimiter.
      if (taken++ == maxFields) return;
      fields.Add(Trim(rest.substr(0, at)));
      rest = rest.substr(at + delimiter.size());
    }
  }
  // When the limit is already reached the remainder is a field too many and is left out.
  if (taken != maxFields && !Trim(rest).empty()) fields.Add(std::string(rest));
}

namespace {
// Fields read of a line: the tons and 16 to 35 knots; the ordnance line's first eight.
constexpr int SpeedFields = 1 + TSpeedHPTable::LastSpeed - 15;
constexpr int OrdnanceFields = 8;
}  // namespace

void LoadSpeedHPTable(const std::string& folder) {
  TStringList lines, fields;
  lines.LoadFromFile(folder + "SpeedHPTable.dat");
  // Line 1 is the 3000-ton row; lines past the 50000-ton row and fields past 35 knots have no
  // place in the table and are ignored.
  for (int i = 1; i < lines.Count() && TSpeedHPTable::FirstRow + i - 1 <= TSpeedHPTable::LastRow; ++i) {
    // The row follows from the line's position; the tons in field 0 are never read, so the lines
    // must be in order without gaps.
    const int row = TSpeedHPTable::FirstRow + i - 1;
    fields.Clear();
    SplitString("\t", lines[i], fields, SpeedFields);
    // Field 1 is 16 knots. A short line fills only its first speeds.
    for (int j = 1; j < fields.Count() && 15 + j <= TSpeedHPTable::LastSpeed; ++j)
      SpeedHPTable.At(row, 15 + j) = CellValue(fields[j]);
  }
}

void LoadOrdnanceTable(const std::string& folder) {
  TStringList lines, fields;
  lines.LoadFromFile(folder + "OrdnanceTable.dat");
  for (int i = 1; i < lines.Count(); ++i) {
    fields.Clear();
    SplitString("\t", lines[i], fields, OrdnanceFields);
    // Here the first field chooses the entry, so the lines may come in any order and a repeated
    // calibre overwrites the earlier one.
    const int32_t calibre = CellValue(fields[0]);
    // A calibre the table has no entry for: the line is skipped.
    if (calibre < 0 || calibre > TOrdnanceTable::MaxCalibre) continue;
    TOrdnanceRecord& e = OrdnanceTable.Entry(calibre);
    e.Calibre = calibre;
    const std::string& code = fields[1];
    e.Code = code.empty() ? ' ' : code[0];
    // The file gives weights in tenths: 125 is stored as 12.5.
    e.GunWeight = static_cast<float>(CellValue(fields[2]) / 10.0L);
    e.Weight2 = static_cast<float>(CellValue(fields[3]) / 10.0L);
    e.ArmorFactor = CellValue(fields[4]);
    e.Value5 = CellValue(fields[5]);
    e.Value6 = CellValue(fields[6]);
    e.Value7 = CellValue(fields[7]);
  }
}

void ResetDesignTables() {
  SpeedHPTable.Clear();
  OrdnanceTable.Clear();
}
