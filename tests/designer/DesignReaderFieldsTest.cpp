// The designer's side of the design file, field by field: every key read into its own control
// and written back from it, each default, list indexes outside a list's items, values outside a
// spin edit's range, and both arrows of every spin edit.
#include <QToolButton>

#include "DesignerFixture.h"
#include "battle/FightShip.h"
#include "support/DistinctDesignFile.h"

using namespace distinct_design;

namespace {

std::vector<TComboBox*> ArmorLists(const TfrmDesignMain& w) {
  return {w.cbB, w.cbBE, w.cbD, w.cbDE, w.cbCT, w.cbT, w.cbTT, w.cbSEC};
}
std::vector<QLabel*> FunnelTexts(const TfrmDesignMain& w) {
  return {w.stFunnel1Pos, w.stFunnel2Pos, w.stFunnel3Pos, w.stFunnel4Pos};
}
std::vector<QCheckBox*> OvalBoxes(const TfrmDesignMain& w) {
  return {w.cbFunnel1Oval, w.cbFunnel2Oval, w.cbFunnel3Oval, w.cbFunnel4Oval};
}
std::vector<QCheckBox*> LineBoxes(const TfrmDesignMain& w) { return {w.cbClosed, w.cbClosed2, w.cbClosed3, w.cbClosed4}; }

class DesignReaderFields : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    tmp.MakeFolder("Custom Files");
  }
  std::string Write(const std::string& name, const std::string& text) {
    tmp.Write("Custom Files/" + name + ".sdf", text);
    return tmp.Path() + "Custom Files/" + name + ".sdf";
  }
  TempFolder tmp;
};

// The torpedo types of the fixture program, in list order: Mark I to Mark V, Type A, Type B,
// Whitehead, Long Lance. The last entry of a letter stays selected.
int LastTypeOf(const std::string& designation, int before) {
  if (designation == "M") return 4;
  if (designation == "T") return 6;
  if (designation == "W") return 7;
  if (designation == "L") return 8;
  return before;
}

