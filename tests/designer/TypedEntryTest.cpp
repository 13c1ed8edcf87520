// Typing a number into a spin edit: every keystroke recalculates, but no box opens half way
// through the number; the entry as typed is checked once when it is finished (Enter, the focus
// leaving the box, an arrow step).
#include <QClipboard>
#include <QToolButton>
#include <QVBoxLayout>

#include "DesignerFixture.h"
#include "support/PlayerMouse.h"

namespace {

// A spin edit whose change reports its value in a plain message, as a recalculation's warning.
struct WarningSpin {
  WarningSpin() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(spin = new TSpinEdit);
    layout->addWidget(other = new QLineEdit);
    spin->SetRange(0, 35);
    spin->SetValue(18);
    QObject::connect(spin, &TSpinEdit::Change, [this] {
      ++changes;
      ShowMessage("value " + std::to_string(spin->Value()));
    });
    window.show();
    QApplication::setActiveWindow(&window);
    spin->Editor()->setFocus();
    spin->Editor()->selectAll();
  }
  ScopedMessageRecorder messages;
  QWidget window;
  TSpinEdit* spin;
  QLineEdit* other;
  int changes = 0;
};

// Keys as a player types them: each to whatever control has the focus.
void PlayerTypes(const char* keys) {
  for (const char* k = keys; *k; ++k) QTest::keyClick(static_cast<QWidget*>(nullptr), *k);
}
void PlayerPresses(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

}  // namespace

TEST(TypedEntryTest, EachWayOfFinishingChecksTheEntryOnce) {
  struct Case {
    const char* how;
    std::function<void(WarningSpin&)> finish;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"Enter", [](WarningSpin&) { PlayerPresses(Qt::Key_Return); }, {"value 3"}},
      {"Enter on the keypad",
       [](WarningSpin&) { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Enter, Qt::KeypadModifier); },
       {"value 3"}},
      {"Tab", [](WarningSpin&) { PlayerPresses(Qt::Key_Tab); }, {"value 3"}},
      {"another control", [](WarningSpin& f) { f.other->setFocus(Qt::MouseFocusReason); }, {"value 3"}},
      {"arrow key", [](WarningSpin&) { PlayerPresses(Qt::Key_Up); }, {"value 4"}},
      {"arrow button", [](WarningSpin& f) { f.spin->DownButton()->click(); }, {"value 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WarningSpin f;
    PlayerTypes("3");
    EXPECT_EQ(f.changes, 1) << "the keystroke is a change";
    EXPECT_TRUE(f.messages.Log.empty()) << "no box while typing";
    EXPECT_TRUE(f.spin->EntryPending());
    c.finish(f);
    EXPECT_EQ(f.messages.Texts(), c.shown);
    EXPECT_FALSE(f.spin->EntryPending());
    // Finished once: a second Enter or leaving again checks nothing more.
    f.messages.Clear();
    PlayerPresses(Qt::Key_Return);
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(f.messages.Log.empty()) << f.messages.Texts().front();
  }
}

TEST(TypedEntryTest, AnEntryTheArrowsOrTheRangeRewriteIsCheckedByItsRewrite) {
  {
    // Up at the top of the range leaves the typed text: it is checked as it stands.
    WarningSpin f;
    PlayerTypes("35");
    f.spin->UpClick();
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value 35"});
  }
  {
    // Leaving a number beyond the range writes the range's end; that one change checks it.
    WarningSpin f;
    PlayerTypes("99");
    PlayerPresses(Qt::Key_Tab);
    EXPECT_EQ(f.spin->Text(), "35");
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value 35"});
  }
  {
    // A value the program sets replaces the typed entry, and its change is no typing.
    WarningSpin f;
    PlayerTypes("3");
    f.spin->SetValue(20);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value 20"});
    EXPECT_FALSE(f.spin->EntryPending());
  }
  {
    // Keys that change nothing begin no entry; a question is asked even while typing.
    WarningSpin f;
    PlayerPresses(Qt::Key_Right);
    PlayerPresses(Qt::Key_Return);
    EXPECT_TRUE(f.messages.Log.empty());
    const TMessageHold hold;
    f.messages.Answers = {TModalResult::mrCancel};
    EXPECT_EQ(MessageDlg("Clear all turrets?", TMsgDlgType::mtConfirmation, mbOK | mbCancel), TModalResult::mrCancel);
    EXPECT_EQ(MessageDlg("Note", TMsgDlgType::mtWarning, mbOK), TModalResult::mrOk);
    ShowErrorBox("Failure");
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"Clear all turrets?"});
  }
}

