// Typing into the date picker: a date typed whole replaces the date when the entry ends, in the
// box's format or in the forms a player types by habit; text that is no date leaves the date; the
// part-by-part editing, the arrows and the calendar work as before.
#include <QCalendarWidget>
#include <QClipboard>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <optional>

#include "DesignerFixture.h"
#include "platform/FormatSettings.h"

namespace {

// Whole days from 30 December 1899 to the date, counted on the calendar.
int32_t DaysSinceDayZero(int y, int m, int d) { return static_cast<int32_t>(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

// The short date format the pickers are made with, for one test.
struct ScopedShortDateFormat {
  explicit ScopedShortDateFormat(const char* format) : saved(FormatSettings.ShortDateFormat) {
    FormatSettings.ShortDateFormat = format;
  }
  ~ScopedShortDateFormat() { FormatSettings.ShortDateFormat = saved; }
  std::string saved;
};

// A picker at its start date of 11 November 2012 beside another control, in an active window.
struct PickerWindow {
  explicit PickerWindow(const QLocale& locale = QLocale()) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(picker = new TDateTimePicker);
    layout->addWidget(other = new QLineEdit);
    picker->setLocale(locale);
    picker->SetDate(41224);
    window.show();
    QApplication::setActiveWindow(&window);
  }
  // Into the box, select its whole text and type, one key at a time to the focused control.
  void TypeWhole(const QString& text) {
    picker->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), picker);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Backspace);
    for (const QChar c : text) QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
  }
  std::string Shown() const { return picker->findChild<QLineEdit*>()->text().toStdString(); }

  ScopedMessageRecorder messages;
  QWidget window;
  TDateTimePicker* picker;
  QLineEdit* other;
};

void PlayerPresses(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }

struct Ending {
  const char* how;
  std::function<void(PickerWindow&)> end;
  bool leavesTheBox;
};
const Ending kEndings[] = {
    {"Enter", [](PickerWindow&) { PlayerPresses(Qt::Key_Return); }, false},
    {"Tab", [](PickerWindow&) { PlayerPresses(Qt::Key_Tab); }, true},
    {"a click on another control", [](PickerWindow& f) { QTest::mouseClick(f.other, Qt::LeftButton); }, true},
};

struct Typed {
  const char* text;
  std::optional<QDate> date;  // none: the date stays 11 November 2012
};

// Types each text with each way of ending the entry and checks the day and the text shown.
void ExpectTyped(const std::vector<Typed>& cases, const char* shownFormat, const QLocale& locale = QLocale()) {
  for (const Typed& c : cases) {
    for (const Ending& e : kEndings) {
      SCOPED_TRACE(std::string("\"") + c.text + "\" then " + e.how);
      PickerWindow f(locale);
      f.TypeWhole(QString::fromLatin1(c.text));
      EXPECT_EQ(f.picker->Date(), 41224) << "nothing is taken before the entry ends";
      e.end(f);
      const QDate expected = c.date.value_or(QDate(2012, 11, 11));
      EXPECT_EQ(f.picker->Date(), DaysSinceDayZero(expected.year(), expected.month(), expected.day()));
      EXPECT_EQ(f.Shown(), expected.toString(QString::fromLatin1(shownFormat)).toStdString());
      EXPECT_EQ(QApplication::focusWidget() == f.other, e.leavesTheBox);
      EXPECT_TRUE(f.messages.Log.empty()) << f.messages.Texts().front();
    }
  }
}

}  // namespace

