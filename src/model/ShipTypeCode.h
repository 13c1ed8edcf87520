#pragma once
// The battle model's ship type codes, held in a ship's ShipType byte. A scoped enumeration: a code
// is only ever written with its type's name (TShipType::B), so no member or local of the same
// name (the belt thickness B, say) can stand in for it, and a code never compares with a number.
#include <cstdint>

enum class TShipType : uint8_t { BB, BC, B, CA, CL, AMC, DD, MS, TR, AV, LT };

// The code's number, 0 to 10 for the eleven codes, for tables indexed by type.
constexpr uint8_t ShipTypeNumber(TShipType Type) { return static_cast<uint8_t>(Type); }