// A click in the box being typed in only moves the cursor: the entry goes on, nothing is checked
// or rewritten until it ends.
TEST(TypedEntryTest, AClickInTheBoxBeingTypedInIsNoEnd) {
  WarningSpin f;
  PlayerTypes("99");
  PlayerMouse mouse;
  mouse.Click(f.spin->Editor(), QPoint(2, f.spin->Editor()->height() / 2));
  EXPECT_TRUE(f.messages.Log.empty()) << f.messages.Texts().front();
  EXPECT_EQ(f.spin->Text(), "99");
  EXPECT_EQ(f.spin->Editor()->cursorPosition(), 0);
  EXPECT_TRUE(f.spin->EntryPending());
  PlayerTypes("1");
  PlayerPresses(Qt::Key_Tab);
  EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value 35"}) << "199 is held at the end of the range";
}

// The click that ends an entry is the first of a double click as any other: the second press
// makes it one, and the word under it is selected.
TEST(TypedEntryTest, TheClickThatEndsAnEntryCanBeginADoubleClick) {
  WarningSpin f;
  f.other->setText(QStringLiteral("hello world"));
  PlayerTypes("3");
  QWindow* window = f.window.windowHandle();
  const QPoint hello = f.other->mapTo(&f.window, QPoint(4 + f.other->fontMetrics().horizontalAdvance(QStringLiteral("he")), f.other->height() / 2));
  QTest::mouseDClick(window, Qt::LeftButton, {}, hello);
  EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value 3"});
  EXPECT_EQ(f.other->selectedText().toStdString(), "hello");
}

// An edit from the editor's own menu (paste, undo, delete) is part of the entry as much as a
// keystroke.
TEST(TypedEntryTest, AnEditFromTheEditorsMenuIsCheckedOnceWhenTheEntryEnds) {
  struct Case {
    const char* how;
    // The editor's menu items call these slots of the line edit.
    std::function<void(QLineEdit*)> edit;
    std::string text;
  };
  const Case cases[] = {
      {"paste", [](QLineEdit* e) { e->paste(); }, "3"},
      {"undo", [](QLineEdit* e) { e->undo(); }, "18"},
      {"delete", [](QLineEdit* e) { e->del(); }, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WarningSpin f;
    QTest::keyClick(static_cast<QWidget*>(nullptr), '1');
    QTest::keyClick(static_cast<QWidget*>(nullptr), '2');
    ASSERT_EQ(f.spin->Text(), "12");
    // "undo" takes back the typing; "delete" takes the selected "2"; "paste" replaces the whole text.
    if (std::string(c.how) == "paste") {
      QApplication::clipboard()->setText(QStringLiteral("3"));
      f.spin->Editor()->selectAll();
    } else if (std::string(c.how) == "delete") {
      f.spin->Editor()->setSelection(1, 1);
    }
    c.edit(f.spin->Editor());
    ASSERT_EQ(f.spin->Text(), c.text);
    EXPECT_TRUE(f.messages.Log.empty()) << "a box half way: " << f.messages.Texts().front();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
    EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value " + c.text});
  }
}

// Text dropped onto a spin edit the player is not in is no entry under way: it is checked at once.
TEST(TypedEntryTest, AnEditOutsideTheFocusIsCheckedAtOnce) {
  WarningSpin f;
  f.other->setFocus(Qt::MouseFocusReason);
  f.messages.Clear();
  QApplication::clipboard()->setText(QStringLiteral("3"));
  f.spin->Editor()->selectAll();
  // What a drop does: the text goes in where the mouse let it go.
  f.spin->Editor()->paste();
  EXPECT_EQ(f.messages.Texts(), std::vector<std::string>{"value 3"});
  EXPECT_FALSE(f.spin->EntryPending());
}

class TypedSpeedTest : public DesignerWindowTest {
 protected:
  // The player clicks into Speed and types over its text.
  TfrmDesignMain& OpenAtSpeed() {
    TfrmDesignMain& w = Open();
    QApplication::setActiveWindow(&w);
    w.seSpeed->Editor()->setFocus(Qt::MouseFocusReason);
    w.seSpeed->Editor()->selectAll();
    messages.Clear();
    return w;
  }
  // The horsepower of the window's start design at a speed, calculated apart from the window.
  static int32_t HorsepowerAt(int32_t knots) {
    THullplan ref;
    ref.ClearSpecials();
    ref.SetArmor(0, 0, 0, 0, 0, 0, 0, 0);
    ref.SetDisplacementAndSpeed(10000, knots);
    ref.SetDesignOptions(0, 1, 0, 0, false);
    ref.SetSecondaryArmament(0, 0, 0, 0);
    ref.TorpedoCalibre = 18;
    ref.SetFireControl(-1);
    ref.Calibre = {0, 12, 4, 3};
    ref.Calculate();
    return ref.Horsepower;
  }
};

TEST_F(TypedSpeedTest, TwoDigitSpeedsAreTypedWithoutABox) {
  for (const char* speed : {"32", "17"}) {
    SCOPED_TRACE(speed);
    TfrmDesignMain& w = OpenAtSpeed();
    PlayerTypes(speed);
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
    // Both keys reached the box and each recalculated: the display is already that of the speed.
    EXPECT_EQ(w.seSpeed->Text(), speed);
    EXPECT_EQ(w.Design->Speed, std::stoi(speed));
    const int32_t hp = HorsepowerAt(std::stoi(speed));
    ASSERT_GT(hp, 0);
    EXPECT_EQ(Text(w.stHp), std::to_string(hp));
    messages.Clear();
    PlayerPresses(Qt::Key_Tab);
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
    EXPECT_EQ(Text(w.stHp), std::to_string(hp));
    window.reset();
  }
}

TEST_F(TypedSpeedTest, ASpeedLeftTooLowIsReportedOnceWhenTheEntryEnds) {
  for (Qt::Key finish : {Qt::Key_Tab, Qt::Key_Return}) {
    TfrmDesignMain& w = OpenAtSpeed();
    PlayerTypes("3");
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
    PlayerPresses(finish);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Illegal Speed value: 3"}) << finish;
    EXPECT_EQ(w.seSpeed->Text(), "3");
    if (finish == Qt::Key_Tab) {
      EXPECT_FALSE(w.seSpeed->Editor()->hasFocus());
    }
    window.reset();
  }
}

// Enter in a dialog's number finishes the entry and still presses the dialog's default button.
TEST_F(DesignerWindowTest, EnterInTheTubeCountAddsTheMountWithTheNumberTyped) {
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "keypad Enter");
    TfrmDesignMain& w = Open();
    WhenDialogOpens([this, enter] {
      QApplication::setActiveWindow(dialog.get());
      SelectLine('F');
      dialog->seGuns->Editor()->setFocus(Qt::MouseFocusReason);
      dialog->seGuns->Editor()->selectAll();
      PlayerTypes("3");
      QTest::keyClick(static_cast<QWidget*>(nullptr), enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    });
    // Should Enter not reach the dialog, it is closed unanswered so that the test ends.
    QTimer::singleShot(2000, dialog.get(), [this] { dialog->reject(); });
    w.bnAddTorpMount->click();
    ASSERT_EQ(w.Design->TorpedoMounts.size(), 1u) << "the dialog was not accepted";
    EXPECT_EQ(w.Design->TorpedoMounts[0]->Tubes, 3);
    EXPECT_EQ(w.Design->TorpedoMounts[0]->Pos, 'F');
    window.reset();
  }
}

