// Start-up of the designer window: tables, lists, map, defaults, and what a failing table skips.
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

#include "DesignerFixture.h"
#include "globe/Globe.h"
#include "support/ReadableLines.h"

namespace {
// Index i follows the order of the array, from cbB at 0 to cbSEC at 7, and isn't checked, so
// callers must stay within 0 to 7. A list added here also needs the loop bound in the first test
// raised.
const TComboBox* ArmorList(const TfrmDesignMain& w, int i) {
  const TComboBox* lists[] = {w.cbB, w.cbBE, w.cbD, w.cbDE, w.cbCT, w.cbT, w.cbTT, w.cbSEC};
  return lists[i];
}

// Gathers the labels that must still read "0" while nothing has been calculated. The pointers are
// borrowed from the window, so the vector must not outlive it.
std::vector<const QLabel*> WeightTexts(const TfrmDesignMain& w) {
  return {w.stHp,        w.stHull,           w.stMachineryWeight, w.stB,           w.stBE,        w.stD,
          w.stDE,        w.stCT,             w.stArmamentWeight,  w.stArmPc,       w.stSumArmor,  w.stArmorPc,
          w.StaticText6, w.stTPSweight,      w.stAccomodation,    w.stSumAll,      w.StaticText4, w.stTotalCost,
          w.stFireControl, w.stSecWeight,    w.stTerWeight,       w.stCrew};
}
}  // namespace

TEST_F(DesignerWindowTest, StartFillsTheListsAndCalculatesNothing) {
  TfrmDesignMain& w = Open();
  // The streamed text is evaluated only when the expectation fails, so front() is never called on
  // an empty list of messages.
  EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
  EXPECT_EQ(ProgramFolder, kFixtureProgram);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ship design"));

  // ASSERT rather than EXPECT, because the lines below read items up to index 10 and a shorter
  // list must end the test first.
  ASSERT_EQ(w.cbNation->Count(), 11);
  EXPECT_EQ(w.cbNation->Item(0), "Britain");
  EXPECT_EQ(w.cbNation->Item(10), "Generic");
  ASSERT_EQ(w.cbTorpType->Count(), 9);
  EXPECT_EQ(w.cbTorpType->Item(0), "Mark I 4100/31 6100/26");  // name, range/speed, range/speed
  EXPECT_EQ(w.cbTorpType->Item(8), "Long Lance 4900/39 6900/34");
  for (int i = 0; i < 8; ++i) {
    // Entries go up in halves, so index i stands for i / 2: 1 gives .5, 3 gives 1.5 and 32 gives
    // 16. With the entry at 0 that makes 33.
    EXPECT_EQ(ArmorList(w, i)->Count(), 33);
    EXPECT_EQ(ArmorList(w, i)->ItemIndex(), 0);
  }
  EXPECT_EQ(w.cbB->Item(1), ".5");
  EXPECT_EQ(w.cbB->Item(3), "1.5");
  EXPECT_EQ(w.cbB->Item(32), "16");

  // The map control is registered and looks at the origin from altitude 33.
  ASSERT_EQ(MapControl, w.Globe.get());
  EXPECT_EQ(w.Globe->Projection().Altitude(), 33);
  EXPECT_EQ(w.Globe->Projection().CenterLongitude(), 0);
  EXPECT_EQ(w.Globe->Projection().CenterLatitude(), 0);
  EXPECT_EQ(w.Globe41->objectName(), QStringLiteral("Globe41"));
  EXPECT_EQ(w.Globe41->parentWidget()->size(), QSize(217, 529));

  // First showing: a design, the list defaults, and every weight still "0".
  ASSERT_TRUE(w.Design);
  // The design still holds 0 while the control already shows 10000: the defaults are put in the
  // controls without being carried over into the design.
  EXPECT_EQ(w.Design->Displacement, 0);
  EXPECT_EQ(w.seDisplacement->Value(), 10000);
  EXPECT_EQ(w.seSpeed->Value(), 18);
  EXPECT_EQ(w.seMainCal->Value(), 12);
  EXPECT_EQ(w.seSecCal->Value(), 4);
  EXPECT_EQ(w.seTerCal->Value(), 3);
  EXPECT_EQ(w.seTorpCal->Value(), 18);
  EXPECT_EQ(w.seMines->Text(), "0");
  EXPECT_EQ(w.dtpObsolete->Date(), 41224);
  EXPECT_EQ(w.cbRange->Text(), "Medium");
  for (const TComboBox* c : {w.cbTerTF, w.cbSecTF, w.cbFreeboard, w.cbBeltCoverage, w.cbAccomodation, w.cbTPS,
                             w.cbFuelType})
    EXPECT_EQ(c->ItemIndex(), 0) << c->objectName().toStdString();
  EXPECT_EQ(w.cbSecTF->Text(), "Casemates");
  EXPECT_EQ(w.cbTPS->Text(), "0 - None");
  for (const TComboBox* c : {w.cbFireControl, w.cbType, w.cbNation, w.cbTorpType})
    EXPECT_EQ(c->ItemIndex(), -1) << c->objectName().toStdString();
  for (const QLabel* t : WeightTexts(w)) EXPECT_EQ(Text(t), "0") << t->objectName().toStdString();
  EXPECT_FALSE(w.Button1->isVisible());
  EXPECT_EQ(w.EditMode, 0);
}

