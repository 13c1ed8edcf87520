/*
 * Pins down the lookups keyed by a turret's position letter: its name, the bearings it can fire
 * on, its rest angle and whether the letter is known. Hand-picked edge cases come first, then a
 * full table is compared with the code at each whole degree from 0 to 359. A message recorder runs
 * alongside, because known letters must stay silent while an unknown one logs a warning from the
 * arc and rest angle lookups. IncCapped, a capped addition, is tested separately at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/TurretPositions.h"
#include "platform/Messages.h"

namespace {

TEST(TurretPositions, NamesIncludingSharedNamesAndUnnamedLetters) {
  const struct {
    char letter;
    // Some letters share a name, so a name cannot be turned back into a letter. Digits 5 to 8 have
    // arcs and rest angles but get the illegal-position text as their name.
    const char* name;
  } cases[] = {
      {'A', "Forward"}, {'1', "Port forward"}, {'2', "Stbd forward"}, {'3', "Port aft"},
      {'4', "Stbd aft"}, {'C', "Forward midships"}, {'L', "Forward midships"}, {'F', "Port wing"},
      {'J', "Port wing"}, {'G', "Starboard wing"}, {'K', "Starboard wing"}, {'R', "Midships aft"},
      {'W', "Midships aft"}, {'V', "Midships aft superimposed"}, {'Y', "Aft"},
      {'5', "Illegal turret position!"}, {'8', "Illegal turret position!"},
      {'M', "Illegal turret position!"}, {'Z', "Illegal turret position!"},
      {'\0', "Illegal turret position!"},
  };
  ScopedMessageRecorder recorder;
  for (const auto& c : cases) {
    // Starts non-empty to show that the old text is replaced, even for a letter without a name.
    std::string name = "old";
    GetTurretPositionName(c.letter, name);
    EXPECT_EQ(name, c.name) << c.letter;
  }
  EXPECT_TRUE(recorder.Log.empty());
}

TEST(TurretPositions, ArcsAtTheirEnds) {
  const struct {
    char letter;
    int bearing;
    bool plain;
    // Expected result when cross-deck fire is allowed. The flag adds bearings and takes none away:
    // F at 90 turns from false to true, while A at 135 stays false.
    bool crossDeck;
  } cases[] = {
      {'A', 134, true, true},   {'A', 135, false, false}, {'A', 225, false, false},
      {'A', 226, true, true},   {'A', 0, true, true},     {'A', 359, true, true},
      {'F', 90, false, true},   {'F', 56, false, true},   {'F', 124, false, true},
      {'F', 55, false, false},  {'F', 125, false, false}, {'F', 211, true, true},
      {'F', 334, true, true},   {'F', 335, false, false}, {'K', 154, true, true},
      {'K', 155, false, false}, {'K', 236, false, true},  {'K', 304, false, true},
      {'K', 305, false, false}, {'G', 270, false, true},  {'J', 90, false, true},
      {'C', 90, true, true},    {'C', 180, false, false}, {'C', 0, false, false},
      {'Y', 46, true, true},    {'Y', 45, false, false},  {'Y', 314, true, true},
      {'5', 211, true, true},   {'8', 150, false, false}, {'1', 44, true, true},
      {'1', 45, false, false},  {'2', 315, false, false}, {'3', 136, true, true},
      {'4', 225, false, false}, {'E', 90, true, true},    {'D', 340, false, false},
  };
  ScopedMessageRecorder recorder;
  for (const auto& c : cases) {
    EXPECT_EQ(TurretCanBear(c.letter, c.bearing, false), c.plain) << c.letter << " " << c.bearing;
    EXPECT_EQ(TurretCanBear(c.letter, c.bearing, true), c.crossDeck) << c.letter << " " << c.bearing;
  }
  EXPECT_TRUE(recorder.Log.empty());
}

TEST(TurretPositions, EveryLetterByTheTableAtEveryBearing) {
  // Both ends are inclusive. An arc through dead ahead is split in two, as in 226..359 and 0..134
  // for A, because the check below is a plain range comparison that does not wrap at 360.
  struct Arc {
    int from, to;
  };
  const struct {
    char letter;
    const char* name;  // nullptr: no name of its own
    // Rest angle with guns, then with a gun count of 0. The two differ for H (0 and 350) and I (0
    // and 10) alone.
    int rest, casemateRest;
    // The second list holds the extra bearings gained by cross-deck fire; F, G, J and K have one.
    std::vector<Arc> arcs, crossDeck;
  } table[] = {
      {'1', "Port forward", 0, 0, {{226, 359}, {0, 44}}, {}},
      {'2', "Stbd forward", 0, 0, {{316, 359}, {0, 134}}, {}},
      {'3', "Port aft", 180, 180, {{136, 314}}, {}},
      {'4', "Stbd aft", 180, 180, {{46, 224}}, {}},
      {'5', nullptr, 350, 350, {{211, 329}}, {}},
      {'6', nullptr, 10, 10, {{31, 149}}, {}},
      {'7', nullptr, 190, 190, {{211, 329}}, {}},
      {'8', nullptr, 170, 170, {{31, 149}}, {}},
      {'A', "Forward", 0, 0, {{226, 359}, {0, 134}}, {}},
      {'B', "Forward superimposed", 0, 0, {{226, 359}, {0, 134}}, {}},
      {'C', "Forward midships", 180, 180, {{46, 134}, {226, 314}}, {}},
      {'D', "Port forward wing", 0, 0, {{226, 339}}, {}},
      {'E', "Starboard forward wing", 0, 0, {{21, 144}}, {}},
      {'F', "Port wing", 0, 0, {{211, 334}}, {{56, 124}}},
      {'G', "Starboard wing", 0, 0, {{26, 149}}, {{236, 304}}},
      {'H', "Port midships wing", 0, 350, {{211, 329}}, {}},
      {'I', "Starboard midships wing", 0, 10, {{31, 149}}, {}},
      {'J', "Port wing", 180, 180, {{206, 329}}, {{56, 124}}},
      {'K', "Starboard wing", 180, 180, {{31, 154}}, {{236, 304}}},
      {'L', "Forward midships", 0, 0, {{46, 134}, {226, 314}}, {}},
      {'Q', "Midships", 180, 180, {{46, 134}, {226, 314}}, {}},
      {'R', "Midships aft", 180, 180, {{46, 134}, {226, 314}}, {}},
      {'S', "Port aft wing", 180, 180, {{201, 324}}, {}},
      {'T', "Starboard aft wing", 180, 180, {{36, 159}}, {}},
      {'V', "Midships aft superimposed", 180, 180, {{46, 314}}, {}},
      {'W', "Midships aft", 180, 180, {{46, 134}, {226, 314}}, {}},
      {'X', "Aft superimposed", 180, 180, {{46, 314}}, {}},
      {'Y', "Aft", 180, 180, {{46, 314}}, {}},
  };
  const auto within = [](const std::vector<Arc>& arcs, int bearing) {
    for (const Arc& a : arcs)
      if (bearing >= a.from && bearing <= a.to) return true;
    return false;
  };
  ScopedMessageRecorder recorder;
  // Gathers the letters covered by the table, so that the closing loop can test the rest.
  std::string inTable;
  for (const auto& e : table) {
    inTable += e.letter;
    EXPECT_EQ(TurretPositionName(e.letter), e.name != nullptr ? e.name : "Illegal turret position!") << e.letter;
    EXPECT_EQ(TurretRestAngle(e.letter, 2), e.rest) << e.letter;
    EXPECT_EQ(TurretRestAngle(e.letter, 0), e.casemateRest) << e.letter;
    EXPECT_TRUE(IsTurretPositionInTable(e.letter)) << e.letter;
    for (int bearing = 0; bearing < 360; ++bearing) {
      const bool plain = within(e.arcs, bearing);
      EXPECT_EQ(TurretCanBear(e.letter, bearing, false), plain) << e.letter << " " << bearing;
      // For F at 90 the plain arc 211..334 misses but the cross-deck arc 56..124 holds it, so the
      // answer is true.
      EXPECT_EQ(TurretCanBear(e.letter, bearing, true), plain || within(e.crossDeck, bearing)) << e.letter << " " << bearing;
    }
  }
  // Checked before the unknown letters are tried, so it speaks for the table's letters alone.
  EXPECT_TRUE(recorder.Log.empty());
  // Every other letter and digit has no place in the table.
  for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabc")) {
    // Leaves 0, 9, M, N, O, P, U, Z and the lower-case letters, which shows that case matters: a
    // is unknown although A is in the table.
    if (inTable.find(c) != std::string::npos) continue;
    EXPECT_FALSE(IsTurretPositionInTable(c)) << c;
    EXPECT_EQ(TurretPositionName(c), "Illegal turret position!") << c;
  }
}

TEST(TurretPositions, RestAngles) {
  ScopedMessageRecorder recorder;
  EXPECT_EQ(TurretRestAngle('H', 0), 350);
  EXPECT_EQ(TurretRestAngle('H', 2), 0);
  EXPECT_EQ(TurretRestAngle('I', 0), 10);
  EXPECT_EQ(TurretRestAngle('I', 1), 0);
  EXPECT_EQ(TurretRestAngle('C', 2), 180);
  EXPECT_EQ(TurretRestAngle('L', 2), 0);
  EXPECT_EQ(TurretRestAngle('7', 0), 190);
  EXPECT_EQ(TurretRestAngle('8', 3), 170);
  EXPECT_TRUE(recorder.Log.empty());
}

TEST(TurretPositions, UnknownLetterWarnsAndGivesDefault) {
  ScopedMessageRecorder recorder;
  // An unknown letter bears nowhere, even with cross-deck fire allowed.
  EXPECT_FALSE(TurretCanBear('Z', 90, true));
  EXPECT_EQ(TurretRestAngle('Z', 2), 270);
  // The two lookups word their messages differently, and the list keeps the order of the calls.
  EXPECT_EQ(recorder.Texts(),
            (std::vector<std::string>{"Warning! Illegal turret position: Z", "Illegal turret position!Z"}));
}

TEST(TurretPositions, IncCapped) {
  int32_t v = 95;
  // 95 + 10 = 105 is cut to the cap of 100. A negative step, as in the next case, simply
  // subtracts.
  IncCapped(v, 10, 100);
  EXPECT_EQ(v, 100);
  v = 50;
  IncCapped(v, -10, 100);
  EXPECT_EQ(v, 40);
  v = INT32_MAX;
  // The true sum does not fit in 32 bits. Wrapped round it would be -2, which is below the cap and
  // would slip through, so the cap has to hold without relying on a 32-bit sum.
  IncCapped(v, INT32_MAX, INT32_MAX);
  EXPECT_EQ(v, INT32_MAX);
}

}  // namespace