TEST_F(DesignReaderFields, EveryKeyReachesItsOwnControlAndIsWrittenBackFromIt) {
  TfrmDesignMain& w = Open();
  for (int v = 0; v < Variants; ++v) {
    SCOPED_TRACE(v);
    Values d = MakeValues(v);
    const std::string name = "Distinct " + std::to_string(v);
    const std::string path = Write(name, FileText(d, false));
    w.cbTorpType->SetItemIndex(2);
    w.LoadDesign(path);

    EXPECT_EQ(w.edName->text().toStdString(), name);
    EXPECT_EQ(w.edEnemyClass->text().toStdString(), d.enemyClass);
    EXPECT_EQ(w.edMisClass->text().toStdString(), d.misidentifiedClass);
    EXPECT_EQ(w.edPicName->text().toStdString(), d.pictureName);
    EXPECT_EQ(w.seDisplacement->Value(), d.displacement);
    EXPECT_EQ(w.cbRange->ItemIndex(), d.range);
    EXPECT_EQ(w.cbBeltCoverage->ItemIndex(), d.Is(BeltCoverage) ? 1 : 0);
    EXPECT_EQ(w.cbFreeboard->ItemIndex(), d.Is(Freeboard) ? 1 : 0);
    EXPECT_EQ(w.seSpeed->Value(), d.speed);
    EXPECT_EQ(w.cbType->Text(), d.shipType);
    EXPECT_EQ(w.cbNation->ItemIndex(), d.nation);
    EXPECT_EQ(w.seTorpCal->Value(), d.torpedoCalibre);
    EXPECT_EQ(w.cbTorpType->ItemIndex(), LastTypeOf(d.designation, 2));
    const auto armor = ArmorLists(w);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(armor[i]->ItemIndex(), d.armor[i]) << ArmorKeys[i];
    EXPECT_EQ(w.cbProtectedCruiser->isChecked(), d.Is(PC));
    EXPECT_EQ(w.cbAccomodation->ItemIndex(), d.Is(Accomodation) ? 1 : 0);
    EXPECT_EQ(w.cbFireControl->ItemIndex(), d.fireControl);
    EXPECT_EQ(w.seMainCal->Value(), d.mainCal);
    EXPECT_EQ(w.seSecCal->Value(), d.secCal);
    EXPECT_EQ(w.seTerCal->Value(), d.terCal);
    EXPECT_EQ(w.seMQ->Value(), d.mq);
    EXPECT_EQ(w.seSQ->Value(), d.sq);
    EXPECT_EQ(w.seTQ->Value(), d.tq);
    EXPECT_EQ(w.cbTPS->ItemIndex(), d.tps);
    EXPECT_EQ(w.seMines->Value(), d.mines);
    EXPECT_EQ(w.dtpObsolete->Date(), d.obsolete);
    EXPECT_EQ(w.cbFuelType->ItemIndex(), d.Is(FuelType) ? 1 : 0);
    EXPECT_EQ(w.seSecondaries->Value(), d.secNo);
    EXPECT_EQ(w.seTertiaries->Value(), d.terNo);
    EXPECT_EQ(w.cbTerTF->ItemIndex(), d.terTF);
    EXPECT_EQ(w.cbSecTF->ItemIndex(), d.secTF);
    EXPECT_EQ(w.cbCrossDeck->isChecked(), d.Is(CDF));
    // Turret sections 0 to 24 and mount sections 0 to 15, in section order.
    ASSERT_EQ(w.Design->Turrets.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(w.Design->Turrets[i]->Guns, d.turrets[i].count) << i;
      EXPECT_EQ(w.Design->Turrets[i]->Pos, d.turrets[i].pos) << i;
    }
    ASSERT_EQ(w.Design->TorpedoMounts.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(w.Design->TorpedoMounts[i]->Tubes, d.mounts[i].count) << i;
      EXPECT_EQ(w.Design->TorpedoMounts[i]->Pos, d.mounts[i].pos) << i;
    }
    const auto funnels = FunnelTexts(w);
    const auto ovals = OvalBoxes(w);
    for (size_t f = 0; f < 4; ++f) {
      EXPECT_EQ(Text(funnels[f]), std::to_string(d.funnelPos[f])) << f;
      EXPECT_EQ(ovals[f]->isChecked(), d.Is(static_cast<Flag>(Oval1 + static_cast<int>(f)))) << f;
    }
    const auto lines = LineBoxes(w);
    for (size_t k = 0; k < 4; ++k)
      EXPECT_EQ(lines[k]->isChecked(), d.Is(static_cast<Flag>(IsLine0 + static_cast<int>(k)))) << k;
    ASSERT_TRUE(w.ShipGraphic);

    // Written back, every control gives its own key: the file as read, less the keys only the
    // battle model reads, with the mounts read numbered from 0 (and the torpedo type the list
    // kept when no entry had the letter).
    const std::string copy = tmp.Path() + "Custom Files/Copy.sdf";
    ASSERT_TRUE(w.SaveDesign(copy));
    if (LastTypeOf(d.designation, -1) < 0) d.designation = "M";  // Mark III, kept from before
    EXPECT_EQ(ReadFileBytes(copy), FileText(d, true));
  }
}