TEST(DatePickerEntryTest, ADateTypedWholeIsTakenWhenTheEntryEnds) {
  ExpectTyped(
      {
          {"1 Jan 1925", QDate(1925, 1, 1)},
          {"5 Mar 1930", QDate(1930, 3, 5)},
          {"05 Mar 1930", QDate(1930, 3, 5)},
          {"25 Dec 1918", QDate(1918, 12, 25)},
          {"1/1/1925", QDate(1925, 1, 1)},
          {"25/12/1918", QDate(1918, 12, 25)},  // the box's own format
          {"25.12.1918", QDate(1918, 12, 25)},
          {"25-12-1918", QDate(1918, 12, 25)},
          {"7 11 1917", QDate(1917, 11, 7)},
          {"1-Jan-1925", QDate(1925, 1, 1)},
          {"1 january 1925", QDate(1925, 1, 1)},
          {"1 JANUARY 1925", QDate(1925, 1, 1)},
          {"3 Sept 1916", QDate(1916, 9, 3)},
          {"3 Sep. 1916", QDate(1916, 9, 3)},
          {"  4 Aug 1914 ", QDate(1914, 8, 4)},
          {"Aug 4 1914", QDate(1914, 8, 4)},  // a named month may come first
          {"1914-08-04", QDate(1914, 8, 4)},  // year first: year, month, day
          {"29 Feb 1916", QDate(1916, 2, 29)},
          {"1 Jan 1601", QDate(1601, 1, 1)},  // both ends of the range
          {"31 Dec 9999", QDate(9999, 12, 31)},
      },
      "dd/MM/yyyy");
}

TEST(DatePickerEntryTest, TextThatIsNoDateLeavesTheDateWithoutABox) {
  ExpectTyped(
      {
          {"31 Feb 1925", std::nullopt},
          {"29 Feb 1900", std::nullopt},  // no leap year
          {"31/4/1917", std::nullopt},
          {"32/1/1925", std::nullopt},
          {"1/13/1925", std::nullopt},  // day first in this format
          {"abc", std::nullopt},
          {"", std::nullopt},
          {"1 Foo 1925", std::nullopt},
          {"1 Ma 1925", std::nullopt},  // March or May
          {"1 Jan 25", std::nullopt},   // the year is typed in full
          {"1 Jan 01925", std::nullopt},
          {"1 Jan Feb", std::nullopt},
          {"1 1 1 1925", std::nullopt},
          {"1925", std::nullopt},
          {"1 Jan 1600", std::nullopt},  // before the range
          {"1?1?1925", std::nullopt},
      },
      "dd/MM/yyyy");
}

TEST(DatePickerEntryTest, OnlyAMonthDayYearFormatReadsNumbersMonthFirst) {
  {
    // As the United States' short format "M/d/yy": the box shows the year in full.
    const ScopedShortDateFormat format("M/d/yy");
    ExpectTyped(
        {
            {"3/5/1930", QDate(1930, 3, 5)},
            {"3.5.1930", QDate(1930, 3, 5)},
            {"12/25/1918", QDate(1918, 12, 25)},
            {"25/12/1918", std::nullopt},
            {"5 Mar 1930", QDate(1930, 3, 5)},
            {"Mar 5, 1930", QDate(1930, 3, 5)},
            {"1930-03-05", QDate(1930, 3, 5)},
        },
        "M/d/yyyy");
  }
  {
    // The short format of a system without a language setting names the month.
    const ScopedShortDateFormat format("d MMM yyyy");
    ExpectTyped(
        {
            {"1 Jan 1925", QDate(1925, 1, 1)},
            {"25 Dec 1918", QDate(1918, 12, 25)},
            {"5/3/1930", QDate(1930, 3, 5)},
            {"31 Feb 1925", std::nullopt},
        },
        "d MMM yyyy");
  }
  {
    // A format with the year first keeps the day first for numbers typed with the year last.
    const ScopedShortDateFormat format("yyyy-MM-dd");
    ExpectTyped(
        {
            {"1930-03-05", QDate(1930, 3, 5)},
            {"5/3/1930", QDate(1930, 3, 5)},
            {"5 Mar 1930", QDate(1930, 3, 5)},
        },
        "yyyy-MM-dd");
  }
}

TEST(DatePickerEntryTest, MonthNamesOfTheBoxsLanguageAreTakenWithTheEnglishOnes) {
  const ScopedShortDateFormat format("dd.MM.yy");
  ExpectTyped(
      {
          {"5 Mai 1930", QDate(1930, 5, 5)},
          {"3 Okt 1916", QDate(1916, 10, 3)},
          {"1 Dezember 1925", QDate(1925, 12, 1)},
          {"3 Oct 1916", QDate(1916, 10, 3)},
          {"05.03.1930", QDate(1930, 3, 5)},  // the German short format
      },
      "dd.MM.yyyy", QLocale(QLocale::German, QLocale::Germany));
}

