/*
 * Answers questions about gun mounts from one constant table keyed by position letter: the name,
 * the angle at rest and the bearings the mount can reach. Each lookup goes through FindPosition,
 * and a letter without an entry leads to a fallback answer. The rest angle and bearing queries
 * also show a message in that case. The table is not modified, so calls may come in any order. A
 * separate helper adds to an integer under a cap.
 */
#include "battle/TurretPositions.h"

#include "platform/Messages.h"

namespace {

// Both ends belong to the arc and From must not exceed To. An arc across the bow is therefore
// split at 359/0: mount A has 226 to 359 and 0 to 134.
struct TArc {
  int16_t From;
  int16_t To;
};

struct TPositionEntry {
  char Letter;
  const char* Name;  // nullptr: no name
  int16_t Rest;
  int16_t CasemateRest;  // rest of a casemate (0 guns); differs for H and I only
  TArc Arcs[2];
  // Limits the search to the filled arcs. An unused second arc is {0, 0}, which would otherwise
  // match a bearing of 0.
  int ArcCount;
  TArc CrossDeck;
  // Guards CrossDeck in the same way, since its filler {0, 0} would accept dead ahead.
  bool HasCrossDeck;
};

constexpr TPositionEntry Positions[] = {
    {'1', "Port forward", 0, 0, {{226, 359}, {0, 44}}, 2, {0, 0}, false},
    {'2', "Stbd forward", 0, 0, {{316, 359}, {0, 134}}, 2, {0, 0}, false},
    {'3', "Port aft", 180, 180, {{136, 314}, {0, 0}}, 1, {0, 0}, false},
    {'4', "Stbd aft", 180, 180, {{46, 224}, {0, 0}}, 1, {0, 0}, false},
    {'5', nullptr, 350, 350, {{211, 329}, {0, 0}}, 1, {0, 0}, false},
    {'6', nullptr, 10, 10, {{31, 149}, {0, 0}}, 1, {0, 0}, false},
    {'7', nullptr, 190, 190, {{211, 329}, {0, 0}}, 1, {0, 0}, false},
    {'8', nullptr, 170, 170, {{31, 149}, {0, 0}}, 1, {0, 0}, false},
    {'A', "Forward", 0, 0, {{226, 359}, {0, 134}}, 2, {0, 0}, false},
    {'B', "Forward superimposed", 0, 0, {{226, 359}, {0, 134}}, 2, {0, 0}, false},
    {'C', "Forward midships", 180, 180, {{46, 134}, {226, 314}}, 2, {0, 0}, false},
    {'D', "Port forward wing", 0, 0, {{226, 339}, {0, 0}}, 1, {0, 0}, false},
    {'E', "Starboard forward wing", 0, 0, {{21, 144}, {0, 0}}, 1, {0, 0}, false},
    {'F', "Port wing", 0, 0, {{211, 334}, {0, 0}}, 1, {56, 124}, true},
    {'G', "Starboard wing", 0, 0, {{26, 149}, {0, 0}}, 1, {236, 304}, true},
    {'H', "Port midships wing", 0, 350, {{211, 329}, {0, 0}}, 1, {0, 0}, false},
    {'I', "Starboard midships wing", 0, 10, {{31, 149}, {0, 0}}, 1, {0, 0}, false},
    {'J', "Port wing", 180, 180, {{206, 329}, {0, 0}}, 1, {56, 124}, true},
    {'K', "Starboard wing", 180, 180, {{31, 154}, {0, 0}}, 1, {236, 304}, true},
    {'L', "Forward midships", 0, 0, {{46, 134}, {226, 314}}, 2, {0, 0}, false},
    {'Q', "Midships", 180, 180, {{46, 134}, {226, 314}}, 2, {0, 0}, false},
    {'R', "Midships aft", 180, 180, {{46, 134}, {226, 314}}, 2, {0, 0}, false},
    {'S', "Port aft wing", 180, 180, {{201, 324}, {0, 0}}, 1, {0, 0}, false},
    {'T', "Starboard aft wing", 180, 180, {{36, 159}, {0, 0}}, 1, {0, 0}, false},
    {'V', "Midships aft superimposed", 180, 180, {{46, 314}, {0, 0}}, 1, {0, 0}, false},
    {'W', "Midships aft", 180, 180, {{46, 134}, {226, 314}}, 2, {0, 0}, false},
    {'X', "Aft superimposed", 180, 180, {{46, 314}, {0, 0}}, 1, {0, 0}, false},
    {'Y', "Aft", 180, 180, {{46, 314}, {0, 0}}, 1, {0, 0}, false},
};

// Returns a pointer into the constant table, which stays valid for the whole run and is not to be
// freed. Letters are compared exactly, so 'a' does not find 'A'.
const TPositionEntry* FindPosition(char letter) {
  for (const TPositionEntry& entry : Positions)
    if (entry.Letter == letter) return &entry;
  return nullptr;
}

bool Inside(const TArc& arc, int32_t bearing) { return bearing >= arc.From && bearing <= arc.To; }

const char* const IllegalName = "Illegal turret position!";

}  // namespace

void GetTurretPositionName(char letter, std::string& name) {
  const TPositionEntry* entry = FindPosition(letter);
  // Entries 5 to 8 are in the table without a name, so they need the second test and get the same
  // text as an unknown letter.
  name = (entry != nullptr && entry->Name != nullptr) ? entry->Name : IllegalName;
}

std::string TurretPositionName(char letter) {
  std::string name;
  GetTurretPositionName(letter, name);
  return name;
}

bool IsTurretPositionInTable(char letter) { return FindPosition(letter) != nullptr; }

int32_t TurretRestAngle(char letter, int32_t guns) {
  const TPositionEntry* entry = FindPosition(letter);
  if (entry == nullptr) {
    ShowMessage(std::string(IllegalName) + letter);
    return 270;
  }
  // H rests at 350 as a casemate (0 guns) but at 0 with one or more guns.
  return guns == 0 ? entry->CasemateRest : entry->Rest;
}

bool TurretCanBear(char letter, int32_t bearing, bool crossDeck) {
  const TPositionEntry* entry = FindPosition(letter);
  if (entry == nullptr) {
    ShowMessage(std::string("Warning! Illegal turret position: ") + letter);
    return false;
  }
  // The mount's own arcs are tried before the cross-deck arc. For F at bearing 90, 211 to 334
  // fails, and 56 to 124 then succeeds if crossDeck is set. At bearing 130 the answer is false
  // either way.
  for (int i = 0; i < entry->ArcCount; ++i)
    if (Inside(entry->Arcs[i], bearing)) return true;
  return crossDeck && entry->HasCrossDeck && Inside(entry->CrossDeck, bearing);
}

void IncCapped(int32_t& value, int32_t amount, int32_t limit) {
  // Widened so that the sum itself cannot overflow before the cap applies.
  const int64_t sum = static_cast<int64_t>(value) + amount;
  // With value 8, amount 5 and limit 10 the sum 13 becomes 10. The cap also pulls down a value
  // that was above the limit before, and a negative amount stops at INT32_MIN.
  if (sum > limit)
    value = limit;
  else if (sum < INT32_MIN)
    value = INT32_MIN;
  else
    value = static_cast<int32_t>(sum);
}
