#pragma once
// The line writers of the design file: each appends one line to a list in memory. The section
// name given to the value writers only documents the call; every caller appends the section line
// first, then that section's values.
#include <cstdint>
#include <string>

class TStringList;

void AddSectionLine(TStringList& list, const std::string& section);
void AddIntegerLine(TStringList& list, const std::string& section, const std::string& key, int32_t value);
void AddStringLine(TStringList& list, const std::string& section, const std::string& key, const std::string& value);
void AddBoolLine(TStringList& list, const std::string& section, const std::string& key, bool value);
