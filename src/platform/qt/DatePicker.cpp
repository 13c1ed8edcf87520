#include "platform/qt/DatePicker.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/FormatSettings.h"

namespace {
const qint64 kDayZero = QDate(1899, 12, 30).toJulianDay();
const QDate kFirst(1601, 1, 1);
const QDate kLast(9999, 12, 31);

// A two-digit year cannot show the range; the year is written in full.
QString PickerFormat() {
  QString f = QString::fromStdString(FormatSettings.ShortDateFormat);
  if (!f.contains(QStringLiteral("yyyy"))) f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  if (!f.contains(QLatin1Char('y'))) f = QStringLiteral("dd/MM/yyyy");
  return f;
}

// Whether the format writes month, day and year in this order (quoted text skipped), as the
// United States' short format does. Numbers typed with the year last are then read month first.
bool MonthDayYear(const QString& format) {
  QString order;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (quoted || (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y'))) continue;
    if (!order.contains(c)) order += c;
  }
  return order == QStringLiteral("Mdy");
}

// The number a part of digits only stands for, with how many digits it has.
struct TNumber {
  int value = 0;
  int digits = 0;
};

std::optional<TNumber> Number(const QString& part) {
  if (part.size() > 4) return std::nullopt;
  TNumber n;
  for (const QChar c : part) {
    if (!c.isDigit()) return std::nullopt;
    n.value = n.value * 10 + c.digitValue();
  }
  n.digits = static_cast<int>(part.size());
  return n;
}

const std::array<const char*, 12> kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};

// The month (1 to 12) a name stands for: a month's name in English or in the locale's language,
// in full, abbreviated as the locale abbreviates it, or cut to its first three letters or more.
// 0 for no month or more than one.
int MonthOfName(const QString& part, const QLocale& locale) {
  int found = 0;
  for (int m = 1; m <= 12; ++m) {
    const QString full[] = {QString::fromLatin1(kEnglishMonths[static_cast<size_t>(m - 1)]),
                            locale.monthName(m, QLocale::LongFormat), locale.standaloneMonthName(m, QLocale::LongFormat)};
    const QString shortNames[] = {locale.monthName(m, QLocale::ShortFormat),
                                  locale.standaloneMonthName(m, QLocale::ShortFormat)};
    bool match = false;
    for (const QString& name : full)
      match = match || (part.size() >= 3 && name.startsWith(part, Qt::CaseInsensitive));
    for (QString name : shortNames) {
      // A full stop ends an abbreviation and is a separator in the typed text.
      while (name.endsWith(QLatin1Char('.'))) name.chop(1);
      match = match || (!name.isEmpty() && name.compare(part, Qt::CaseInsensitive) == 0);
    }
    if (!match) continue;
    if (found != 0) return 0;
    found = m;
  }
  return found;
}

bool IsDayOrMonth(const TNumber& n) { return n.digits >= 1 && n.digits <= 2; }
bool IsYear(const TNumber& n) { return n.digits == 4; }
}  // namespace

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent) {
  setDateRange(kFirst, kLast);
  setDisplayFormat(PickerFormat());
  setCalendarPopup(true);
  lineEdit()->installEventFilter(this);
}

int32_t TDateTimePicker::DayNumber(const QDate& d) { return static_cast<int32_t>(d.toJulianDay() - kDayZero); }

QDate TDateTimePicker::FromDayNumber(int32_t dayNumber) {
  // Day 0 is 30 December 1899 and day 2 is 1 January 1900. The sum is 64-bit, so an extreme day
  // number is clamped and does not overflow.
  const qint64 jd = std::clamp<qint64>(kDayZero + dayNumber, kFirst.toJulianDay(), kLast.toJulianDay());
  return QDate::fromJulianDay(jd);
}

int32_t TDateTimePicker::Date() const { return DayNumber(date()); }

void TDateTimePicker::SetDate(int32_t dayNumber) {
  // A date set by the program replaces whatever is being typed.
  LeaveTypedEntry();
  setDate(FromDayNumber(dayNumber));
}

QDate TDateTimePicker::DateFromTypedText(const QString& text) const {
  const auto inRange = [this](const QDate& d) { return d.isValid() && d >= minimumDate() && d <= maximumDate(); };
  const QString typed = text.trimmed();
  const QDate own = locale().toDate(typed, displayFormat());
  if (inRange(own)) return own;

  static const QRegularExpression separators(QStringLiteral("[\\s/.,-]+"));
  const QStringList parts = typed.split(separators, Qt::SkipEmptyParts);
  if (parts.size() != 3) return {};
  std::array<std::optional<TNumber>, 3> numbers;
  int named = -1;
  for (int i = 0; i < 3; ++i) {
    numbers[static_cast<size_t>(i)] = Number(parts[i]);
    if (numbers[static_cast<size_t>(i)]) continue;
    if (named >= 0) return {};  // a second name
    named = i;
  }

  int year = 0, month = 0, day = 0;
  if (named >= 0) {
    month = MonthOfName(parts[named], locale());
    if (month == 0) return {};
    // The other two: one year in four digits, one day.
    std::optional<TNumber> first, second;
    for (int i = 0; i < 3; ++i)
      if (i != named) (first ? second : first) = numbers[static_cast<size_t>(i)];
    if (IsYear(*first) && IsDayOrMonth(*second)) {
      year = first->value;
      day = second->value;
    } else if (IsDayOrMonth(*first) && IsYear(*second)) {
      day = first->value;
      year = second->value;
    } else {
      return {};
    }
  } else {
    const TNumber& a = *numbers[0];
    const TNumber& b = *numbers[1];
    const TNumber& c = *numbers[2];
    if (IsYear(a) && IsDayOrMonth(b) && IsDayOrMonth(c)) {
      year = a.value;
      month = b.value;
      day = c.value;
    } else if (IsDayOrMonth(a) && IsDayOrMonth(b) && IsYear(c)) {
      const bool monthFirst = MonthDayYear(displayFormat());
      day = monthFirst ? b.value : a.value;
      month = monthFirst ? a.value : b.value;
      year = c.value;
    } else {
      return {};
    }
  }
  const QDate d(year, month, day);
  return inRange(d) ? d : QDate();
}

