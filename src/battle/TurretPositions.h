#pragma once
// Names, rest angles and firing arcs of the gun-mount position letters. Pure table lookups; the
// battle model's turret class asks these.
#include <cstdint>
#include <string>

// The name shown in lists; unknown letters (5 to 8 included) give "Illegal turret position!".
void GetTurretPositionName(char letter, std::string& name);
std::string TurretPositionName(char letter);

// True when the letter has an entry in the arc table (the 24 turret letters, H, I and 5 to 8).
bool IsTurretPositionInTable(char letter);

// Rest angle in degrees relative to the bow; `guns` matters for H and I only (0 = casemate).
// Unknown letters show "Illegal turret position!" followed by the letter and give 270.
int32_t TurretRestAngle(char letter, int32_t guns);

// Whether a mount at the letter trains onto the relative bearing (0..359). Cross-deck fire adds
// the far-side arc for F, G, J and K. Unknown letters show "Warning! Illegal turret position: "
// with the letter and give false.
bool TurretCanBear(char letter, int32_t bearing, bool crossDeck);

// value := value + amount, capped at limit.
void IncCapped(int32_t& value, int32_t amount, int32_t limit);
