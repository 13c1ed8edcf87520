/*
 * Formats design data as INI-style text, a bracketed section line or key=value, and appends each
 * line to the caller's list; values go in unescaped, and a bool is written as 1 or 0.
 */
#include "designer/DesignFileWriter.h"

#include "platform/Conversions.h"
#include "platform/StringList.h"

void AddSectionLine(TStringList& list, const std::string& section) { list.Add("[" + section + "]"); }

void AddIntegerLine(TStringList& list, const std::string&, const std::string& key, int32_t value) {
  list.Add(key + "=" + IntToStr(value));
}

void AddStringLine(TStringList& list, const std::string&, const std::string& key, const std::string& value) {
  list.Add(key + "=" + value);
}

void AddBoolLine(TStringList& list, const std::string&, const std::string& key, bool value) {
  list.Add(key + (value ? "=1" : "=0"));
}
