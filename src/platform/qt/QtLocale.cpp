#include "platform/qt/QtLocale.h"

#include <QLocale>

#include "platform/FormatSettings.h"
#include "platform/qt/QtText.h"

void ResetThreadLocale() {
  const QLocale user = QLocale::system();
  QLocale::setDefault(user);
  // A separator that is not one Windows-1252 byte (or none at all) falls back to ".".
  const std::string separator = FromQString(user.decimalPoint());
  FormatSettings.DecimalSeparator =
      (separator.size() == 1 && separator[0] != '?' && static_cast<unsigned char>(separator[0]) >= 32) ? separator[0] : '.';
  FormatSettings.ShortDateFormat = user.dateFormat(QLocale::ShortFormat).toStdString();
}
