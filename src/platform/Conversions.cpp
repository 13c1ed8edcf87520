/*
 * Converts between text and numbers and compares text by fixed byte rules. TryStrToInt does the
 * parsing; StrToInt and StrToIntDef differ only in how they treat its empty result, one throwing
 * and the other returning the default. SameText rests on FoldCase, which maps one Windows-1252
 * byte to one byte.
 */
#include "platform/Conversions.h"

#include "platform/Exceptions.h"

std::optional<int32_t> TryStrToInt(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A text with no digits, such as "", "-" or "$", is no number.
  if (i >= s.size()) return std::nullopt;
  uint64_t value = 0;
  for (; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Checking after every digit keeps the 64-bit value from overflowing, however long the text
    // is.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (hex) {
    const uint32_t bits = static_cast<uint32_t>(value);
    // Negation is done unsigned, where it wraps by definition: "-$1" gives $FFFFFFFF, which is -1.
    const uint32_t result = negative ? 0u - bits : bits;
    return static_cast<int32_t>(result);
  }
  if (negative) {
    // The negative range reaches one further than the positive, so "-2147483648" is accepted;
    // negating in 64 bits avoids overflow.
    if (value > 2147483648ull) return std::nullopt;
    return static_cast<int32_t>(-static_cast<int64_t>(value));
  }
  if (value > 2147483647ull) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t StrToIntDef(std::string_view text, int32_t def) {
  return TryStrToInt(text).value_or(def);
}

int32_t StrToInt(std::string_view text) {
  if (auto v = TryStrToInt(text)) return *v;
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string Trim(std::string_view s) {
  // The bytes are compared as unsigned; as signed values, accented letters would count as below 32
  // and be trimmed.
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(b, e - b));
}

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // Windows-1252 capitals: S caron, OE, Z caron, Y diaeresis and the Latin-1 block.
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: break;
  }
  // In this block capitals and small letters lie 32 apart. 0xD7 is the multiplication sign and
  // 0xDF the sharp s, so neither is folded.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

bool SameText(std::string_view a, std::string_view b) {
  // Folding never changes the length, so texts of different lengths cannot match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
