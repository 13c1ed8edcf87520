// The drawn ship beyond its editing: the "Ship status" button that opens its status card, and the
// drawing warnings its repaints raise.
#include <QDate>

#include "DesignerFixture.h"
#include "battle/FightShip.h"
#include "status/ShipStatus.h"

namespace {

class DrawnShipTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    CopyFixtureProgram(tmp);
    tmp.MakeFolder("Designs");
    tmp.Write("Custom Files/Iron Duke.sdf", ReadFileBytes(SD_FIXTURES "/designer/Iron Duke.sdf"));
  }
  void TearDown() override {
    dlgShipStatus = nullptr;
    status.reset();
    DesignerWindowTest::TearDown();
  }
  std::string DesignPath() const { return tmp.Path() + "Custom Files/Iron Duke.sdf"; }

  TempFolder tmp;
  std::unique_ptr<TdlgShipStatus> status;
};

TEST_F(DrawnShipTest, ShipStatusOpensTheCardOfTheDrawnShipForToday) {
  TfrmDesignMain& w = Open(tmp.Path());
  status = std::make_unique<TdlgShipStatus>();
  dlgShipStatus = status.get();
  EXPECT_TRUE(w.bnSeeShip->isVisibleTo(&w));
  EXPECT_EQ(w.bnSeeShip->text(), QStringLiteral("Ship status"));

  // Before a save or load there is no drawn ship: nothing opens.
  bool opened = false;
  QTimer::singleShot(0, [&] {
    opened = status->isVisible();
    if (opened) status->done(QDialog::Accepted);
  });
  w.bnSeeShip->click();
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  EXPECT_EQ(status->Ship, nullptr);
  EXPECT_TRUE(messages.Log.empty());

  w.LoadDesign(DesignPath());
  ASSERT_TRUE(w.ShipGraphic);
  messages.Clear();
  // Today's day number, counted from 30 December 1899: a class obsolete since yesterday is old,
  // one obsolete from today is not yet.
  const int32_t today = static_cast<int32_t>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
  for (const auto& [obsolete, old] : {std::pair{today, false}, {today - 1, true}}) {
    w.ShipGraphic->ObsoleteDate = obsolete;
    std::string shownType;
    TFightingShip* shownShip = nullptr;
    QTimer::singleShot(0, [&] {
      shownShip = status->isVisible() ? status->Ship : nullptr;
      shownType = status->lbShipType->text().toStdString();
      status->bnClose->click();
    });
    w.bnSeeShip->click();
    QApplication::processEvents();  // the answer runs here when no card opened
    EXPECT_EQ(shownShip, w.ShipGraphic.get());
    EXPECT_EQ(shownType.rfind("OLD ", 0) == 0, old) << shownType;
  }
  EXPECT_TRUE(messages.Texts().empty());
}

// Every repaint of the map raises a drawing warning again; it is shown once for each drawn ship
// loaded and each "Update ship graphic".
TEST_F(DrawnShipTest, DrawingWarningShowsOncePerLoadAndGraphicUpdate) {
  std::string design = ReadFileBytes(DesignPath());
  design.replace(design.find("Guns=2", design.find("[Turret0]")), 6, "Guns=5");
  tmp.Write("Custom Files/Iron Duke.sdf", design);
  TfrmDesignMain& w = Open(tmp.Path());
  const std::vector<std::string> warning{"Warning! 5 guns not legal!"};
  auto paint = [&w](int times) {
    for (int i = 0; i < times; ++i) w.Globe41->RenderImage();
    QApplication::processEvents();
  };
  auto shownAfter = [&](const std::function<void()>& step) {
    step();
    messages.Clear();
    paint(3);
    const std::vector<std::string> first = messages.Texts();
    paint(2);
    EXPECT_EQ(messages.Texts(), first) << "shown again for the same drawing";
    return first;
  };
  EXPECT_EQ(shownAfter([&] { w.LoadDesign(DesignPath()); }), warning);
  EXPECT_EQ(shownAfter([&] { w.LoadDesign(DesignPath()); }), warning);
  EXPECT_EQ(shownAfter([&] { w.bnRefreshGraphics->click(); }), warning);
}

}  // namespace
