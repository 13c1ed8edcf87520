// The designer window's recalculation: which inputs run it, what reaches the design, and the
// weight display.
#include <QMessageBox>
#include <QToolButton>

#include "DesignerFixture.h"
#include "designer/DesignLimits.h"
#include "designer/WeightDisplay.h"
#include "platform/qt/QtMessageService.h"

namespace {
// The window's texts against a design computed from the same inputs.
void ExpectDisplayOf(const TfrmDesignMain& w, const THullplan& d) {
  // Only reads the figures, so the caller must have run Calculate on `d` first.
  const TDesignWeights& x = d.Weights;
  // All values share one 64-bit type because the shares are 64-bit. Free weight is displacement
  // minus total and may be negative, in which case the label must show the minus sign.
  const std::pair<const QLabel*, long long> shown[] = {
      {w.stHp, d.Horsepower},
      {w.stHull, x.HullWeight},
      {w.stMachineryWeight, x.MachineryWeight},
      {w.stB, x.BeltWeight},
      {w.stBE, x.BeltEndsWeight},
      {w.stD, x.DeckWeight},
      {w.stDE, x.DeckEndsWeight},
      {w.stCT, x.CTWeight},
      {w.stArmamentWeight, x.ArmamentWeight},
      {w.stArmPc, WeightShare(x.ArmamentWeight, x.TotalWeight)},
      {w.stSumArmor, x.ArmorWeight},
      {w.stArmorPc, WeightShare(x.ArmorWeight, x.TotalWeight)},
      {w.StaticText6, x.SpecialsWeight},
      {w.stTPSweight, x.TPSWeight},
      {w.stAccomodation, x.AccommodationWeight},
      {w.stSumAll, x.TotalWeight},
      {w.StaticText4, d.Displacement - x.TotalWeight},
      {w.stTotalCost, x.TotalCost},
      {w.stFireControl, x.FireControlWeight},
      {w.stSecWeight, x.SecondaryWeight},
      {w.stTerWeight, x.TertiaryWeight},
      {w.stCrew, d.Crew},
  };
  // Goes on after a mismatch and prints the object name of the label, so one run lists every wrong
  // figure.
  for (const auto& [label, value] : shown) EXPECT_EQ(Text(label), std::to_string(value)) << label->objectName().toStdString();
  // The percent signs stand in labels of their own; the two share labels hold only the number.
  EXPECT_EQ(Text(w.Label36), "%");
  EXPECT_EQ(Text(w.Label37), "%");
}

// QLabel draws its text in the WindowText colour of its palette, so this reads the colour the user
// sees.
QColor FontColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
}  // namespace

TEST(WeightShareTest, RoundsHalvesToEvenAndGivesZeroForNoTotal) {
  struct Case { int32_t part, total; long long percent; };
  // 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38: a half goes to the even
  // neighbour, also below zero. A total of 0 gives 0 instead of dividing. In the last case the
  // product with 100 is 214748364700, too large for 32 bits, so the calculation must be wider than
  // its arguments.
  const Case cases[] = {{3000, 12000, 25}, {1, 8, 12}, {3, 8, 38}, {5, 0, 0}, {-1, 8, -12}, {12000, 12000, 100},
                        {2147483647, 1, 214748364700LL}};
  for (const auto& c : cases) EXPECT_EQ(WeightShare(c.part, c.total), c.percent) << c.part << "/" << c.total;
}