TEST(DatePickerEntryTest, OnePartAtATimeTheArrowsAndTheCalendarStillWork) {
  {
    // Tab into the box (round from the last control): the day is selected; typing it moves to
    // the month, the arrows step it.
    PickerWindow f;
    f.other->setFocus();
    QTest::keyClick(f.other, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.picker);
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("25"));
    EXPECT_EQ(f.picker->date(), QDate(2012, 11, 25));
    PlayerPresses(Qt::Key_Up);
    EXPECT_EQ(f.picker->date(), QDate(2012, 12, 25));
    PlayerPresses(Qt::Key_Down);
    PlayerPresses(Qt::Key_Down);
    EXPECT_EQ(f.picker->date(), QDate(2012, 10, 25));
    // Tab goes on to the year inside the box.
    PlayerPresses(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.picker);
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("1916"));
    PlayerPresses(Qt::Key_Return);
    EXPECT_EQ(f.picker->date(), QDate(1916, 10, 25));
  }
  {
    // A double click selects the day alone: what is typed there is the day.
    PickerWindow f;
    auto* edit = f.picker->findChild<QLineEdit*>();
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    ASSERT_EQ(edit->selectedText(), QStringLiteral("11"));
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("05"));
    PlayerPresses(Qt::Key_Return);
    EXPECT_EQ(f.picker->date(), QDate(2012, 11, 5));
  }
  {
    // An arrow during a typed entry takes the typed date first and steps from it.
    PickerWindow f;
    f.TypeWhole(QStringLiteral("1 Jan 1925"));
    PlayerPresses(Qt::Key_Up);
    EXPECT_EQ(f.picker->date().year(), 1925);
    EXPECT_NE(f.picker->date(), QDate(1925, 1, 1));
  }
  {
    // A date pasted with the keyboard over the whole text counts as typed.
    PickerWindow f;
    QApplication::clipboard()->setText(QStringLiteral("4 Aug 1914"));
    f.picker->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.Shown(), "4 Aug 1914");
    PlayerPresses(Qt::Key_Return);
    EXPECT_EQ(f.picker->date(), QDate(1914, 8, 4));
  }
  {
    // A date set by the program replaces the text being typed; editing goes on part by part.
    PickerWindow f;
    f.TypeWhole(QStringLiteral("1 Jan 19"));
    f.picker->SetDate(7306);
    EXPECT_EQ(f.Shown(), "01/01/1920");
    QTest::keyClick(static_cast<QWidget*>(nullptr), 'x');  // no part of a date takes a letter
    EXPECT_EQ(f.Shown(), "01/01/1920");
    PlayerPresses(Qt::Key_Return);
    EXPECT_EQ(f.picker->date(), QDate(1920, 1, 1));
  }
  {
    // The calendar opens on the date typed so far.
    PickerWindow f;
    ASSERT_TRUE(f.picker->calendarPopup());
    f.TypeWhole(QStringLiteral("5 Mar 1930"));
    QTest::mouseClick(f.picker, Qt::LeftButton, {}, QPoint(f.picker->width() - 4, f.picker->height() / 2));
    ASSERT_TRUE(f.picker->calendarWidget()->isVisible());
    EXPECT_EQ(f.picker->calendarWidget()->selectedDate(), QDate(1930, 3, 5));
    f.picker->calendarWidget()->window()->close();
  }
}

