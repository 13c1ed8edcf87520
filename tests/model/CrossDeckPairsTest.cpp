// The cross-deck warning names two pairs of positions, D with E and R with S: each pair warns on
// its own, and no other two of the four broadside positions do.
#include <gtest/gtest.h>

#include <string>

#include "model/Ship.h"
#include "model/Tables.h"
#include "platform/Messages.h"

namespace {

TEST(CrossDeckPairs, EachPairWarnsAndNoOtherLayoutDoes) {
  ResetDesignTables();
  const std::string warning = "Cross deck fire impossible with current turret configuration!";
  const struct {
    const char* letters;
    bool warns;
  } cases[] = {
      {"DE", true},  {"ED", true},  {"RS", true},  {"SR", true},  {"ADEY", true}, {"ARSY", true},
      {"DERS", true}, {"D", false}, {"E", false},  {"R", false},  {"S", false},   {"DR", false},
      {"DS", false}, {"ER", false}, {"ES", false}, {"FG", false}, {"JK", false},  {"", false},
  };
  for (bool crossDeck : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.letters) + (crossDeck ? " with" : " without") + " cross-deck fire");
      ScopedMessageRecorder messages;
      THullplan ship;
      for (const char* p = c.letters; *p; ++p) {
        auto t = std::make_unique<TTurret>();
        t->Guns = 2;
        t->Pos = *p;
        ship.Turrets.push_back(std::move(t));
      }
      ship.SetDesignOptions(0, 0, 0, 0, crossDeck);
      ship.GetArmamentWeights();
      const bool warned = !messages.Log.empty();
      EXPECT_EQ(warned, crossDeck && c.warns);
      if (warned) {
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{warning});  // once, with both pairs too
        EXPECT_EQ(messages.Log[0].type, TMsgDlgType::mtWarning);
      }
    }
  }
  ResetDesignTables();
}

}  // namespace
