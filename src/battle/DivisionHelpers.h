#pragma once
// Names of formations and roles, the roles and formations a division may take by its leader's
// type and the year, a division's speed and sighting description, and a force's lead division
// and flagship.
#include <cstdint>
#include <string>

#include "model/ShipTypeCode.h"

class TDivision;
class TForce;
class TFightingShip;

// Formations 0 to 3; any other code leaves Text unchanged.
void GetFormationName(uint8_t Code, std::string& Text);
// Roles 0 to 5 by the low seven bits of the role byte.
void GetRoleName(uint8_t Role, std::string& Text);

// The fastest ship's attainable speed; 0 for a division without ships.
int32_t GetDivisionSpeed(const TDivision* Division);
void GetDivisionDescription(const TDivision* Division, std::string& Text);
// The description of Other and the range between the two leaders.
void GetDivisionReport(const TDivision* Own, const TDivision* Other, std::string& Text);

// Whether a leader of the type may take the Support, Scout or Screen role.
bool IsSupportType(TShipType ShipType);
bool IsScoutType(TShipType ShipType);
bool IsScreenType(TShipType ShipType);
bool IsRoleAllowed(const TDivision* Division, uint8_t Role);
bool IsFormationAllowed(const TDivision* Division, uint8_t Formation);

// The division that leads the force, marked as lead; nullptr when no division has ships.
TDivision* GetLeadDivision(TForce* Force);
// The lead division's leader, which becomes the force's flagship; nullptr (and the flagship as
// it was) when there is none.
TFightingShip* GetLeadShip(TForce* Force);
