/*
 * Keeps text as separate lines and gives the list a fresh stamp with each change, so a reader can
 * detect stale derived data by comparing numbers. Loading and saving pass through SetText and
 * Text, which hold the line-break rules.
 */
#include "platform/StringList.h"

#include <atomic>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

// Relaxed order is enough, since only the uniqueness of the numbers matters. The first stamp is 1.
uint64_t TStringList::NewStamp() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The stamp travels with the unchanged lines. The source is cleared explicitly and restamped,
// because its old number now describes this list.
TStringList::TStringList(TStringList&& other) noexcept : lines_(std::move(other.lines_)), stamp_(other.stamp_) {
  other.lines_.clear();
  other.stamp_ = NewStamp();
}

TStringList& TStringList::operator=(const TStringList& other) {
  if (this != &other) {
    lines_ = other.lines_;
    stamp_ = NewStamp();
  }
  return *this;
}

TStringList& TStringList::operator=(TStringList&& other) noexcept {
  if (this != &other) {
    lines_ = std::move(other.lines_);
    stamp_ = other.stamp_;
    other.lines_.clear();
    other.stamp_ = NewStamp();
  }
  return *this;
}

// The file is read completely before SetText clears anything, so a failed read leaves lines and
// stamp untouched.
void TStringList::LoadFromFile(std::string_view path) { SetText(ReadFileBytes(path)); }

// The text must not point into this list's own lines, which are cleared before it is read.
void TStringList::SetText(std::string_view text) {
  lines_.clear();
  stamp_ = NewStamp();
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines_.emplace_back(text.substr(start, i - start));
      // CR LF is skipped as one break: "a\r\n\r\nb" gives "a", "", "b".
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // A closing break adds no empty line, so "a\r\n" and "a" both load as one line.
  if (start < text.size()) lines_.emplace_back(text.substr(start));
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& l : lines_) {
    out += l;
    out += "\r\n";
  }
  return out;
}

void TStringList::SaveToFile(std::string_view path) const { WriteFileBytesSafely(path, Text()); }

// allowEnd admits index == Count(), which lets Insert append.
void TStringList::CheckIndex(int index, bool allowEnd) const {
  if (index < 0 || index > Count() || (index == Count() && !allowEnd)) throw EStringListError(index);
}

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index);
  return lines_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, std::string value) {
  CheckIndex(index);
  lines_[static_cast<size_t>(index)] = std::move(value);
  stamp_ = NewStamp();
}

void TStringList::Insert(int index, std::string line) {
  CheckIndex(index, true);
  lines_.insert(lines_.begin() + index, std::move(line));
  stamp_ = NewStamp();
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  lines_.erase(lines_.begin() + index);
  stamp_ = NewStamp();
}

int TStringList::IndexOf(std::string_view line) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (SameText(lines_[i], line)) return static_cast<int>(i);
  return -1;
}
