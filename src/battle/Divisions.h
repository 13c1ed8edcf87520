#pragma once
// The game's division and force objects, as far as the battle model reads and sets them. The
// battle owns them; a ship only points at its division.
#include <cstdint>
#include <string>
#include <vector>

class TFightingShip;
class TForce;

class TDivision {
 public:
  int32_t Course = 0;
  int32_t Speed = 0;
  std::vector<TFightingShip*> Ships;  // in order; the first is the leader; not owned
  std::string Name;
  bool TurnTogether = false;
  int32_t Side = 0;
  TDivision* Target = nullptr;
  bool AIControlled = false;
  uint8_t Role = 0;  // low seven bits: role code; the high bit is the game's own flag
  uint8_t Formation = 0;
  TDivision* FollowedDivision = nullptr;
  TForce* Force = nullptr;
  bool IsLead = false;
  int32_t HoldFire = 0;
  bool HoldTorpedoes = false;
  int32_t SmokeAmount = 0;
  int32_t SmokeLevel = 0;
  bool MakeSmoke = false;
  bool OrdersLocked = false;
};

class TForce {
 public:
  std::vector<TDivision*> Divisions;  // in order; not owned
  TFightingShip* Flagship = nullptr;
  bool FlotillaAttack = false;
};

// The first ship of the division; nullptr for a division without ships (or no division).
TFightingShip* GetDivisionLeader(const TDivision* division);
