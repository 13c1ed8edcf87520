// The views the card opens: the filtered log, accuracy reports, smoke and sighting messages, the
// operational history on the clipboard and the "Division" button.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "drawing/ShipLayer.h"
#include "globe/Globe.h"
#include "status/AccuracyReport.h"
#include "status/DivisionReport.h"
#include "status/HitDetails.h"
#include "status/ShipStatus.h"
#include "status/StatusTestSupport.h"

namespace {

TEST(LogFilter, FilteredAndFullLog) {
  // Unless the full log is asked for, lines that start with the marker are dropped and the rest is
  // cut at an opening bracket. Some lines with "Mine" or "Torpedo" keep only their first five
  // characters before " Mine/Torpedo": "Mine reloaded" gives "Mine " and so two spaces, "Torpedo
  // hit amidships" gives "Torpe". "Torpedo tubes reloaded" stays whole, and lower case does not
  // count. The full log loses only the marker.
  const std::string marked = std::string(1, LogMarker);
  const struct {
    std::vector<std::string> log;
    bool full;
    std::vector<std::string> shown;
  } cases[] = {
      {{}, false, {}},
      {{"Hit by shell (12 in) on belt", "Mine hit (port)"}, false, {"Hit by shell ", "Mine hit "}},
      {{"Torpedo tubes reloaded", "Mine reloaded", "Torpedo hit amidships"},
       false,
       {"Torpedo tubes reloaded", "Mine  Mine/Torpedo", "Torpe Mine/Torpedo"}},
      {{"Mine"}, false, {"Mine Mine/Torpedo"}},
      {{"(all)", "", "torpedo and mine"}, false, {"", "", "torpedo and mine"}},
      {{marked + "Seen (at dusk)", marked + "Mine", "kept"}, false, {"kept"}},
      {{marked + "Seen (at dusk)", "Mine (port)", ""}, true, {"Seen (at dusk)", "Mine (port)", ""}},
  };
  for (const auto& c : cases) {
    // The filter changes the lines in place, so it works on a copy and the failure message can
    // still print the original.
    std::vector<std::string> lines = c.log;
    FilterLogLines(lines, c.full);
    EXPECT_EQ(lines, c.shown) << testing::PrintToString(c.log) << " full " << c.full;
  }
}

class StatusViewsTest : public StatusProgramTest {
 protected:
  void SetUp() override {
    StatusProgramTest::SetUp();
    ship = LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", "Warrior", &shipMap);
    ASSERT_TRUE(ship);
    dlgHitDetails = &hitDetails;
    dialog.FillCard(ship.get(), 0);
    messages.Clear();
  }
  // These globals point to windows owned by the fixture or by a single test, so they are cleared
  // lest the next test find a window that is gone.
  void TearDown() override {
    dlgHitDetails = nullptr;
    dlgAccuracy = nullptr;
    frmMain = nullptr;
    StatusProgramTest::TearDown();
  }

  // Members are destroyed in reverse order: the card first, then the log window, the ship and last
  // the map it is drawn on.
  TGlobe4 shipMap;
  std::unique_ptr<TFightingShip> ship;
  TdlgHitDetails hitDetails;
  TdlgShipStatus dialog;
};

TEST_F(StatusViewsTest, LogEntriesShowTheFilteredLogAndRoundsFiredAt) {
  ship->LogEntries.Add("Hit by shell (12 in)");
  ship->LogEntries.Add(std::string(1, LogMarker) + "Secret");
  ship->RoundsFiredAtShip = 7;
  bool shown = false;
  // Queued before the click, which returns only after the log window closes.
  QTimer::singleShot(0, [&] {
    shown = hitDetails.isVisible();
    hitDetails.Button1->click();
  });
  dialog.bnHitDetails->click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(hitDetails.windowTitle().toStdString(), "Log entries for CA Warrior");
  EXPECT_EQ(hitDetails.Lines(), (std::vector<std::string>{"Hit by shell "}));
  EXPECT_EQ(hitDetails.mmHits->toPlainText().toStdString(), "Hit by shell ");
  EXPECT_EQ(hitDetails.lbRoundsFiredAt->text().toStdString(), "Rounds fired at ship last turn: 7");
  EXPECT_EQ(ship->LogEntries.Count(), 2);  // the log itself is not changed
  EXPECT_EQ(hitDetails.result(), QDialog::Rejected);
}

TEST_F(StatusViewsTest, SmokeAndSightedMessages) {
  dialog.Button1Click();
  dialog.bnSightedClick();
  // With no sighted ships a message still appears, with empty text.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"No target", ""}));

  auto other = LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", "Achilles", &shipMap);
  ASSERT_TRUE(other);
  // The same ship twice, to show that all lines go into one message, each ended by its own
  // carriage return.
  ship->SightedShips = {other.get(), other.get()};
  messages.Clear();
  dialog.bnSightedClick();
  const std::string line = "CA Achilles " + std::to_string(ship->GetRangeToShip(other.get())) + "\r";
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{line + line}));
  // The list points to a ship that is destroyed at the end of this test, before the fixture's own
  // ship.
  ship->SightedShips.clear();
}

