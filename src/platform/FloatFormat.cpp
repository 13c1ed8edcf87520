#include "platform/FloatFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/FormatSettings.h"

std::string FormatFixed(long double value, int decimals) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;

  // 18 significant digits: d.ddddddddddddddddde+XX.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", fabsl(value));
  std::string digits;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = std::atoi(p + 1);

  // digits[i] stands for 10^(exponent - i); keep those down to 10^-decimals.
  const int intDigits = exponent + 1;
  const int keep = intDigits + decimals;
  std::string kept;  // the kept digits, most significant first, with leading zeros added
  if (keep > 0) {
    kept = digits.substr(0, static_cast<size_t>(keep < 18 ? keep : 18));
    if (keep > 18) kept.append(static_cast<size_t>(keep - 18), '0');
    if (keep < 18 && digits[static_cast<size_t>(keep)] >= '5') {
      int i = static_cast<int>(kept.size()) - 1;
      for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i) kept[static_cast<size_t>(i)] = '0';
      if (i >= 0)
        ++kept[static_cast<size_t>(i)];
      else
        kept.insert(kept.begin(), '1');
    }
  } else if (keep == 0 && digits[0] >= '5') {
    kept.assign(1, '1');
  }
  // Make room for at least one integer digit and all the decimals.
  if (static_cast<int>(kept.size()) < decimals + 1)
    kept.insert(0, static_cast<size_t>(decimals + 1 - static_cast<int>(kept.size())), '0');

  std::string text = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  // Leading zeros of the integer part (from a carry-free start) beyond the first digit go.
  const size_t firstNonZero = text.find_first_not_of('0');
  text = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
  if (decimals > 0) text += FormatSettings.DecimalSeparator + kept.substr(kept.size() - static_cast<size_t>(decimals));
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !zero) text.insert(text.begin(), '-');
  return text;
}
