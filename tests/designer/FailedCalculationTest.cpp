// A design whose armament cannot be weighed, loaded after other designs: after the failure's box
// the window shows the figures of this design only, whatever was calculated before it.
#include <gmock/gmock.h>

#include <map>

#include "DesignerFixture.h"

namespace {

const std::string kProgram = SD_PROGRAM_DIR;

// A 20000-ton battleship whose second turret has a gun count no mount has figures for. Armour in
// half inches: a 10-inch belt, a 2-inch deck, a 10-inch conning tower.
const char kUnweighable[] =
    "[Data]\r\nDisplacement=20000\r\nRange=1\r\nFreeboard=0\r\nBeltCoverage=0\r\nSpeed=21\r\nShipType=BB\r\n"
    "Nation=0\r\nAccomodation=0\r\nFire control=1\r\nTorpedo defense=1\r\nMine capacity=0\r\n"
    "[Armor]\r\nB=20\r\nBE=0\r\nD=4\r\nDE=0\r\nCT=20\r\nT=0\r\nTT=0\r\nSEC=0\r\nPC=0\r\n"
    "[Guns]\r\nMain=12\r\nSecondary=6\r\nTertiary=3\r\nSecNo=24\r\nTerNo=0\r\nTerTF=0\r\nSecTF=0\r\nCDF=0\r\n"
    "[Torpedoes]\r\nCalibre=18\r\nDesignation=A\r\n"
    "[Turret0]\r\nGuns=2\r\nPos=A\r\n[Turret1]\r\nGuns=99\r\nPos=X\r\n[Turret2]\r\nGuns=2\r\nPos=Y\r\n"
    "[TorpedoMount0]\r\nTubes=2\r\nPos=F\r\n";

// Every figure of the weight display and of the two mount lists, by control.
std::map<std::string, std::string> Figures(const TfrmDesignMain& w) {
  std::map<std::string, std::string> shown;
  for (const QLabel* label :
       {w.stHp, w.stHull, w.stMachineryWeight, w.stB, w.stBE, w.stD, w.stDE, w.stCT, w.stArmamentWeight, w.stArmPc,
        w.stSumArmor, w.stArmorPc, w.StaticText6, w.stTPSweight, w.stAccomodation, w.stSumAll, w.StaticText4,
        w.stTotalCost, w.stFireControl, w.stSecWeight, w.stTerWeight, w.stCrew})
    shown[label->objectName().toStdString()] = Text(label);
  for (const QTreeWidget* list : {w.lvTurrets, w.lvTorpedoes})
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      shown[list->objectName().toStdString() + " " + list->topLevelItem(i)->text(0).toStdString()] =
          list->topLevelItem(i)->text(2).toStdString();
  return shown;
}

QColor FontColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

class FailedCalculationTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    tmp.Write("Unweighable.sdf", kUnweighable);
    Open(kProgram);
  }
  // Loads the stock design, then the unweighable one, and gives what the window shows then.
  std::map<std::string, std::string> UnweighableAfter(const std::string& stock) {
    window->LoadDesign(kProgram + "Designs/" + stock);
    EXPECT_NE(Text(window->stSecWeight), "0") << stock << " has secondary guns";
    messages.Clear();
    window->LoadDesign(tmp.Path() + "Unweighable.sdf");
    EXPECT_THAT(messages.Texts(), testing::Contains("Error in GetArmamentWeights procedure"));
    EXPECT_EQ(FontColor(window->stSumAll), QColor(0, 0, 0));
    EXPECT_EQ(FontColor(window->StaticText4), QColor(0, 0, 0));
    return Figures(*window);
  }
  TempFolder tmp;
};

}  // namespace

TEST_F(FailedCalculationTest, ShowsOnlyItsOwnFiguresWhateverCameBefore) {
  // Figures by hand from the program's tables. Hull: 20000 div 34 + 20000 div 4 + 100. Power:
  // 49 thousand at 20000 t and 21 knots, x 0.7. Armour: 10 x 0.014 x 20000 x 1.05, 2 x 0.038 x
  // 20000 x 1.05, 10 x 0.001 x 20000 x 1.05. The A turret, two 12-inch guns of 55.1 t and no
  // armour: 2 x 55.1 x 2 = 220.4. The X turret stops the armament: the secondary and tertiary
  // guns, the Y turret and the torpedo mount are never weighed. Fire control 10 + 40; torpedo
  // protection 200 + 200. Complement: turrets (2 + 99 + 2) x 50, secondaries 24 x 14, tubes
  // 2 x 3, machinery 1715 div 16, 20 x 10 for the tons and 36 for the size steps.
  const int hull = 588 + 5000 + 100, machinery = 1715, belt = 2940, deck = 1596, ct = 210, armament = 220;
  const int crew = 5150 + 336 + 6 + 107 + 200 + 36;
  const int total = belt + deck + ct + machinery + hull + armament + crew + 400 + 50;
  const std::map<std::string, std::string> expected = {
      {"stHp", "34300"},
      {"stHull", std::to_string(hull)},
      {"stMachineryWeight", std::to_string(machinery)},
      {"stB", std::to_string(belt)},
      {"stBE", "0"},
      {"stD", std::to_string(deck)},
      {"stDE", "0"},
      {"stCT", std::to_string(ct)},
      {"stSumArmor", std::to_string(belt + deck + ct)},
      {"stArmorPc", "25"},  // 4746 of 18654
      {"stArmamentWeight", std::to_string(armament)},
      {"stArmPc", "1"},  // 220 of 18654
      {"stSecWeight", "0"},
      {"stTerWeight", "0"},
      {"StaticText6", "0"},
      {"stTPSweight", "400"},
      {"stFireControl", "50"},
      {"stAccomodation", std::to_string(crew)},
      {"stCrew", std::to_string(crew)},
      {"stSumAll", std::to_string(total)},
      {"StaticText4", std::to_string(20000 - total)},
      {"stTotalCost", "0"},
      {"lvTurrets A - Forward", "220"},
      {"lvTurrets X - Aft superimposed", "0"},
      {"lvTurrets Y - Aft", "0"},
      {"lvTorpedoes F", "0"},
  };
  const auto afterMinotaur = UnweighableAfter("Minotaur.sdf");
  const auto afterDreadnought = UnweighableAfter("Dreadnought.sdf");
  EXPECT_EQ(afterMinotaur, expected);
  EXPECT_EQ(afterDreadnought, expected);
}