namespace {

// The left button as a player uses it, at a point of `target`: the events reach the window
// through the window system, which finds the control under the point.
void PlayerMouse(QTest::MouseAction action, QWidget* target, QPoint at) {
  QTest::mouseEvent(action, target->window()->windowHandle(), Qt::LeftButton, {}, target->mapTo(target->window(), at));
}

// The test's clicks come a double-click time apart; a quick player's next one comes at once.
void PlayerClicksAgainAtOnce() { QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval; }

// The point in the box where the cursor stands before the character at `pos` of `text` (by
// default the text shown), measured from the cursor as it stands now.
QPoint BeforeCharacter(const QLineEdit* edit, int pos, std::optional<QString> text = std::nullopt) {
  const QFontMetrics metrics(edit->font());
  const int caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  const int left = caret - metrics.horizontalAdvance(edit->text().left(edit->cursorPosition()));
  return {left + metrics.horizontalAdvance(text.value_or(edit->text()).left(pos)), edit->height() / 2};
}

// At the left of the box, on the frame round its text.
void PlayerClicksTheFrame(TDateTimePicker* picker, const QLineEdit* edit) {
  const QPoint frame(1, picker->height() / 2);
  ASSERT_FALSE(edit->geometry().contains(frame));
  PlayerMouse(QTest::MouseClick, picker, frame);
}

// Letters one at a time to the focused control; '\b' is BackSpace.
void PlayerTypes(const char* keys) {
  for (const char* k = keys; *k; ++k) {
    if (*k == '\b') PlayerPresses(Qt::Key_Backspace);
    else QTest::keyClick(static_cast<QWidget*>(nullptr), *k);
  }
}

// The double clicks the window system makes of a control's presses.
struct DoubleClicks : QObject {
  explicit DoubleClicks(QWidget* control) { control->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::MouseButtonDblClick;
    return false;
  }
  int count = 0;
};

}  // namespace

TEST(DatePickerEntryTest, AClickOnTheFrameRoundTheTextLeavesTheDate) {
  PickerWindow f;
  f.picker->setFocus(Qt::MouseFocusReason);
  PlayerClicksTheFrame(f.picker, f.picker->findChild<QLineEdit*>());
  EXPECT_EQ(f.picker->Date(), 41224);
  EXPECT_EQ(f.Shown(), "11/11/2012");
  PlayerPresses(Qt::Key_Return);
  EXPECT_EQ(f.picker->Date(), 41224);
}

