// The spin edit, drop-down list and date picker wrappers: the change events and values the
// designer's handlers rely on, and bad input that must never crash.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/SpinEdit.h"

namespace {
struct SpinFixture {
  SpinFixture(int32_t minValue, int32_t maxValue) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(spin = new TSpinEdit);
    layout->addWidget(other = new QLineEdit);
    spin->SetRange(minValue, maxValue);
    spin->SetValue(minValue);
    QObject::connect(spin, &TSpinEdit::Change, [this] { values.push_back(spin->Value()); });
    window.show();
    QApplication::setActiveWindow(&window);
  }
  void Type(const QString& keys) {
    spin->Editor()->setFocus();
    spin->Editor()->selectAll();
    QTest::keyClick(spin->Editor(), Qt::Key_Delete);
    values.clear();
    QTest::keyClicks(spin->Editor(), keys);
  }
  QWidget window;
  TSpinEdit* spin;
  QLineEdit* other;
  std::vector<int32_t> values;  // Value at each change event
};
}  // namespace

TEST(SpinEditTest, EveryKeystrokeIsAChangeAndValueReadsTheText) {
  SpinFixture f(50, 70000);
  f.Type(QStringLiteral("4500"));
  EXPECT_EQ(f.values, (std::vector<int32_t>{50, 50, 450, 4500}));  // "4" and "45" are below the minimum
  EXPECT_EQ(f.spin->Text(), "4500");
}

TEST(SpinEditTest, BadInputGivesTheMinimumOrTheNearerEnd) {
  struct Case {
    QString typed;       // through the keyboard
    std::string text;    // what the box then holds
    int32_t value;
  };
  const Case cases[] = {
      {QStringLiteral("abc"), "", 0},              // letters cannot be typed
      {QStringLiteral("1a2"), "12", 12},
      {QStringLiteral(" 7"), "7", 7},               // nor blanks
      {QStringLiteral("-5"), "-5", 0},
      {QStringLiteral("+30"), "+30", 30},
      {QStringLiteral("99999999999"), "99999999999", 0},  // beyond 32 bits: no number
      {QStringLiteral("2000"), "2000", 1000},
      {QStringLiteral("--"), "--", 0},
      {QStringLiteral("1.5"), "1.5", 0},
  };
  for (const auto& c : cases) {
    SpinFixture f(0, 1000);
    f.Type(c.typed);
    EXPECT_EQ(f.spin->Text(), c.text) << c.typed.toStdString();
    EXPECT_EQ(f.spin->Value(), c.value) << c.typed.toStdString();
  }
}

TEST(SpinEditTest, PastedTextThatIsNoNumberGivesTheMinimum) {
  // Hexadecimal reads as a number, as everywhere in the program.
  const std::pair<const char*, int32_t> pasted[] = {{"ten", 2},       {"12 ", 2}, {"", 2},
                                                    {"$7FFFFFFF", 35}, {"\t5", 2}, {"5\n6", 2}};
  for (auto [p, value] : pasted) {
    SpinFixture f(2, 35);
    f.spin->SetValue(20);
    QApplication::clipboard()->setText(QString::fromLatin1(p));
    f.spin->Editor()->selectAll();
    QTest::keyClick(f.spin->Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.spin->Value(), value) << p;
  }
}

TEST(SpinEditTest, LeavingTheBoxWritesTheValueItGaveWithOneMoreChange) {
  SpinFixture f(0, 35);
  f.Type(QStringLiteral("99"));
  EXPECT_EQ(f.spin->Value(), 35);
  f.values.clear();
  f.other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.spin->Text(), "35");
  EXPECT_EQ(f.values, std::vector<int32_t>{35});
  // A text that already reads as its value is left alone; the typed entry is checked once.
  f.Type(QStringLiteral("12"));
  f.values.clear();
  f.other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.spin->Text(), "12");
  EXPECT_EQ(f.values, std::vector<int32_t>{12});
  // A message box taking the focus is no exit: the text stays as typed.
  f.Type(QStringLiteral("4"));
  f.values.clear();
  QDialog box;
  box.show();
  QApplication::setActiveWindow(&box);
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(f.spin->Editor(), &out);
  EXPECT_TRUE(f.values.empty());
  EXPECT_EQ(f.spin->Text(), "4");
}

