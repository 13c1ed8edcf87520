#include "battle/ListReader.h"

#include "platform/Conversions.h"
#include "platform/StringList.h"

std::string ListCacheSection;
int32_t ListCacheSectionLine = 0;
int32_t ListCacheLine = 0;
uint64_t ListCacheListStamp = 0;
int32_t ListCacheSectionEnd = 0;

namespace {

bool BeginsWith(const std::string& line, std::string_view prefix) {
  return line.size() >= prefix.size() && std::string_view(line).substr(0, prefix.size()) == prefix;
}

bool IsHeaderLine(const std::string& line) { return !line.empty() && line[0] == '['; }

// The header index for the section in this list, with the section's end. The cached ones are
// trusted only for the same section name in the same, unchanged list: a list made where a freed
// one stood, or one whose lines changed, carries another stamp and is searched afresh.
int32_t SectionHeader(const TStringList& list, const std::string& section) {
  if (section == ListCacheSection && list.ChangeStamp() == ListCacheListStamp) return ListCacheSectionLine;
  ListCacheSectionLine = list.IndexOf("[" + section + "]");
  ListCacheSection = section;
  ListCacheListStamp = list.ChangeStamp();
  int32_t end = ListCacheSectionLine + 1;
  while (end < list.Count() && !IsHeaderLine(list[end])) ++end;
  ListCacheSectionEnd = end;
  return ListCacheSectionLine;
}

}  // namespace

std::string ReadListString(const TStringList& list, const std::string& section, std::string_view key,
                           const std::string& def) {
  const int32_t header = SectionHeader(list, section);
  std::string prefix(key);
  prefix += '=';
  const std::string* found = nullptr;
  // Fast path: the line after the last match, when it still lies inside the section.
  const int32_t next = ListCacheLine + 1;
  if (ListCacheLine < list.Count() - 1 && next > header && next < ListCacheSectionEnd &&
      BeginsWith(list[next], prefix)) {
    ListCacheLine = next;
    found = &list[next];
  } else {
    for (int32_t a = header + 1; a < list.Count(); ++a) {
      const std::string& line = list[a];
      if (BeginsWith(line, prefix)) {
        ListCacheLine = a;
        found = &line;
        break;
      }
      if (IsHeaderLine(line)) break;
    }
  }
  if (!found) return def;
  const size_t eq = found->find('=');
  if (eq == std::string::npos || eq + 1 >= found->size()) return def;
  return found->substr(eq + 1);
}

int32_t ReadListInteger(const TStringList& list, const std::string& section, std::string_view key, int32_t def) {
  return StrToIntDef(ReadListString(list, section, key, std::string()), def);
}

bool ReadListBool(const TStringList& list, const std::string& section, std::string_view key, bool def) {
  const std::string v = ReadListString(list, section, key, std::string());
  if (v == "1") return true;
  if (v == "0") return false;
  return def;
}

void ResetListCache() {
  ListCacheSection.clear();
  ListCacheSectionLine = 0;
  ListCacheLine = 0;
  ListCacheListStamp = 0;
  ListCacheSectionEnd = 0;
}
