#include "platform/qt/QtText.h"

#include "platform/CodePage.h"

QString ToQString(const std::string& text) { return QString::fromUtf8(Cp1252ToUtf8(text)); }

std::string FromQString(const QString& text, bool* lossless) {
  return Utf8ToCp1252(text.toUtf8().toStdString(), lossless);
}

QString ToDisplayText(const std::string& text) {
  // Paths inside a message are the file system's bytes: shown as the names they are.
  QString s = QString::fromUtf8(DisplayTextToUtf8(text));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
