/*
 * Converts between day numbers and calendar dates by way of Julian days, and limits the date edit
 * to the span from kFirst to kLast.
 */
#include "platform/qt/DatePicker.h"

#include <algorithm>

#include "platform/FormatSettings.h"

namespace {
const qint64 kDayZero = QDate(1899, 12, 30).toJulianDay();
const QDate kFirst(1601, 1, 1);
const QDate kLast(9999, 12, 31);

// A two-digit year cannot show the range; the year is written in full.
QString PickerFormat() {
  QString f = QString::fromStdString(FormatSettings.ShortDateFormat);
  // The outer test keeps a format that already has "yyyy" from being doubled; "dd/MM/yy" becomes
  // "dd/MM/yyyy".
  if (!f.contains(QStringLiteral("yyyy"))) f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  if (!f.contains(QLatin1Char('y'))) f = QStringLiteral("dd/MM/yyyy");
  return f;
}
}  // namespace

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent) {
  setDateRange(kFirst, kLast);
  setDisplayFormat(PickerFormat());
  setCalendarPopup(true);
}

int32_t TDateTimePicker::DayNumber(const QDate& d) { return static_cast<int32_t>(d.toJulianDay() - kDayZero); }

QDate TDateTimePicker::FromDayNumber(int32_t dayNumber) {
  // Day 0 is 30 December 1899 and day 2 is 1 January 1900. The sum is 64-bit, so an extreme day
  // number is clamped and does not overflow.
  const qint64 jd = std::clamp<qint64>(kDayZero + dayNumber, kFirst.toJulianDay(), kLast.toJulianDay());
  return QDate::fromJulianDay(jd);
}

int32_t TDateTimePicker::Date() const { return DayNumber(date()); }

void TDateTimePicker::SetDate(int32_t dayNumber) { setDate(FromDayNumber(dayNumber)); }
