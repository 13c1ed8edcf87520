/*
 * Checks the lookups keyed by a turret's position letter: its name, whether it can bear on a given
 * bearing, and its rest angle, along with a capped increment. The letter tests run under a
 * recorder that captures the messages raised, so the legal letters also have to stay silent. Only
 * the unknown-letter test expects texts, and it compares them in call order.
 */
#include <gtest/gtest.h>

#include "battle/TurretPositions.h"
#include "platform/Messages.h"

namespace {

TEST(TurretPositions, NamesIncludingSharedNamesAndUnnamedLetters) {
  const struct {
    char letter;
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
    // Starting from "old" proves that the string is overwritten for illegal letters too. The name
    // lookup reports those through the text alone, as the empty log below shows.
    std::string name = "old";
    GetTurretPositionName(c.letter, name);
    EXPECT_EQ(name, c.name) << c.letter;
  }
  EXPECT_TRUE(recorder.Log.empty());
}

// Each row sits on or next to the end of an arc. 'F' bears from 211 to 334 in both modes, while 56
// to 124 opens only when the third argument is true; 55 and 125 stay closed either way.
TEST(TurretPositions, ArcsAtTheirEnds) {
  const struct {
    char letter;
    int bearing;
    bool plain;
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
  // Even with cross-deck fire allowed an unknown letter cannot bear, while its rest angle falls
  // back to 270. Each call adds its own warning.
  EXPECT_FALSE(TurretCanBear('Z', 90, true));
  EXPECT_EQ(TurretRestAngle('Z', 2), 270);
  EXPECT_EQ(recorder.Texts(),
            (std::vector<std::string>{"Warning! Illegal turret position: Z", "Illegal turret position!Z"}));
}

TEST(TurretPositions, IncCapped) {
  // 95 + 10 stops at 100, and a negative step simply subtracts. The last case would overflow 32
  // bits if the sum were formed in int32_t before the comparison.
  int32_t v = 95;
  IncCapped(v, 10, 100);
  EXPECT_EQ(v, 100);
  v = 50;
  IncCapped(v, -10, 100);
  EXPECT_EQ(v, 40);
  v = INT32_MAX;
  IncCapped(v, INT32_MAX, INT32_MAX);
  EXPECT_EQ(v, INT32_MAX);
}

}  // namespace
