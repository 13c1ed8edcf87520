// The ship status card: its texts for a ship read from a design file, the rules by which lines
// appear, the flag, the photograph and the dialog's own drawing of the ship.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <tuple>

#include "battle/RateOfFire.h"
#include "battle/ShipTypes.h"
#include "drawing/ShipLayer.h"
#include "globe/Angles.h"
#include "globe/Geodesy.h"
#include "globe/Globe.h"
#include "globe/MapControl.h"
#include "globe/RecordingCanvas.h"
#include "globe/qt/GlobeWidget.h"
#include "platform/Jpeg.h"
#include "platform/qt/EventDispatch.h"
#include "status/AccuracyReport.h"
#include "status/ShipStatus.h"
#include "status/StaticText.h"
#include "status/StatusTestSupport.h"
#include "support/FileKinds.h"

namespace {

std::string Text(const QLabel* label) { return label->text().toStdString(); }
// Texts with the one-half sign, as the program holds them.
std::string Text1252(const QLabel* label) { return label->text().toLatin1().toStdString(); }

std::vector<std::string> Items(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

// The card adds OLD only once today is past this date: 7306 itself gives "BRITISH Armoured
// cruiser", 7307 gives "OLD BRITISH Armoured cruiser".
constexpr int32_t kObsoleteDate = 7306;  // Warrior.sdf

class ShipStatusCardTest : public StatusProgramTest {
 protected:
  // The base set-up must run first, because it sets ProgramFolder and loads the tables the design
  // is read with. Messages from loading are dropped, so a test that expects an empty log judges
  // the card alone.
  void SetUp() override {
    StatusProgramTest::SetUp();
    ship = LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", "Warrior", &shipMap);
    ASSERT_TRUE(ship);
    messages.Clear();
  }
  // The dialog goes first, since it keeps a pointer to the ship, then the ship, while its map and
  // the tables still stand. Only then does the base reset the tables.
  void TearDown() override {
    dialog.reset();
    ship.reset();
    StatusProgramTest::TearDown();
  }
  // Refills the one dialog and returns it, so a reference kept from an earlier call stays valid
  // and shows the new contents. An exception thrown while filling passes through to the test.
  TdlgShipStatus& Card(int32_t today = kObsoleteDate) {
    dialog->FillCard(ship.get(), today);
    return *dialog;
  }

  // Declared before the ship so that it is destroyed after it; the ship's drawing objects lie in
  // this map's layers.
  TGlobe4 shipMap;  // the map of the ship shown, standing in for the designer's
  std::unique_ptr<TFightingShip> ship;
  std::unique_ptr<TdlgShipStatus> dialog = std::make_unique<TdlgShipStatus>();
};

TEST_F(ShipStatusCardTest, TextsOfAShipReadFromItsDesignFile) {
  TdlgShipStatus& d = Card();
  EXPECT_EQ(d.windowTitle().toStdString(), "CA Warrior");
  // Keyed by the label's object name, which findChild looks up. Speed, endurance and points are
  // worked out from the ship itself, so those entries check the card's format and not the figures
  // of the design.
  const std::map<std::string, std::string> expected = {
      {"lbShipType", "BRITISH Armoured cruiser"},
      {"lbShipname", "WARRIOR"},
      {"lbClass", "WARRIOR CLASS"},
      {"lbDisplacement", "Displacement, 13550 tons"},
      {"lbMainGuns", "4 - 9 inch."},
      {"lbSecondaryGuns", "4 - 7 inch."},
      {"lbTertiaryGuns", "24 - 3 inch."},
      {"pnTorpedo", "Torpedo tubes (18 inch)"},
      {"lbTorpedoTubes", "3"},
      {"lbAbove", "submerged"},  // a submerged mount makes the loaded count negative
      {"lbBelt", "6\" Belt (amidships)"},
      {"lbDeck", "1\" Deck"},
      {"lbTurretArmor", "8\" Turrets"},
      {"lbBattery", "6\" Battery"},
      {"lbCT", "10\" C.T."},
      {"lbTurr", "Main turrets"},
      {"stTorpCal", " 18 in"},
      {"stMainGunType", " 9 in"},
      {"stRoundsFired", " 0"},
      {"stHits", " 0"},
      {"stHP", " 0.00"},
      {"stROF", ""},
      {"stRdsMain", " 0"},
      {"stTargetMain", ""},
      {"stHitChance", ""},
      {"stSecCal", " 7 in"},
      {"stSecPort", " 2 (2)"},
      {"stSecStbd", " 2 (2)"},
      {"stSecRoundsFired", " 0"},
      {"stSecHitsScored", " 0"},
      {"stSecHitPercentage", " 0.00"},
      {"stSecRoundsLeft", " 0"},
      {"stSecTargetLeft", ""},
      {"stSecTargetRight", ""},
      {"stTerCal", " 3 in"},
      {"stTerPort", " 12 (12)"},
      {"stTerStbd", " 12 (12)"},
      {"stTerHitPercentage", " 0.00"},
      {"stTSHitChancePort", ""},
      {"stTSHitChanceStbd", ""},
      {"stCrewQuality", " 0"},
      {"stFireControl", " Central firing"},
      {"stPointValue", " " + std::to_string(4 * ship->GetValuePoints())},
      {"stFlooding", "0"},
      {"stHHits", " 0"},
      {"stMHits", " 0"},
      {"stLHits", " 0"},
      {"stTHits", " 0"},
      {"stSpeed", " " + std::to_string(ship->GetCurrentSpeed()) + "/23"},
      {"stCurSpeed", " 0"},
      {"stCurCourse", " 0"},
      {"stEndurance", " " + std::to_string(ship->GetRemainingRange(0)) + "/" +
                          std::to_string(ship->GetRemainingRange(16))},
  };
  // The assertion on the pointer ends the test at a name the dialog lacks, before the text is read
  // through null.
  for (const auto& [name, text] : expected) {
    const QLabel* label = d.findChild<QLabel*>(QString::fromStdString(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(Text(label), text) << name;
  }
  // One line for each mount, with its place and its number of guns. The four single guns add up to
  // the 4 in "4 - 9 inch.".
  EXPECT_EQ(Items(d.lbTurrets),
            (std::vector<std::string>{"Forward 1", "Aft 1", "Port wing 1", "Port midships wing 1"}));
  // The first figure is the tubes loaded, the one in brackets the tubes in the mount. 2 and 1 give
  // the 3 of lbTorpedoTubes.
  EXPECT_EQ(Items(d.lbTorps), (std::vector<std::string>{"Forward 2 (2)", "Aft (sub) 1 (1)"}));
  // The dialog is not open here, so isVisible would be false for every child. isVisibleTo tells
  // whether a child would appear if the dialog were shown.
  for (QWidget* shown : std::initializer_list<QWidget*>{d.pnTorpedo, d.lbTurr, d.gbData, d.bnHitDetails, d.bnHitChance,
                                                        d.bnDivision, d.gbSecondary, d.Panel1})
    EXPECT_TRUE(shown->isVisibleTo(&d)) << shown->objectName().toStdString();
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{d.lbMines, d.lbSinking, d.lbLimitedByWeather, d.lbGratesFouled, d.lbRudder,
                                       d.lbTargetInSmoke, d.lbLogEntries, d.gbTertiary, d.Button1, d.bnSighted,
                                       d.lbFloatPoints})
    EXPECT_FALSE(hidden->isVisibleTo(&d)) << hidden->objectName().toStdString();
  EXPECT_FALSE(d.bnHitChance->isEnabled());  // no target
  EXPECT_FALSE(d.cbEvading->isChecked());
  EXPECT_EQ(d.height(), 770);
  EXPECT_TRUE(messages.Texts().empty());
}

// Only the labels the card sets apart are bold; headings take the form's own font.
TEST_F(ShipStatusCardTest, BoldOnlyWhereTheCardSetsALabelApart) {
  TdlgShipStatus& d = Card();
  for (const QLabel* plain : {d.Label40, d.Label42, d.pnTorpedo, d.lbTurr, d.Label38, d.Label39, d.lbClass})
    EXPECT_FALSE(plain->font().bold()) << plain->objectName().toStdString();
  for (const QLabel* bold : {d.lbShipname, d.lbLimitedByWeather, d.lbTargetInSmoke, d.lbSinking, d.lbGratesFouled,
                             d.lbRudder})
    EXPECT_TRUE(bold->font().bold()) << bold->objectName().toStdString();
}

// "Generic" and "Unspecified" give way to the name of the ship's side, while a nation such as
// "British" keeps its own. Without a side name "Generic" prints as nothing, which leaves the
// leading space, but "Unspecified" is printed. Names are put in capitals.
TEST_F(ShipStatusCardTest, TypeLineByNationalityAndAge) {
  const struct {
    const char* name2;
    const char* sideName;
    int32_t side;
    int32_t today;
    const char* line;
  } cases[] = {
      {"British", "Chilean", 0, kObsoleteDate, "BRITISH Armoured cruiser"},
      {"British", "", 0, kObsoleteDate + 1, "OLD BRITISH Armoured cruiser"},
      {"Generic", "", 0, kObsoleteDate, " Armoured cruiser"},
      {"Generic", "Chilean", 0, kObsoleteDate, "CHILEAN Armoured cruiser"},
      {"Unspecified", "", 0, kObsoleteDate, "UNSPECIFIED Armoured cruiser"},
      {"Unspecified", "Chilean", 0, kObsoleteDate, "CHILEAN Armoured cruiser"},
      {"generic", "Chilean", 0, kObsoleteDate, "GENERIC Armoured cruiser"},  // exact comparison
      {"Generic", "", 3, kObsoleteDate, " Armoured cruiser"},                // a neutral: no side name
  };
  // Nations and Sides are globals, so each pass sets both anew, and the base tear-down resets them
  // for the next test.
  for (const auto& c : cases) {
    Nations[0].Name2 = c.name2;
    Sides[0].NationName = c.sideName;
    ship->Side = c.side;
    EXPECT_EQ(Text(Card(c.today).lbShipType), c.line) << c.name2 << "/" << c.sideName;
  }
}

// Each case changes the ship read from the file; the card is filled again from it.
TEST_F(ShipStatusCardTest, LinesShownByTheShipsState) {
  // Takes a pointer to member, so the table can name a label without holding on to a dialog
  // object.
  auto label = [this](QLabel* TdlgShipStatus::*member) { return (*dialog).*member; };
  // The cases fix both sides of each limit and the order of precedence. Sunk wins over sinking,
  // and sinking over fire. A fire is shown from state 2 with the state less one, so 2 reads "On
  // fire! (1)" and 1 stays hidden. The weather line starts at sea state 6, but raising steam
  // replaces it even at 8. Grates count as fouled above 180.
  const struct {
    const char* what;
    // Runs on a newly loaded ship before the card is filled. Some cases also set the global
    // SeaState.
    std::function<void(TFightingShip&)> change;
    QLabel* TdlgShipStatus::*control;
    // An empty string means that only the text is checked, since the label may be visible or not.
    const char* text;  // nullptr: hidden
  } cases[] = {
      {"half inch", [](TFightingShip& s) { s.B = 6.5f; }, &TdlgShipStatus::lbBelt, "6\xBD\" Belt (amidships)"},
      {"no deck", [](TFightingShip& s) { s.D = 0; }, &TdlgShipStatus::lbDeck, ""},
      {"sunk and burning", [](TFightingShip& s) { s.Sunk = true, s.FireState = 3, s.Sinking = 1; },
       &TdlgShipStatus::lbSinking, "Sunk!"},
      {"sinking", [](TFightingShip& s) { s.Sinking = 2, s.FireState = 4; }, &TdlgShipStatus::lbSinking, "Sinking!"},
      {"on fire", [](TFightingShip& s) { s.FireState = 2; }, &TdlgShipStatus::lbSinking, "On fire! (1)"},
      {"smouldering", [](TFightingShip& s) { s.FireState = 1; }, &TdlgShipStatus::lbSinking, nullptr},
      {"sea state 5", [](TFightingShip&) { SeaState = 5; }, &TdlgShipStatus::lbLimitedByWeather, nullptr},
      {"sea state 6", [](TFightingShip&) { SeaState = 6; }, &TdlgShipStatus::lbLimitedByWeather,
       "Speed limited to 23 knots by weather!"},
      {"raising steam", [](TFightingShip& s) { SeaState = 8, s.RaisingSteam = 30; },
       &TdlgShipStatus::lbLimitedByWeather, "Raising steam! 30 minutes left"},
      {"grates 180", [](TFightingShip& s) { s.GrateFouling = 180; }, &TdlgShipStatus::lbGratesFouled, nullptr},
      {"grates 181", [](TFightingShip& s) { s.GrateFouling = 181; }, &TdlgShipStatus::lbGratesFouled,
       "Grates fouled"},
      {"mines", [](TFightingShip& s) { s.MineCapacity = 40; }, &TdlgShipStatus::lbMines, "40 mines"},
      {"rudder stbd", [](TFightingShip& s) { s.Rudder = 1; }, &TdlgShipStatus::lbRudder, "Rudder jammed stbd"},
      {"rudder center", [](TFightingShip& s) { s.Rudder = 2; }, &TdlgShipStatus::lbRudder, "Rudder jammed center"},
      {"rudder port", [](TFightingShip& s) { s.Rudder = 3; }, &TdlgShipStatus::lbRudder, "Rudder jammed port"},
      {"one secondary gun", [](TFightingShip& s) { s.SecNo = 1, s.SecGunsPort = s.SecGunsStbd = 0; },
       &TdlgShipStatus::lbSecondaryGuns, ""},
      {"no loaded tubes",
       [](TFightingShip& s) {
         // A cast to a reference throws std::bad_cast if the mount is of another type, so a wrong
         // assumption fails the test instead of going on with a null pointer.
         for (auto& m : s.TorpedoMounts) dynamic_cast<TFightingTorpedoMount&>(*m).TubesLoaded = 0;
       },
       &TdlgShipStatus::lbAbove, ""},
      {"above water only", [](TFightingShip& s) { s.TorpedoMounts.pop_back(); }, &TdlgShipStatus::lbAbove,
       "above water"},
  };
  for (const auto& c : cases) {
    // SeaState is global and the changes to the ship are lasting, so both are made anew. Otherwise
    // the sea state 8 of one case would still show a weather line in the next.
    ResetBattleEnvironment();
    ship = LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", "Warrior", &shipMap);
    c.change(*ship);
    Card();
    QLabel* shown = label(c.control);
    if (c.text == nullptr) {
      EXPECT_FALSE(shown->isVisibleTo(dialog.get())) << c.what;
    } else {
      // Latin-1 holds the one-half sign as the single byte BD, as the expected literal does. In
      // UTF-8 it would be two bytes and the comparison would fail.
      EXPECT_EQ(Text1252(shown), c.text) << c.what;
      if (*c.text) {
        EXPECT_TRUE(shown->isVisibleTo(dialog.get())) << c.what;
      }
    }
  }
}

TEST_F(ShipStatusCardTest, BatteryFiguresAndDamage) {
  ship->MainRounds = 200;
  ship->MainRoundsFired = 8;
  ship->MainHitsScored = 3;
  ship->SecRoundsFired = 3;
  ship->SecHitsScored = 1;
  ship->SecRounds = 50;
  ship->SecGunsPortLeft = 1;
  ship->TerRounds = 300;
  ship->TerRoundsFired = 12;
  ship->TerHitsScored = 3;
  ship->TerGunsStbdLeft = 10;
  ship->Flotation = 1000;
  ship->FlotationLeft = 750;
  ship->Structure = 0;
  ship->HeavyHits = 3;
  ship->Evading = true;
  TdlgShipStatus& d = Card();
  EXPECT_EQ(Text(d.stHP), " 37.50");
  EXPECT_EQ(Text(d.stRdsMain), " 192");
  EXPECT_EQ(Text(d.stSecHitPercentage), " 33.33");
  EXPECT_EQ(Text(d.stSecHitsScored), " 1");
  EXPECT_EQ(Text(d.stSecRoundsFired), " 3");
  EXPECT_EQ(Text(d.stSecRoundsLeft), " 47");
  EXPECT_EQ(Text(d.stSecPort), " 1 (2)");  // guns left, then the side's guns
  EXPECT_EQ(Text(d.stSecStbd), " 2 (2)");
  EXPECT_EQ(Text(d.stTerHitPercentage), " 25.00");
  EXPECT_EQ(Text(d.stTerHitsScored), " 3");
  EXPECT_EQ(Text(d.stTerRoundsFired), " 12");
  EXPECT_EQ(Text(d.stTerRoundsLeft), " 288");
  EXPECT_EQ(Text(d.stTerPort), " 12 (12)");
  EXPECT_EQ(Text(d.stTerStbd), " 10 (12)");
  EXPECT_EQ(Text(d.stHHits), " 3");
  EXPECT_TRUE(d.cbEvading->isChecked());
  EXPECT_EQ(d.pbFloat->maximum(), 1000);
  EXPECT_EQ(d.pbFloat->value(), 250);
  EXPECT_EQ(d.pbFloat->toolTip().toStdString(), "750 of 1000");
  // A bar without a range shows nothing lost (and no busy indicator).
  EXPECT_EQ(d.pbSuperstructure->maximum(), 1);
  EXPECT_EQ(d.pbSuperstructure->value(), 0);
}

TEST_F(ShipStatusCardTest, TertiaryFiguresOnlyWithSecondaryGunsPerSide) {
  // A single secondary gun leaves none for either side. That blanks the tertiary boxes too,
  // although the ship still has its 24 tertiary guns and the line naming them stays.
  ship->SecNo = 1;
  ship->SecGunsPort = ship->SecGunsStbd = 0;
  TdlgShipStatus& d = Card();
  EXPECT_EQ(Text(d.lbTertiaryGuns), "24 - 3 inch.");
  for (const TStaticText* box : {d.stSecPort, d.stSecCal, d.stTerPort, d.stTerCal, d.stTerHitPercentage})
    EXPECT_EQ(Text(box), "") << box->objectName().toStdString();
}

TEST_F(ShipStatusCardTest, MountLines) {
  // Looks the turret up by its index at each call, so the indexes below hold only until a turret
  // is erased.
  auto turret = [this](size_t i) -> TFightingTurret& { return *AsFightingTurret(ship->Turrets[i].get()); };
  // Both states are set on the same turret to show that "Destroyed!" is printed alone; the second
  // turret shows "Disabled!" by itself.
  turret(0).Destroyed = true;
  turret(0).Disabled = 3;
  turret(1).Disabled = 1;
  // Index 2 is "Port wing 1". The lines of the other mounts must keep their order and wording.
  ship->Turrets.erase(ship->Turrets.begin() + 2);
  auto& forward = dynamic_cast<TFightingTorpedoMount&>(*ship->TorpedoMounts[0]);
  auto& aft = dynamic_cast<TFightingTorpedoMount&>(*ship->TorpedoMounts[1]);
  forward.Destroyed = true;
  forward.ReloadTime = forward.Reloads = 4;  // not submerged: no reloading note
  aft.TubesLoaded = 0;
  // The reloading note takes its minutes from ReloadTime, hence "5 minutes left" and not the 1
  // from Reloads.
  aft.ReloadTime = 5;
  aft.Reloads = 1;
  TdlgShipStatus& d = Card();
  EXPECT_EQ(Items(d.lbTurrets),
            (std::vector<std::string>{"Forward 1 Destroyed!", "Aft 1 Disabled!", "Port midships wing 1"}));
  EXPECT_EQ(Items(d.lbTorps),
            (std::vector<std::string>{"Forward 2 (2) Destroyed!", "Aft (sub) 0 (1) Reloading, 5 minutes left"}));

  // This ends the use of the mount references above, which pointed into these vectors. The gun
  // count is taken from the mounts and falls to 0, while the calibre stays at 9 inch.
  ship->Turrets.clear();
  ship->TorpedoMounts.clear();
  Card();
  EXPECT_TRUE(Items(d.lbTurrets).empty());
  EXPECT_TRUE(Items(d.lbTorps).empty());
  EXPECT_EQ(Text(d.lbMainGuns), "0 - 9 inch.");
  EXPECT_FALSE(d.pnTorpedo->isVisibleTo(&d));
  EXPECT_EQ(Text(d.stTorpCal), " ");
}

// ---- Targets ----

// The Warrior with a target for each battery on the map that the battle model looks at, at sea
// state 7 in the clear night of the support header. The figures below are worked by hand from the
// gun data set there.
class ShipStatusTargetsTest : public ShipStatusCardTest {
 protected:
  void SetUp() override {
    ShipStatusCardTest::SetUp();
    MapControl = &shipMap;
    SeaState = 7;
    SetClearNightGunnery();
    ship->Structure = ship->StructureLeft = 1000;
    ship->Flotation = ship->FlotationLeft = 1000;
    ship->MainRounds = 200;
    ship->MainRoundsFired = 20;  // 90 per cent left
    ship->SecRounds = 100;
    ship->SecRoundsFired = 7;
    ship->TerRounds = 300;
    ship->TerRoundsFired = 12;
    // A battleship 7,000 yards on the starboard beam, a light cruiser 4,000 yards on the port beam
    // and a destroyer 3,000 yards on the starboard quarter, each identified by class.
    PlaceTarget(*ship, main, TShipType::BB, 20000, 15, "Dreadnought", 90, 7000);
    PlaceTarget(*ship, cruiser, TShipType::CL, 4000, 20, "Town", 270, 4000);
    PlaceTarget(*ship, destroyer, TShipType::DD, 900, 10, "Acheron", 120, 3000);
    ship->MainTarget = &main;
    ship->SecTargetPort = &cruiser;
    ship->SecTargetStbd = &destroyer;
    ship->TerTargetPort = &cruiser;
  }
  void TearDown() override {
    ship->MainTarget = ship->SecTargetPort = ship->SecTargetStbd = ship->TerTargetPort = ship->TerTargetStbd = nullptr;
    dlgAccuracy = nullptr;
    MapControl = nullptr;
    ShipStatusCardTest::TearDown();
  }
  TFightingShip main{GetLayer("ShipLayer", shipMap).Objects()};
  TFightingShip cruiser{GetLayer("ShipLayer", shipMap).Objects()};
  TFightingShip destroyer{GetLayer("ShipLayer", shipMap).Objects()};
};

// Hit chance = basic x 0.9^-modifiers. Main, 9 inch: maximum range 18,000 x 0.8 (before 1909)
// = 14,400; basic 4 / (7,000 / 14,400) x 0.8 = 6.5829; nation +1, sea state -2, night -1: x 0.81
// = 5.33. Secondary, 7 inch: 8,800; port 4 / (4,000 / 8,800) = 8.8, size -1 (4,000 t), nation +1,
// secondary -2, sea -2, night -1: x 0.9^5 = 5.20; starboard 11.733, size -2 (900 t): x 0.9^6
// = 6.24. Tertiary, 3 inch: 4,800; port 4.8, size -1, nation +1, tertiary -3, sea -2, night -1:
// x 0.9^6 = 2.55. Rate of fire, main: base 0.8 at 7,000 yards + 1.5; -5, not turning -3, no bonus
// -2, sea state 7 -1: 2.3 x 0.9^11 = 0.72.
TEST_F(ShipStatusTargetsTest, EachBatterysTargetWithItsHitChanceRateOfFireAndRoundsLeft) {
  TdlgShipStatus& d = Card();
  const std::map<std::string, std::string> expected = {
      {"stTargetMain", " BB Dreadnought-class"},
      {"stHitChance", " 5.33"},
      {"stROF", " 0.72"},
      {"stRdsMain", " 180"},
      {"stSecTargetLeft", " CL Town-class"},
      {"stTSHitChancePort", " 5.20"},
      {"stSecTargetRight", " DD Acheron-class"},
      {"stTSHitChanceStbd", " 6.24"},
      {"stSecRoundsLeft", " 93"},
      {"stTerTargetPort", ""},
      {"stTerTargetStbd", ""},
      {"stTerRoundsLeft", " 288"},
  };
  for (const auto& [name, text] : expected)
    EXPECT_EQ(Text(d.findChild<QLabel*>(QString::fromStdString(name))), text) << name;
  EXPECT_TRUE(d.bnHitChance->isEnabled());
  EXPECT_TRUE(messages.Texts().empty());

  // On the tertiary tab the small-gun boxes are the tertiary battery's, and the secondary ones
  // stay empty.
  d.tcSmallguns->setCurrentIndex(1);
  Card();
  EXPECT_EQ(Text(d.stTerTargetPort), " CL Town-class");
  EXPECT_EQ(Text(d.stTSHitChancePort), " 2.55");
  EXPECT_EQ(Text(d.stTerTargetStbd), "");
  EXPECT_EQ(Text(d.stTSHitChanceStbd), "");
  EXPECT_EQ(Text(d.stSecTargetLeft), "");
  EXPECT_EQ(Text(d.stSecTargetRight), "");
  EXPECT_EQ(Text(d.stHitChance), " 5.33");

  // Tertiary targets of their own, the other way round from the secondary ones: the destroyer
  // to port, 3,000 yards: 4 / (3,000 / 4,800) = 6.4, size -2, nation +1, tertiary -3, sea -2,
  // night -1: x 0.9^7 = 3.06; the cruiser to starboard as above, 2.55.
  ship->TerTargetPort = &destroyer;
  ship->TerTargetStbd = &cruiser;
  Card();
  EXPECT_EQ(Text(d.stTerTargetPort), " DD Acheron-class");
  EXPECT_EQ(Text(d.stTSHitChancePort), " 3.06");
  EXPECT_EQ(Text(d.stTerTargetStbd), " CL Town-class");
  EXPECT_EQ(Text(d.stTSHitChanceStbd), " 2.55");
}

TEST_F(ShipStatusTargetsTest, DetailsAndTheSmallGunChancesShowTheirBatterysAccuracyReport) {
  TdlgAccuracy accuracy;
  dlgAccuracy = &accuracy;
  TdlgShipStatus& d = Card();
  const struct {
    const char* what;
    int tab;
    QWidget* control;
    const char* target;
    const char* range;
    const char* chance;
  } cases[] = {
      {"Details", 0, d.bnHitChance, "BB Dreadnought-class", "7000", "5.33"},
      {"secondary port", 0, d.stTSHitChancePort, "CL Town-class", "4000", "5.20"},
      {"secondary starboard", 0, d.stTSHitChanceStbd, "DD Acheron-class", "3000", "6.24"},
      {"tertiary port", 1, d.stTSHitChancePort, "CL Town-class", "4000", "2.55"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d.tcSmallguns->setCurrentIndex(c.tab);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      shown = accuracy.isVisible();
      accuracy.done(QDialog::Accepted);
    });
    QTest::mouseClick(c.control, Qt::LeftButton);
    QApplication::processEvents();  // the answer runs here when no report opened
    EXPECT_TRUE(shown);
    const std::vector<std::string> lines = accuracy.Report.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string("Target: ") + c.target);
    EXPECT_EQ(lines[1], std::string("Range: ") + c.range + " yards");
    EXPECT_EQ(lines.back(), std::string("Final hit chance: ") + c.chance);
  }

  // Without a main target the button is off and the boxes are empty.
  ship->MainTarget = nullptr;
  Card();
  EXPECT_FALSE(d.bnHitChance->isEnabled());
  EXPECT_EQ(Text(d.stTargetMain), "");
  EXPECT_EQ(Text(d.stHitChance), "");
  EXPECT_EQ(Text(d.stROF), "");
}

// ---- Flag ----

// The flag's colour at its centre, or nothing without a flag.
std::optional<QRgb> FlagColour(const TdlgShipStatus& d) {
  const QPixmap pixmap = d.imgNation->pixmap();
  if (pixmap.isNull()) return std::nullopt;
  const QImage image = pixmap.toImage();
  // The top byte of a QRgb is alpha; masking it off leaves the colour alone to be compared.
  return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}

TEST_F(ShipStatusCardTest, FlagFromFlagsOrItsCustomFileStandIn) {
  Nations[0].FlagFileName = "Ensign.bmp";
  EXPECT_FALSE(FlagColour(Card()));

  // The file's name differs from the nation's "Ensign.bmp" in case, so this also checks that the
  // search ignores case.
  CopyPicture("blue.bmp", "Flags/ensign.bmp");
  EXPECT_EQ(FlagColour(Card()), qRgb(0, 0, 255) & 0xFFFFFF);

  tmp.MakeFolder("Custom Files/Ensign.bmp");  // a folder is no stand-in
  EXPECT_EQ(FlagColour(Card()), qRgb(0, 0, 255) & 0xFFFFFF);
  // Removed so that the later steps start with no entry of this name in the custom folder.
  std::filesystem::remove(tmp.Path() + "Custom Files/Ensign.bmp");

  Nations[0].FlagFileName = "Ensign.jpg";
  CopyPicture("red.jpg", "Custom Files/Ensign.jpg");  // only in Custom Files
  const auto red = FlagColour(Card());
  ASSERT_TRUE(red);
  // JPEG is lossy, so the red is tested against a limit, whereas the bitmap's blue can be compared
  // exactly.
  EXPECT_GT(qRed(*red), 240);
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ShipStatusCardTest, FlagFailuresAreSilent) {
  CopyPicture("corrupt.jpg", "Flags/Bad.jpg");
  CopyPicture("corrupt.bmp", "Flags/Bad.bmp");
  // The contents are a good bitmap and only the extension differs, so it is the extension that
  // leaves the card without a flag.
  CopyPicture("blue.bmp", "Flags/Ensign.png");
  // "../Ensign.bmp" would lead from Flags to this file. As the picture does exist, an empty flag
  // shows that the name was refused, not that nothing was found.
  CopyPicture("blue.bmp", "Ensign.bmp");  // in the program folder, not in Flags
  tmp.MakeFolder("Flags/Folder.bmp");
  for (const char* name : {"", "Bad.jpg", "Bad.bmp", "Ensign.png", "../Ensign.bmp", "Folder.bmp", ".", ".."}) {
    Nations[0].FlagFileName = name;
    EXPECT_FALSE(FlagColour(Card())) << name;
  }
  // The nation is an index into Nations, so it has to be checked before the table is read.
  ship->Nation = 11;  // outside the table
  EXPECT_FALSE(FlagColour(Card()));
  EXPECT_TRUE(messages.Texts().empty());
}

// ---- Photograph ----

bool HasPicture(const TdlgShipStatus& d) { return !d.Image1->pixmap().isNull(); }

TEST_F(ShipStatusCardTest, PhotographFromCustomFilesOrStoredInTheProgram) {
  EXPECT_FALSE(HasPicture(Card()));  // "Warrior.jpg" lies nowhere

  // The ship asks for "Warrior.jpg"; the capitals on disk show that case is ignored here too.
  CopyPicture("red.jpg", "Custom Files/WARRIOR.JPG");
  EXPECT_TRUE(HasPicture(Card()));
  EXPECT_EQ(dialog->Image1->pixmap().size(), QSize(8, 4));

  // Stored photographs carry no extension; names match without regard to case.
  static const std::string stored = FixtureBytes("pictures/red.jpg");
  // Static storage lasts to the end of the program, so the bytes and the table stay valid for as
  // long as the resource lookup may use them.
  static const std::array<TResource, 1> table{{{"JPEG", "WARRIOR", stored}}};
  SetResourceTable(table);
  // Without an extension the name matches the stored entry "WARRIOR" and not the file WARRIOR.JPG,
  // which still lies in the custom folder.
  ship->PictureName = "Warrior";
  EXPECT_TRUE(HasPicture(Card()));
  // An empty name must also clear the picture left by the card before, since the dialog is the
  // same one.
  ship->PictureName = "";
  EXPECT_FALSE(HasPicture(Card()));
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ShipStatusCardTest, PictureNamesOutsideCustomFilesCountAsMissing) {
  // A good photograph at the place the first name points to, so its absence from the card comes
  // from the path and not from a missing file.
  CopyPicture("red.jpg", "Designs/Warrior.jpg");
  tmp.MakeFolder("Custom Files/Folder.jpg");
  for (const char* name : {"../Designs/Warrior.jpg", "Folder.jpg", ".", "..", "Missing.jpg"}) {
    ship->PictureName = name;
    EXPECT_FALSE(HasPicture(Card())) << name;
  }
  EXPECT_TRUE(messages.Texts().empty());
}

// Under the photograph's or the flag's name in Custom Files, a pipe, a link to a device, to a
// folder or to nothing is no picture file: the stored photograph and the flag from Flags show.
TEST_F(ShipStatusCardTest, OnlyAFileInCustomFilesStandsInForThePictures) {
  static const std::string stored = FixtureBytes("pictures/red.jpg");
  static const std::array<TResource, 1> table{{{"JPEG", "WARRIOR", stored}}};
  SetResourceTable(table);
  ship->PictureName = "Warrior";
  Nations[0].FlagFileName = "Ensign.bmp";
  CopyPicture("blue.bmp", "Flags/Ensign.bmp");
  for (const auto& other : kOtherKinds) {
    SCOPED_TRACE(other.what);
    const std::string names[] = {tmp.Path() + "Custom Files/Warrior", tmp.Path() + "Custom Files/Ensign.bmp"};
    for (const std::string& path : names) MakeOtherKind(other.kind, path);
    TdlgShipStatus& d = Card();
    EXPECT_EQ(d.Image1->pixmap().size(), QSize(8, 4));
    EXPECT_EQ(FlagColour(d), qRgb(0, 0, 255) & 0xFFFFFF);
    for (const std::string& path : names) {
      std::filesystem::remove(path);
      std::filesystem::remove(path + ".folder");
    }
  }
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ShipStatusCardTest, DamagedPhotographStopsTheCardWithItsMessage) {
  CopyPicture("corrupt.jpg", "Custom Files/Warrior.jpg");
  EXPECT_THROW(Card(), EJPEGError);

  // Through the opening operation: the error box, no dialog, and the program goes on.
  bool shown = false;
  // A timer of 0 fires only when an event loop runs. Had the dialog opened, its own loop would run
  // this, note that it was visible and close it, so a failure would not hang the test.
  QTimer::singleShot(0, [&] {
    shown = dialog->isVisible();
    dialog->done(QDialog::Accepted);
  });
  // The handler wrapper catches the exception and turns it into the error message checked below.
  RunHandler([&] { dialog->ShowStatus(ship.get(), kObsoleteDate); });
  ASSERT_EQ(messages.Log.size(), 1u);
  EXPECT_EQ(messages.Log[0].kind, TMessageRecorder::Kind::Error);
  // rfind from position 0 can match only at the start, so a result of 0 means that the text begins
  // with this prefix.
  EXPECT_EQ(messages.Log[0].text.rfind("JPEG error #", 0), 0u);
  // No dialog loop ran, so the timer is still waiting. It has to fire here, while the variable it
  // writes to exists.
  QApplication::processEvents();
  EXPECT_FALSE(shown);

  CopyPicture("truncated.jpg", "Custom Files/Warrior.jpg");
  EXPECT_THROW(Card(), EJPEGError);
  // A good file after two failures shows that the same dialog can be filled again after an
  // exception.
  CopyPicture("red.jpg", "Custom Files/Warrior.jpg");
  EXPECT_TRUE(HasPicture(Card()));
}

// ---- Display ship ----

int ShipLayerObjects(TGlobe4& globe) { return GetLayer("ShipLayer", globe).Objects().Count(); }

TEST_F(ShipStatusCardTest, DisplayShipFacesLeftWithoutNameSmokeOrWake) {
  TdlgShipStatus& d = Card();
  ASSERT_TRUE(d.DisplayShip);
  const TFightingShip& shown = *d.DisplayShip;
  // The card draws a ship of its own, so the course, title and hidden smoke below belong to that
  // object and not to the ship in battle.
  EXPECT_NE(&shown, ship.get());
  EXPECT_EQ(shown.Name, "Warrior");
  // A bearing of 270 is west, which is left on a map with north at the top. The course is held in
  // several forms that must agree: degrees, the map angle and thousandths, 270 * 1000 = 270000.
  EXPECT_EQ(shown.Course, 270);
  EXPECT_EQ(shown.CourseAngle, BearingToMapAngle(270));
  EXPECT_EQ(shown.CourseMilli, 270000);
  EXPECT_EQ(shown.OrderedCourse, 270);
  EXPECT_EQ(shown.Side, 0);
  EXPECT_EQ(shown.Location->Title, "");
  EXPECT_FALSE(shown.Location->IsHidden());
  EXPECT_TRUE(shown.Smoke->IsHidden());
  EXPECT_TRUE(shown.Wake->IsHidden());
  EXPECT_TRUE(shown.NewWake->IsHidden());
  EXPECT_EQ(d.aDisplayGlobe->Globe().Projection().Altitude(), 40);

  // A second card replaces the ship on the dialog's map.
  TGlobe4& map = d.aDisplayGlobe->Globe();
  // The count is taken with one ship on the map. If the second card left the old ship's objects
  // behind, the number would grow.
  const int objects = ShipLayerObjects(map);
  Card();
  EXPECT_EQ(ShipLayerObjects(map), objects);
}

TEST_F(ShipStatusCardTest, DisplayShipTakesTheTurretStateAndSecondaryTargets) {
  AsFightingTurret(ship->Turrets[1].get())->Destroyed = true;
  AsFightingTurret(ship->Turrets[2].get())->Disabled = 2;
  AsFightingTurret(ship->Turrets[2].get())->TrainingAngle = 123;
  // A local object, so it is destroyed before the fixture's tear-down runs, while the ship and the
  // display ship both point to it.
  TFightingShip target(GetLayer("ShipLayer", shipMap).Objects());
  ship->SecTargetStbd = &target;
  TdlgShipStatus& d = Card();
  ASSERT_TRUE(d.DisplayShip);
  EXPECT_TRUE(AsFightingTurret(d.DisplayShip->Turrets[1].get())->Destroyed);
  EXPECT_EQ(AsFightingTurret(d.DisplayShip->Turrets[2].get())->Disabled, 2);
  EXPECT_EQ(AsFightingTurret(d.DisplayShip->Turrets[2].get())->TrainingAngle, 123);
  // The pointer itself is taken over, so both ships aim at the same target object.
  EXPECT_EQ(d.DisplayShip->SecTargetStbd, &target);
  EXPECT_EQ(d.DisplayShip->SecTargetPort, nullptr);
  // Both pointers to the local target are dropped while it still exists, the second by destroying
  // the dialog together with its display ship.
  ship->SecTargetStbd = nullptr;
  dialog.reset();
}

TEST_F(ShipStatusCardTest, DisplayShipFromThePlayersDesignFirst) {
  std::string custom = FixtureBytes("Designs/Warrior.sdf");
  // 18 is the length of "Displacement=13550". If the fixture no longer held that text, find would
  // return npos and replace would throw, so the test could not pass on an unchanged design.
  custom.replace(custom.find("Displacement=13550"), 18, "Displacement=14000");
  // The file name is in lower case, so the class name "Warrior" must find it regardless of case
  // and ahead of the file in Designs.
  tmp.Write("Custom Files/warrior.sdf", custom);
  ASSERT_TRUE(Card().DisplayShip);
  EXPECT_EQ(dialog->DisplayShip->Displacement, 14000);
}

// A drawing warning is raised at every repaint of the game view; it is shown once for each
// display ship loaded.
TEST_F(ShipStatusCardTest, DrawingWarningOfTheDisplayShipShowsOncePerCard) {
  std::string custom = FixtureBytes("Designs/Warrior.sdf");
  custom.replace(custom.find("Guns=1", custom.find("[Turret0]")), 6, "Guns=5");
  tmp.Write("Custom Files/Warrior.sdf", custom);
  const std::vector<std::string> warning{"Warning! 5 guns not legal!"};
  auto paint = [this](int times) {
    for (int i = 0; i < times; ++i) dialog->aDisplayGlobe->RenderImage();
    QApplication::processEvents();
  };
  Card();
  paint(3);
  EXPECT_EQ(messages.Texts(), warning);
  paint(2);
  EXPECT_EQ(messages.Texts(), warning);  // not again for the same ship
  messages.Clear();
  Card();
  paint(2);
  EXPECT_EQ(messages.Texts(), warning);  // once more for the next card's ship
}

TEST_F(ShipStatusCardTest, ClassWithoutDesignFileGivesAnEmptyMap) {
  ship->ShipClassName = "Nowhere";
  TdlgShipStatus& d = Card();
  EXPECT_FALSE(d.DisplayShip);
  const std::vector<std::string> texts = messages.Texts();
  const std::string file = ProgramFolder + "Designs/Nowhere.sdf";
  // The order matters: the missing file is reported first, then the ship that could not be made,
  // then the card's own failure.
  EXPECT_EQ(texts, (std::vector<std::string>{"Cannot find file: " + file,
                                             "Unable to create ship Warrior Filename: " + file,
                                             "Could not load ship!"}));
  // The card is still filled, and the map shows its surface only.
  EXPECT_EQ(Text(d.lbShipname), "WARRIOR");
  const QImage image = d.aDisplayGlobe->RenderImage();
  EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF, qRgb(255, 255, 213) & 0xFFFFFF);
}