TEST(DatePickerEntryTest, TheMouseInATypedDateWorksAsInAnyTextBox) {
  const auto clickAfterTheTypo = [](PickerWindow&, QLineEdit* e) {
    PlayerMouse(QTest::MouseClick, e, BeforeCharacter(e, 5));
  };
  struct Case {
    const char* what;
    const char* typed;
    // The player clicked into the box where the mouse goes next, just before the typing.
    bool clickedThereFirst;
    std::function<void(PickerWindow&, QLineEdit*)> mouse;
    // Else the entry goes on: the text stays, with this part selected.
    bool endsTheEntry;
    const char* selected;
    const char* thenTyped;
    QDate date;
  };
  const Case cases[] = {
      {"a click after a typo, BackSpace and the right letter", "1 Jab 1925", false, clickAfterTheTypo, false, "",
       "\bn", QDate(1925, 1, 1)},
      {"the same click just after the click into the box", "1 Jab 1925", true, clickAfterTheTypo, false, "", "\bn",
       QDate(1925, 1, 1)},
      {"a click after the end of the text, more typing", "1 Jan 19", false,
       [](PickerWindow&, QLineEdit* e) { PlayerMouse(QTest::MouseClick, e, QPoint(e->width() - 3, e->height() / 2)); },
       false, "", "25", QDate(1925, 1, 1)},
      {"a double click on the month's name, another name", "1 Jab 1925", false,
       [](PickerWindow&, QLineEdit* e) { PlayerMouse(QTest::MouseDClick, e, BeforeCharacter(e, 3)); }, false, "Jab",
       "Jan", QDate(1925, 1, 1)},
      {"a drag over the last two digits, the right ones", "1 Jan 1952", false,
       [](PickerWindow&, QLineEdit* e) {
         const QPoint from = BeforeCharacter(e, 8), over = BeforeCharacter(e, 9), to = BeforeCharacter(e, 10);
         PlayerMouse(QTest::MousePress, e, from);
         PlayerMouse(QTest::MouseMove, e, over);
         PlayerMouse(QTest::MouseMove, e, to);
         PlayerMouse(QTest::MouseRelease, e, to);
       },
       false, "52", "25", QDate(1925, 1, 1)},
      {"a click on the frame round the text, more typing", "1 Jan 19", false,
       [](PickerWindow& f, QLineEdit* e) { PlayerClicksTheFrame(f.picker, e); }, false, "", "25", QDate(1925, 1, 1)},
      {"a press on the calendar arrow", "5 Mar 1930", false,
       [](PickerWindow& f, QLineEdit* e) {
         const QPoint arrow(f.picker->width() - 4, f.picker->height() / 2);
         ASSERT_FALSE(e->geometry().contains(arrow));
         PlayerMouse(QTest::MousePress, f.picker, arrow);
         PlayerMouse(QTest::MouseRelease, f.picker, arrow);
       },
       true, "", "", QDate(1930, 3, 5)},
  };
  for (const Case& c : cases) {
    for (const Qt::Key end : {Qt::Key_Tab, Qt::Key_Return}) {
      SCOPED_TRACE(std::string("\"") + c.typed + "\", " + c.what + (end == Qt::Key_Tab ? ", Tab" : ", Enter"));
      PickerWindow f;
      auto* edit = f.picker->findChild<QLineEdit*>();
      const DoubleClicks doubleClicks(edit);
      if (c.clickedThereFirst) {
        PlayerMouse(QTest::MouseClick, edit, BeforeCharacter(edit, 5, QString::fromLatin1(c.typed)));
        PlayerClicksAgainAtOnce();
      }
      f.TypeWhole(QString::fromLatin1(c.typed));
      c.mouse(f, edit);
      if (c.clickedThereFirst) {
        ASSERT_EQ(doubleClicks.count, 1) << "the window system takes the two clicks for a double click";
      }
      const int32_t day = DaysSinceDayZero(c.date.year(), c.date.month(), c.date.day());
      if (c.endsTheEntry) {
        // The typed date is taken at the press and the calendar opens on it.
        EXPECT_EQ(f.picker->Date(), day);
        ASSERT_TRUE(f.picker->calendarWidget()->isVisible());
        EXPECT_EQ(f.picker->calendarWidget()->selectedDate(), c.date);
        f.picker->calendarWidget()->window()->close();
        EXPECT_EQ(f.Shown(), c.date.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
        continue;
      }
      EXPECT_EQ(f.Shown(), c.typed);
      EXPECT_EQ(edit->selectedText().toStdString(), c.selected);
      EXPECT_EQ(f.picker->Date(), 41224) << "nothing is taken before the entry ends";
      PlayerTypes(c.thenTyped);
      PlayerPresses(end);
      EXPECT_EQ(f.picker->Date(), day);
      EXPECT_EQ(f.Shown(), c.date.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
      EXPECT_EQ(QApplication::focusWidget() == f.other, end == Qt::Key_Tab);
    }
  }
}

namespace {
class ObsoleteDateTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    CopyFixtureProgram(tmp);
    tmp.Write("Custom Files/Iron Duke.sdf", ReadFileBytes(SD_FIXTURES "/designer/Iron Duke.sdf"));
  }
  std::string DesignPath() const { return tmp.Path() + "Custom Files/Iron Duke.sdf"; }
  TempFolder tmp;
};
}  // namespace

TEST_F(ObsoleteDateTest, ATypedDateIsTheOneSaved) {
  TfrmDesignMain& w = Open(tmp.Path());
  QApplication::setActiveWindow(&w);
  w.LoadDesign(DesignPath());
  ASSERT_EQ(w.dtpObsolete->Date(), 7306);
  w.dtpObsolete->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("25 Dec 1918"));
  messages.Clear();
  // Clicking the button ends the entry before the save reads the date.
  QTest::mouseClick(w.bnSave, Qt::LeftButton);
  ASSERT_FALSE(messages.Log.empty());
  EXPECT_EQ(messages.Log.back().text, "Ship design Iron Duke saved to file: " + DesignPath());
  const std::string saved = ReadFileBytes(DesignPath());
  EXPECT_NE(saved.find("\r\nObsolete date=" + std::to_string(DaysSinceDayZero(1918, 12, 25)) + "\r\n"), std::string::npos);
  w.dtpObsolete->SetDate(0);
  w.LoadDesign(DesignPath());
  EXPECT_EQ(w.dtpObsolete->date(), QDate(1918, 12, 25));
}
