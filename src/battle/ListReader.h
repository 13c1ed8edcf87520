#pragma once
// Lookups of key=value lines in a text file held as a list of lines, sections marked by a
// "[name]" line. A small cache makes a run of lookups that follows the file's order cost one
// header search and then one line test per key.
#include <cstdint>
#include <string>
#include <string_view>

class TStringList;

// The cache belongs to the reader, not to one list; it lives for the whole run.
extern std::string ListCacheSection;    // section of the last header search
extern int32_t ListCacheSectionLine;    // its header's line, -1 when not found
extern int32_t ListCacheLine;           // line of the last matched key
// The change stamp of the list the header was searched in, and the first line after that header
// that begins a section (the line count when none): the cached header and section end are
// trusted only while the list carries that stamp, that is for the same list with the same lines.
extern uint64_t ListCacheListStamp;
extern int32_t ListCacheSectionEnd;

// The text after the first "=" of the line that begins with key + "=" (case-sensitive, not
// trimmed), looked for in the section's lines; the default when missing or empty.
std::string ReadListString(const TStringList& list, const std::string& section, std::string_view key,
                           const std::string& def);
// The value through StrToIntDef.
int32_t ReadListInteger(const TStringList& list, const std::string& section, std::string_view key, int32_t def);
// Exactly "1" is true and "0" false; anything else gives the default.
bool ReadListBool(const TStringList& list, const std::string& section, std::string_view key, bool def);

// The cache back to its start (tests).
void ResetListCache();
