/*
 * Checks the gunnery hit chance from its basic figure through the modifiers to the compressed
 * result, along with the report lines and error messages it leaves behind. Expected chances are
 * worked out here by Basic and Factored and compared with exact float equality, so both have to
 * round at the same steps as the tested code. The fixture puts globals, ships and call arguments
 * into a neutral state; a case then changes a few of them, and Fire places the target and asks for
 * the chance. Because the case tables run inside one test on shared globals such as GunTable,
 * Nations and Weather, a case relying on neutral values needs Reset before its own changes. The
 * later tests call the size, fire control, gun range, compression and text functions directly,
 * with limits tried from both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "GameDataTestSupport.h"
#include "HitChanceTestSupport.h"
#include "battle/BasicData.h"
#include "battle/BattleEnvironment.h"
#include "battle/FightShip.h"
#include "battle/HitChance.h"
#include "battle/LightAndSmoke.h"
#include "battle/Nations.h"
#include "battle/WeaponTables.h"
#include "platform/FloatFormat.h"
#include "platform/FormatSettings.h"
#include "platform/Messages.h"
#include "platform/Random.h"
#include "platform/StringList.h"

namespace {

using Lines = std::vector<std::string>;

// The basic chance as the gunnery rules define it: 4 / (range / maximum range), then by range.
float Basic(int range, long double m) {
  // The division runs in long double and is cut to float before the range factor is applied, then
  // cut again after it. Keeping just one rounding could shift the last bit and break the exact
  // comparisons. At 9,000 yards with a maximum of 2,000: 4 / 4.5 = 0.889, times 0.7 gives 0.622.
  float basic = static_cast<float>(4.0L / (static_cast<long double>(range) / m));
  // The limits belong to the nearer band: 8,000 yards still takes 0.8 and 8,001 takes 0.7. The
  // tests go from the longest range down, so the first match decides.
  if (range > 8000) return static_cast<float>(basic * 0.7L);
  if (range > 6000) return static_cast<float>(basic * 0.8L);
  if (range > 4000) return static_cast<float>(basic * 0.9L);
  return basic;
}

// Takes the summed modifier in whole points, where the report shows ten times as much: a sum of 2
// is reported as 20. No compression is applied, so the result equals the final chance just while
// that stays at 10 or below.
float Factored(float basic, int mod) { return static_cast<float>(basic * ModifierFactor(mod)); }

// Holds the arguments of one GetHitChance call as fields, so that a case states just what differs
// from the neutral shot. The ships themselves, own and target, come from the base fixture.
class HitChance : public TGunneryTest {
 public:
  // Two battleships 9,000 yards apart on a clear day, every modifier neutral, and guns whose
  // maximum range is 2,000 yards, so that no chance reaches the compression.
  void Reset() override {
    // Has to come first: the lines below overwrite parts of the state that the base fixture sets
    // up.
    TGunneryTest::Reset();
    BattleDateTime = AtTime(Day1June1915, 12, 0);
    // Far beyond the usual 9,000 yards, so the penalty for firing near the sighting range stays
    // out unless a case lowers these values.
    DaySightingRange = NightSightingRange = DuskSightingRange = 100000;
    // The global Weather is a separate input from the weather field passed to the call; the glare
    // cases change the former, the mist and rain cases the latter.
    Weather = 4;
    // MaxRange counts thousands of yards. The calibres listed include those the modifier cases
    // switch to, which lets them share one expected maximum of 2,000 yards.
    for (int c : {4, 5, 6, 8, 9, 12, 14}) GunTable[c].MaxRange = 2;
    own->FireControl = 3;
    target->Displacement = 10000;
    target->Speed = 20;
    target->CurrentSpeed = 20;
    target->SightingLevel = 3;
    // With type and class already reported, writing a report needs no identification and draws no
    // random number.
    target->ReportedType = "BB";
    target->ReportedClass = "Gamma";
    // The default initialisers below work just once per fixture object, so the arguments are set
    // again here for loops that call Reset between cases.
    range = 9000;
    calibre = 12;
    battery = 1;
    seaState = 0;
    weather = 4;
    noRanging = false;
  }
  // Places the target immediately before the call, which is why a case can change range without
  // moving a ship itself. The target lies on bearing 90 from own, and the light bearings in the
  // cases are chosen against that. A null report is allowed and asks for the chance alone.
  float Fire(TStringList* report) {
    TBattleMap::Place(*target, *own, 90, range);
    return own->GetHitChance(target, calibre, battery, seaState, weather, report, noRanging);
  }

  // Public, since the setup functions reach these fields through a HitChance reference rather than
  // as members.
  int range = 9000, calibre = 12, battery = 1, seaState = 0;
  uint8_t weather = 4;
  bool noRanging = false;
};

// Fixes the full report in order: target, range, basic chance, three modifier lines that appear
// even at zero, then the final chance. Later tests rely on these positions when they index into
// the report.
TEST_F(HitChance, NeutralReportWordForWord) {
  TStringList report;
  const float chance = Fire(&report);
  const float basic = Basic(9000, 2000);
  EXPECT_EQ(chance, basic);
  EXPECT_EQ(report.Lines(), (Lines{"Target: BB Gamma-class", "Range: 9000 yards", "Basic hit chance: 0.62",
                                   "Crew quality: 0", "Target size: 0", "Fire control: 0 (Director)",
                                   "Final hit chance: 0.62"}));
  EXPECT_TRUE(messages.Log.empty());
  // The seed still being 0 shows that no random number was drawn for an already identified target.
  EXPECT_EQ(RandSeed, 0u);
  EXPECT_EQ(target->Light, LightDay);  // set on the way by the sighting range
}

TEST_F(HitChance, BasicChanceByRangeYearAndQuality) {
  // The last column is the effective maximum range expected from a table value of 20,000 yards.
  // Year 1912 leaves 18,000 and 1908 leaves 16,000; a 14-inch gun in 1905 drops further, to
  // 12,800, which is 0.8 of 16,000. Gun quality shifts the figure by 300 yards according to its
  // sign, so qualities 1 and 2 both give 20,300.
  const struct {
    int year, calibre, quality, range;
    long double m;
  } cases[] = {
      {1913, 12, 0, 4000, 20000}, {1913, 12, 0, 4001, 20000}, {1913, 12, 0, 6000, 20000},
      {1913, 12, 0, 6001, 20000}, {1913, 12, 0, 8000, 20000}, {1913, 12, 0, 8001, 20000},
      {1912, 12, 0, 9000, 18000}, {1909, 12, 0, 9000, 18000}, {1908, 12, 0, 9000, 16000},
      {1905, 12, 0, 9000, 16000}, {1905, 14, 0, 9000, 12800}, {0, 14, 0, 9000, 12800},
      {1906, 14, 0, 9000, 16000}, {1913, 12, 2, 9000, 20300}, {1913, 12, -1, 9000, 19700},
      {1913, 12, 1, 9000, 20300},
  };
  for (const auto& c : cases) {
    Reset();
    GunTable[12].MaxRange = GunTable[14].MaxRange = 20;
    CurrentYear = c.year;
    calibre = c.calibre;
    range = c.range;
    // Index 1 matches the battery number that the fixture fires with.
    own->GunQuality[1] = c.quality;
    TStringList report;
    const float chance = Fire(&report);
    const float basic = Basic(c.range, c.m);
    // An assertion that stops the test, because the next check reads the third line and must not
    // index past a short report.
    ASSERT_GE(report.Count(), 3);
    EXPECT_EQ(report[2], "Basic hit chance: " + FormatFixed(basic, 2)) << c.year << " " << c.range;
    // Above 10 the returned chance is compressed and no longer equals the basic one, so those rows
    // check the report line alone. For example, 6,001 yards gives 4 / 0.30005 x 0.8 = 10.66 and is
    // skipped here, while 8,000 yards gives 8.00 and is compared.
    if (basic <= 10) {
      EXPECT_EQ(chance, basic) << c.year << " " << c.range;
    }
  }
  // Clears the year and gun quality left by the last row. 4,000 of 20,000 yards then gives 4 / 0.2
  // = 20, with no range factor at exactly 4,000.
  Reset();
  GunTable[12].MaxRange = 20;
  range = 4000;
  TStringList report;
  EXPECT_EQ(Fire(&report), 10.0f);  // 20.00 is compressed
  EXPECT_EQ(report[2], "Basic hit chance: 20.00");
  EXPECT_EQ(report[report.Count() - 1], "Final hit chance: 10.00");
}

// Runs one table row per modifier or limit, checking the sum through the chance and the wording
// through the report. Rows come in pairs around a limit, such as 4,999 and 5,000 yards, so moving
// a threshold by one makes a row fail.
TEST_F(HitChance, ModifiersAndTheirReportLines) {
  using Setup = std::function<void(HitChance&)>;
  // The three lines written even when they cost nothing. A row that expects N alone therefore also
  // proves that its modifier adds no line of its own.
  const Lines N = {"Crew quality: 0", "Target size: 0", "Fire control: 0 (Director)"};
  // Appends after the three standing lines, so the order of the extra lines is tested too. Rows
  // that alter crew, size or fire control, or add a line between them, spell out their lists
  // instead.
  const auto With = [&N](Lines extra) {
    Lines all = N;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  };
  // Returns a setup function that copies the bearing, since the function runs long after this call
  // has ended. The light point is measured from own, which Fire leaves in place.
  const auto lightAt = [](int bearing) {
    return [bearing](HitChance& t) { LightReferencePoint = TBattleMap::PointFrom(*t.own, bearing, 100000); };
  };
  // Glare needs its own date, hour and global Weather besides the light's bearing. With the target
  // on 90, the bearing minus 90 is the angle off: 119 is 29 degrees and costs 4, 120 is 30 degrees
  // and costs 2, 135 is 45 degrees and costs nothing.
  const auto glareAt = [](int bearing) {
    return [bearing](HitChance& t) {
      BattleDateTime = AtTime(Day21March1915, 17, 40);
      Weather = 2;
      LightReferencePoint = TBattleMap::PointFrom(*t.own, bearing, 100000);
    };
  };
  // The modifier sum and the lines are stated separately because they need not agree: a tertiary
  // battery at 5,001 yards sums to -4 while its line still reads -30. Deriving one from the other
  // would lose that check.
  const struct {
    const char* name;
    Setup setup;
    int mod;
    Lines lines;
  } cases[] = {
      {"crew", [](HitChance& t) { t.own->CrewQuality = 2; }, 2,
       {"Crew quality: 20", "Target size: 0", "Fire control: 0 (Director)"}},
      {"small target", [](HitChance& t) { t.target->Displacement = 2000; }, -4,
       {"Crew quality: 0", "Target size: -40", "Fire control: 0 (Director)"}},
      {"target slow", [](HitChance& t) { t.target->CurrentSpeed = 5; }, 1,
       {"Crew quality: 0", "Target size: 0", "Target low speed: + 10", "Fire control: 0 (Director)"}},
      {"local fire control", [](HitChance& t) { t.own->FireControl = 0; }, -3,
       {"Crew quality: 0", "Target size: 0", "Fire control: -30 (Local only)"}},
      {"nation and side",
       [](HitChance&) {
         // Nation and side accuracy are added into a single line: 1 + 1 makes 20.
         Nations[0].Accuracy = 1;
         Sides[0].Accuracy = 1;
       },
       2, With({"National characteristic: 20"})},
      {"neutral side has no side accuracy",
       [](HitChance& t) {
         t.own->Side = 3;
         Nations[0].Accuracy = -1;
       },
       -1, With({"National characteristic: -10"})},
      {"dusk, target against the light",
       [&](HitChance& t) {
         // In dusk the angle is taken from the direction opposite the light. Light on 270 puts
         // that direction on 90, exactly at the target; light on 320 puts it on 140, 50 degrees
         // off and free of charge. The limit is below 45 degrees, as the rows with 226 and 225
         // show.
         t.own->Light = LightDusk;
         lightAt(270)(t);
       },
       -2, With({"Target in dusk: -20"})},
      {"dusk, target 50 degrees off",
       [&](HitChance& t) {
         t.own->Light = LightDusk;
         lightAt(320)(t);
       },
       0, N},
      {"glare ahead", glareAt(90), -4, With({"Glare: -40"})},
      {"glare 35 degrees off", glareAt(125), -2, With({"Glare: -20"})},
      {"glare 45 degrees off", glareAt(135), 0, N},
      {"ranging near",
       [](HitChance& t) {
         // For a battleship the dearer ranging penalty starts at 5,000 yards; for destroyers and
         // minesweepers it starts at 4,000.
         t.own->Ranging = 1;
         t.range = 4999;
       },
       -3, With({"Ranging: -30"})},
      {"ranging far",
       [](HitChance& t) {
         t.own->Ranging = 1;
         t.range = 5000;
       },
       -5, With({"Ranging: -50"})},
      {"destroyer ranging near",
       [](HitChance& t) {
         // Two penalties add up here: 3 for ranging below 4,000 yards and 5 for a destroyer firing
         // at that distance, -8 in total.
         t.own->ShipType = tDD;
         t.own->Ranging = 1;
         t.range = 3999;
       },
       -8, With({"Ranging: -30", "DD firing: -50"})},
      {"destroyer ranging far",
       [](HitChance& t) {
         t.own->ShipType = tDD;
         t.own->Ranging = 1;
         t.range = 4000;
       },
       -10, With({"Ranging: -50", "DD firing: -50"})},
      {"ranging suppressed",
       [](HitChance& t) {
         t.own->Ranging = 1;
         t.noRanging = true;
       },
       0, N},
      {"secondary battery",
       [](HitChance& t) {
         // Ranging is switched on to show that it does not count for the secondary battery: the
         // expected lines hold no ranging entry.
         t.own->Ranging = 1;
         t.battery = 2;
       },
       -2, With({"Secondary battery firing: -20"})},
      {"tertiary battery",
       [](HitChance& t) {
         t.battery = 3;
         t.range = 5000;
       },
       -3, With({"Tertiary battery firing: -30"})},
      {"tertiary battery far",
       [](HitChance& t) {
         t.battery = 3;
         t.range = 5001;
       },
       -4, With({"Tertiary battery firing: -30"})},
      {"near sighting range",
       [](HitChance& t) {
         // With a sighting range of 10,000 yards the steps lie at nine and eight tenths. 9,001
         // costs 4, 9,000 and 8,001 cost 2, and 8,000 costs nothing.
         DaySightingRange = 10000;
         t.range = 9001;
       },
       -4, With({"Near sighting range: -40"})},
      {"nearer sighting range",
       [](HitChance& t) {
         DaySightingRange = 10000;
         t.range = 8001;
       },
       -2, With({"Near sighting range: -20"})},
      {"inside sighting range",
       [](HitChance& t) {
         DaySightingRange = 10000;
         t.range = 8000;
       },
       0, N},
      {"two ships in the line",
       [](HitChance& t) {
         // Both ships stand on the target's bearing and nearer than its 9,000 yards, so both foul
         // the range.
         TBattleMap::Place(t.map->AddShip(tDD, "One"), *t.own, 90, 3000);
         TBattleMap::Place(t.map->AddShip(tDD, "Two"), *t.own, 90, 5000);
       },
       -3, With({"2 ships fouling the range: -30"})},
      {"turning 10", [](HitChance& t) { t.own->TurnAmount = 10; }, -1, With({"Ship turning: -10"})},
      {"turning 11", [](HitChance& t) { t.own->TurnAmount = -11; }, -2, With({"Ship turning: -20"})},
      {"turning 25", [](HitChance& t) { t.own->TurnAmount = 25; }, -4, With({"Ship turning: -40"})},
      {"turning 50", [](HitChance& t) { t.own->TurnAmount = 50; }, -6, With({"Ship turning: -60"})},
      {"turning 2000", [](HitChance& t) { t.own->TurnAmount = -2000; }, -8, With({"Ship turning: -80"})},
      {"turning 2001", [](HitChance& t) { t.own->TurnAmount = 2001; }, 0, N},
      {"target turning 12", [](HitChance& t) { t.target->TurnAmount = 12; }, 0, N},
      {"target turning 15", [](HitChance& t) { t.target->TurnAmount = 15; }, -1, With({"Target turning: -10"})},
      {"target turning 31", [](HitChance& t) { t.target->TurnAmount = -31; }, -2, With({"Target turning: -20"})},
      {"target turning 900", [](HitChance& t) { t.target->TurnAmount = 900; }, -3, With({"Target turning: -30"})},
      {"target turning 901", [](HitChance& t) { t.target->TurnAmount = 901; }, 0, N},
      {"target evading", [](HitChance& t) { t.target->Evading = true; }, -3, With({"Target evading: -30"})},
      {"target evading and turning hard",
       [](HitChance& t) {
         // A turn above 60 lowers the evasion penalty from 30 to 20 while the turn itself costs
         // 30. At exactly 60 the split is 20 and 30, so the sum is -5 on both sides of the limit
         // and just the lines tell them apart.
         t.target->Evading = true;
         t.target->TurnAmount = 61;
       },
       -5, With({"Target turning: -30", "Target evading: -20"})},
      {"slow target evading",
       [](HitChance& t) {
         // Evasion depends on Speed, not CurrentSpeed, which stays at 20 here. The low speed bonus
         // is the reverse and reads CurrentSpeed.
         t.target->Evading = true;
         t.target->Speed = 15;
       },
       0, N},
      {"firing ship evading", [](HitChance& t) { t.own->Evading = true; }, -4, With({"Firing ship evading: -40"})},
      {"two ships firing", [](HitChance& t) { t.target->ShipsFiringAt = 2; }, -2,
       With({"2 ships firing at same target: -20"})},
      {"four ships firing", [](HitChance& t) { t.target->ShipsFiringAt = 4; }, -3,
       With({"4 ships firing at same target: -30"})},
      {"one ship firing", [](HitChance& t) { t.target->ShipsFiringAt = 1; }, 0, N},
      {"capital ship under fire 7", [](HitChance& t) { t.own->UnderFire = 7; }, -1, With({"Under fire: -10"})},
      {"capital ship under fire 10", [](HitChance& t) { t.own->UnderFire = 10; }, -2, With({"Under fire: -20"})},
      {"cruiser under fire 7",
       [](HitChance& t) {
         // A cruiser reaches the second step of the under fire penalty at 5, a capital ship at 10.
         // At 7 the cruiser therefore pays 2, plus 2 for its type.
         t.own->ShipType = tCL;
         t.own->UnderFire = 7;
       },
       -4, With({"Under fire: -20", "CL firing: -20"})},
      {"target sighted", [](HitChance& t) { t.target->SightingLevel = 1; }, -4, With({"Target sighting level: -40"})},
      {"target typed", [](HitChance& t) { t.target->SightingLevel = 2; }, -2, With({"Target sighting level: -20"})},
      {"unspotted battery",
       [](HitChance& t) {
         // For a tLT target the Speed value decides whether the penalty applies: 1 costs 4 points
         // and 2 costs none.
         t.target->ShipType = tLT;
         t.target->Speed = 1;
       },
       -4, With({"Firing at unspotted battery: -40"})},
      {"spotted battery",
       [](HitChance& t) {
         t.target->ShipType = tLT;
         t.target->Speed = 2;
       },
       0, N},
      {"big guns at a destroyer near",
       [](HitChance& t) {
         t.target->ShipType = tDD;
         t.range = 5999;
       },
       -4, With({"Big guns firing at DD: -40"})},
      {"big guns at a destroyer far",
       [](HitChance& t) {
         t.target->ShipType = tDD;
         t.range = 6000;
       },
       -2, With({"Big guns firing at DD: -20"})},
      {"medium guns at a small destroyer",
       [](HitChance& t) {
         // Two penalties of 4 meet: one for a hull below 3,000 tons beyond 8,000 yards, the other
         // for medium guns against a destroyer below 800. At 800 just the size penalty remains.
         t.target->ShipType = tDD;
         t.target->Displacement = 799;
         t.calibre = 6;
       },
       -8, {"Crew quality: 0", "Target size: -40", "Fire control: 0 (Director)", "Medium guns firing at small DD: -40"}},
      {"medium guns at a large destroyer",
       [](HitChance& t) {
         t.target->ShipType = tDD;
         t.target->Displacement = 800;
         t.calibre = 6;
       },
       -4, {"Crew quality: 0", "Target size: -40", "Fire control: 0 (Director)"}},
      {"small guns at a small destroyer",
       [](HitChance& t) {
         t.target->ShipType = tDD;
         t.target->Displacement = 700;
         t.calibre = 4;
       },
       -4, {"Crew quality: 0", "Target size: -40", "Fire control: 0 (Director)"}},
      {"smoke",
       [](HitChance& t) {
         // The cruiser stands on bearing 80, off the line of fire, so it does not count as fouling
         // the range. Its smoke points are laid on bearing 90, between the firing ship and the
         // target.
         TFightingShip& cruiser = t.map->AddShip(tCL, "Smoky");
         TBattleMap::Place(cruiser, *t.own, 80, 5000);
         for (int y : {3000, 4000, 5000}) cruiser.Smoke->Chains(0).Add(TBattleMap::PointFrom(*t.own, 90, y));
       },
       -3, With({"Smoke interference: -30"})},
      {"half the structure lost",
       [](HitChance& t) {
         t.own->Structure = 100;
         t.own->StructureLeft = 50;
       },
       -2, With({"Firing ship damage: -20"})},
      {"21 per cent lost",
       [](HitChance& t) {
         // The loss has to exceed 20 per cent before it costs anything: 79 left of 100 costs 1, 80
         // left costs nothing.
         t.own->Structure = 100;
         t.own->StructureLeft = 79;
       },
       -1, With({"Firing ship damage: -10"})},
      {"20 per cent lost",
       [](HitChance& t) {
         t.own->Structure = 100;
         t.own->StructureLeft = 80;
       },
       0, N},
      {"no structure", [](HitChance& t) { t.own->StructureLeft = -100; }, 0, N},
      {"destroyer at 1999",
       [](HitChance& t) {
         t.own->ShipType = tDD;
         t.range = 1999;
       },
       -2, With({"DD firing: -20"})},
      {"destroyer at 2000",
       [](HitChance& t) {
         t.own->ShipType = tDD;
         t.range = 2000;
       },
       -4, With({"DD firing: -40"})},
      {"destroyer at 2999",
       [](HitChance& t) {
         t.own->ShipType = tDD;
         t.range = 2999;
       },
       -4, With({"DD firing: -40"})},
      {"minesweeper at 3000",
       [](HitChance& t) {
         t.own->ShipType = tMS;
         t.range = 3000;
       },
       -5, With({"DD firing: -50"})},
      {"destroyer at 5000",
       [](HitChance& t) {
         t.own->ShipType = tDD;
         t.range = 5000;
       },
       -6, With({"DD firing: -60"})},
      {"light cruiser near",
       [](HitChance& t) {
         t.own->ShipType = tCL;
         t.range = 4999;
       },
       -2, With({"CL firing: -20"})},
      {"light cruiser far", [](HitChance& t) { t.own->ShipType = tCL; }, -2, With({"CL firing: -20"})},
      {"armed merchant cruiser", [](HitChance& t) { t.own->ShipType = tAMC; }, -3, With({"AMC firing: -30"})},
      {"sea state 3", [](HitChance& t) { t.seaState = 3; }, 0, N},
      {"sea state 8", [](HitChance& t) { t.seaState = 8; }, -3, With({"Sea state: -30"})},
      {"sea state 12", [](HitChance& t) { t.seaState = 12; }, -10, With({"Sea state: -100"})},
      {"sea state 13", [](HitChance& t) { t.seaState = 13; }, 0, N},
      {"destroyer in sea state 4",
       [](HitChance& t) {
         t.own->ShipType = tDD;
         t.seaState = 4;
       },
       -7, With({"DD firing: -60", "Sea state: -10"})},
      {"destroyer in sea state 2000",
       [](HitChance& t) {
         // Sea states up to 2000 still count for a destroyer, at the top cost of 12; from 2001 the
         // modifier drops out. For the battleship the cut comes after 12.
         t.own->ShipType = tDD;
         t.seaState = 2000;
       },
       -18, With({"DD firing: -60", "Sea state: -120"})},
      {"destroyer in sea state 2001",
       [](HitChance& t) {
         t.own->ShipType = tDD;
         t.seaState = 2001;
       },
       -6, With({"DD firing: -60"})},
      {"light cruiser in sea state 11",
       [](HitChance& t) {
         t.own->ShipType = tCL;
         t.seaState = 11;
       },
       -12, With({"CL firing: -20", "Sea state: -100"})},
      {"night", [](HitChance&) { BattleDateTime = AtTime(Day1June1915, 0, 0); }, -1, With({"Night firing: - 10"})},
      {"night, trained crews",
       [](HitChance&) {
         // Midnight costs 1 and the nation's ability of 2 gives 2 back, so the sum turns positive
         // at +1. The two parts appear on separate lines.
         BattleDateTime = AtTime(Day1June1915, 0, 0);
         Nations[0].NightFighting = 2;
       },
       1, With({"Night firing: - 10", "Nightfighting ability: +20"})},
      {"night, untrained crews",
       [](HitChance&) {
         BattleDateTime = AtTime(Day1June1915, 0, 0);
         Nations[0].NightFighting = -1;
       },
       -2, With({"Night firing: - 10", "Nightfighting ability: -10"})},
      {"mist 0", [](HitChance& t) { t.weather = 0; }, -3, With({"Firing in mist: - 30"})},
      {"mist 1", [](HitChance& t) { t.weather = 1; }, -3, With({"Firing in mist: - 30"})},
      {"rain 6", [](HitChance& t) { t.weather = 6; }, -2, With({"Rain: - 20"})},
      {"rain 7", [](HitChance& t) { t.weather = 7; }, -3, With({"Rain: - 30"})},
      {"weather 5", [](HitChance& t) { t.weather = 5; }, 0, N},
      {"weather 2", [](HitChance& t) { t.weather = 2; }, 0, N},
      {"target at 6 knots", [](HitChance& t) { t.target->CurrentSpeed = 6; }, 0, N},
      {"dusk, target 44 degrees off",
       [&](HitChance& t) {
         t.own->Light = LightDusk;
         lightAt(226)(t);
       },
       -2, With({"Target in dusk: -20"})},
      {"dusk, target 45 degrees off",
       [&](HitChance& t) {
         t.own->Light = LightDusk;
         lightAt(225)(t);
       },
       0, N},
      {"glare 30 degrees off", glareAt(120), -2, With({"Glare: -20"})},
      {"glare 29 degrees off", glareAt(119), -4, With({"Glare: -40"})},
      // The firing ship looks into the glare; the target, far off in the dusk, has none itself.
      {"glare of the firing ship, not of the target",
       [&](HitChance& t) {
         glareAt(90)(t);
         // Raised well above the 600,000 yards fired over, so that the near sighting range penalty
         // does not join the glare.
         DaySightingRange = DuskSightingRange = 10000000;
         t.range = 600000;
       },
       -4, With({"Glare: -40"})},
      {"minesweeper ranging far",
       [](HitChance& t) {
         t.own->ShipType = tMS;
         t.own->Ranging = 1;
         t.range = 4000;
       },
       -10, With({"Ranging: -50", "DD firing: -50"})},
      {"at nine tenths of the sighting range",
       [](HitChance& t) {
         DaySightingRange = 10000;
         t.range = 9000;
       },
       -2, With({"Near sighting range: -20"})},
      {"turning 1", [](HitChance& t) { t.own->TurnAmount = 1; }, -1, With({"Ship turning: -10"})},
      {"turning 20", [](HitChance& t) { t.own->TurnAmount = 20; }, -2, With({"Ship turning: -20"})},
      {"turning 21", [](HitChance& t) { t.own->TurnAmount = 21; }, -4, With({"Ship turning: -40"})},
      {"turning 30", [](HitChance& t) { t.own->TurnAmount = -30; }, -4, With({"Ship turning: -40"})},
      {"turning 31", [](HitChance& t) { t.own->TurnAmount = 31; }, -6, With({"Ship turning: -60"})},
      {"turning 51", [](HitChance& t) { t.own->TurnAmount = 51; }, -8, With({"Ship turning: -80"})},
      {"target turning 14", [](HitChance& t) { t.target->TurnAmount = -14; }, 0, N},
      {"target turning 30", [](HitChance& t) { t.target->TurnAmount = 30; }, -1, With({"Target turning: -10"})},
      {"target turning 60", [](HitChance& t) { t.target->TurnAmount = 60; }, -2, With({"Target turning: -20"})},
      {"target evading and turning 60",
       [](HitChance& t) {
         t.target->Evading = true;
         t.target->TurnAmount = -60;
       },
       -5, With({"Target turning: -20", "Target evading: -30"})},
      {"capital ship under fire 9", [](HitChance& t) { t.own->UnderFire = 9; }, -1, With({"Under fire: -10"})},
      {"cruiser under fire 4",
       [](HitChance& t) {
         t.own->ShipType = tCL;
         t.own->UnderFire = 4;
       },
       -3, With({"Under fire: -10", "CL firing: -20"})},
      {"cruiser under fire 5",
       [](HitChance& t) {
         t.own->ShipType = tCL;
         t.own->UnderFire = 5;
       },
       -4, With({"Under fire: -20", "CL firing: -20"})},
      {"8-inch guns at a large destroyer",
       [](HitChance& t) {
         t.target->ShipType = tDD;
         t.calibre = 8;
       },
       0, N},
      {"9-inch guns at a large destroyer",
       [](HitChance& t) {
         t.target->ShipType = tDD;
         t.calibre = 9;
       },
       -2, With({"Big guns firing at DD: -20"})},
      {"5-inch guns at a small destroyer",
       [](HitChance& t) {
         t.target->ShipType = tDD;
         t.target->Displacement = 799;
         t.calibre = 5;
       },
       -8, {"Crew quality: 0", "Target size: -40", "Fire control: 0 (Director)", "Medium guns firing at small DD: -40"}},
  };
  for (const auto& c : cases) {
    // Reset has to run before the setup; the other way round it would wipe out the case.
    Reset();
    c.setup(*this);
    TStringList report;
    const float chance = Fire(&report);
    // Reads the range field after the setup, so a row that changes the range gets its expected
    // basic chance for the new distance.
    const float expected = Factored(Basic(range, 2000), c.mod);
    EXPECT_EQ(chance, expected) << c.name;
    // Guards the slice below: with four lines it is empty but valid, with fewer its start would
    // lie behind its end.
    ASSERT_GE(report.Count(), 4) << c.name;
    const Lines& all = report.Lines();
    // Drops the target, range and basic chance lines at the front and the final chance at the
    // back, leaving the modifier lines.
    EXPECT_EQ(Lines(all.begin() + 3, all.end() - 1), c.lines) << c.name;
    EXPECT_EQ(all.back(), "Final hit chance: " + FormatFixed(expected, 2)) << c.name;
    EXPECT_TRUE(messages.Log.empty()) << c.name;
    // A failed expectation lets the loop go on, so the log is emptied here to keep one row's
    // messages out of the next row's check.
    messages.Clear();
  }
}

TEST_F(HitChance, SeaStateByTheFiringShipsType) {
  // The sea state's cost by type, sea states 3 to 14, as the report states it (nothing when 0).
  const struct {
    TShipType type;
    int costs[12];
  } cases[] = {
      {tDD, {0, 1, 2, 4, 4, 6, 7, 9, 12, 12, 12, 12}}, {tMS, {0, 1, 2, 4, 4, 6, 7, 9, 12, 12, 12, 12}},
      {tCL, {0, 0, 1, 3, 3, 4, 6, 7, 10, 10, 10, 10}}, {tAMC, {0, 0, 1, 3, 3, 4, 6, 7, 10, 10, 10, 10}},
      {tBB, {0, 0, 1, 2, 2, 3, 4, 6, 9, 10, 0, 0}},    {tCA, {0, 0, 1, 2, 2, 3, 4, 6, 9, 10, 0, 0}},
      {tTR, {0, 0, 1, 2, 2, 3, 4, 6, 9, 10, 0, 0}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 12; ++i) {
      Reset();
      own->ShipType = c.type;
      // Column i stands for sea state 3 + i. For tBB, column 5 is sea state 8 with cost 3,
      // reported as -30.
      seaState = 3 + i;
      TStringList report;
      Fire(&report);
      std::string line;
      // A match at position 0 makes this a prefix test. If no line matches, the text stays empty,
      // which is what a cost of 0 expects.
      for (const auto& l : report.Lines())
        if (l.rfind("Sea state: ", 0) == 0) line = l;
      const std::string expected = c.costs[i] > 0 ? "Sea state: -" + std::to_string(c.costs[i] * 10) : "";
      EXPECT_EQ(line, expected) << int(c.type) << " at sea state " << seaState;
    }
  }
}

// Identifying a target draws random numbers and stores the outcome in the target, so a call made
// merely for the number must leave both alone. The second call, with a report, shows that the same
// shot does identify.
TEST_F(HitChance, WithoutReportNothingIsIdentified) {
  target->ReportedType.clear();
  target->ReportedClass.clear();
  // Both candidate names are equal, so the class can be checked whichever way the draw falls.
  target->EnemyClassName = target->MisidentifiedClassName = "Gamma";
  EXPECT_EQ(Fire(nullptr), Basic(9000, 2000));
  EXPECT_EQ(RandSeed, 0u);
  EXPECT_EQ(target->ReportedType, "");
  TStringList report;
  Fire(&report);
  EXPECT_NE(RandSeed, 0u);
  EXPECT_FALSE(target->ReportedType.empty());
  EXPECT_EQ(target->ReportedClass, "Gamma");
}

// Covers the early exits, which return 0 without writing a report line. A missing target and a
// range of 0 are silent; a maximum range of 0 and the calibres 19 and 1 each log an error.
TEST_F(HitChance, NoTargetNoRangeNoGunData) {
  TStringList report;
  EXPECT_EQ(own->GetHitChance(nullptr, 12, 1, 0, 4, &report, false), 0.0f);
  range = 0;
  EXPECT_EQ(Fire(&report), 0.0f);
  EXPECT_TRUE(messages.Log.empty());
  range = 9000;
  GunTable[12].MaxRange = 0;
  EXPECT_EQ(Fire(&report), 0.0f);
  calibre = 19;
  EXPECT_EQ(Fire(&report), 0.0f);
  calibre = 1;
  EXPECT_EQ(Fire(&report), 0.0f);
  // One report was handed to every call above, so a count of 0 covers them together.
  EXPECT_EQ(report.Count(), 0);
  EXPECT_EQ(messages.Texts(), (Lines{"Error in gun data!\rShip: BB Alpha\rCalibre: 12",
                                     "Error in gun data!\rShip: BB Alpha\rCalibre: 19",
                                     "Error in gun data!\rShip: BB Alpha\rCalibre: 1"}));
}

// The warning is a notice, not a limit: 50 passes quietly, 51 is logged, and the chance is
// computed either way.
TEST_F(HitChance, LargeModifierSumsWarnAndGoOn) {
  own->CrewQuality = 50;
  EXPECT_EQ(Fire(nullptr), 17.0f);  // 0.62 x 1.1^50 = 73.0, compressed
  EXPECT_TRUE(messages.Log.empty());
  own->CrewQuality = 51;
  EXPECT_EQ(Fire(nullptr), 17.0f);  // 0.62 x 1.1^51 = 80.7, compressed
  EXPECT_EQ(messages.Texts(), (Lines{"Warning! HitMod > 50! HitMod: 51\rShip: BB Alpha Target: BB Beta"}));

  // National figures from a data file may be anything: the sum neither overflows nor fails.
  messages.Clear();
  own->CrewQuality = 0;
  // Two accuracies of 2,000,000,000 sum to 4,000,000,000, beyond a signed 32-bit integer, and the
  // report multiplies that by ten. The sum has to be carried in a wider type to come out as
  // expected.
  Nations[0].Accuracy = 2000000000;
  Sides[0].Accuracy = 2000000000;
  TStringList report;
  // The factor for such a sum is beyond float, and the infinite chance passes through the
  // compression unchanged.
  EXPECT_TRUE(std::isinf(Fire(&report)));
  EXPECT_EQ(report[report.Count() - 1], "Final hit chance: INF");
  // Index 6 is the first line after the three opening lines and the three standing modifiers.
  EXPECT_EQ(report[6], "National characteristic: 40000000000");
  EXPECT_EQ(messages.Texts(), (Lines{"Warning! HitMod > 50! HitMod: 4000000000\rShip: BB Alpha Target: BB Beta"}));
  Nations[0].Accuracy = -2000000000;
  Sides[0].Accuracy = -2000000000;
  report.Clear();
  EXPECT_EQ(Fire(&report), 0.0f);
  EXPECT_EQ(report[report.Count() - 1], "Final hit chance: 0.00");
}

// Results fit rounding to a whole number before the step is chosen: 40.4 counts as 40 and gives
// 10, 40.6 counts as 41 and gives 11. From 41 a step spans five points up to 70, and 71 to 100
// gives 17. 100.5 rounds to the even 100 and gives 17, while 100.6 is past the last step and comes
// back unchanged.
TEST_F(HitChance, Compression) {
  const struct {
    float before, after;
  } cases[] = {
      {5.0f, 5.0f},     {9.99f, 9.99f},  {10.0f, 10.0f},  {10.3f, 10.0f},   {40.4f, 10.0f},  {40.6f, 11.0f},
      {45.4f, 11.0f},   {45.6f, 12.0f},  {50.4f, 12.0f},  {55.0f, 13.0f},   {60.0f, 14.0f},  {65.0f, 15.0f},
      {70.4f, 16.0f},   {70.6f, 17.0f},  {100.4f, 17.0f}, {100.5f, 17.0f},  {100.6f, 100.6f}, {1e30f, 1e30f},
      {50.6f, 13.0f},   {55.4f, 13.0f},  {55.6f, 14.0f},  {60.4f, 14.0f},   {60.6f, 15.0f},  {65.4f, 15.0f},
      {65.6f, 16.0f},
  };
  TFightingShip& transport = map->AddShip(tTR, "Transport");
  for (const auto& c : cases) {
    EXPECT_EQ(CompressHitChance(c.before, *target, 1000), c.after) << c.before;
    // A transport at 1,500 yards follows the ordinary steps; its special rule starts one yard
    // closer.
    EXPECT_EQ(CompressHitChance(c.before, transport, 1500), c.after) << c.before;
  }
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(CompressHitChance(inf, *target, 1000), inf);
  // NaN compares unequal even to itself, so an equality check could not succeed here.
  EXPECT_TRUE(std::isnan(CompressHitChance(std::nanf(""), *target, 1000)));
  // A transport close by: -5 + 10, and nothing further.
  EXPECT_EQ(CompressHitChance(30.0f, transport, 1499), 35.0f);
  EXPECT_EQ(CompressHitChance(100.0f, transport, 1400), 105.0f);
  // A chance this low gets no bonus even at close range.
  EXPECT_EQ(CompressHitChance(8.0f, transport, 1400), 8.0f);

  // Through the whole chance: a transport is +4 in size.
  Reset();
  // At 1,400 of 10,000 yards the basic chance is 28.57; four points of size raise it to about 41.8
  // and the close range rule to 46.8. At 1,500 yards the sum is about 39.0, which the ordinary
  // steps turn into 10.
  GunTable[12].MaxRange = 10;
  target->ShipType = tTR;
  range = 1400;
  TStringList report;
  const float pre = Factored(Basic(1400, 10000), 4);
  EXPECT_EQ(Fire(&report), static_cast<float>(pre + 5.0L));
  EXPECT_EQ(report[4], "Target size: 40");
  range = 1500;
  EXPECT_EQ(Fire(nullptr), 10.0f);
}

// Small hulls lose more with distance: 2,000 tons costs 2 at 5,000 yards, 3 at 5,001 and 4 at
// 8,001. Type is added on top, 4 for tTR and 2 for tAMC, so a tTR of 2,999 tons at 9,000 yards
// comes to -4 + 4 = 0. A negative displacement and one from 101,000 up count as neutral at the
// ranges tried.
TEST_F(HitChance, TargetSizeModifier) {
  const struct {
    int32_t displacement;
    TShipType type;
    int32_t range, result;
  } cases[] = {
      {2999, tTR, 9000, 0},   {30000, tBB, 5000, 1},  {2000, tBB, 5000, -2},  {2000, tBB, 5001, -3},
      {2000, tBB, 8001, -4},  {3000, tBB, 5000, -1},  {6999, tBB, 8000, -1},  {6999, tBB, 8001, -2},
      {7000, tBB, 5000, 0},   {7000, tBB, 8001, -1},  {9999, tBB, 8001, -1},  {10000, tBB, 8001, 0},
      {28999, tBB, 5000, 0},  {29000, tBB, 5000, 1},  {29000, tBB, 8000, 1},  {29000, tBB, 8001, 0},
      {100999, tBB, 5000, 1}, {101000, tBB, 5000, 0}, {10000, tAMC, 5000, 2}, {1000, tAMC, 9000, -2},
      {-1000, tBB, 5000, 0},  {3000, tBB, 8000, -1},  {101000, tBB, 8000, 0},  {3000, tBB, 8001, -2},
      {2999, tBB, 8000, -3},  {29000, tBB, 5001, 1},  {28999, tBB, 8000, 0},  {2999, tAMC, 5000, 0},
  };
  for (const auto& c : cases) {
    // No Reset is needed in this loop, since a row sets both target fields that it depends on.
    target->Displacement = c.displacement;
    target->ShipType = c.type;
    EXPECT_EQ(GetTargetSizeModifier(*target, c.range), c.result) << c.displacement << " " << c.range;
  }
}

// Levels 0 to 2 lose a point at each of their range limits, and the limits lie further out for
// better equipment. Outside the supported ranges, and for the unknown levels 7 and -1, the result
// falls back to -2: level 0 gives -4 at 1,200,000 yards but -2 one yard further. Levels 4 and 5
// earn a bonus instead.
TEST_F(HitChance, FireControlModifier) {
  const struct {
    int32_t level, range, result;
  } cases[] = {
      {0, 0, 0},        {0, 2000, 0},     {0, 2001, -1},    {0, 4000, -1},     {0, 4001, -2},   {0, 8001, -3},
      {0, 12001, -4},   {0, 1200000, -4}, {0, 1200001, -2}, {0, -1, -2},       {1, 4000, 0},    {1, 4001, -1},
      {1, 8001, -2},    {1, 12001, -3},   {1, 120000, -3},  {1, 120001, -2},   {2, 8000, 0},    {2, 8001, -1},
      {2, 14001, -2},   {2, 18001, -3},   {2, 180000, -3},  {2, 180001, -2},   {3, 50000, 0},   {4, 50000, 1},
      {5, -5, 2},       {7, 1000, -2},    {-1, 0, -2},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFireControlModifier(c.level, c.range), c.result) << c.level << " " << c.range;
}

// GunRange is in thousands of yards and GunRangeFactor in tenths, so 10 with a factor of 12 gives
// 12,000. A destroyer gets 9,500 out of 10,000. In 1905 a 14-inch gun with 15 yields 13,400, yet
// one with 7 in year 0 keeps its 7,000, which fits a ceiling rather than a percentage. Unlike in
// the hit chance, quality counts in full here: -3 takes off 3,000.
TEST_F(HitChance, GunRange) {
  const struct {
    TShipType type;
    int32_t battery, calibre, quality, gunRange, year, factor, result;
  } cases[] = {
      {tDD, 1, 4, 0, 10, 1913, 10, 9500},  {tBB, 1, 12, 0, 10, 1913, 10, 10000}, {tBB, 1, 12, 2, 10, 1913, 10, 12000},
      {tBB, 1, 12, 1, 10, 1913, 10, 11000}, {tBB, 1, 12, -3, 10, 1913, 10, 7000}, {tBB, 1, 14, 0, 15, 1905, 10, 13400},
      {tBB, 1, 14, 0, 15, 1906, 10, 15000}, {tBB, 1, 12, 0, 15, 1905, 10, 15000}, {tBB, 1, 14, 0, 7, 0, 10, 7000},
      {tBB, 1, 12, 0, 10, 1913, 12, 12000}, {tBB, 2, 6, 0, 8, 1913, 10, 8000},    {tBB, 1, 0, 0, 10, 1913, 10, 0},
  };
  for (const auto& c : cases) {
    own->ShipType = c.type;
    own->Calibre[c.battery] = c.calibre;
    own->GunQuality[c.battery] = c.quality;
    // The row with calibre 0 has no gun, so no table entry is written for it and the expected
    // range is 0.
    if (c.calibre >= 2) GunTable[c.calibre].GunRange = c.gunRange;
    CurrentYear = c.year;
    GunRangeFactor = c.factor;
    EXPECT_EQ(own->GetGunRange(c.battery), c.result) << int(c.type) << " " << c.calibre << " " << c.year;
  }
}

// Exact halves round away from zero, so 0.125 becomes 0.13. 1.005f gives 1.00 because the nearest
// float lies just below the half. A negative value that rounds to zero loses its minus sign.
TEST_F(HitChance, ChanceTexts) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {20, "20.00"},    {0.125L, "0.13"}, {10.125f, "10.13"}, {1.005f, "1.00"}, {9.999L, "10.00"},
      {0, "0.00"},      {0.004L, "0.00"}, {-1.5L, "-1.50"},   {-0.001L, "0.00"}, {123456.789L, "123456.79"},
      {0.62222f, "0.62"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, 2), c.text) << static_cast<double>(c.value);
  EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::infinity(), 2), "INF");
  FormatSettings.DecimalSeparator = ',';
  EXPECT_EQ(FormatFixed(17, 2), "17,00");
  // The separator is global, so it is put back for later tests, whose expected report texts use a
  // point. The expectation above does not end the test when it fails, so this line is still
  // reached.
  FormatSettings.DecimalSeparator = '.';
}

}  // namespace
