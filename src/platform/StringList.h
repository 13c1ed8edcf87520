#pragma once
// A list of 8-bit text lines that loads and saves text files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStringList {
 public:
  TStringList() : stamp_(NewStamp()) {}
  TStringList(const TStringList& other) : lines_(other.lines_), stamp_(NewStamp()) {}
  TStringList(TStringList&& other) noexcept;
  TStringList& operator=(const TStringList& other);
  TStringList& operator=(TStringList&& other) noexcept;
  ~TStringList() = default;

  // Replaces the lines with those of the file: a line ends at CR LF, a lone CR or a lone LF; a
  // last line without a break counts; the text ends at a NUL byte. Throws EFOpenError (also for a
  // file over MaxTextFileBytes), leaving the lines as they were.
  void LoadFromFile(std::string_view path);
  // Same line rules over a text already in memory.
  void SetText(std::string_view text);
  // Every line followed by CR LF. Throws EFCreateError; the old file stays on failure.
  void SaveToFile(std::string_view path) const;
  std::string Text() const;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Throws EStringListError "List index out of bounds (i)".
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  void Put(int index, std::string value);
  void Add(std::string line) {
    lines_.push_back(std::move(line));
    stamp_ = NewStamp();
  }
  void Insert(int index, std::string line);
  void Delete(int index);
  void Clear() {
    lines_.clear();
    stamp_ = NewStamp();
  }
  // Whole-line comparison without regard to case; -1 when absent.
  int IndexOf(std::string_view line) const;
  void Assign(const TStringList& other) { *this = other; }

  const std::vector<std::string>& Lines() const { return lines_; }

  // A number that no other list and no other state of this list carries, at any address: it is
  // drawn afresh whenever a list is made or its lines change, so a reader that remembers
  // something about a list's lines can tell that it still holds.
  uint64_t ChangeStamp() const { return stamp_; }

 private:
  void CheckIndex(int index, bool allowEnd = false) const;
  static uint64_t NewStamp();
  std::vector<std::string> lines_;
  uint64_t stamp_;
};
