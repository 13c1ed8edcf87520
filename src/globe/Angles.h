#pragma once
// The program's three angle conventions and the conversions between them:
//   compass bearing  whole degrees clockwise from north (or the bow), 0..359;
//   map angle        globe units of angle counter-clockwise from north;
//   milli-bearing    thousandths of a degree clockwise, 0..359,999.
#include <cstdint>
#include <string>
#include <string_view>

// The map angle of 360 - bearing degrees; bearing 0 gives a full turn (1,944,000,000), which the
// destination operation reads as north. Bearings within -37..757 fit 32 bits.
int32_t BearingToMapAngle(float bearing);
// (360 - rounded degrees) mod 360; 0..359 for map angles of -180..360 degrees.
int32_t MapAngleToBearing(int32_t angle);
// (A + B + 720) mod 360, and 0 when that is negative (a sum below -720).
int32_t AddAngles(int32_t a, int32_t b);
// (A + B + 360,000) mod 360,000, without a further test.
int32_t AddMilliAngles(int32_t a, int32_t b);
int32_t MapAngleToMilliBearing(int32_t angle);
int32_t MilliBearingToMapAngle(int32_t milli);
// The smaller angle between two bearings, 0..180 for bearings in 0..359.
int32_t AngleDifference(int32_t a, int32_t b);

// Degrees, minutes and seconds of an angle in globe units after a format: %D degrees, %M
// minutes, %S seconds, %I thousandths of a minute, %T sixths of a second, %U the rest below
// that, %N "N"/"S", %E "E"/"W" (codes in either case). Any other character after "%" is
// copied without the "%"; a "%" at the end is dropped. A negative value without %N or %E
// gets a "-" in front of its first code.
std::string AngleToStr(int32_t value, std::string_view format);
