/*
 * Converts directions between clockwise bearings and counter-clockwise map angles by subtracting
 * from a full turn, adds and compares bearings with wrap-around, and writes an angle out as text.
 * AngleToStr first splits the magnitude of the value into all its parts, then walks the format
 * twice: once to learn whether a hemisphere letter will carry the sign, and once to build the
 * text.
 */
#include "globe/Angles.h"

#include "globe/GlobeUnits.h"
#include "globe/MapPoint.h"
#include "platform/Rounding.h"

// Sums and differences run in 64 bits, so no argument overflows; every result that the
// conventions keep in range is exact.
int32_t BearingToMapAngle(float bearing) {
  return FromUnits(TGlobeUnitTypes::Degree, 360.0L - static_cast<long double>(bearing));
}

int32_t MapAngleToBearing(int32_t angle) {
  // The remainder turns 360 back into 0, so a map angle of 0 is bearing 0; -90 degrees gives 450
  // and so 90.
  return Low32Bits((360 - Round(ToUnits(angle, TGlobeUnitTypes::Degree))) % 360);
}

int32_t AddAngles(int32_t a, int32_t b) {
  // The remainder keeps the sign of its left side in C++, so two turns are added first: -30 + 10 +
  // 720 = 700 gives 340.
  const int64_t r = (static_cast<int64_t>(a) + b + 720) % 360;
  return (r < 0 || r > 360) ? 0 : Low32Bits(r);
}

int32_t AddMilliAngles(int32_t a, int32_t b) {
  return Low32Bits((static_cast<int64_t>(a) + b + 360000) % 360000);
}

int32_t MapAngleToMilliBearing(int32_t angle) {
  const long double degrees = ToUnits(angle, TGlobeUnitTypes::Degree);
  return Low32Bits((360000 - Round(degrees * 1000.0L)) % 360000);
}

int32_t MilliBearingToMapAngle(int32_t milli) {
  const long double degrees = static_cast<long double>(360000 - static_cast<int64_t>(milli)) / 1000.0L;
  return FromUnits(TGlobeUnitTypes::Degree, degrees);
}

int32_t AngleDifference(int32_t a, int32_t b) {
  int64_t c = static_cast<int64_t>(a) - b;
  if (c < 0) c = -c;
  // Takes the short way round: 350 and 10 differ by 340, which becomes 20.
  if (c > 180) c = 360 - c;
  return Low32Bits(c < 0 ? -c : c);
}

namespace {
std::string Padded(int64_t value, std::size_t digits) {
  std::string text = std::to_string(value);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

bool IsCode(char upper) {
  switch (upper) {
    case 'D': case 'M': case 'S': case 'I': case 'T': case 'U': case 'N': case 'E': return true;
    default: return false;
  }
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string AngleToStr(int32_t value, std::string_view format) {
  const bool negative = value < 0;
  const int64_t v = negative ? -static_cast<int64_t>(value) : value;
  const int64_t degrees = v / GlobeUnitsPerDegree;
  const int64_t minutes = (v % GlobeUnitsPerDegree) / 90000;
  const int64_t w = v % 90000;
  const int64_t seconds = w / 1500;
  // Counted from the start of the minute, not of the second, so it is an alternative to the
  // seconds: 30 seconds are 45,000 units and give 500.
  const int64_t thousandths = w / 90;
  const int64_t sixths = (w % 1500) / 250;
  const int64_t rest = w % 250;

  bool hemisphereCode = false;
  for (std::size_t i = 0; i + 1 < format.size(); ++i)
    if (format[i] == '%') {
      const char code = Upper(format[i + 1]);
      if (code == 'N' || code == 'E') hemisphereCode = true;
      // Skips the character after the percent sign, as the second pass does, so in "%%N" the N is
      // plain text and does not count as a hemisphere letter.
      ++i;
    }
  bool minusPending = negative && !hemisphereCode;

  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (i + 1 >= format.size()) break;  // a lone "%" at the end
    const char letter = format[++i];
    const char code = Upper(letter);
    if (!IsCode(code)) {
      out += letter;
      continue;
    }
    if (minusPending) {
      out += '-';
      minusPending = false;
    }
    switch (code) {
      case 'D': out += std::to_string(degrees); break;
      case 'M': out += Padded(minutes, 2); break;
      case 'S': out += Padded(seconds, 2); break;
      case 'I': out += Padded(thousandths, 3); break;
      case 'T': out += Padded(sixths, 2); break;
      case 'U': out += Padded(rest, 2); break;
      case 'N': out += negative ? 'S' : 'N'; break;
      case 'E': out += negative ? 'W' : 'E'; break;
      default: break;
    }
  }
  return out;
}
