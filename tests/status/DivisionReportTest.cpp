// The division dialog as the battle would open it: the ship rows, the smoke figures, the speed
// order and the order controls' states.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <list>

#include "battle/DivisionHelpers.h"
#include "battle/Divisions.h"
#include "battle/FightShip.h"
#include "battle/RateOfFire.h"
#include "battle/ShipInfo.h"
#include "drawing/ShipLayer.h"
#include "globe/Globe.h"
#include "globe/MapControl.h"
#include "platform/FloatFormat.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/SpinEdit.h"
#include "status/DivisionReport.h"
#include "status/StatusTestSupport.h"

namespace {

// Holds a small battle for the dialog: a map, ships loaded from a design file, divisions and their
// force. Tests fill in the divisions, then call the dialog directly and read its widgets.
class DivisionReportTest : public StatusProgramTest {
 protected:
  // The globals go first, as they may point at this fixture's list or at a battle window that was
  // local to the test. The dialog goes before the ships, because it keeps pointers to a division
  // and its ships.
  void TearDown() override {
    DivisionList = nullptr;
    frmMain = nullptr;
    dialog.reset();
    ships.clear();
    StatusProgramTest::TearDown();
  }
  // Every ship comes from the Warrior design, whatever its name, so Achilles has the same guns and
  // speed. The vector holds pointers, so a returned reference stays valid when it grows.
  TFightingShip& NewShip(const std::string& name) {
    ships.push_back(LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", name, &map));
    return *ships.back();
  }
  // The force and the list keep the address of the division. That holds because std::list never
  // moves its elements; a vector would leave both with stale pointers after growing.
  TDivision& NewDivision(std::initializer_list<TFightingShip*> members, const std::string& name = "1st Cruiser Sqn") {
    divisions.emplace_back();
    TDivision& d = divisions.back();
    d.Ships = members;
    d.Name = name;
    d.Force = &force;
    force.Divisions.push_back(&d);
    list.push_back(&d);
    return d;
  }
  // The row must exist, since topLevelItem gives null for one out of range. ShipRows checks the
  // row count first for that reason.
  std::string Cell(int row, int column) const {
    return dialog->lvShips->topLevelItem(row)->text(column).toStdString();
  }

  // Members are destroyed from the last to the first, so the map, declared first, outlives the
  // ships placed on it.
  TGlobe4 map;
  std::vector<std::unique_ptr<TFightingShip>> ships;
  std::list<TDivision> divisions;
  std::vector<TDivision*> list;
  TForce force;
  std::unique_ptr<TdlgDivisionReport> dialog = std::make_unique<TdlgDivisionReport>();
};

TEST_F(DivisionReportTest, ShipRows) {
  TFightingShip& a = NewShip("Warrior");
  TFightingShip& b = NewShip("Achilles");
  a.HeavyHits = 3, a.MediumHits = 1, a.LightHits = 7, a.TorpedoHits = 0;
  a.RaisingSteam = 12;
  b.Sunk = true;
  // Torpedoes: the submerged mount makes the loaded count negative.
  for (auto& m : b.TorpedoMounts) dynamic_cast<TFightingTorpedoMount&>(*m).TubesLoaded = 3;
  // This is the battle's global sea state, not the dialog's member of the same name.
  SeaState = 7;
  a.CurrentSpeed = 23;  // above the sea's 22 knots
  b.CurrentSpeed = 10;
  TDivision& d = NewDivision({&a, &b});
  dialog->Division = &d;
  // The rows come from dialog->Division, which has to be set before. The argument names the ship
  // whose row is selected, here the second.
  dialog->FillShipList(&b);

  ASSERT_EQ(dialog->lvShips->topLevelItemCount(), 2);
  EXPECT_EQ(Cell(0, colName), "CA Warrior (Raising steam 12 minutes left)");
  EXPECT_EQ(Cell(1, colName), "CA Achilles");
  EXPECT_EQ(Cell(0, colSpeed), "22");
  EXPECT_EQ(a.CurrentSpeed, 22);  // the row lowers the ship's speed
  EXPECT_EQ(Cell(1, colSpeed), "10");
  EXPECT_EQ(Cell(0, colMaxSpeed), std::to_string(a.GetCurrentSpeed()) + " (23)");
  EXPECT_EQ(dialog->HighestSpeed, std::max(a.GetCurrentSpeed(), b.GetCurrentSpeed()));
  EXPECT_EQ(Cell(0, colDamage), std::to_string(a.GetDamagePercentage()) + "%");
  EXPECT_EQ(Cell(1, colDamage), "Sunk!");
  // The order is heavy, medium, light, torpedo.
  EXPECT_EQ(Cell(0, colHits), "3-1-7-0");
  EXPECT_EQ(Cell(0, colGuns), a.GetGunsText());
  EXPECT_EQ(Cell(0, colAmmo), std::to_string(a.GetAmmoPercentage(1)) + "%");
  EXPECT_EQ(Cell(0, colMainTarget), "-");
  EXPECT_EQ(Cell(1, colTorpedoes), "3/6");
  EXPECT_EQ(Cell(0, colDamagePoints), std::to_string(a.GetValuePoints() - a.GetRemainingValue()));
  // A sunk ship counts four times the value it has lost; the ship still afloat above counts its
  // loss once.
  EXPECT_EQ(Cell(1, colDamagePoints), std::to_string(4 * (b.GetValuePoints() - b.GetRemainingValue())));
  EXPECT_EQ(Cell(0, colFuel), std::to_string(a.GetEndurancePercentage()) + "%");
  EXPECT_EQ(Cell(0, colRange), std::to_string(a.GetRemainingRange(18)));
  EXPECT_FALSE(dialog->lvShips->topLevelItem(0)->isSelected());
  EXPECT_TRUE(dialog->lvShips->topLevelItem(1)->isSelected());

  // Sinking comes before sunk; fire follows the damage figure.
  b.Sinking = 1;
  a.FireState = 2;
  dialog->FillShipList(nullptr);
  EXPECT_EQ(Cell(1, colDamage), "Sinking!");
  EXPECT_EQ(Cell(0, colDamage), std::to_string(a.GetDamagePercentage()) + "% On fire!");
}

// The dialog's own copy of the sea state counts, not the battle's. A battleship 7,000 yards on
// the beam, in the clear night of the support header at sea state 7: 9-inch maximum range 18,000
// x 0.8 = 14,400; basic 4 / (7,000 / 14,400) x 0.8 = 6.5829; nation +1, sea state -2, night -1:
// x 0.81 = 5.33.
TEST_F(DivisionReportTest, MainTargetWithRangeAndHitChance) {
  TFightingShip& a = NewShip("Warrior");
  // With all of its structure left, the firing ship brings no damage into the expected chance.
  a.Structure = a.StructureLeft = 1000;
  TFightingShip t(GetLayer("ShipLayer", map).Objects());
  PlaceTarget(a, t, TShipType::BB, 20000, 15, "Dreadnought", 90, 7000);
  MapControl = &map;
  SetClearNightGunnery();
  a.MainTarget = &t;
  TDivision& d = NewDivision({&a});
  dialog->Division = &d;
  // Set on the dialog alone, so that the chance shows which copy was read. The modifiers add up to
  // +1 - 2 - 1 = -2, and the factor 0.81 is 0.9 x 0.9.
  dialog->SeaState = 7;
  dialog->FillShipList(nullptr);
  EXPECT_EQ(Cell(0, colMainTarget), "BB Dreadnought-class 7000 yds (5.33%)");
  // The target is local to this test while the ship lives until TearDown, so the pointer is
  // cleared before the target goes. MapControl is a global and would outlast the map.
  a.MainTarget = nullptr;
  MapControl = nullptr;
}

TEST_F(DivisionReportTest, AccumulatedSmoke) {
  TFightingShip& own = NewShip("Warrior");
  const struct {
    std::vector<int32_t> smoke;  // the division's own first
    int32_t sc;
    int32_t level;
    const char* message;
  } cases[] = {
      {{45, 35, 31, 30}, 4, 0, ""},
      {std::vector<int32_t>(12, 35), 12, 1, "Accumulated smoke in battle area. Sighting range reduced by 10%"},
      {std::vector<int32_t>(11, 45), 22, 2, "Accumulated smoke in battle area. Sighting range reduced by 20%"},
  };
  for (const auto& c : cases) {
    // All three are emptied together, because the list and the force hold pointers into divisions.
    divisions.clear();
    list.clear();
    force.Divisions.clear();
    TDivision& d = NewDivision({&own});
    d.SmokeAmount = c.smoke[0];
    // Starts at 1, since the first amount already went to the division being shown.
    for (size_t i = 1; i < c.smoke.size(); ++i) NewDivision({&NewShip("S" + std::to_string(i))}).SmokeAmount = c.smoke[i];
    // A division far away does not add to it.
    TFightingShip& far = NewShip("Far");
    far.Location->MoveTo(TMapPoint{0, 44407895, 0});
    // With 50 this division would raise SC if its distance were ignored.
    NewDivision({&far}).SmokeAmount = 50;
    DivisionList = &list;
    // ShowDivision works out the smoke level and stores it in the division as well as showing it.
    dialog->ShowDivision(&d, 0, 999);
    EXPECT_EQ(d.SmokeLevel, c.level);
    EXPECT_EQ(dialog->lbAccuSmoke->text().toStdString(),
              "DS: " + std::to_string(c.smoke[0]) + " SC: " + std::to_string(c.sc) + " CASP: " + std::to_string(c.level));
    EXPECT_EQ(dialog->lbAccusmokeDisplay->text().toStdString(), c.message);
  }
}

TEST_F(DivisionReportTest, SpeedCourseAndOrderStates) {
  TFightingShip& a = NewShip("Warrior");
  TDivision& d = NewDivision({&a});
  TDivision& other = NewDivision({&NewShip("Achilles")}, "2nd Cruiser Sqn");
  DivisionList = &list;
  const int32_t fastest = GetDivisionSpeed(&d);
  // Set above what the division can reach, to see ShowDivision lower the order in the division
  // itself and not just in the spin box.
  d.Speed = fastest + 4;
  d.Course = 135;
  d.HoldFire = 5;
  // A last argument of 999 means no new course, so the box shows the division's own 135. The later
  // call with 270 shows that course instead.
  dialog->ShowDivision(&d, 3, 999);
  EXPECT_EQ(d.Speed, fastest);
  EXPECT_EQ(dialog->seSpeed->MaxValue(), fastest);
  EXPECT_EQ(dialog->seSpeed->Value(), fastest);
  EXPECT_EQ(dialog->seCourse->Value(), 135);
  EXPECT_EQ(dialog->SeaState, 3);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "1st Cruiser Sqn");
  EXPECT_TRUE(dialog->isVisible());  // shown without waiting
  // HoldFire picks the button: 5 presses the 10 button, 150 the general one, and 50 further down
  // neither. Showing the division again has to release the button pressed before.
  EXPECT_TRUE(dialog->sbHoldFire10->isChecked());
  EXPECT_FALSE(dialog->sbHoldFire->isChecked());
  EXPECT_FALSE(dialog->bnShipDetails->isEnabled());
  // The division itself is not offered as one to follow, which leaves the other one, listed with
  // its ship.
  ASSERT_EQ(dialog->cbLeadFormation->count(), 1);
  EXPECT_EQ(dialog->cbLeadFormation->itemText(0).toStdString(), "2nd Cruiser Sqn (CA Achilles)");
  EXPECT_EQ(dialog->cbLeadFormation->currentText().toStdString(), "None");