TEST_F(StatusViewsTest, OperationalHistoryGoesToTheClipboardWithCarriageReturns) {
  dialog.Copytoclipboard1Click();
  // The heading is followed by two carriage returns even when there are no entries; each entry
  // then adds one.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Operational history, CA Warrior\r\r");
  dialog.lbLogEntries->addItem(QStringLiteral("Sighted enemy"));
  dialog.lbLogEntries->addItem(QStringLiteral("Opened fire"));
  dialog.Copytoclipboard1Click();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "Operational history, CA Warrior\r\rSighted enemy\rOpened fire\r");
}

TEST_F(StatusViewsTest, AccuracyReportsNeedATargetAndTheReportWindow) {
  auto target = LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", "Achilles", &shipMap);
  ASSERT_TRUE(target);
  target->Location->MoveTo(TMapPoint{0, 44407895 / 100, 0});  // about 10,000 yards north
  ship->MainTarget = target.get();
  dialog.bnHitChanceClick();  // no report window: nothing happens
  EXPECT_TRUE(messages.Texts().empty());

  TdlgAccuracy accuracy;
  dlgAccuracy = &accuracy;
  int shown = 0;
  // Serves one opening only, so it is called again before each click that should show the report.
  // Adding the bool counts the times the window was really visible.
  auto closeWhenShown = [&] {
    QTimer::singleShot(0, [&] {
      shown += accuracy.isVisible();
      accuracy.done(QDialog::Accepted);
    });
  };
  // No closing timer is queued, so a report that opened here would block the test.
  dialog.stTSHitChancePortClick();  // no secondary target
  EXPECT_EQ(shown, 0);
  closeWhenShown();
  dialog.bnHitChanceClick();
  EXPECT_EQ(shown, 1);
  EXPECT_GT(accuracy.Report.Count(), 0);
  EXPECT_EQ(accuracy.windowTitle().toStdString(), "Accuracy report");

  // The tertiary tab picks the tertiary target.
  ship->TerTargetStbd = target.get();
  // Only the tertiary target is set on this side, so the report can open only if the tab decides
  // which target is used.
  dialog.tcSmallguns->setCurrentIndex(1);
  closeWhenShown();
  dialog.stTSHitChanceStbdClick();
  EXPECT_EQ(shown, 2);
  // The target is destroyed before the ship, so the ship must not keep pointing to it.
  ship->MainTarget = ship->TerTargetStbd = nullptr;
}

TEST_F(StatusViewsTest, DivisionButtonOnlyClosesTheCard) {
  bool visible = false;
  // exec blocks until the dialog ends, so the click has to be queued first.
  QTimer::singleShot(0, [&] {
    visible = dialog.isVisible();
    dialog.bnDivision->click();
  });
  dialog.exec();
  EXPECT_TRUE(visible);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // Where a battle window exists but the ship is in no division, the same.
  TfrmMain battle;
  frmMain = &battle;
  // The value is only compared, and being non-null it proves that the click writes null for a ship
  // without a division.
  battle.SelectedDivision = reinterpret_cast<TDivision*>(&battle);  // stale from before
  dialog.bnDivisionClick();
  EXPECT_EQ(battle.SelectedDivision, nullptr);
}

}  // namespace