TEST_F(ShipStatusCardTest, GameViewDrawsTheShipsDetailsOverItsHullOnThePaleSurface) {
  TdlgShipStatus& d = Card();
  TGlobe4& map = d.aDisplayGlobe->Globe();
  // What the layers draw by themselves (the hull), then what the render event adds.
  auto calls = [&map] {
    TRecordingCanvas canvas;
    map.Render(canvas, 633, 129);
    return canvas.CallsOf(TCanvasCallKind::Polygon);
  };
  const auto handler = map.OnRender;
  map.OnRender = nullptr;
  const std::vector<TCanvasCall> hull = calls();
  map.OnRender = handler;
  const std::vector<TCanvasCall> all = calls();
  ASSERT_EQ(hull.size(), 1u);
  ASSERT_EQ(all.size(), 1u + 4u + 3u + 4u);
  // The Warrior has no superstructure outline; then its four main mounts, its secondary mounts
  // at J, G and K (its main turret at F keeps the secondary turret off), and last its four round
  // funnels, black over everything.
  for (size_t i = 1; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    const bool funnel = i > 7;
    EXPECT_EQ(all[i].Points.size(), funnel ? 12u : 20u);
    EXPECT_EQ(all[i].Brush.Color, funnel ? clBlack : clSilver);
    EXPECT_EQ(all[i].Pen, (TCanvasPen{clBlack, psSolid, 1}));
  }

  const QImage image = d.aDisplayGlobe->RenderImage();
  int surface = 0, silver = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y) & 0xFFFFFF;
      surface += c == (qRgb(255, 255, 213) & 0xFFFFFF);
      silver += c == (qRgb(192, 192, 192) & 0xFFFFFF);
    }
  EXPECT_GT(surface, image.width() * image.height() / 2);
  EXPECT_GT(silver, 20);  // the mounts
  EXPECT_EQ(d.aDisplayGlobe->QueuedMessageCount(), 0);
}

