#pragma once
// Conversion of the program's Windows-1252 texts at the widgets.
#include <QString>
#include <string>

QString ToQString(const std::string& text);
std::string FromQString(const QString& text, bool* lossless = nullptr);
// A message text for display: CR LF and a lone CR become line breaks.
QString ToDisplayText(const std::string& text);