TEST_F(DesignerWindowTest, AMissingHorsepowerTableSkipsTheLoadingButTheWindowOpens) {
  TempFolder tmp;
  CopyFixtureProgram(tmp);
  // The file has to go before Open, since the tables are read while the window starts.
  std::filesystem::remove(tmp.Path() + "Data/SpeedHPTable.dat");
  TfrmDesignMain& w = Open(tmp.Path());
  // Exactly one message: the first failure ends the loading, so the later tables add no errors of
  // their own. The ASSERT also guards the reads of Log[0].
  ASSERT_EQ(messages.Log.size(), 1u);
  EXPECT_EQ(messages.Log[0].kind, TMessageRecorder::Kind::Error);
  EXPECT_EQ(messages.Log[0].text, "Cannot open file " + tmp.Path() + "Data/SpeedHPTable.dat");
  EXPECT_TRUE(w.isVisible());
  // Both lists stay empty because the step that fills them comes after the failed table and is
  // skipped.
  EXPECT_EQ(w.cbNation->Count(), 0);
  EXPECT_EQ(w.cbTorpType->Count(), 0);
  EXPECT_EQ(OrdnanceTable.Entry(12).GunWeight, 0);
  EXPECT_EQ(w.cbB->ItemIndex(), -1);
  // The map is registered all the same, so loading a design later has a map to draw on.
  EXPECT_EQ(MapControl, w.Globe.get());
  EXPECT_EQ(w.Globe->Projection().Altitude(), 33);
  // An armour list without a selection counts as no armour.
  PickItem(w.cbFreeboard, 0);
  EXPECT_EQ(w.Design->B, 0);
}

TEST_F(DesignerWindowTest, AShortOrdnanceLineStopsTheLoadingAfterTheTablesBefore) {
  TempFolder tmp;
  CopyFixtureProgram(tmp);
  // A header line, then a row of seven fields, which have the indexes 0 to 6. Reading the eighth
  // asks for index 7, the number that appears in the expected message.
  tmp.Write("Data/OrdnanceTable.dat", "h\r\n12\tA\t518\t144\t96\t1\t2\r\n");
  TfrmDesignMain& w = Open(tmp.Path());
  // Comparing the whole vector checks the text and also that no second message follows.
  ASSERT_EQ(messages.Texts(), std::vector<std::string>{"List index out of bounds (7)"});
  EXPECT_EQ(SpeedHPTable.At(10, 18), 32);  // loaded before the failure
  // The nations come after the ordnance table in the loading order, so neither the list nor the
  // table behind it has been filled.
  EXPECT_EQ(w.cbNation->Count(), 0);
  EXPECT_EQ(Nations[0].Name, "");
  EXPECT_EQ(MapControl, w.Globe.get());
}

TEST_F(DesignerWindowTest, ExitAndTheCloseBoxBothCloseTheWindow) {
  TfrmDesignMain& w = Open();
  w.Button2->click();
  EXPECT_FALSE(w.isVisible());
  // The window is closed by now and has to be visible again, or the check after close() would pass
  // without close() doing anything.
  w.show();
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(messages.Log.empty());
  // Showing it again runs no second first-showing: the design stays the same object.
  const THullplan* design = w.Design.get();
  w.show();
  EXPECT_EQ(w.Design.get(), design);
}

namespace {
// No caption, figure or verdict of the window is cut.
void ExpectNothingCut(const TfrmDesignMain& w, const char* when) {
  for (const QLabel* label : w.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    if (label->wordWrap())
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << when << ": " << label->text().toStdString();
    else
      EXPECT_GE(label->width(), label->sizeHint().width()) << when << ": " << label->text().toStdString();
  }
  for (const QCheckBox* box : w.findChildren<QCheckBox*>())
    EXPECT_GE(box->width(), box->sizeHint().width()) << when << ": " << box->text().toStdString();
  for (const QPushButton* button : w.findChildren<QPushButton*>())
    if (button->isVisible()) {
      EXPECT_GE(button->width(), button->sizeHint().width()) << when << ": " << button->text().toStdString();
    }
  for (const TComboBox* list : w.findChildren<TComboBox*>())
    EXPECT_GE(list->width(), list->sizeHint().width()) << when << ": " << list->objectName().toStdString();
}

}  // namespace

