/*
 * Converts extended-precision reals to integers with range checks that throw, and raises numbers
 * to powers. The 32-bit conversions narrow the 64-bit results; Power hands whole exponents to
 * IntPower and uses logarithms for the rest.
 */
#include "platform/Rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "platform/Exceptions.h"

int64_t Round(long double x) {
  if (!std::isfinite(x) || x >= 9223372036854775808.0L || x < -9223372036854775808.0L)
    throw EInvalidOp();
  // Round-to-nearest is the environment's default mode and nothing in the program changes it.
  return static_cast<int64_t>(std::rintl(x));
}

int32_t RoundInt(long double x) {
  const int64_t r = Round(x);
  // Tested after rounding, so 2147483647.4 passes as 2147483647 while 2147483647.5 becomes
  // 2147483648 and throws.
  if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
    throw EInvalidOp();
  return static_cast<int32_t>(r);
}

int64_t Trunc(long double x) {
  if (!std::isfinite(x) || x >= 9223372036854775808.0L || x <= -9223372036854775809.0L)
    throw EInvalidOp();
  return static_cast<int64_t>(std::truncl(x));
}

int32_t TruncInt(long double x) {
  const int64_t r = Trunc(x);
  if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
    throw EInvalidOp();
  return static_cast<int32_t>(r);
}

long double Frac(long double x) { return x - std::truncl(x); }

long double IntPower(long double base, int exponent) {
  long double result = 1.0L;
  long double factor = base;
  // Negated as unsigned, because the lowest int has no positive counterpart.
  unsigned n = exponent < 0 ? 0u - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
  while (n != 0) {
    // Each set bit of n multiplies in its own power: 5 is binary 101, so base and base^4 are used.
    if (n & 1u) result *= factor;
    factor *= factor;
    n >>= 1u;
  }
  return exponent < 0 ? 1.0L / result : result;
}

long double Power(long double base, long double exponent) {
  if (exponent == 0.0L) return 1.0L;
  if (base == 0.0L) return exponent > 0.0L ? 0.0L : std::numeric_limits<long double>::infinity();
  // Whole exponents go this way so that a negative base works, which logl cannot take; the bound
  // keeps the cast within int.
  if (std::truncl(exponent) == exponent && fabsl(exponent) <= 2147483647.0L)
    return IntPower(base, static_cast<int>(exponent));
  return expl(exponent * logl(base));
}

int32_t SaturateInt(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool ExtendedPrecisionSelfTest() {
  // volatile keeps the compiler from folding the products at build time in another precision.
  volatile long double a = 195.0L;
  volatile long double b = 5239.5L;
  // The product lands on 214.5 and goes down to 214, while 5239.5 goes up to 5240, so rounding
  // halves upwards or truncating would fail one of the two.
  return std::fegetround() == FE_TONEAREST && Round(a * 1.1L) == 214 && Round(b) == 5240;
}
