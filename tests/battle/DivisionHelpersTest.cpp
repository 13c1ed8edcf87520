/*
 * Checks the division helper functions: names for role and formation codes, which of them a
 * division may take, its speed, its description as seen by the enemy, and how a force picks its
 * lead division. The tests build small divisions by hand from ship types and call the helpers
 * directly. The helpers read the year from global battle state, so the fixture resets that state
 * around each test. Where a raw role byte matters, tests pass values of 128 and above to show
 * which helpers drop the top bit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HitChanceTestSupport.h"
#include "battle/BattleEnvironment.h"
#include "battle/DivisionHelpers.h"
#include "battle/Divisions.h"
#include "battle/FightShip.h"
#include "platform/Messages.h"

namespace {

class DivisionHelpers : public ::testing::Test {
 protected:
  // The year set by one test would otherwise decide role and formation answers in the next, so the
  // state is reset both before and after.
  void SetUp() override { ResetBattleEnvironment(); }
  void TearDown() override { ResetBattleEnvironment(); }

  // Each ship sits in its own heap allocation, so the returned reference and the pointers kept in
  // divisions stay valid when the vector grows.
  TFightingShip& Ship(TShipType type) {
    ships.push_back(std::make_unique<TFightingShip>(source));
    ships.back()->ShipType = type;
    return *ships.back();
  }
  TDivision& Division(std::initializer_list<TShipType> types, uint8_t role = 0) {
    divisions.push_back(std::make_unique<TDivision>());
    TDivision& d = *divisions.back();
    for (TShipType t : types) d.Ships.push_back(&Ship(t));
    d.Role = role;
    return d;
  }

  ScopedMessageRecorder messages;
  TGlobeObjectSource source;
  std::vector<std::unique_ptr<TFightingShip>> ships;
  std::vector<std::unique_ptr<TDivision>> divisions;
};

TEST_F(DivisionHelpers, Names) {
  const char* formations[] = {"Line ahead", "Line abreast", "Search line", "Screen"};
  for (uint8_t code = 0; code < 4; ++code) {
    // The starting text shows that an unknown formation code leaves the caller's string as it was,
    // while codes 0 to 3 replace it.
    std::string text = "kept";
    GetFormationName(code, text);
    EXPECT_EQ(text, formations[code]);
  }
  for (uint8_t code : {4, 128, 255}) {
    std::string text = "kept";
    GetFormationName(code, text);
    EXPECT_EQ(text, "kept");
  }
  // Role names ignore the top bit: 133 is 128 + 5 and reads as "Patrol", 134 is 128 + 6 and is
  // illegal like 6. Formation codes get no such treatment, as 128 above finds no name.
  const struct {
    uint8_t role;
    const char* name;
  } roles[] = {{0, "Independent"}, {1, "Core"},   {2, "Support"}, {3, "Scout"},
               {4, "Screen"},      {5, "Patrol"}, {128, "Independent"}, {133, "Patrol"},
               {6, "Illegal Role value!"}, {134, "Illegal Role value!"}, {255, "Illegal Role value!"}};
  for (const auto& r : roles) {
    std::string text;
    GetRoleName(r.role, text);
    EXPECT_EQ(text, r.name) << int(r.role);
  }
}

TEST_F(DivisionHelpers, RolesAndFormationsByLeader) {
  // Support, Scout, Screen role, Search line, Screen formation; before 1908 and from 1908.
  const struct {
    TShipType type;
    bool support, scout, screen, screen1908, search, screenFormation, screenFormation1908;
  } cases[] = {
      {tBB, false, false, false, false, false, false, false}, {tB, false, false, false, false, false, false, false},
      {tBC, false, true, true, true, false, false, true},     {tCA, false, true, true, true, true, true, true},
      {tCL, true, true, true, true, true, true, true},        {tAMC, true, true, true, true, true, true, true},
      {tDD, true, false, false, true, false, false, true},    {tMS, true, false, false, true, false, false, true},
      {tTR, false, false, false, false, false, false, true},  {tAV, false, false, false, false, false, false, true},
      {tLT, false, false, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    // The second ship is a battleship in each division, so answers that change with the first
    // ship's type show that the leader alone decides.
    const TDivision& d = Division({c.type, tBB});
    for (int year : {0, 1908}) {
      CurrentYear = year;
      const bool late = year == 1908;
      EXPECT_EQ(IsRoleAllowed(&d, 2), c.support) << int(c.type) << " " << year;
      EXPECT_EQ(IsRoleAllowed(&d, 3), c.scout) << int(c.type) << " " << year;
      EXPECT_EQ(IsRoleAllowed(&d, 4), late ? c.screen1908 : c.screen) << int(c.type) << " " << year;
      EXPECT_EQ(IsFormationAllowed(&d, 2), c.search) << int(c.type) << " " << year;
      EXPECT_EQ(IsFormationAllowed(&d, 3), late ? c.screenFormation1908 : c.screenFormation) << int(c.type);
      // Here the raw byte counts. 130 is 128 + 2 and 132 is 128 + 4, yet both are allowed under a
      // battleship, which is refused plain 2 and 4.
      for (uint8_t always : {0, 1, 5, 6, 130, 132}) EXPECT_TRUE(IsRoleAllowed(&d, always)) << int(always);
      EXPECT_TRUE(IsFormationAllowed(&d, 0));
      EXPECT_TRUE(IsFormationAllowed(&d, 1));
      // Other formation codes: refused only under a battleship.
      const bool heavy = c.type == tBB || c.type == tB;
      EXPECT_EQ(IsFormationAllowed(&d, 4), !heavy) << int(c.type);
    }
  }
  // Without a leader there is no type to judge by, so even the codes refused to some leaders pass.
  const TDivision& empty = Division({});
  for (uint8_t code : {0, 2, 3, 4, 7}) {
    EXPECT_TRUE(IsRoleAllowed(&empty, code));
    EXPECT_TRUE(IsFormationAllowed(&empty, code));
  }
}

TEST_F(DivisionHelpers, SpeedOfTheFastestShip) {
  TDivision& d = Division({tBB, tBB, tBB});
  // The fastest ship stands in the middle, so neither the first nor the last value passes by
  // chance. Once its engine is disabled the answer falls from 23 to 21, the best of the remaining
  // two.
  const int speeds[] = {18, 23, 21};
  for (int i = 0; i < 3; ++i) {
    d.Ships[i]->Speed = speeds[i];
    d.Ships[i]->Endurance = 100;
  }
  EXPECT_EQ(GetDivisionSpeed(&d), 23);
  d.Ships[1]->EngineDisabled = true;
  EXPECT_EQ(GetDivisionSpeed(&d), 21);
  EXPECT_EQ(GetDivisionSpeed(&Division({})), 0);
  EXPECT_EQ(GetDivisionSpeed(nullptr), 0);
}

TEST_F(DivisionHelpers, DescriptionAndReport) {
  TDivision& d = Division({tCA, tCA, tCA});
  d.Ships[0]->ReportedType = "CA";
  d.Ships[0]->ReportedClass = "Alpha";
  // The third ship keeps its starting level and isn't counted, hence "2 ships" out of three. The
  // leader's level picks the detail: 1 hides the type, 2 shows it, 3 adds the class. At level 2
  // the class part is empty, which leaves the trailing blank.
  d.Ships[0]->SightingLevel = 2;
  d.Ships[1]->SightingLevel = 1;
  std::string text;
  GetDivisionDescription(&d, text);
  EXPECT_EQ(text, "CA-division 2 ships. ");
  d.Ships[0]->SightingLevel = 3;
  GetDivisionDescription(&d, text);
  EXPECT_EQ(text, "CA-division 2 ships. Alpha-class");
  d.Ships[0]->SightingLevel = 1;
  GetDivisionDescription(&d, text);
  EXPECT_EQ(text, "Unknown ship type 2 ships. ");

  TBattleMap map;
  TDivision& own = Division({});
  own.Ships.push_back(&map.AddShip(tBB, "Own"));
  TDivision& other = Division({});
  other.Ships.push_back(&map.AddShip(tDD, "Other"));
  other.Ships[0]->ReportedType = "DD";
  other.Ships[0]->SightingLevel = 2;
  // A distance of 12345 is reported as 12300, in whole hundreds of yards.
  TBattleMap::Place(*other.Ships[0], *own.Ships[0], 45, 12345);
  GetDivisionReport(&own, &other, text);
  EXPECT_EQ(text, "DD-division 1 ships. .Range 12300 yds");

  // Divisions without ships describe as unsighted and measure no range.
  GetDivisionDescription(&Division({}), text);
  EXPECT_EQ(text, "Unknown ship type 0 ships. ");
  GetDivisionReport(&Division({}), &other, text);
  EXPECT_EQ(text, "DD-division 1 ships. .Range 0 yds");
  GetDivisionReport(&own, nullptr, text);
  EXPECT_EQ(text, "Unknown ship type 0 ships. .Range 0 yds");
  EXPECT_TRUE(messages.Log.empty());
}

TEST_F(DivisionHelpers, LeadDivisionAndFlagship) {
  // A destroyer flotilla without orders and a battleship core: pass 3 takes the flotilla.
  TForce force;
  TDivision& flotilla = Division({tDD, tDD}, 0);
  TDivision& core = Division({tBB}, 1);
  force.Divisions = {&flotilla, &core};
  // Asking for the lead ship also has effects: it marks the chosen division and stores its first
  // ship as the force's flagship.
  EXPECT_EQ(GetLeadShip(&force), flotilla.Ships[0]);
  EXPECT_EQ(force.Flagship, flotilla.Ships[0]);
  EXPECT_TRUE(flotilla.IsLead);
  EXPECT_FALSE(core.IsLead);
  // Once marked, it stays the lead; the flag of another is never cleared.
  core.IsLead = true;
  EXPECT_EQ(GetLeadDivision(&force), &flotilla);
  EXPECT_TRUE(core.IsLead);

  // Traced by role byte: a battleship division with 128 loses to a cruiser core with 1, although
  // 128 is named "Independent". In the same way 133 isn't held back as a patrol, so those cruisers
  // win over battleships with a plain 5.
  const struct {
    const char* name;
    std::vector<std::pair<std::vector<TShipType>, uint8_t>> divisions;  // types, role
    std::vector<bool> locked;
    int lead;  // index, -1 for none
  } cases[] = {
      {"independent battleships first", {{{tDD}, 0}, {{tBB}, 0}}, {false, false}, 1},
      {"orders locked", {{{tBB}, 0}, {{tDD}, 0}}, {true, false}, 1},
      {"role byte 128 is not 0", {{{tCA}, 1}, {{tBB}, 128}}, {false, false}, 0},
      {"role byte 133 is not Patrol", {{{tBB}, 5}, {{tCA}, 133}}, {false, false}, 1},
      {"patrols only", {{{tBB}, 5}, {{tCA}, 5}}, {false, false}, 0},
      {"empty divisions passed over", {{{}, 0}, {{tCA}, 5}}, {false, false}, 1},
      {"no ships", {{{}, 0}, {{}, 1}}, {false, false}, -1},
  };
  for (const auto& c : cases) {
    TForce f;
    // With a flagship already set, the case without ships can show that a failed search leaves it
    // in place instead of clearing it.
    TFightingShip& previous = Ship(tBB);
    f.Flagship = &previous;
    std::vector<TDivision*> made;
    for (size_t i = 0; i < c.divisions.size(); ++i) {
      // The types come from a vector, which can't be passed as an initializer list, so the
      // division starts empty and the ships are added afterwards.
      TDivision& d = Division({}, c.divisions[i].second);
      for (TShipType t : c.divisions[i].first) d.Ships.push_back(&Ship(t));
      d.OrdersLocked = c.locked[i];
      made.push_back(&d);
    }
    f.Divisions = made;
    TFightingShip* lead = GetLeadShip(&f);
    if (c.lead < 0) {
      EXPECT_EQ(lead, nullptr) << c.name;
      EXPECT_EQ(f.Flagship, &previous) << c.name;
    } else {
      EXPECT_EQ(lead, made[c.lead]->Ships[0]) << c.name;
      EXPECT_EQ(f.Flagship, lead) << c.name;
      for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->IsLead, static_cast<int>(i) == c.lead) << c.name;
    }
  }
  EXPECT_EQ(GetLeadShip(nullptr), nullptr);
}

}  // namespace