TEST_F(DesignerWindowTest, EveryInputReachesItsOwnPlaceInTheDesign) {
  TfrmDesignMain& w = Open();
  // Distinct thicknesses, so that two lists swapped on the way into the design show.
  const std::pair<TComboBox*, int> armor[] = {{w.cbB, 12}, {w.cbBE, 6}, {w.cbD, 4}, {w.cbDE, 2},
                                              {w.cbCT, 16}, {w.cbT, 18}, {w.cbTT, 7}, {w.cbSEC, 5}};
  // Each list counts in half units, so item 12 means a thickness of 6 and item 7 means 3.5.
  for (auto [list, index] : armor) PickItem(list, index);
  TypeInto(w.seDisplacement, "22000");
  TypeInto(w.seSpeed, "21");
  PickItem(w.cbRange, 2);
  PickItem(w.cbAccomodation, 1);
  PickItem(w.cbBeltCoverage, 1);
  w.cbCrossDeck->click();
  TypeInto(w.seSecCal, "6");
  TypeInto(w.seSecondaries, "8");
  PickItem(w.cbSecTF, 2);
  TypeInto(w.seTertiaries, "6");
  PickItem(w.cbTerTF, 1);
  PickItem(w.cbFireControl, 3);
  PickItem(w.cbTPS, 2);
  // Typing the torpedo calibre runs no calculation, and the mines reach the design only with a
  // full one, so both wait for a later step.
  TypeInto(w.seTorpCal, "21");
  TypeInto(w.seMines, "40");
  AddTurret('A', 2);
  AddTurret('Y', 3);
  AddTorpedoMount('F', 2);
  messages.Clear();
  PickItem(w.cbFuelType, 1);  // a full recalculation that brings the last inputs in

  const THullplan& d = *w.Design;
  EXPECT_EQ(d.B, 6);
  EXPECT_EQ(d.BE, 3);
  EXPECT_EQ(d.D, 2);
  EXPECT_EQ(d.DE, 1);
  EXPECT_EQ(d.CT, 8);
  EXPECT_EQ(d.T, 9);
  // 3.5 and 2.5 are exact in binary, so comparing floats for equality is sound here.
  EXPECT_EQ(d.TT, 3.5f);
  EXPECT_EQ(d.SEC, 2.5f);
  EXPECT_EQ(d.Displacement, 22000);
  EXPECT_EQ(d.Speed, 21);
  EXPECT_EQ(d.RangeIndex, 2);
  EXPECT_TRUE(d.Cramped);
  EXPECT_TRUE(d.NarrowBelt);
  EXPECT_FALSE(d.LowFreeboard);
  EXPECT_TRUE(d.CDF);
  EXPECT_EQ(d.SecNo, 8);
  EXPECT_EQ(d.SecTF, 2);
  EXPECT_EQ(d.TerNo, 6);
  EXPECT_EQ(d.TerTF, 1);
  EXPECT_EQ(d.FireControl, 3);
  EXPECT_EQ(d.TPS, 2);
  EXPECT_EQ(d.TorpedoCalibre, 21);
  EXPECT_EQ(d.MineCapacity, 40);
  // Index 1 holds the main calibre, 2 the secondary and 3 the tertiary. Only the secondary was
  // typed in this test; 12 and 3 are what the window starts with.
  EXPECT_EQ(d.Calibre[1], 12);
  EXPECT_EQ(d.Calibre[2], 6);
  EXPECT_EQ(d.Calibre[3], 3);

  // The same inputs given to a design directly compute the figures the window shows.
  THullplan ref;
  ref.ClearSpecials();
  // The arguments run B, D, BE, DE, CT, SEC, T, TT, which is not the order of the lists above: the
  // deck comes before the belt ends. The distinct values would expose a swap.
  ref.SetArmor(6, 2, 3, 1, 8, 2.5f, 9, 3.5f);
  ref.SetDisplacementAndSpeed(22000, 21);
  ref.SetDesignOptions(0, 2, 1, 1, true);
  ref.SetSecondaryArmament(8, 6, 2, 1);
  ref.TorpedoCalibre = 21;
  ref.SetFireControl(3);
  ref.SetTPS(2);
  ref.MineCapacity = 40;
  // The calibres are in place before the turrets are added, because a turret's weight depends on
  // the main calibre.
  ref.Calibre = {0, 12, 6, 3};
  for (auto [pos, guns] : {std::pair{'A', 2}, std::pair{'Y', 3}}) {
    auto t = std::make_unique<TTurret>();
    t->Pos = pos;
    t->Guns = guns;
    ref.AddTurret(std::move(t));
  }
  auto m = std::make_unique<TTorpedomount>();
  m->Pos = 'F';
  m->Tubes = 2;
  ref.AddTorpedomount(std::move(m));
  // Comes after all inputs, so that the weights cover every one of them.
  ref.Calculate();
  // A refused calculation could leave zeros on both sides, and the comparison below would then
  // prove nothing.
  ASSERT_GT(ref.Weights.TotalWeight, 0);
  ExpectDisplayOf(w, ref);
  ASSERT_EQ(w.lvTurrets->topLevelItemCount(), 2);
  EXPECT_EQ(w.lvTurrets->topLevelItem(1)->text(2).toInt(), ref.Turrets[1]->Weight);
  EXPECT_EQ(w.lvTorpedoes->topLevelItem(0)->text(2).toInt(), ref.TorpedoMounts[0]->Weight);
  EXPECT_EQ(Text(w.stDesignLimits), DesignLimitsText(ref));
}

