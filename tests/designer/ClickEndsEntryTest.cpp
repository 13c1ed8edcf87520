// A click on another control that ends a typed entry, as on a real screen: the entry's boxes show
// first, then the click does what it does, once, although a box took the mouse release.
#include <QToolButton>
#include <QVBoxLayout>

#include "DesignerFixture.h"
#include "platform/qt/QtMessageService.h"
#include "support/PlayerMouse.h"

namespace {

const std::string kSpeed3 = "Illegal Speed value: 3";

void PlayerTypes(const char* keys) {
  for (const char* k = keys; *k; ++k) QTest::keyClick(static_cast<QWidget*>(nullptr), *k);
}

class ClickEndsEntryTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    CopyFixtureProgram(tmp);
    tmp.MakeFolder("Custom Files");
  }
  void TearDown() override {
    SetMessageService(&messages);
    DesignerWindowTest::TearDown();
  }

  // The window over its folder with real message boxes.
  TfrmDesignMain& OpenWithBoxes() {
    TfrmDesignMain& w = Open(tmp.Path());
    boxes.SetParent(&w);
    SetMessageService(&boxes);
    return w;
  }
  // The player clicks into Speed and types over its text.
  void TypeSpeed(const char* keys) {
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->seSpeed->Editor()->setFocus(Qt::MouseFocusReason);
    window->seSpeed->Editor()->selectAll();
    PlayerTypes(keys);
  }

  TempFolder tmp;
  TQtMessageService boxes{QStringLiteral("Ship design")};
  PlayerMouse mouse;
};

}  // namespace