// On a design whose recalculation warns, each way of changing an input shows the warning once:
// once for each recalculation, none for the inputs that start none.
TEST_F(DesignerWindowTest, EachInputShowsTheRecalculationsWarningOnce) {
  const std::vector<std::string> warned{"High speed ships need normal freeboard!"};
  TfrmDesignMain& w = Open();
  QApplication::setActiveWindow(&w);
  w.cbFreeboard->SetItemIndex(1);
  TypeInto(w.seSpeed, "25");
  QTest::keyClick(w.seSpeed->Editor(), Qt::Key_Return);
  ASSERT_EQ(messages.Texts(), warned);

  // Every number the player can type: its own text typed again, then Tab.
  const std::pair<TSpinEdit*, bool> numbers[] = {
      {w.seDisplacement, true}, {w.seSpeed, true},   {w.seMainCal, true}, {w.seSecCal, true},
      {w.seSecondaries, true},  {w.seTerCal, true},  {w.seTertiaries, true}, {w.seTorpCal, true},
      {w.seMines, true},        {w.seMQ, false},     {w.seSQ, false},      {w.seTQ, false}};
  for (const auto& [edit, recalculates] : numbers) {
    SCOPED_TRACE(edit->objectName().toStdString());
    const std::string text = edit->Text();
    edit->Editor()->setFocus(Qt::MouseFocusReason);
    edit->Editor()->selectAll();
    messages.Clear();
    PlayerTypes(text.c_str());
    EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
    PlayerPresses(Qt::Key_Tab);
    EXPECT_EQ(messages.Texts(), recalculates ? warned : std::vector<std::string>{});
  }
  // Every list: one step with the keyboard (back up at the end of the list).
  for (TComboBox* list : {w.cbB, w.cbBE, w.cbD, w.cbDE, w.cbCT, w.cbT, w.cbTT, w.cbSEC, w.cbRange, w.cbBeltCoverage,
                          w.cbAccomodation, w.cbSecTF, w.cbTerTF, w.cbFireControl, w.cbTPS, w.cbFuelType}) {
    SCOPED_TRACE(list->objectName().toStdString());
    list->setFocus(Qt::TabFocusReason);
    messages.Clear();
    QTest::keyClick(list, list->ItemIndex() + 1 < list->Count() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(messages.Texts(), warned);
  }
  for (QCheckBox* box : {w.cbProtectedCruiser, w.cbCrossDeck}) {
    SCOPED_TRACE(box->objectName().toStdString());
    messages.Clear();
    box->click();
    EXPECT_EQ(messages.Texts(), warned);
  }
  // A delete with nothing to delete says so, and nothing else.
  messages.Clear();
  w.bnDeleteTurret->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No turret selected!"});
  messages.Clear();
  w.bnDeleteTorpMount->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No mount selected!"});
}
