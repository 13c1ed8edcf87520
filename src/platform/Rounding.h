#pragma once
// Real arithmetic with the platform's conventions: extended precision, halves to even.
#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended type");

// Round to the nearest integer, an exact half to the even neighbour. NaN, infinities and values
// outside 64 bits raise EInvalidOp.
int64_t Round(long double x);
// The checked conversion every computed real goes through on its way into a 32-bit integer:
// NaN, infinities and values outside 32 bits raise EInvalidOp.
int32_t RoundInt(long double x);
// Truncation towards zero, checked the same way.
int64_t Trunc(long double x);
int32_t TruncInt(long double x);
long double Frac(long double x);

// base^exponent by repeated multiplication in extended precision.
long double IntPower(long double base, int exponent);
// base^exponent for real exponents, exp(exponent * ln base); 0^y is 0 for y > 0.
long double Power(long double base, long double exponent);

// Integer helpers that never overflow: the product or sum in 64 bits, saturated to 32.
int32_t SaturateInt(int64_t value);

// True when this build rounds the two worked halves as the design formulas expect:
// 195 x 1.1 -> 214 and 5239.5 -> 5240.
bool ExtendedPrecisionSelfTest();