TEST_F(ClickEndsEntryTest, TheClickDoesWhatItDoesAfterTheEntrysBox) {
  struct Case {
    const char* control;
    std::function<QWidget*(TfrmDesignMain&)> target;
    // What the click did, seen after it.
    std::function<bool(TfrmDesignMain&)> done;
    // After the entry's box, those of the click's own action.
    std::vector<std::string> thenShown;
  };
  const std::string saved = "Ship design Clicked saved to file: " + tmp.Path() + "Custom Files/Clicked.sdf";
  const Case cases[] = {
      // The save writes the file, then loads it (there is no drawn ship yet), which recalculates.
      {"Save", [](TfrmDesignMain& w) { return w.bnSave; },
       [this](TfrmDesignMain&) { return FileExists(tmp.Path() + "Custom Files/Clicked.sdf"); }, {saved, kSpeed3}},
      {"Add turret", [](TfrmDesignMain& w) { return w.bnAddTurret; }, [](TfrmDesignMain&) { return true; },
       {"dialog dlgAddTurret"}},
      // A tick recalculates with every input, and the speed is still too low.
      {"Cross deck fire", [](TfrmDesignMain& w) { return w.cbCrossDeck; },
       [](TfrmDesignMain& w) { return w.cbCrossDeck->isChecked() && w.Design->CDF; }, {kSpeed3}},
      {"Oval", [](TfrmDesignMain& w) { return w.cbFunnel1Oval; },
       [](TfrmDesignMain& w) { return w.cbFunnel1Oval->isChecked(); }, {}},
      {"Exit", [](TfrmDesignMain& w) { return w.Button2; }, [](TfrmDesignMain& w) { return !w.isVisible(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    TfrmDesignMain& w = OpenWithBoxes();
    w.edName->setText(QStringLiteral("Clicked"));
    w.cbNation->SetItemIndex(1);
    w.cbType->SetItemIndex(w.cbType->IndexOf("CA"));
    TypeSpeed("3");
    mouse = PlayerMouse();
    auto* target = c.target(w);
    mouse.Click(target);
    std::vector<std::string> expected{kSpeed3};
    expected.insert(expected.end(), c.thenShown.begin(), c.thenShown.end());
    EXPECT_EQ(mouse.shown, expected);
    EXPECT_TRUE(c.done(w)) << "the click was lost";
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
      EXPECT_FALSE(button->isDown());
    }
    EXPECT_FALSE(w.seSpeed->EntryPending());
    window.reset();
  }
}

// An entry that raises no box lets the click through as it is: it acts once.
TEST_F(ClickEndsEntryTest, AnEntryWithoutABoxLeavesTheClickAsItIs) {
  TfrmDesignMain& w = OpenWithBoxes();
  TypeSpeed("20");
  mouse.Click(w.cbFunnel1Oval);
  EXPECT_TRUE(mouse.shown.empty()) << mouse.shown.front();
  EXPECT_TRUE(w.cbFunnel1Oval->isChecked()) << "toggled twice or not at all";
  EXPECT_EQ(w.Design->Speed, 20);
  TypeSpeed("21");
  mouse.Click(w.bnAddTurret);
  EXPECT_EQ(mouse.shown, std::vector<std::string>{"dialog dlgAddTurret"});
}

// The list is filled anew by the entry's recalculation; the row clicked is the one selected.
TEST_F(ClickEndsEntryTest, ARowClickedIsSelectedAfterTheEntrysRecalculation) {
  TfrmDesignMain& w = Open(tmp.Path());
  AddTurret('A', 2);
  AddTurret('Y', 3);
  ASSERT_EQ(w.lvTurrets->topLevelItemCount(), 2);
  boxes.SetParent(&w);
  SetMessageService(&boxes);
  TypeSpeed("3");
  QWidget* rows = w.lvTurrets->viewport();
  mouse.Click(rows, w.lvTurrets->visualItemRect(w.lvTurrets->topLevelItem(1)).center());
  EXPECT_EQ(mouse.shown, std::vector<std::string>{kSpeed3});
  ASSERT_EQ(w.lvTurrets->selectedItems().size(), 1);
  EXPECT_EQ(w.lvTurrets->selectedItems().front()->text(0).toStdString().substr(0, 1), "Y");
  EXPECT_EQ(w.focusWidget(), w.lvTurrets);
}

// Another input's arrow takes no focus: the entry goes on, but the recalculation of that input
// checks it, so when it ends unchanged nothing shows again.
TEST_F(ClickEndsEntryTest, ARecalculationOfAnotherInputChecksTheEntryUnderWay) {
  TfrmDesignMain& w = OpenWithBoxes();
  TypeSpeed("3");
  mouse.Click(w.seDisplacement->UpButton());
  EXPECT_EQ(w.seDisplacement->Value(), 10500);
  EXPECT_TRUE(w.seSpeed->Editor()->hasFocus());
  mouse.Do([] { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab); });
  EXPECT_EQ(mouse.shown, std::vector<std::string>{kSpeed3});
  // Typing on is a new entry, checked when it ends.
  TypeSpeed("4");
  mouse.Click(w.bnAddTorpMount);
  EXPECT_EQ(mouse.shown, (std::vector<std::string>{kSpeed3, "Illegal Speed value: 4", "dialog dlgAddTurret"}));
}

// A held arrow whose step opens a box is let go: the box takes the release, and after it no step
// runs and the arrow is drawn up.
TEST(HeldArrowTest, AnArrowWhoseStepOpensABoxIsLetGo) {
  for (const bool up : {true, false}) {
    SCOPED_TRACE(up ? "up" : "down");
    TQtMessageService boxes(QStringLiteral("Ship design"));
    SetMessageService(&boxes);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spin = new TSpinEdit;
    layout->addWidget(spin);
    spin->SetRange(0, 100);
    spin->SetValue(18);
    // A warning outside 17 to 19: two steps from the start.
    QObject::connect(spin, &TSpinEdit::Change, [spin] {
      if (spin->Value() < 17 || spin->Value() > 19) ShowMessage("value " + std::to_string(spin->Value()));
    });
    boxes.SetParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QToolButton* arrow = up ? spin->UpButton() : spin->DownButton();
    arrow->setAutoRepeatDelay(10);
    arrow->setAutoRepeatInterval(30);
    PlayerMouse mouse;
    mouse.Press(arrow);
    mouse.Hold(400);
    const int stopped = up ? 20 : 16;
    EXPECT_EQ(mouse.shown, std::vector<std::string>{"value " + std::to_string(stopped)});
    EXPECT_EQ(spin->Value(), stopped);
    EXPECT_FALSE(arrow->isDown());
    SetMessageService(nullptr);
  }
}
