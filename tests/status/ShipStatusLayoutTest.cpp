// The status card's layout: every text the card can write is readable, in its longest form.
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include "battle/FightShip.h"
#include "battle/TurretPositions.h"
#include "drawing/ShipLayer.h"
#include "globe/Globe.h"
#include "status/ShipStatus.h"
#include "status/StaticText.h"
#include "status/StatusTestSupport.h"
#include "support/ReadableLines.h"

namespace {

class ShipStatusLayoutTest : public StatusProgramTest {
 protected:
  void SetUp() override {
    StatusProgramTest::SetUp();
    ship = LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", "Warrior", &shipMap);
    target = LoadShipToMap(ProgramFolder + "Designs/Warrior.sdf", "Target", &shipMap);
    ASSERT_TRUE(ship && target);
    // The longest form of each state line.
    ship->Rudder = 2;  // "Rudder jammed center"
    ship->FireControl = 1;  // "Central rangefinder"
    ship->RaisingSteam = INT32_MAX;
    ship->GrateFouling = 181;
    ship->FireState = INT32_MAX;
    ship->MineCapacity = 1000;
    ship->Course = 359;
    for (TFightingShip** t : {&ship->MainTarget, &ship->SecTargetPort, &ship->SecTargetStbd, &ship->TerTargetPort,
                              &ship->TerTargetStbd})
      *t = target.get();
    dialog.show();
  }
  void TearDown() override {
    dialog.hide();
    StatusProgramTest::TearDown();
  }

  // Every text shown on the card is as wide as it needs.
  void ExpectNothingCut(const char* what) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (!label->isVisibleTo(&dialog) || label->text().isEmpty()) continue;
      EXPECT_LE(label->sizeHint().width(), label->width())
          << what << ": " << label->objectName().toStdString() << " \"" << label->text().toStdString() << '"';
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(&dialog)) continue;
      EXPECT_LE(button->sizeHint().width(), button->width()) << what << ": " << button->text().toStdString();
    }
    for (const QTabBar* tabs : {dialog.tcSmallguns, dialog.tcView})
      EXPECT_LE(tabs->sizeHint().width(), tabs->width()) << what << ": " << tabs->objectName().toStdString();
  }

  TGlobe4 shipMap;
  std::unique_ptr<TFightingShip> ship;
  std::unique_ptr<TFightingShip> target;
  TdlgShipStatus dialog;
};

}  // namespace

TEST_F(ShipStatusLayoutTest, TheLongestTextsOfBothGunTabsFit) {
  // Unsighted and unidentified targets give the card's fixed target texts.
  for (int32_t level : {0, 1}) {
    target->SightingLevel = level;
    for (int tab : {0, 1}) {
      dialog.tcSmallguns->setCurrentIndex(tab);
      dialog.FillCard(ship.get(), 0);
      const std::string what = "level " + std::to_string(level) + ", tab " + std::to_string(tab);
      const std::string shown = level == 0 ? " UNSIGHTED!" : " Unidentified ship";
      EXPECT_EQ(dialog.stTargetMain->Caption(), shown);
      EXPECT_EQ((tab == 0 ? dialog.stSecTargetRight : dialog.stTerTargetStbd)->Caption(), shown);
      ExpectNothingCut(what.c_str());
    }
  }
  EXPECT_EQ(dialog.lbRudder->text().toStdString(), "Rudder jammed center");
  // A battery that hit with every round it fired.
  for (TStaticText* box : {dialog.stHP, dialog.stHitChance, dialog.stSecHitPercentage, dialog.stTerHitPercentage,
                           dialog.stTSHitChancePort, dialog.stTSHitChanceStbd}) {
    box->SetCaption(" 100.00");
    EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
  }
}

