// The edges of the design limits that the rules' own test leaves open: each rule one step inside
// and one step past, breaking that rule and no other, the turret rules one at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/DesignLimits.h"
#include "model/Ship.h"

namespace {

// A design inside every limit: 20000 t, 20 knots, normal freeboard, 12/6/3-inch guns, 4 turrets.
void Baseline(THullplan& d) {
  // These are the fields that the cases below change, so a case can alter one of them and leave
  // the rest inside the limits.
  d.Displacement = 20000;
  d.Speed = 20;
  d.LowFreeboard = false;
  // Slots 1, 2 and 3 hold the main, secondary and tertiary calibre; slot 0 stays 0 in every case
  // here.
  d.Calibre = {0, 12, 6, 3};
  d.SecNo = 0;
  d.TerNo = 0;
  d.Turrets.clear();
  for (int i = 0; i < 4; ++i) {
    auto t = std::make_unique<TTurret>();
    t->Guns = 2;
    t->Pos = static_cast<char>('A' + i);
    d.Turrets.push_back(std::move(t));
  }
}

// Brings the plan to exactly n turrets. From the baseline's four, n = 11 keeps A to D and adds
// seven single-gun turrets at Q.
void Turrets(THullplan& d, size_t n) {
  // Filling up comes before the resize because resize alone would append null pointers for the
  // missing turrets.
  while (d.Turrets.size() < n) {
    auto t = std::make_unique<TTurret>();
    t->Guns = 1;
    t->Pos = 'Q';
    d.Turrets.push_back(std::move(t));
  }
  // The list now has at least n entries, so this can only drop surplus ones from the end.
  d.Turrets.resize(n);
}

TEST(DesignLimitSet, EachRuleAtItsEdge) {
  // The texts must match the reported ones letter for letter. Eleven 12-inch turrets are expected
  // to give only the first, although their calibre is also above 6 inches.
  const std::string tenTurrets = "more than 10 turrets", sevenTurrets = "more than 7 turrets above 6 inches",
                    mainCal = "main calibre not above secondary", secCal = "secondary calibre not above tertiary",
                    secGuns = "too many secondary guns", terGuns = "too many tertiary guns",
                    freeboard = "low freeboard above 21 knots";
  // An empty broken list means the changed design must pass every rule.
  struct Case {
    const char* what;
    std::function<void(THullplan&)> change;
    std::vector<std::string> broken;
  };
  // Guns allowed L - 2 x calibre, L = min(tons div 500 + 4, 24) + (tons - 10000) div 4000 above
  // 10000 t: at 20000 t L = 24 + 2 = 26; at 14000 t 25; at 13999 t 24; at 5000 t 14.
  const Case cases[] = {
      {"baseline", [](THullplan&) {}, {}},
      {"11 turrets of 12 inches", [](THullplan& d) { Turrets(d, 11); }, {tenTurrets}},
      {"7 turrets of 7 inches", [](THullplan& d) { d.Calibre = {0, 7, 5, 3}; Turrets(d, 7); }, {}},
      {"8 turrets of 7 inches", [](THullplan& d) { d.Calibre = {0, 7, 5, 3}; Turrets(d, 8); }, {sevenTurrets}},
      {"8 turrets of 6 inches", [](THullplan& d) { d.Calibre = {0, 6, 5, 3}; Turrets(d, 8); }, {}},
      {"main one above secondary", [](THullplan& d) { d.Calibre = {0, 7, 6, 3}; }, {}},
      {"main equal to secondary", [](THullplan& d) { d.Calibre = {0, 6, 6, 3}; }, {mainCal}},
      {"main below secondary", [](THullplan& d) { d.Calibre = {0, 5, 6, 3}; }, {mainCal}},
      {"secondary one above tertiary", [](THullplan& d) { d.Calibre = {0, 12, 4, 3}; }, {}},
      {"secondary equal to tertiary", [](THullplan& d) { d.Calibre = {0, 12, 3, 3}; }, {secCal}},
      {"secondary below tertiary", [](THullplan& d) { d.Calibre = {0, 12, 3, 4}; }, {secCal}},
      {"14 secondaries at 20000 t", [](THullplan& d) { d.SecNo = 14; }, {}},
      {"15 secondaries at 20000 t", [](THullplan& d) { d.SecNo = 15; }, {secGuns}},
      {"13 secondaries at 14000 t", [](THullplan& d) { d.Displacement = 14000; d.SecNo = 13; }, {}},
      {"13 secondaries at 13999 t", [](THullplan& d) { d.Displacement = 13999; d.SecNo = 13; }, {secGuns}},
      {"2 secondaries at 5000 t", [](THullplan& d) { d.Displacement = 5000; d.SecNo = 2; }, {}},
      {"3 secondaries at 5000 t", [](THullplan& d) { d.Displacement = 5000; d.SecNo = 3; }, {secGuns}},
      {"20 tertiaries at 20000 t", [](THullplan& d) { d.TerNo = 20; }, {}},
      {"21 tertiaries at 20000 t", [](THullplan& d) { d.TerNo = 21; }, {terGuns}},
      {"8 tertiaries at 5000 t", [](THullplan& d) { d.Displacement = 5000; d.TerNo = 8; }, {}},
      {"9 tertiaries at 5000 t", [](THullplan& d) { d.Displacement = 5000; d.TerNo = 9; }, {terGuns}},
      {"low freeboard at 22 knots", [](THullplan& d) { d.LowFreeboard = true; d.Speed = 22; }, {freeboard}},
      {"normal freeboard at 22 knots", [](THullplan& d) { d.Speed = 22; }, {}},
      {"all at once",
       [](THullplan& d) {
         Turrets(d, 11);
         // Equal calibres break both calibre rules at once. At 3 inches the limit of seven turrets
         // does not apply, so its text is absent from the expected list.
         d.Calibre = {0, 3, 3, 3};
         // With 3-inch guns at 20000 t the allowance is 26 - 2 x 3 = 20 for secondaries and
         // tertiaries alike, so 25 exceeds both.
         d.SecNo = 25;
         d.TerNo = 25;
         d.LowFreeboard = true;
         d.Speed = 30;
       },
       {tenTurrets, mainCal, secCal, secGuns, terGuns, freeboard}},
  };
  for (const Case& c : cases) {
    THullplan d;
    Baseline(d);
    c.change(d);
    // Whole lists are compared, so an extra violation or a different order fails the case too.
    EXPECT_EQ(DesignLimitViolations(d), c.broken) << c.what;
  }
  THullplan d;
  Baseline(d);
  EXPECT_EQ(DesignLimitsText(d), "Within design limits");
  // Four 6-inch turrets and no secondary or tertiary guns keep the other rules satisfied; the two
  // broken ones appear in rule order, joined by a comma and a blank.
  d.Calibre = {0, 6, 6, 6};
  EXPECT_EQ(DesignLimitsText(d),
            "Outside design limits: main calibre not above secondary, secondary calibre not above tertiary");
}

}  // namespace
