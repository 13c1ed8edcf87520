#pragma once
// The real ships of 1905 to 1920 that become the stock designs, with the figures a player would
// enter in the designer window for each. README.md beside this file names the sources.
#include <array>
#include <vector>

struct StockMount {
  int count;  // guns of a turret (0 casemate) or tubes of a torpedo mount
  char pos;   // position letter
};

struct StockShip {
  const char* className;  // also the file name
  const char* type;       // text of the designer's type list
  int nation;             // nation number: 0 GB, 1 DE, 2 FR, 3 RU, 4 IT, 5 AH, 6 US, 7 JP
  const char* enemyClass;
  const char* misidentifiedClass;
  int displacement;  // tons
  int speed;         // knots, the fraction dropped
  int range;         // 0 short, 1 medium, 2 long, 3 extreme
  bool cramped;
  // Inches in half-inch steps, in the order of the reference ships: belt, deck, belt ends, deck
  // ends, conning tower, secondary battery, turrets, turret tops.
  std::array<float, 8> armour;
  int mainCalibre;
  std::vector<StockMount> turrets;
  int secCalibre, secNo, secPerMount;  // guns per mount, 0 casemates
  int terCalibre, terNo;
  int torpedoCalibre;
  char torpedoType;  // first letter of the torpedo type's name, 0 for none
  std::vector<StockMount> torpedoMounts;
  int fireControl;  // 0 none (local only) .. 4 improved director
  int tps;          // 0 none .. 4 advanced
  int mines;
  int fuel;  // 0 coal, 1 oil (coal-fired with oil sprayers counts as coal)
  std::array<int, 4> funnels;  // yards from the ship's position, negative forward, 0 none
  bool ovalFunnels;
  int obsoleteYear;  // 1 January of this year
  // True for a merchant hull: its cargo, passengers and bunkers have no place in the weight
  // calculation, so its total stays far below its displacement.
  bool merchantHull;
};

const std::vector<StockShip>& StockShips();