  d.HoldFire = 150;
  d.FollowedDivision = &other;
  dialog->ShowDivision(&d, 3, 270);
  EXPECT_EQ(dialog->seCourse->Value(), 270);
  EXPECT_TRUE(dialog->sbHoldFire->isChecked());
  EXPECT_FALSE(dialog->sbHoldFire10->isChecked());
  EXPECT_EQ(dialog->cbLeadFormation->currentIndex(), 0);
  d.HoldFire = 50;
  dialog->ShowDivision(&d, 3, 999);
  EXPECT_FALSE(dialog->sbHoldFire->isChecked());
  EXPECT_FALSE(dialog->sbHoldFire10->isChecked());

  // A formation name is offered and selected by its text.
  std::string formation;
  GetFormationName(d.Formation, formation);
  EXPECT_EQ(dialog->lbFormation->Text(), formation);
}

TEST_F(DivisionReportTest, SmokeOrderNeedsALightLeaderRealismOrdersAndTheYear) {
  TFightingShip& leader = NewShip("Warrior");
  TDivision& d = NewDivision({&leader});
  TfrmMain battle;
  // UpdateOrderButtons learns through this global whether orders are enabled, so it has to be set
  // before the first call.
  frmMain = &battle;
  battle.OrdersEnabled = true;
  Settings.RealismSetting = 1;
  const struct {
    uint8_t type;
    int32_t year;
    int32_t realism;
    bool orders;
    bool ai;
    bool enabled;
  } cases[] = {
      {4, 1908, 1, true, false, true},   {6, 1914, 1, true, false, true},  {4, 1907, 1, true, false, false},
      {3, 1914, 1, true, false, false},  {6, 1914, 0, true, false, false}, {6, 1914, 1, false, false, false},
      {6, 1914, 1, true, true, false},
  };
  for (const auto& c : cases) {
    leader.ShipType = static_cast<TShipType>(c.type);
    CurrentYear = c.year;
    Settings.RealismSetting = c.realism;
    battle.OrdersEnabled = c.orders;
    dialog->cbAIcontrol->setChecked(c.ai);
    dialog->UpdateOrderButtons(&d);
    EXPECT_EQ(dialog->sbSmoke->isEnabled(), c.enabled)
        << int(c.type) << " " << c.year << " " << c.realism << " " << c.orders << " " << c.ai;
    // The two controls follow different conditions: speed ignores realism, and holding fire
    // ignores whether orders are enabled. The rows with realism 0 and with orders off tell them
    // apart.
    EXPECT_EQ(dialog->seSpeed->isEnabled(), c.orders && !c.ai);
    EXPECT_EQ(dialog->sbHoldFire->isEnabled(), c.realism > 0 && !c.ai);
  }
  // Locked orders force AI control: the box is cleared first, and UpdateOrderButtons has to tick
  // it again by itself.
  d.OrdersLocked = true;
  dialog->cbAIcontrol->setChecked(false);
  dialog->UpdateOrderButtons(&d);
  EXPECT_TRUE(dialog->cbAIcontrol->isChecked());
  EXPECT_FALSE(dialog->cbRole->isEnabled());
  EXPECT_FALSE(dialog->cbLeadFormation->isEnabled());
}

TEST_F(DivisionReportTest, BattleWindowFindsTheShipsDivision) {
  TFightingShip& a = NewShip("Warrior");
  TFightingShip& b = NewShip("Achilles");
  TFightingShip& loner = NewShip("Natal");
  TfrmMain battle;
  EXPECT_EQ(battle.GetDivisionOfShip(&a), nullptr);  // no divisions outside a battle
  NewDivision({&a});
  // The first ship now belongs to two divisions, and the lookup must return the one that comes
  // first in the list.
  TDivision& second = NewDivision({&b, &a});
  DivisionList = &list;
  EXPECT_EQ(battle.GetDivisionOfShip(&b), &second);
  EXPECT_EQ(battle.GetDivisionOfShip(&a), &divisions.front());
  EXPECT_EQ(battle.GetDivisionOfShip(&loner), nullptr);

  battle.ShowDivisionReport(&second);  // no division dialog: nothing opens
  dlgDivisionReport = dialog.get();
  battle.ShowDivisionReport(&second);
  EXPECT_EQ(dialog->Division, &second);
  EXPECT_TRUE(dialog->isVisible());
  // The global does not own the dialog, which TearDown destroys, so it must not keep pointing
  // there.
  dlgDivisionReport = nullptr;
}

}  // namespace
