/*
 * Parses an initialisation text once into sections_, which keeps sections and their entries in
 * file order, and answers every lookup from there. Both constructors fill it through Parse, and
 * the typed readers all rest on FindValue. Duplicates are stored, but searches stop at the first
 * match, so the earlier one wins.
 */
#include "platform/IniFile.h"

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/StringList.h"

namespace {

// The result points into the caller's text and must not outlive it; a text of blanks gives an
// empty view.
std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

// Quotes go after the trimming, so blanks inside them survive, and before the cut, so they don't
// count towards the limit. The size test keeps a lone quote as a value.
std::string CleanValue(std::string_view raw) {
  std::string_view v = TrimView(raw);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.size() > TIniFile::MaxValueLength) v = v.substr(0, TIniFile::MaxValueLength);
  return std::string(v);
}

}  // namespace

TIniFile::TIniFile(std::string_view path) : fileName_(path) {
  std::string text;
  // The narrower handler must come first: EFileTooLarge is an Exception too, and the general one
  // would swallow it.
  try {
    text = ReadFileBytes(path);
  } catch (const EFileTooLarge&) {
    throw;  // no initialisation file is that large: refused, not read as all defaults
  } catch (const Exception&) {
    return;  // no file: every key reads as its default
  }
  Parse(text);
}

TIniFile::TIniFile(std::string_view path, std::string_view text) : fileName_(path) { Parse(text); }

void TIniFile::Parse(std::string_view text) {
  TStringList lines;
  lines.SetText(text);
  TSection* current = nullptr;
  for (const std::string& line : lines.Lines()) {
    const std::string_view l = TrimView(line);
    if (l.empty() || l.front() == ';') continue;
    if (l.front() == '[') {
      const size_t close = l.find(']');
      if (close != std::string_view::npos) {
        sections_.push_back({std::string(TrimView(l.substr(1, close - 1))), {}});
        // Taken anew after each push_back, which may move the sections and invalidate the old
        // pointer.
        current = &sections_.back();
        continue;
      }
    }
    const size_t eq = l.find('=');
    // Entries ahead of the first section header are dropped.
    if (!current || eq == std::string_view::npos) continue;
    const std::string_view key = TrimView(l.substr(0, eq));
    if (key.empty()) continue;
    current->Entries.push_back({std::string(key), CleanValue(l.substr(eq + 1))});
  }
}

// A later section of the same name is not consulted, even for keys the first one lacks.
const TIniFile::TSection* TIniFile::FindSection(std::string_view section) const {
  for (const TSection& s : sections_)
    if (SameText(s.Name, section)) return &s;
  return nullptr;
}

// Null means absent, which keeps a present but empty value distinct. The pointer leads into
// sections_.
const std::string* TIniFile::FindValue(std::string_view section, std::string_view key) const {
  const TSection* s = FindSection(section);
  if (!s) return nullptr;
  for (const TEntry& e : s->Entries)
    if (SameText(e.Key, key)) return &e.Value;
  return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const std::string* v = FindValue(section, key);
  return v ? *v : std::string(def);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
  const std::string* v = FindValue(section, key);
  return v ? StrToIntDef(*v, def) : def;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // The default travels as 1 or 0 and so comes back unchanged.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }
