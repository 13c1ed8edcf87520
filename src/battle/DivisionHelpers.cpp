/*
 * Describes and judges a division mainly through its leader, the first ship in its list, and picks
 * the division and ship that lead a force. Without a leader the answers are neutral: range 0, an
 * unknown type, every role and formation allowed. Choosing a lead also writes to the force:
 * GetLeadDivision marks the division it finds, and GetLeadShip builds on that and stores the
 * flagship.
 */
#include "battle/DivisionHelpers.h"

#include <algorithm>

#include "battle/BattleEnvironment.h"
#include "battle/Divisions.h"
#include "battle/FightShip.h"
#include "battle/ShipTypes.h"
#include "platform/Conversions.h"

namespace {

// Compares positions in the enumeration, so a type inserted between CA and AMC would count as a
// cruiser.
bool IsCruiserType(TShipType type) { return type >= TShipType::CA && type <= TShipType::AMC; }

bool HasShips(const TDivision* division) { return GetDivisionLeader(division) != nullptr; }

}  // namespace

void GetFormationName(uint8_t Code, std::string& Text) {
  switch (Code) {
    case 0: Text = "Line ahead"; break;
    case 1: Text = "Line abreast"; break;
    case 2: Text = "Search line"; break;
    case 3: Text = "Screen"; break;
    default: break;
  }
}

void GetRoleName(uint8_t Role, std::string& Text) {
  static const char* const Names[] = {"Independent", "Core", "Support", "Scout", "Screen", "Patrol"};
  // The mask removes the flag in the high bit: 131 becomes 3, "Scout".
  const uint8_t code = Role & 127;
  Text = code <= 5 ? Names[code] : "Illegal Role value!";
}

int32_t GetDivisionSpeed(const TDivision* Division) {
  int32_t speed = 0;
  if (Division == nullptr) return speed;
  for (const TFightingShip* ship : Division->Ships)
    if (ship != nullptr) speed = std::max(speed, ship->GetCurrentSpeed());
  return speed;
}

void GetDivisionDescription(const TDivision* Division, std::string& Text) {
  int32_t sighted = 0;
  if (Division != nullptr)
    for (const TFightingShip* ship : Division->Ships)
      if (ship != nullptr && ship->SightingLevel > 0) ++sighted;
  // A division without ships reads as one whose leader is unsighted.
  const TFightingShip* leader = GetDivisionLeader(Division);
  const int32_t level = leader != nullptr ? leader->SightingLevel : 0;
  // A missing leader has level 0, so leader is not dereferenced here or in the test for level 3.
  // With level 2, type "CL" and three ships sighted the text is "CL-division 3 ships. ".
  Text = level < 2 ? "Unknown ship type " : leader->ReportedType + "-division ";
  Text += IntToStr(sighted) + " ships. ";
  if (level == 3) Text += leader->ReportedClass + "-class";
}

void GetDivisionReport(const TDivision* Own, const TDivision* Other, std::string& Text) {
  // Goes first because it replaces Text; the range is then appended.
  GetDivisionDescription(Other, Text);
  const TFightingShip* from = GetDivisionLeader(Own);
  const TFightingShip* to = GetDivisionLeader(Other);
  const int32_t range = from != nullptr && to != nullptr ? from->GetRoundedRangeToShip(to, false) : 0;
  Text += ".Range " + IntToStr(range) + " yds";
}

bool IsSupportType(TShipType ShipType) { return ShipType >= TShipType::CL && ShipType <= TShipType::MS; }

bool IsScoutType(TShipType ShipType) {
  return ShipType == TShipType::BC || ShipType == TShipType::CA || ShipType == TShipType::CL ||
         ShipType == TShipType::AMC;
}

bool IsScreenType(TShipType ShipType) {
  if (IsScoutType(ShipType)) return true;
  return CurrentYear >= 1908 && (ShipType == TShipType::DD || ShipType == TShipType::MS);
}

bool IsRoleAllowed(const TDivision* Division, uint8_t Role) {
  const TFightingShip* leader = GetDivisionLeader(Division);
  if (leader == nullptr) return true;
  // A role byte of 130, which is 2 with the high bit set, matches no case and is allowed.
  switch (Role) {  // the whole byte, its high bit included
    case 2: return IsSupportType(leader->ShipType);
    case 3: return IsScoutType(leader->ShipType);
    case 4: return IsScreenType(leader->ShipType);
    default: return true;
  }
}

bool IsFormationAllowed(const TDivision* Division, uint8_t Formation) {
  const TFightingShip* leader = GetDivisionLeader(Division);
  if (leader == nullptr) return true;
  const TShipType type = leader->ShipType;
  if (type == TShipType::BB || type == TShipType::B) return Formation <= 1;
  switch (Formation) {
    case 2: return IsCruiserType(type);
    case 3: return CurrentYear >= 1908 || IsCruiserType(type);
    // Before 1908 the screen is open to cruiser types only; from then on to the other types that
    // get this far.
    default: return true;
  }
}

TDivision* GetLeadDivision(TForce* Force) {
  if (Force == nullptr) return nullptr;
  // Conditions from strictest to loosest. The whole force is searched with one before the next is
  // tried, so an earlier division wins only within the same condition. Role is compared as a whole
  // byte, so a set high bit rules out a match with 0.
  const auto passes = {
      +[](const TDivision& d) { return d.IsLead; },
      +[](const TDivision& d) {
        const TShipType type = GetDivisionLeader(&d)->ShipType;
        return d.Role == 0 && !d.OrdersLocked && type != TShipType::DD && type != TShipType::MS;
      },
      +[](const TDivision& d) { return d.Role == 0 && !d.OrdersLocked; },
      +[](const TDivision& d) { return d.Role != 5; },
      +[](const TDivision&) { return true; },
  };
  for (const auto pass : passes) {
    for (TDivision* division : Force->Divisions) {
      // HasShips must be asked first, since the second condition dereferences the leader.
      if (!HasShips(division) || !pass(*division)) continue;
      // The mark makes the first condition find this division at the next call, as long as it has
      // ships. Marks on other divisions are not cleared.
      division->IsLead = true;
      return division;
    }
  }
  return nullptr;
}

TFightingShip* GetLeadShip(TForce* Force) {
  TDivision* division = GetLeadDivision(Force);
  if (division == nullptr) return nullptr;
  Force->Flagship = GetDivisionLeader(division);
  return Force->Flagship;
}