TEST_F(DesignerWindowTest, TheLayoutClipsNoCaptionAndKeepsEachFigureInItsRow) {
  TfrmDesignMain& w = Open();
  EXPECT_EQ(w.centralWidget()->size(), QSize(1025, 795));
  ExpectNothingCut(w, "at start");
  auto rowCentre = [&w](const QWidget* widget) { return widget->mapTo(&w, widget->rect().center()).y(); };
  EXPECT_EQ(rowCentre(w.stArmorPc), rowCentre(w.stSumArmor));
  EXPECT_EQ(rowCentre(w.Label37), rowCentre(w.stSumArmor));
  EXPECT_EQ(rowCentre(w.stArmPc), rowCentre(w.stArmamentWeight));
  EXPECT_EQ(rowCentre(w.Label36), rowCentre(w.stArmamentWeight));
  EXPECT_EQ(rowCentre(w.stB), rowCentre(w.cbB));
  EXPECT_EQ(rowCentre(w.stCT), rowCentre(w.cbCT));
  // Weight figures are right-aligned.
  for (const QLabel* figure : {w.stHp, w.stSumAll, w.StaticText4, w.stB, w.stSecWeight, w.stFireControl})
    EXPECT_TRUE(figure->alignment() & Qt::AlignRight) << figure->objectName().toStdString();
}

TEST_F(DesignerWindowTest, TheLongestVerdictPositionNamesAndDialogLinesAreReadable) {
  TfrmDesignMain& w = Open();
  // Every design limit broken at once: eight turrets above 6 inches, calibres equal, too many
  // secondary and tertiary guns, low freeboard at 25 knots.
  for (char p : std::string("VIEABXYQ")) {
    auto t = std::make_unique<TTurret>();
    t->Pos = p;
    t->Guns = 2;
    w.Design->AddTurret(std::move(t));
  }
  TypeInto(w.seMainCal, "7");
  TypeInto(w.seSecCal, "7");
  TypeInto(w.seTerCal, "7");
  TypeInto(w.seSecondaries, "12");
  TypeInto(w.seTertiaries, "12");
  PickItem(w.cbFreeboard, 1);
  TypeInto(w.seSpeed, "25");
  EXPECT_EQ(Text(w.stDesignLimits),
            "Outside design limits: more than 7 turrets above 6 inches, main calibre not above secondary, secondary "
            "calibre not above tertiary, too many secondary guns, too many tertiary guns, low freeboard above 21 knots");
  ExpectNothingCut(w, "every limit broken");

  // The largest figures: the heaviest hull the tables cover at full speed, 16 inches everywhere.
  TypeInto(w.seDisplacement, "52000");
  TypeInto(w.seSpeed, "35");
  for (TComboBox* armor : {w.cbB, w.cbBE, w.cbD, w.cbDE, w.cbCT, w.cbT, w.cbTT, w.cbSEC}) PickItem(armor, 32);
  PickItem(w.cbFreeboard, 0);
  EXPECT_GE(Text(w.stHp).size(), 6u) << Text(w.stHp);
  ExpectNothingCut(w, "largest figures");

  // Every position of the table and a letter outside it, in the turret list: the position column
  // keeps its 150 pixels and a longer name takes a second line of its row.
  w.Design->ClearTurrets();
  for (char p : std::string("A12BCDEFGHIJKLQRSTVWX34YZ")) {
    auto t = std::make_unique<TTurret>();
    t->Pos = p;
    w.Design->AddTurret(std::move(t));
  }
  w.ShowTurretList();
  QApplication::processEvents();
  const QTreeWidget* view = w.lvTurrets;
  EXPECT_EQ(view->columnWidth(0), 150);
  const int textWidth = view->columnWidth(0) - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  int wrapped = 0;
  for (int i = 0; i < view->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = view->topLevelItem(i);
    const QRect needed = view->fontMetrics().boundingRect(QRect(0, 0, textWidth, 1000), Qt::TextWordWrap, row->text(0));
    EXPECT_LE(needed.height(), view->visualItemRect(row).height()) << row->text(0).toStdString();
    if (needed.height() > view->fontMetrics().height()) ++wrapped;
  }
  EXPECT_GT(wrapped, 0) << "the longest names need a second line";

  // The add-turret dialog keeps its size; its longest lines wrap and are read whole: the broadside
  // swivel mounts of the torpedo lines take two rows.
  WhenDialogOpens([&] {
    ExpectEveryLineReadable(dialog->lbPosition, 0);
    EXPECT_EQ(dialog->size(), QSize(203, 326));
    dialog->reject();
  });
  w.Design->ClearTurrets();
  w.bnAddTurret->click();
  WhenDialogOpens([&] {
    ASSERT_EQ(dialog->lbPosition->count(), 16);
    ExpectEveryLineReadable(dialog->lbPosition, 1);
    EXPECT_EQ(dialog->size(), QSize(203, 326));
    dialog->reject();
  });
  w.bnAddTorpMount->click();
}