TEST_F(DesignerWindowTest, EveryKeystrokeRecalculatesAndSetsTheDisplacementStep) {
  TfrmDesignMain& w = Open();
  TypeInto(w.seDisplacement, "4500");
  EXPECT_EQ(w.Design->Displacement, 4500);
  // The step is 500 above a displacement of 4000 and 100 up to and including it.
  EXPECT_EQ(w.seDisplacement->Increment(), 500);
  // On the way to 4000 the texts "4", "40" and "400" were each calculated: below the smallest
  // displacement a spin edit gives its minimum.
  messages.Clear();
  TypeInto(w.seDisplacement, "4000");
  EXPECT_EQ(w.seDisplacement->Increment(), 100);
  EXPECT_EQ(w.Design->Displacement, 4000);
  // The step follows the new value, so down does not undo up: 4000 + 100 = 4100 switches to 500,
  // and 4100 - 500 = 3600 switches back to 100.
  w.seDisplacement->UpClick();
  EXPECT_EQ(w.seDisplacement->Value(), 4100);
  EXPECT_EQ(w.seDisplacement->Increment(), 500);
  w.seDisplacement->DownClick();
  EXPECT_EQ(w.seDisplacement->Value(), 3600);
  EXPECT_EQ(w.seDisplacement->Increment(), 100);
  // A text that is no number keeps the step and still recalculates, with the minimum.
  TypeInto(w.seDisplacement, "");
  EXPECT_EQ(w.seDisplacement->Increment(), 100);
  // The empty text counts as the edit's minimum, 50, not as zero.
  EXPECT_EQ(w.Design->Displacement, 50);
}

TEST_F(DesignerWindowTest, ADesignWarningComesBackAtEveryChangeWhileItHolds) {
  TfrmDesignMain& w = Open();
  TypeInto(w.seSpeed, "25");
  PickItem(w.cbFreeboard, 1);  // "Low"
  const std::string warning = "High speed ships need normal freeboard!";
  // Counts this one text only, since the log may hold other messages as well. Each match adds
  // true, that is 1.
  auto count = [&] {
    int n = 0;
    for (const auto& e : messages.Log) n += e.text == warning;
    return n;
  };
  EXPECT_EQ(count(), 1);
  EXPECT_NE(Text(w.stDesignLimits).find("low freeboard"), std::string::npos) << Text(w.stDesignLimits);
  // A single key without Home makes exactly one change event, and so exactly one more warning.
  QTest::keyClick(w.cbRange, Qt::Key_Down);
  EXPECT_EQ(count(), 2);
  TypeInto(w.seSpeed, "21");  // "", "2" and "21": no warning at 21 knots or less
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(Text(w.stDesignLimits), "Within design limits");
}

// Real, modal message boxes, counted; each closes by itself soon after it opens.
class CountedBoxes : public IMessageService {
 public:
  void ShowMessage(const std::string& text) override {
    Texts.push_back(text);
    QTimer::singleShot(20, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
    });
    boxes_.ShowMessage(text);
  }
  TModalResult MessageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons) override {
    ShowMessage(text);
    return TModalResult::mrOk;
  }
  void ShowErrorBox(const std::string& text) override { ShowMessage(text); }
  std::vector<std::string> Texts;

 private:
  TQtMessageService boxes_{QStringLiteral("Ship design")};
};

// A held arrow whose step opens a warning box stops there: the box takes the mouse, so the arrow
// never sees its release and would otherwise go on stepping, under the box and after it.
TEST_F(DesignerWindowTest, AHeldArrowStopsAtTheFirstWarningBox) {
  TfrmDesignMain& w = Open();
  TypeInto(w.seSpeed, "17");
  CountedBoxes boxes;
  SetMessageService(&boxes);
  QToolButton* down = w.seSpeed->DownButton();
  down->setAutoRepeatDelay(10);
  down->setAutoRepeatInterval(40);  // each box is gone before the next step would come
  QTest::mousePress(down, Qt::LeftButton);
  QTest::qWait(300);
  QTest::mouseRelease(down, Qt::LeftButton);
  SetMessageService(&messages);
  EXPECT_EQ(boxes.Texts, std::vector<std::string>{"Illegal Speed value: 15"});
  EXPECT_EQ(w.seSpeed->Value(), 15);
  EXPECT_FALSE(down->isDown());
}