TEST_F(DesignReaderFields, EachMissingKeyGivesItsDefault) {
  TfrmDesignMain& w = Open();
  // First every control away from the default it gets below.
  w.LoadDesign(Write("Away", FileText(MakeValues(1), false)));
  w.cbFreeboard->SetItemIndex(0);
  for (TComboBox* c : {w.cbBeltCoverage, w.cbAccomodation, w.cbFuelType}) c->SetItemIndex(1);
  w.cbFireControl->SetItemIndex(4);
  for (QCheckBox* c : {w.cbProtectedCruiser, w.cbCrossDeck}) c->setChecked(true);
  for (QCheckBox* c : OvalBoxes(w)) c->setChecked(true);
  for (QCheckBox* c : LineBoxes(w)) c->setChecked(true);
  const int torpedoType = w.cbTorpType->ItemIndex();
  ASSERT_GE(torpedoType, 0);

  w.LoadDesign(Write("Bare", "[Data]\r\nNation=3\r\n"));
  EXPECT_EQ(w.edName->text(), QStringLiteral("Bare"));
  EXPECT_EQ(w.edEnemyClass->text(), QStringLiteral("Bare"));
  EXPECT_EQ(w.edMisClass->text(), QStringLiteral("Bare"));
  EXPECT_EQ(w.edPicName->text(), QString());
  EXPECT_EQ(w.seDisplacement->Value(), 10000);
  EXPECT_EQ(w.cbRange->ItemIndex(), 1);
  EXPECT_EQ(w.cbBeltCoverage->ItemIndex(), 0);
  EXPECT_EQ(w.cbFreeboard->ItemIndex(), 1);
  EXPECT_EQ(w.seSpeed->Value(), 18);
  EXPECT_EQ(w.cbType->ItemIndex(), -1);
  EXPECT_EQ(w.cbNation->ItemIndex(), 3);
  EXPECT_EQ(w.seTorpCal->Value(), 18);
  EXPECT_EQ(w.cbTorpType->ItemIndex(), torpedoType) << "no type begins with X";
  for (TComboBox* c : ArmorLists(w)) EXPECT_EQ(c->ItemIndex(), 0) << c->objectName().toStdString();
  EXPECT_FALSE(w.cbProtectedCruiser->isChecked());
  EXPECT_EQ(w.cbAccomodation->ItemIndex(), 0);
  EXPECT_EQ(w.cbFireControl->ItemIndex(), 0);
  // A calibre of 0 is held at the spin edits' lower end.
  for (TSpinEdit* e : {w.seMainCal, w.seSecCal, w.seTerCal}) EXPECT_EQ(e->Value(), 2) << e->objectName().toStdString();
  for (TSpinEdit* e : {w.seMQ, w.seSQ, w.seTQ, w.seMines, w.seSecondaries, w.seTertiaries})
    EXPECT_EQ(e->Value(), 0) << e->objectName().toStdString();
  EXPECT_EQ(w.cbTPS->ItemIndex(), 0);
  EXPECT_EQ(w.dtpObsolete->Date(), 90000);
  EXPECT_EQ(w.cbFuelType->ItemIndex(), 0);
  EXPECT_EQ(w.cbTerTF->ItemIndex(), 0);
  EXPECT_EQ(w.cbSecTF->ItemIndex(), 0);
  EXPECT_FALSE(w.cbCrossDeck->isChecked());
  EXPECT_TRUE(w.Design->Turrets.empty());
  EXPECT_TRUE(w.Design->TorpedoMounts.empty());
  for (QLabel* t : FunnelTexts(w)) EXPECT_EQ(Text(t), "0");
  for (QCheckBox* c : OvalBoxes(w)) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  for (QCheckBox* c : LineBoxes(w)) EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  EXPECT_TRUE(w.ShipGraphic);
}

// Every key that holds a list's item index, edited by hand to the last item, one past it and -1:
// the last item is selected, the others leave the list without selection.
TEST_F(DesignReaderFields, ListIndexesOutsideTheItemsLeaveTheListEmpty) {
  TfrmDesignMain& w = Open();
  struct Case {
    const char* section;
    const char* key;
    TComboBox* list;
    int last;
  };
  std::vector<Case> cases = {
      {"Data", "Range", w.cbRange, 3},          {"Data", "Freeboard", w.cbFreeboard, 1},
      {"Data", "BeltCoverage", w.cbBeltCoverage, 1}, {"Data", "Accomodation", w.cbAccomodation, 1},
      {"Data", "Fire control", w.cbFireControl, 4}, {"Data", "Torpedo defense", w.cbTPS, 4},
      {"Data", "Fuel type", w.cbFuelType, 1},   {"Guns", "TerTF", w.cbTerTF, 4},
      {"Guns", "SecTF", w.cbSecTF, 4},          {"Data", "Nation", w.cbNation, 10},
  };
  const auto armor = ArmorLists(w);
  for (size_t i = 0; i < 8; ++i) cases.push_back({"Armor", ArmorKeys[i], armor[i], 32});
  for (const Case& c : cases) {
    for (int value : {c.last, c.last + 1, -1}) {
      SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(value));
      std::string text = std::string("[") + c.section + "]\r\n" + c.key + "=" + std::to_string(value) + "\r\n";
      if (std::string(c.key) != "Nation")
        text += std::string(c.section) == "Data" ? "Nation=2\r\n" : "[Data]\r\nNation=2\r\n";
      w.LoadDesign(Write("Index", text));
      EXPECT_EQ(c.list->ItemIndex(), value == c.last ? c.last : -1);
      EXPECT_EQ(c.list->Count(), c.last + 1);
      // The load goes on to the drawn ship, unless the nation is the one outside its list.
      EXPECT_EQ(w.ShipGraphic != nullptr, std::string(c.key) != "Nation" || value == c.last);
    }
  }
  // The recalculation takes a list without selection as its first item's meaning.
  w.LoadDesign(Write("Narrow", "[Data]\r\nNation=2\r\nBeltCoverage=1\r\n[Armor]\r\nB=20\r\n"));
  ASSERT_TRUE(w.Design->NarrowBelt);
  const int32_t narrow = w.Design->Weights.BeltWeight;
  w.LoadDesign(Write("Normal", "[Data]\r\nNation=2\r\nBeltCoverage=0\r\n[Armor]\r\nB=20\r\n"));
  const int32_t normal = w.Design->Weights.BeltWeight;
  ASSERT_NE(narrow, normal);
  w.LoadDesign(Write("Hand edited", "[Data]\r\nNation=2\r\nBeltCoverage=2\r\n[Armor]\r\nB=20\r\n"));
  EXPECT_FALSE(w.Design->NarrowBelt);
  EXPECT_EQ(w.Design->Weights.BeltWeight, normal);
}

