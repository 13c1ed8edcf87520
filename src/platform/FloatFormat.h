#pragma once
// Fixed-point text of a real the way the platform's "#0.00"-style formats write it.
#include <string>

// At least one digit before the user's decimal separator and exactly `decimals` after it. The
// value is taken to 18 significant digits and rounded half away from zero at the last place kept;
// a result that reads as zero carries no sign. Infinities and NaN give "INF", "-INF", "NAN".
std::string FormatFixed(long double value, int decimals);
