#pragma once
// Read-only initialisation file of sections and keys (the Preferences file, design files).
// The file is parsed once when the reader is made; a missing or unreadable file is no failure,
// every key then gives its default. A file far larger than any such file (EFileTooLarge) is
// refused: the reader is not made.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
 public:
  explicit TIniFile(std::string_view path);
  // The file's text as the caller read it; `path` names the file.
  TIniFile(std::string_view path, std::string_view text);

  const std::string& FileName() const { return fileName_; }

  // The value of the first matching key in the first matching section (names compared without
  // regard to case): the text after the first "=", without surrounding blanks and without one
  // pair of enclosing quotes. An existing key with an empty value gives the empty text.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // The value as an integer (decimal, or hexadecimal after "$"); the default when it is none.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
  // Read as an integer: 0 is false, any other number true; no number gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  bool SectionExists(std::string_view section) const;

  // Longest value handed out; longer values are cut.
  static constexpr size_t MaxValueLength = 2047;

 private:
  struct TEntry {
    std::string Key;
    std::string Value;
  };
  struct TSection {
    std::string Name;
    std::vector<TEntry> Entries;
  };
  void Parse(std::string_view text);
  const TSection* FindSection(std::string_view section) const;
  const std::string* FindValue(std::string_view section, std::string_view key) const;

  std::string fileName_;
  std::vector<TSection> sections_;
};
