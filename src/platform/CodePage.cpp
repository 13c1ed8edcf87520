/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8, and compares file names
 * without regard to case. Utf8SequenceAt is the one judge of what counts as UTF-8. Utf8ToCp1252
 * turns its refusals into '?', while the file-name functions read through NextFileNameChar, which
 * takes a refused byte as a Windows-1252 character instead. Each step over a text consumes at
 * least one byte, so the loops end on malformed input too.
 */
#include "platform/CodePage.h"

#include <cstdint>

#include "platform/Conversions.h"

namespace {
// Unicode code points of bytes 0x80 to 0x9F.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F the byte is its own code point: 0xE9 gives U+00E9, while 0x80 gives U+20AC
// through the table.
char32_t ToUnicode(unsigned char c) { return (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : c; }

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Inverse of ToUnicode, or -1 when no byte stands for the character. Codes 0x80 to 0x9F are not
// passed through but looked up: U+0081 is in the table and gives 0x81, U+0080 is not and gives -1.
int FromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  // Only a lower bound, as bytes from 0x80 up grow to two or three.
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

namespace {
// The length of the well-formed UTF-8 sequence at `at` (shortest form, no surrogates, at most
// U+10FFFF) with its character in *cp; 0 when there is none.
size_t Utf8SequenceAt(std::string_view s, size_t at, char32_t* cp) {
  // Reads s[at] unchecked, so the caller must keep `at` below the size.
  const unsigned char c = static_cast<unsigned char>(s[at]);
  size_t len;
  char32_t value;
  // The smallest value that needs this length; anything below it was written longer than
  // necessary.
  char32_t least;
  if (c < 0x80) {
    *cp = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    len = 2, value = c & 0x1F, least = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3, value = c & 0x0F, least = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4, value = c & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // Checked before the loop, so a sequence cut off by the end of the text is never read past it.
  if (at + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const unsigned char cc = static_cast<unsigned char>(s[at + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
    value = (value << 6) | (cc & 0x3F);
  }
  // C0 AF would decode to 0x2F, below the least 0x80, and is refused here.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}
}  // namespace

std::string Utf8ToCp1252(std::string_view s, bool* lossless) {
  std::string out;
  out.reserve(s.size());
  bool ok = true;
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    const size_t len = Utf8SequenceAt(s, i, &cp);
    // A malformed byte and a character outside the code page both end as -1.
    const int b = len ? FromUnicode(cp) : -1;
    if (b < 0) {
      out += '?';
      ok = false;
    } else {
      out += static_cast<char>(b);
    }
    // A malformed sequence is skipped byte by byte, so a cut-off E2 82 gives two '?', but a
    // well-formed character the page lacks gives one.
    i += len ? len : 1;
  }
  if (lossless) *lossless = ok;
  return out;
}

// Needs `at` below the size on entry.
char32_t NextFileNameChar(std::string_view name, size_t& at) {
  char32_t cp = 0;
  const size_t len = Utf8SequenceAt(name, at, &cp);
  if (len) {
    at += len;
    return cp;
  }
  return ToUnicode(static_cast<unsigned char>(name[at++]));
}

std::string FileNameToText(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  // No increment here: NextFileNameChar moves i.
  for (size_t i = 0; i < name.size();) {
    const int b = FromUnicode(NextFileNameChar(name, i));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string DisplayTextToUtf8(std::string_view text) {
  std::string out;
  // A guess, not a limit: a lone byte 0x80 becomes three bytes.
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size();) AppendUtf8(out, NextFileNameChar(text, i));
  return out;
}

namespace {
// The lower case of a capital of the Greek and Coptic, and the Cyrillic, blocks (U+0370..U+04FF),
// as Unicode's simple case mapping gives it; any other character is itself.
char32_t LowerGreekOrCyrillic(char32_t cp) {
  // In several runs capital and small letter alternate, so parity tells which one this is.
  const bool even = cp % 2 == 0;
  if (cp == 0x0370 || cp == 0x0372 || cp == 0x0376) return cp + 1;  // Heta, archaic Sampi, Digamma
  if (cp == 0x037F) return 0x03F3;                                  // Yot
  if (cp == 0x0386) return 0x03AC;                                  // Ά
  // U+0388 + 0x25 = U+03AD.
  if (cp >= 0x0388 && cp <= 0x038A) return cp + 0x25;               // Έ Ή Ί
  if (cp == 0x038C) return 0x03CC;                                  // Ό
  if (cp == 0x038E || cp == 0x038F) return cp + 0x3F;               // Ύ Ώ
  if (cp >= 0x0391 && cp <= 0x03AB && cp != 0x03A2) return cp + 0x20;  // Α..Ϋ
  if (cp == 0x03CF) return 0x03D7;                                  // Kai
  if (cp >= 0x03D8 && cp <= 0x03EF && even) return cp + 1;          // archaic letters, Coptic
  if (cp == 0x03F4) return 0x03B8;                                  // capital theta symbol
  if (cp == 0x03F7 || cp == 0x03FA) return cp + 1;                  // Sho, San
  if (cp == 0x03F9) return 0x03F2;                                  // lunate sigma
  if (cp >= 0x03FD && cp <= 0x03FF) return cp - 0x82;               // reversed lunate sigmas
  if (cp >= 0x0400 && cp <= 0x040F) return cp + 0x50;               // Ѐ..Џ
  if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;               // А..Я
  if (cp >= 0x0460 && cp <= 0x0480 && even) return cp + 1;          // Ѡ..Ҁ
  if (cp >= 0x048A && cp <= 0x04BE && even) return cp + 1;          // Ҋ..Ҿ
  if (cp == 0x04C0) return 0x04CF;                                  // Palochka
  // Here the capitals have the odd codes, unlike the runs around it: U+04C1 goes to U+04C2.
  if (cp >= 0x04C1 && cp <= 0x04CD && !even) return cp + 1;         // Ӂ..Ӎ
  if (cp >= 0x04D0 && cp <= 0x04FE && even) return cp + 1;          // Ӑ..Ӿ
  return cp;
}

// Characters of the code page fold as bytes through FoldCase and return to code points, so both
// branches give comparable values; U+0416 has no byte and becomes U+0436 by the second.
char32_t FoldFileNameChar(char32_t cp) {
  if (const int b = FromUnicode(cp); b >= 0) return ToUnicode(FoldCase(static_cast<unsigned char>(b)));
  return LowerGreekOrCyrillic(cp);
}
}  // namespace

// The indices advance separately because equal characters may differ in length: a final byte E9 in
// one name matches C3 A9 in the other.
bool SameFileName(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (FoldFileNameChar(NextFileNameChar(a, i)) != FoldFileNameChar(NextFileNameChar(b, j))) return false;
  // Both names must be used up, or a name would equal any longer one it begins.
  return i == a.size() && j == b.size();
}
