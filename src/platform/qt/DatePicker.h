#pragma once
// A date picker in the user's short date format whose date is a day number (whole days since
// 30 December 1899).
//
// Besides editing one part of the date at a time, the player may replace the whole text (select
// it all and type, or paste with the keyboard): the typed text is kept as it is until the entry
// ends (Enter, Tab, the focus moving, a step of the date, a press on the calendar arrow), and is
// then taken as a date when it is one, in the box's own format or in a form typed by habit (see
// DateFromTypedText). Any other text leaves the date as it was. Meanwhile the mouse works in the
// text as in any text box (a click places the cursor, a double click selects a word, a drag
// selects text) and the entry goes on.
#include <QDateEdit>
#include <cstdint>

class TDateTimePicker : public QDateEdit {
  Q_OBJECT

 public:
  explicit TDateTimePicker(QWidget* parent = nullptr);
  int32_t Date() const;
  // Days outside the picker's range (1 January 1601 to 31 December 9999) are held at its ends.
  void SetDate(int32_t dayNumber);

  static int32_t DayNumber(const QDate& date);
  static QDate FromDayNumber(int32_t dayNumber);

  // The date a text typed whole into the box stands for, or an invalid date. Taken are the box's
  // own format and three parts separated by blanks, "/", "-", "." or ",": a day, a month as a number
  // or a name (English or the box's language, in full, as the language abbreviates it, or its
  // first three letters or more) and a year in four digits. Numbers stand day before month unless
  // the box's format is month, day, year; a named month may stand anywhere; a four-digit year
  // first gives year, month, day.
  // Dates outside the picker's range are none.
  QDate DateFromTypedText(const QString& text) const;

  void stepBy(int steps) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  void StartTypedEntry();
  // Takes the typed text as the date when it is one and shows the date in the box's format.
  void EndTypedEntry();
  // Back to editing the date part by part, the typed text dropped.
  void LeaveTypedEntry();
  bool OnCalendarArrow(const QPoint& pos) const;

  // The player is typing a whole date: the text is theirs until the entry ends.
  bool typing_ = false;
  // A key came since the last press in the text.
  bool keySincePress_ = false;
};