TEST_F(DesignerWindowTest, AnOverweightDesignShowsItsTotalAndFreeWeightInRed) {
  TfrmDesignMain& w = Open();
  // Item 32 is a belt of 16, heavy enough to outweigh a ship of 3000.
  PickItem(w.cbB, 32);
  TypeInto(w.seDisplacement, "3000");
  // Makes sure the design really is overweight before the colours are judged.
  ASSERT_GT(w.Design->Weights.TotalWeight, 3000);
  EXPECT_LT(std::stoi(Text(w.StaticText4)), 0);
  EXPECT_EQ(FontColor(w.stSumAll), QColor(255, 0, 0));
  EXPECT_EQ(FontColor(w.StaticText4), QColor(255, 0, 0));
  // Labels other than the total and the free weight keep their common colour.
  EXPECT_EQ(FontColor(w.stHull), FontColor(w.stHp));
  // The same window is made light again, to show that the red is taken back and not just set once.
  PickItem(w.cbB, 0);
  TypeInto(w.seDisplacement, "30000");
  ASSERT_LE(w.Design->Weights.TotalWeight, 30000);
  EXPECT_EQ(FontColor(w.stSumAll), QColor(0, 0, 0));
  EXPECT_EQ(FontColor(w.StaticText4), QColor(0, 0, 0));
}

TEST_F(DesignerWindowTest, MainCalibreAndMinesRunTheFullRecalculation) {
  TfrmDesignMain& w = Open();
  // The first change of the mines already takes every input: 10000 t at 18 knots, no warning.
  TypeInto(w.seMines, "5");
  EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
  EXPECT_EQ(w.Design->MineCapacity, 5);
  EXPECT_EQ(w.Design->Displacement, 10000);
  EXPECT_NE(Text(w.stSumAll), "0");

  PickItem(w.cbRange, 1);
  AddTurret('A', 3);
  const std::string total = Text(w.stSumAll);
  const int weightAt12 = w.lvTurrets->topLevelItem(0)->text(2).toInt();
  messages.Clear();
  TypeInto(w.seMainCal, "14");
  EXPECT_EQ(w.Design->Calibre[1], 14);
  const int weightAt14 = w.lvTurrets->topLevelItem(0)->text(2).toInt();
  EXPECT_GT(weightAt14, weightAt12);
  // The total moves by the turret's weight and by the crew its heavier guns need.
  EXPECT_EQ(Text(w.stSumAll), std::to_string(w.Design->Weights.TotalWeight));
  EXPECT_GE(std::stoll(Text(w.stSumAll)) - std::stoll(total), weightAt14 - weightAt12);
  TypeInto(w.seMines, "100");
  EXPECT_EQ(w.Design->MineCapacity, 100);
}

TEST_F(DesignerWindowTest, InputsOutsideTheCalculationRunItOrNotAsBound) {
  TfrmDesignMain& w = Open();
  PickItem(w.cbRange, 1);
  const std::string total = Text(w.stSumAll);
  // Protected cruiser and fuel type recalculate but weigh nothing.
  w.stDesignLimits->clear();
  w.cbProtectedCruiser->click();
  EXPECT_FALSE(w.stDesignLimits->text().isEmpty());
  EXPECT_EQ(Text(w.stSumAll), total);
  w.stDesignLimits->clear();
  PickItem(w.cbFuelType, 1);
  EXPECT_FALSE(w.stDesignLimits->text().isEmpty());
  EXPECT_EQ(Text(w.stSumAll), total);
  // The torpedo calibre weighs the mounts: it recalculates.
  w.stDesignLimits->clear();
  TypeInto(w.seTorpCal, "24");
  EXPECT_FALSE(w.stDesignLimits->text().isEmpty());
  EXPECT_EQ(w.Design->TorpedoCalibre, 24);
  // Gun qualities, names, type, nation, torpedo type and date run nothing.
  w.stDesignLimits->clear();
  messages.Clear();
  TypeInto(w.seMQ, "3");
  PickItem(w.cbType, 2);
  PickItem(w.cbNation, 1);
  PickItem(w.cbTorpType, 1);
  QTest::keyClicks(w.edName, "Iron Duke");
  EXPECT_TRUE(w.stDesignLimits->text().isEmpty());
  EXPECT_TRUE(messages.Log.empty());
  // Setting lists by program raises no change either.
  w.cbB->SetItemIndex(10);
  w.seSpeed->SetValue(18);  // the same text: no change
  EXPECT_TRUE(w.stDesignLimits->text().isEmpty());
  // The hidden "Update weights" button runs the full recalculation.
  w.Button1->click();
  EXPECT_EQ(w.Design->B, 5);
}