// Every spin edit the design file fills, with values at and beyond both ends of its range.
struct SpinCase {
  const char* section;
  const char* key;
  TSpinEdit* TfrmDesignMain::*edit;
  int min, max, increment;
};
const SpinCase kSpinEdits[] = {
    {"Data", "Displacement", &TfrmDesignMain::seDisplacement, 50, 70000, 500},
    {"Data", "Speed", &TfrmDesignMain::seSpeed, 0, 35, 1},
    {"Data", "Mine capacity", &TfrmDesignMain::seMines, 0, 1000, 10},
    {"Guns", "Main", &TfrmDesignMain::seMainCal, 2, 18, 1},
    {"Guns", "Secondary", &TfrmDesignMain::seSecCal, 2, 35, 1},
    {"Guns", "Tertiary", &TfrmDesignMain::seTerCal, 2, 35, 1},
    {"Guns", "MQ", &TfrmDesignMain::seMQ, -5, 5, 1},
    {"Guns", "SQ", &TfrmDesignMain::seSQ, -5, 5, 1},
    {"Guns", "TQ", &TfrmDesignMain::seTQ, -5, 5, 1},
    {"Guns", "SecNo", &TfrmDesignMain::seSecondaries, 0, 24, 2},
    {"Guns", "TerNo", &TfrmDesignMain::seTertiaries, 0, 24, 2},
    {"Torpedoes", "Calibre", &TfrmDesignMain::seTorpCal, 12, 28, 1},
};

TEST_F(DesignReaderFields, ValuesOutsideASpinEditsRangeAreHeldAtItsNearerEnd) {
  TfrmDesignMain& w = Open();
  for (const SpinCase& c : kSpinEdits) {
    const struct {
      int file, shown;
    } values[] = {{c.min - 1, c.min}, {c.min, c.min}, {c.max, c.max}, {c.max + 1, c.max}};
    for (const auto& value : values) {
      SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(value.file));
      // One section of each name: the first of two would hide the second.
      std::string text = std::string("[") + c.section + "]\r\n" + c.key + "=" + std::to_string(value.file) + "\r\n";
      text += std::string(c.section) == "Data" ? "Nation=1\r\n" : "[Data]\r\nNation=1\r\n";
      w.LoadDesign(Write("Range", text));
      EXPECT_EQ((w.*c.edit)->Value(), value.shown);
      EXPECT_EQ((w.*c.edit)->Text(), std::to_string(value.shown));
    }
  }
}

// Both arrows of every spin edit: one step of its own size each way, and no step past either end.
TEST_F(DesignReaderFields, BothArrowsOfEverySpinEditStepWithinItsRange) {
  TfrmDesignMain& w = Open();
  for (const SpinCase& c : kSpinEdits) {
    SCOPED_TRACE(c.key);
    TSpinEdit* e = w.*c.edit;
    // The displacement steps by 500 above 4000 t.
    const int middle = c.key == std::string("Displacement") ? 10000 : (c.min + c.max) / 2 / 2 * 2;
    // The text itself, not only the value read from it, which is held within the range anyway.
    auto shows = [e](int value) { return e->Text() == std::to_string(value) && e->Value() == value; };
    e->SetValue(middle);
    e->UpButton()->click();
    EXPECT_TRUE(shows(middle + c.increment)) << e->Text();
    e->DownButton()->click();
    EXPECT_TRUE(shows(middle)) << e->Text();
    e->DownButton()->click();
    EXPECT_TRUE(shows(middle - c.increment)) << e->Text();
    e->UpButton()->click();
    EXPECT_TRUE(shows(middle)) << e->Text();
    e->SetValue(c.max);
    e->UpButton()->click();
    EXPECT_TRUE(shows(c.max)) << e->Text();
    e->DownButton()->click();
    EXPECT_TRUE(shows(c.max - c.increment)) << e->Text();
    e->SetValue(c.min);
    e->DownButton()->click();
    EXPECT_TRUE(shows(c.min)) << e->Text();
  }
}

}  // namespace