// ---- A date typed whole ----

void TDateTimePicker::StartTypedEntry() {
  typing_ = true;
  // The date edit moves the cursor to its parts and reads them back as the cursor moves; while the
  // player types a date of their own, the text is theirs.
  disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this, SLOT(_q_editorCursorPositionChanged(int, int)));
}

void TDateTimePicker::LeaveTypedEntry() {
  if (!typing_) return;
  typing_ = false;
  connect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this, SLOT(_q_editorCursorPositionChanged(int, int)));
}

void TDateTimePicker::EndTypedEntry() {
  if (!typing_) return;
  LeaveTypedEntry();
  const QDate typed = DateFromTypedText(lineEdit()->text());
  // Setting the date writes it in the box's format again, also when the text was no date.
  setDate(typed.isValid() ? typed : date());
}

void TDateTimePicker::keyPressEvent(QKeyEvent* event) {
  keySincePress_ = true;
  const bool command = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
  const bool printable = !command && !event->text().isEmpty() && event->text().at(0).isPrint();
  const bool deleting = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
  // A date pasted over the whole text counts as typed.
  const bool pasting = event->matches(QKeySequence::Paste);
  if (!typing_ && !isReadOnly() && (printable || deleting || pasting)) {
    const QLineEdit* edit = lineEdit();
    const bool wholeText = edit->text().isEmpty() || edit->selectedText() == edit->text();
    if (wholeText) StartTypedEntry();
  }
  if (!typing_) {
    QDateEdit::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
      // The date is taken, then the key does what it does after any entry.
      EndTypedEntry();
      QDateEdit::keyPressEvent(event);
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
      event->accept();
      return;
    default:
      // The line edit takes the key as any text box does; a step ends the entry first (stepBy).
      QAbstractSpinBox::keyPressEvent(event);
      return;
  }
}

// Tab after a typed date leaves the box, as from any text box; otherwise it moves between the
// parts of the date first.
bool TDateTimePicker::focusNextPrevChild(bool next) {
  if (!typing_) return QDateEdit::focusNextPrevChild(next);
  EndTypedEntry();
  return QAbstractSpinBox::focusNextPrevChild(next);
}

void TDateTimePicker::focusOutEvent(QFocusEvent* event) {
  EndTypedEntry();
  QDateEdit::focusOutEvent(event);
}

// Presses in the text go to the line edit, which places the cursor or selects as any text box
// does. What comes here is a press on the calendar arrow or on the frame round the text.
void TDateTimePicker::mousePressEvent(QMouseEvent* event) {
  // Without the calendar the arrows step the date, which ends a typed entry first (stepBy).
  if (!calendarPopup()) {
    QDateEdit::mousePressEvent(event);
    return;
  }
  if (!OnCalendarArrow(event->position().toPoint())) {
    // The date edit takes a press on the frame for one on a spin box's up arrow and steps the
    // date.
    event->accept();
    return;
  }
  // The calendar opens on the date typed so far.
  EndTypedEntry();
  QDateEdit::mousePressEvent(event);
}

// Two presses at one place within the double-click time are a double click to the window
// system, also when keys came between them: a quick player clicks into the box, selects its text,
// types a date and clicks into it again. While a date is typed, that second press is one of its
// own (the cursor goes where it is pressed) and does not select a word.
bool TDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit()) {
    if (event->type() == QEvent::MouseButtonPress) keySincePress_ = false;
    if (event->type() == QEvent::MouseButtonDblClick && typing_ && keySincePress_) {
      const auto* e = static_cast<const QMouseEvent*>(event);
      QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                        e->buttons(), e->modifiers(), e->pointingDevice());
      press.setTimestamp(e->timestamp());
      QCoreApplication::sendEvent(lineEdit(), &press);
      return true;
    }
  }
  return QDateEdit::eventFilter(watched, event);
}

// Found as the date edit finds the arrow that opens its calendar.
bool TDateTimePicker::OnCalendarArrow(const QPoint& pos) const {
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this) == QStyle::SC_ComboBoxArrow;
}

void TDateTimePicker::stepBy(int steps) {
  EndTypedEntry();
  QDateEdit::stepBy(steps);
}

QValidator::State TDateTimePicker::validate(QString& input, int& pos) const {
  // Any text may stand while a date is typed; it is read when the entry ends.
  if (typing_) return QValidator::Intermediate;
  return QDateEdit::validate(input, pos);
}

void TDateTimePicker::fixup(QString& input) const {
  if (!typing_) QDateEdit::fixup(input);
}