TEST(DesignLimitsTest, EachRuleOnItsOwn) {
  auto design = [](int displacement, int speed, bool lowFreeboard, int turrets, std::array<int32_t, 4> calibre,
                   int secNo, int terNo) {
    // The fields are written directly, without the setters or Calculate, so each case depends only
    // on the numbers it names.
    auto d = std::make_unique<THullplan>();
    d->Displacement = displacement;
    d->Speed = speed;
    d->LowFreeboard = lowFreeboard;
    // Default turrets will do, because the rules count them and take the calibre from the design.
    for (int i = 0; i < turrets; ++i) d->Turrets.push_back(std::make_unique<TTurret>());
    d->Calibre = calibre;
    d->SecNo = secNo;
    d->TerNo = terNo;
    return d;
  };
  struct Case {
    std::unique_ptr<THullplan> d;
    std::vector<std::string> broken;
  };
  // Each case owns its design and cannot be copied, so the cases are moved in one by one; a braced
  // list would need copies.
  std::vector<Case> cases;
  // Meets every rule and sits right on the secondary limit: 16 guns are allowed, 17 are not.
  cases.push_back({design(10000, 18, false, 4, {0, 12, 4, 3}, 16, 0), {}});
  // The calibre is exactly 6 so that the rule on more than 7 turrets above 6 inches stays silent
  // and only the count of 11 is reported.
  cases.push_back({design(10000, 18, false, 11, {0, 6, 4, 3}, 0, 0), {"more than 10 turrets"}});
  cases.push_back({design(10000, 18, false, 10, {0, 6, 4, 3}, 0, 0), {}});
  // 8 turrets stay within the general limit of 10, so only the calibre of 7 breaks a rule.
  cases.push_back({design(10000, 18, false, 8, {0, 7, 4, 3}, 0, 0), {"more than 7 turrets above 6 inches"}});
  // Equal calibres already break the rule: the main one has to be strictly larger, and so does the
  // secondary in the next case.
  cases.push_back({design(10000, 18, false, 2, {0, 4, 4, 3}, 0, 0), {"main calibre not above secondary"}});
  cases.push_back({design(10000, 18, false, 2, {0, 12, 4, 4}, 0, 0), {"secondary calibre not above tertiary"}});
  // L = min(10000 div 500 + 4, 24) = 24; 24 - 2 x 4 = 16 secondary guns.
  cases.push_back({design(10000, 18, false, 2, {0, 12, 4, 3}, 17, 0), {"too many secondary guns"}});
  // Above 10000 t: L = 24 + (30000 - 10000) div 4000 = 29; 29 - 2 x 6 = 17.
  cases.push_back({design(30000, 18, false, 2, {0, 12, 6, 3}, 17, 0), {}});
  // One gun more than the 17 just allowed.
  cases.push_back({design(30000, 18, false, 2, {0, 12, 6, 3}, 18, 0), {"too many secondary guns"}});
  // Small ships: L = 2000 div 500 + 4 = 8; 8 - 2 x 3 = 2 tertiary guns.
  cases.push_back({design(2000, 18, false, 0, {0, 5, 4, 3}, 0, 4), {"too many tertiary guns"}});
  // The freeboard rule starts above 21 knots, so 22 breaks it and 21 in the next case does not.
  cases.push_back({design(10000, 22, true, 2, {0, 12, 4, 3}, 0, 0), {"low freeboard above 21 knots"}});
  cases.push_back({design(10000, 21, true, 2, {0, 12, 4, 3}, 0, 0), {}});
  // Comparing whole lists also catches a rule that reports when it should not.
  for (const auto& c : cases) EXPECT_EQ(DesignLimitViolations(*c.d), c.broken) << DesignLimitsText(*c.d);
  EXPECT_EQ(DesignLimitsText(*cases[0].d), "Within design limits");
  // Four rules are broken at once and named in a fixed order. The rule on turrets above 6 inches
  // is missing, although there are 11, because the calibre is only 3.
  EXPECT_EQ(DesignLimitsText(*design(10000, 22, true, 11, {0, 3, 4, 4}, 0, 0)),
            "Outside design limits: more than 10 turrets, main calibre not above secondary, secondary calibre not "
            "above tertiary, low freeboard above 21 knots");
}