TEST(SpinEditTest, LeavingTheBoxRewritesOnlyANumberOutsideTheRange) {
  // A text that is no number, or a number within the range however written, stays as typed; the
  // one change on leaving checks the entry as it reads.
  const std::pair<const char*, int32_t> kept[] = {{"", 0}, {"-", 0}, {"+", 0}, {"+30", 30}, {"007", 7}};
  for (const auto& [text, value] : kept) {
    SpinFixture f(0, 35);
    f.Type(QString::fromLatin1(text));
    f.values.clear();
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.spin->Text(), text);
    EXPECT_EQ(f.values, std::vector<int32_t>{value}) << text;
  }
  SpinFixture f(10, 35);
  f.Type(QStringLiteral("-4"));
  f.values.clear();
  f.other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.spin->Text(), "10");
  EXPECT_EQ(f.values, std::vector<int32_t>{10});
}

TEST(SpinEditTest, SettingByProgramClampsAndFiresOnlyOnAChangedText) {
  SpinFixture f(0, 24);
  f.values.clear();
  f.spin->SetValue(0);
  EXPECT_TRUE(f.values.empty());
  f.spin->SetValue(30);
  EXPECT_EQ(f.spin->Text(), "24");
  f.spin->SetValue(-3);
  EXPECT_EQ(f.spin->Text(), "0");
  EXPECT_EQ(f.values, (std::vector<int32_t>{24, 0}));
}

TEST(SpinEditTest, ArrowsStepByTheIncrementWithinTheRange) {
  SpinFixture f(0, 24);
  f.spin->SetIncrement(2);
  f.values.clear();
  f.spin->UpButton()->click();
  f.spin->UpButton()->click();
  QTest::keyClick(f.spin->Editor(), Qt::Key_Up);
  EXPECT_EQ(f.values, (std::vector<int32_t>{2, 4, 6}));
  f.spin->SetValue(23);
  f.spin->UpClick();
  EXPECT_EQ(f.spin->Value(), 24);
  f.spin->SetValue(1);
  QTest::keyClick(f.spin->Editor(), Qt::Key_Down);
  EXPECT_EQ(f.spin->Value(), 0);
  f.spin->DownButton()->click();
  EXPECT_EQ(f.spin->Value(), 0);
  // From a text that is no number the arrows start at the minimum.
  f.Type(QStringLiteral("-"));
  f.spin->UpClick();
  EXPECT_EQ(f.spin->Text(), "2");
  // Extreme ranges do not overflow.
  TSpinEdit wide;
  wide.SetRange(INT32_MIN, INT32_MAX);
  wide.SetIncrement(INT32_MAX);
  wide.SetValue(INT32_MAX);
  wide.UpClick();
  EXPECT_EQ(wide.Value(), INT32_MAX);
  wide.SetValue(INT32_MIN);
  wide.DownClick();
  EXPECT_EQ(wide.Value(), INT32_MIN);
}

TEST(ComboBoxTest, OnlyAUsersChoiceIsAChange) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* list = new TComboBox;
  layout->addWidget(list);
  int changes = 0;
  QObject::connect(list, &TComboBox::Change, [&] { ++changes; });
  list->AddItems({"Normal", "Low"});
  EXPECT_EQ(list->ItemIndex(), -1);  // adding selects nothing
  EXPECT_EQ(list->Text(), "");
  list->SetItemIndex(1);
  EXPECT_EQ(list->Text(), "Low");
  list->SetItemIndex(2);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(-7);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(changes, 0);
  window.show();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list->ItemIndex(), 0);
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(list->Text(), "Low");
  EXPECT_EQ(list->IndexOf("low"), 1);
  EXPECT_EQ(list->IndexOf("High"), -1);
  list->AddItem("High");
  EXPECT_EQ(list->ItemIndex(), 1);
}

TEST(DatePickerTest, DayNumbersAndTheirLimits) {
  TDateTimePicker picker;
  struct Case { int32_t day; QDate date; int32_t back; };
  const Case cases[] = {
      {0, QDate(1899, 12, 30), 0},          {7306, QDate(1920, 1, 1), 7306},
      {41224, QDate(2012, 11, 11), 41224},  {90000, QDate(2146, 5, 29), 90000},
      {-374, QDate(1898, 12, 21), -374},    {-200000, QDate(1601, 1, 1), -109205},
      {INT32_MAX, QDate(9999, 12, 31), 2958465},
  };
  for (const auto& c : cases) {
    picker.SetDate(c.day);
    EXPECT_EQ(picker.date(), c.date) << c.day;
    EXPECT_EQ(picker.Date(), c.back) << c.day;
  }
  EXPECT_TRUE(picker.displayFormat().contains(QStringLiteral("yyyy")));
}