TEST_F(ShipStatusLayoutTest, ATargetClassTooLongForItsBoxIsCutShortWithTheWholeTextInTheTooltip) {
  // A class name may be as long as a file name allows.
  const std::string longClass(251, 'K');
  target->SightingLevel = 3;
  target->ReportedType = "BB";
  target->ReportedClass = longClass;
  dialog.FillCard(ship.get(), 0);
  const std::string whole = " CA " + longClass + "-class";  // the target's true type
  for (const TStaticText* box : {dialog.stTargetMain, dialog.stSecTargetLeft}) {
    EXPECT_EQ(box->Caption(), whole);
    const QString shown = box->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral(" CA KKK"))) << shown.toStdString();
    EXPECT_LE(box->fontMetrics().horizontalAdvance(shown), box->contentsRect().width());
    EXPECT_EQ(box->ToolTipText().toStdString(), whole);
    // Resting the mouse on the box shows it.
    QHelpEvent rest(QEvent::ToolTip, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(const_cast<TStaticText*>(box), &rest);
    EXPECT_EQ(QToolTip::text().toStdString(), whole);
    QToolTip::hideText();
  }
  // The name lines of the header likewise, for a class named as long as a file name allows.
  ship->Name = longClass;
  ship->EnemyClassName = longClass;
  dialog.FillCard(ship.get(), 0);
  for (const QLabel* line : {dialog.lbShipname, dialog.lbClass}) {
    const auto* header = qobject_cast<const TElidingLabel*>(line);
    ASSERT_TRUE(header) << line->objectName().toStdString();
    EXPECT_TRUE(header->ShownText().endsWith(QChar(0x2026)));
    EXPECT_LE(header->fontMetrics().horizontalAdvance(header->ShownText()), header->width());
    EXPECT_EQ(header->ToolTipText(), header->text());
  }
  EXPECT_EQ(dialog.lbClass->text().toStdString(), longClass + " CLASS");
  // Cut short where the flag and the gun and armour columns begin, not over them.
  for (const QLabel* line : {dialog.lbShipType, dialog.lbShipname, dialog.lbClass, dialog.lbDisplacement})
    for (const QWidget* beside : std::initializer_list<const QWidget*>{dialog.imgNation, dialog.Label40, dialog.lbMainGuns,
                                                                      dialog.Label42, dialog.lbBelt})
      EXPECT_FALSE(line->geometry().intersects(beside->geometry()))
          << line->objectName().toStdString() << " over " << beside->objectName().toStdString();
  // A text that fits is shown whole and keeps the box's own hint.
  EXPECT_EQ(dialog.stSpeed->ShownText(), dialog.stSpeed->text());
  EXPECT_EQ(dialog.stSpeed->ToolTipText(), QStringLiteral("Current max speed/Original max speed"));
}

TEST_F(ShipStatusLayoutTest, EveryTurretAndMountLineIsReadWholeInListsOfTheirOwnSize) {
  // The widest position name of the turret table, four guns, destroyed; a swivel mount, and a
  // submerged mount reloading with two-digit counts.
  char widest = 'A';
  const QFontMetrics metrics(dialog.lbTurrets->font());
  for (char c : std::string("A12BCDEFGHIJKLQRSTVWX34YZ"))
    if (metrics.horizontalAdvance(QString::fromStdString(TurretPositionName(c))) >
        metrics.horizontalAdvance(QString::fromStdString(TurretPositionName(widest))))
      widest = c;
  auto turret = std::make_unique<TFightingTurret>();
  turret->Pos = widest;
  turret->Guns = 4;
  turret->Destroyed = true;
  ship->Turrets.push_back(std::move(turret));
  auto swivel = std::make_unique<TFightingTorpedoMount>();
  swivel->Pos = 'I';
  swivel->TubesFitted = 2;
  swivel->TubesLoaded = 2;
  ship->TorpedoMounts.push_back(std::move(swivel));
  auto mount = std::make_unique<TFightingTorpedoMount>();
  mount->Pos = 'G';
  mount->TubesFitted = 12;
  mount->TubesLoaded = 12;
  mount->ReloadTime = 99;
  mount->Reloads = 1;
  ship->TorpedoMounts.push_back(std::move(mount));
  dialog.FillCard(ship.get(), 0);
  QApplication::processEvents();
  // Both lists keep their size; their lines wrap.
  const QListWidget* turrets = dialog.lbTurrets;
  EXPECT_EQ(turrets->geometry(), QRect(8, 416, 184, 150));
  ExpectEveryLineReadable(turrets, 1);

  const QListWidget* mounts = dialog.lbTorps;
  EXPECT_EQ(mounts->geometry(), QRect(8, 590, 184, 110));
  const int count = mounts->count();
  ASSERT_GE(count, 2);
  EXPECT_EQ(mounts->item(count - 2)->text().toStdString(), "Starboard broadside swivel mount 2 (2)");
  EXPECT_EQ(mounts->item(count - 1)->text().toStdString(),
            "Starboard broadside (sub) 12 (12) Reloading, 99 minutes left");
  ExpectEveryLineReadable(mounts, 2);
}

TEST_F(ShipStatusLayoutTest, TheSmallGunHitChancesStandWholeBesideTheTabs) {
  dialog.FillCard(ship.get(), 0);
  const QRect card = dialog.rect();
  const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (TStaticText* box : {dialog.stTSHitChancePort, dialog.stTSHitChanceStbd}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(box->isVisibleTo(&dialog));
    EXPECT_TRUE(card.contains(box->geometry()));
    // Clear of the small-gun groups on their left and of the right-hand column.
    for (const QGroupBox* beside : {dialog.gbSecondary, dialog.gbTertiary, dialog.gbData, dialog.GroupBox1, dialog.GroupBox3})
      EXPECT_FALSE(box->geometry().intersects(beside->geometry())) << beside->objectName().toStdString();
    // No control drawn over it: nothing visible that lies above it in the card meets it.
    for (qsizetype i = children.indexOf(box) + 1; i < children.size(); ++i)
      if (children[i]->isVisibleTo(&dialog)) {
        EXPECT_FALSE(box->geometry().intersects(children[i]->geometry())) << children[i]->objectName().toStdString();
      }
    // The widest chance it shows fits inside its border.
    box->SetCaption(" 100.00");
    EXPECT_LE(box->sizeHint().width(), box->width());
  }
}
