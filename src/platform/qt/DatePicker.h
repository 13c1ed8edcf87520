#pragma once
// A date picker in the user's short date format whose date is a day number (whole days since
// 30 December 1899).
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
};
