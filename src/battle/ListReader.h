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
// The list the header was searched in (address and line count): a cached header is only
// trusted for it.
extern const TStringList* ListCacheList;
extern int32_t ListCacheListCount;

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