// ---- Tabs and showing ----

TEST_F(ShipStatusCardTest, TabsSwapPictureAndMapAndTheGunGroups) {
  TdlgShipStatus& d = Card();
  EXPECT_EQ(d.tcView->currentIndex(), 1);
  // Changing the index emits the tab bar's signal, which does the swap, so no click is needed.
  d.tcView->setCurrentIndex(0);
  EXPECT_FALSE(d.Panel1->isVisibleTo(&d));
  d.tcView->setCurrentIndex(1);
  EXPECT_TRUE(d.Panel1->isVisibleTo(&d));

  d.tcSmallguns->setCurrentIndex(1);
  EXPECT_FALSE(d.gbSecondary->isVisibleTo(&d));
  EXPECT_TRUE(d.gbTertiary->isVisibleTo(&d));
  // The selection persists into the next card.
  Card();
  EXPECT_EQ(d.tcSmallguns->currentIndex(), 1);
  EXPECT_TRUE(d.gbTertiary->isVisibleTo(&d));
  // Going back must undo both changes, not merely show the first group again.
  d.tcSmallguns->setCurrentIndex(0);
  EXPECT_TRUE(d.gbSecondary->isVisibleTo(&d));
  EXPECT_FALSE(d.gbTertiary->isVisibleTo(&d));
}

TEST_F(ShipStatusCardTest, ShowStatusIsModalAndCloseEndsIt) {
  bool visible = false;
  // Queued beforehand because ShowStatus returns only when the dialog is closed; the timer fires
  // inside its loop and presses the button.
  QTimer::singleShot(0, [&] {
    visible = dialog->isVisible();
    dialog->bnClose->click();
  });
  dialog->ShowStatus(ship.get(), kObsoleteDate);
  EXPECT_TRUE(visible);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialog->Ship, ship.get());
  EXPECT_TRUE(dialog->DisplayShip);  // kept until the next card

  // No timer is queued this time, so a dialog that opened would wait for ever. The ship from the
  // call before stays in place.
  dialog->ShowStatus(nullptr, kObsoleteDate);  // no ship: nothing is shown
  EXPECT_EQ(dialog->Ship, ship.get());
}

}  // namespace
