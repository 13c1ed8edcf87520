#pragma once
// The user's number and date formats, captured once at start-up (ResetThreadLocale in the Qt
// layer fills them). File data never goes through these: design and data files are read and
// written locale-independently.
#include <string>

struct TFormatSettings {
  char DecimalSeparator = '.';
  // Short date format in Qt's date-format notation ("dd/MM/yyyy"), used by the date pickers.
  std::string ShortDateFormat = "dd/MM/yyyy";
};

extern TFormatSettings FormatSettings;
