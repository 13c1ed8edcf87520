// The stock designs in the program folder's Designs: the battle model reads each without a
// message, the designer window loads each and shows a balanced total, and together they cover
// every ship type of the era with turrets, mounts and funnels where a hull has them.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "battle/FightShip.h"
#include "battle/TurretPositions.h"
#include "designer/DesignLimits.h"
#include "drawing/HullOutline.h"
#include "drawing/ShipLayer.h"
#include "globe/Globe.h"
#include "platform/Conversions.h"

namespace {

const std::string kProgram = SD_PROGRAM_DIR;

// Ships built to merchant standards: the weight calculation has no place for their cargo,
// passengers and bunkers, so their total stays well below their displacement.
const std::set<std::string> kMerchantHulls = {"Acacia", "Engadine", "Carmania", "Cap Trafalgar", "Aquitania"};

std::vector<std::string> StockDesignFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(kProgram + "Designs")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.size() > 4 && SameText(name.substr(name.size() - 4), ".sdf"))
      files.push_back(name);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ClassName(const std::string& file) { return file.substr(0, file.size() - 4); }

// Where a turret letter places a mount is only defined for these; a torpedo mount has its own.
bool IsTorpedoPosition(char c) { return std::string("ABFGHIJKLMPQRUVY").find(c) != std::string::npos; }

class StockDesignsTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    Open(kProgram);
    ASSERT_TRUE(messages.Log.empty()) << messages.Texts().front();
    files = StockDesignFiles();
  }
  std::vector<std::string> files;
};

TEST_F(StockDesignsTest, CoverEveryShipTypeOfTheEra) {
  EXPECT_GE(files.size(), 20u);
  std::set<int> types;
  std::set<int> nations;
  for (const std::string& file : files) {
    TGlobe4 globe;
    auto ship = LoadShipToMap(kProgram + "Designs/" + file, ClassName(file), &globe);
    ASSERT_TRUE(ship) << file;
    types.insert(ShipTypeNumber(ship->ShipType));
    nations.insert(ship->Nation);
  }
  // BB, BC, B, CA, CL, AMC, DD, MS, TR, AV; the land target is no ship of the era.
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_GE(nations.size(), 5u);
}

TEST_F(StockDesignsTest, BattleModelReadsEachWithoutMessageAndSensibleMounts) {
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    messages.Clear();
    TGlobe4 globe;
    auto ship = LoadShipToMap(kProgram + "Designs/" + file, ClassName(file), &globe);
    ASSERT_TRUE(ship);
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
    EXPECT_EQ(ship->ShipClassName, ClassName(file));
    EXPECT_GE(ship->Speed, 16);
    EXPECT_GE(ship->FireControl, 0);

    std::set<char> letters;
    for (const auto& t : ship->Turrets) {
      EXPECT_NE(TurretPositionName(t->Pos), "Illegal turret position!") << t->Pos;
      EXPECT_TRUE(letters.insert(t->Pos).second) << "two turrets at " << t->Pos;
      EXPECT_GE(t->Guns, 0);
      EXPECT_LE(t->Guns, 4);
    }
    // A superfiring turret fires over the one before or behind it.
    EXPECT_TRUE(!letters.count('B') || letters.count('A'));
    EXPECT_TRUE(!letters.count('X') || letters.count('Y'));
    std::set<char> mountLetters;
    for (const auto& m : ship->TorpedoMounts) {
      EXPECT_TRUE(IsTorpedoPosition(m->Pos)) << m->Pos;
      EXPECT_TRUE(mountLetters.insert(m->Pos).second) << "two torpedo mounts at " << m->Pos;
    }
    EXPECT_EQ(ship->TorpedoMounts.empty(), ship->TorpedoDesignation.empty());

    // Funnels stand on the hull between the end turret positions (150 yards at length class 20),
    // one to a place.
    const int32_t ends = 150 * GetShipLength(*ship) / 20;
    std::set<int32_t> funnels;
    for (int f = 1; f <= 4; ++f) {
      const int32_t pos = ship->Funnels[f].Pos;
      if (pos == 0) continue;
      EXPECT_LT(std::abs(pos), ends) << "funnel " << f;
      EXPECT_TRUE(funnels.insert(pos).second) << "funnel " << f;
    }
    EXPECT_FALSE(funnels.empty());
  }
}

// Loaded into the window, no design shows its total in red; every warship passes the design
// limits and carries at least 80 per cent of its displacement, and all but a few of them (the
// light cruisers that a table with power growing as the square of the speed cannot give more
// power without putting a destroyer over its displacement) 90 per cent or more.
TEST_F(StockDesignsTest, WindowLoadsEachWithoutMessageBlackAndWithinLimits) {
  int warships = 0, wellBalanced = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    messages.Clear();
    window->LoadDesign(kProgram + "Designs/" + file);
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
    ASSERT_TRUE(window->ShipGraphic);
    const int32_t displacement = window->seDisplacement->Value();
    const int32_t total = StrToInt(Text(window->stSumAll));
    EXPECT_EQ(total, window->Design->Weights.TotalWeight);
    EXPECT_LE(total, displacement);
    if (kMerchantHulls.count(ClassName(file))) continue;
    ++warships;
    EXPECT_GE(total * 10, displacement * 8);
    if (total * 10 >= displacement * 9) ++wellBalanced;
    EXPECT_EQ(DesignLimitsText(*window->Design), "Within design limits");
  }
  EXPECT_EQ(warships, 29);
  EXPECT_GE(wellBalanced, 26);
}

}  // namespace
