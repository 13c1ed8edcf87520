// The turret and torpedo-mount lists, their buttons and the add-turret dialog.
#include "DesignerFixture.h"
#include "battle/TurretPositions.h"

namespace {
std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

// Gives the three column texts of top-level row i. The row must exist, because topLevelItem
// returns null for an index out of range; callers assert the row count first.
std::vector<std::string> Row(const QTreeWidget* view, int i) {
  const QTreeWidgetItem* row = view->topLevelItem(i);
  return {row->text(0).toStdString(), row->text(1).toStdString(), row->text(2).toStdString()};
}

// Takes the first character of column 0 in each row, so a turret row "B - Forward superimposed"
// and a torpedo row "G" both give one letter. The result "ABXY" therefore checks the number of
// rows and their order at once.
std::string Positions(const QTreeWidget* view) {
  std::string letters;
  for (int i = 0; i < view->topLevelItemCount(); ++i) letters += view->topLevelItem(i)->text(0).toStdString()[0];
  return letters;
}
}  // namespace

TEST_F(DesignerWindowTest, AddingATurretShowsItsRowAndRecalculates) {
  TfrmDesignMain& w = Open();
  TypeInto(w.seMainCal, "12");
  messages.Clear();
  AddTurret('B', 3);
  // ASSERT rather than EXPECT, since the next lines dereference element 0 and must not run on an
  // empty list.
  ASSERT_EQ(w.Design->Turrets.size(), 1u);
  const TTurret& t = *w.Design->Turrets[0];
  EXPECT_EQ(t.Pos, 'B');
  EXPECT_EQ(t.Guns, 3);
  EXPECT_GT(t.Weight, 0);
  ASSERT_EQ(w.lvTurrets->topLevelItemCount(), 1);
  // The expected weight is read from the design, so this checks that the row agrees with the
  // stored turret, not that the figure itself is right.
  EXPECT_EQ(Row(w.lvTurrets, 0), (std::vector<std::string>{"B - Forward superimposed", "3", std::to_string(t.Weight)}));
  EXPECT_NE(Text(w.stSumAll), "0");  // the weight display was refreshed
  EXPECT_EQ(w.lvTurrets->columnCount(), 3);
  EXPECT_EQ(w.lvTurrets->headerItem()->text(1), QStringLiteral("Guns/turret"));

  AddTorpedoMount('Y', 3);
  ASSERT_EQ(w.lvTorpedoes->topLevelItemCount(), 1);
  // A torpedo row shows the bare letter, while a turret row shows the letter with its position
  // name.
  EXPECT_EQ(Row(w.lvTorpedoes, 0),
            (std::vector<std::string>{"Y", "3", std::to_string(w.Design->TorpedoMounts[0]->Weight)}));
  EXPECT_EQ(w.lvTorpedoes->headerItem()->text(2), QStringLiteral("Weight/mount"));
}

TEST_F(DesignerWindowTest, TheDialogOffersOnlyFreePositions) {
  TfrmDesignMain& w = Open();
  // A and Y are the first and last turret lines, so taking them moves both ends of the list: "1"
  // becomes the front and "4" the back.
  AddTurret('A', 2);
  AddTurret('Y', 2);
  AddTorpedoMount('Q', 2);
  dialog->FillTurretPositions();
  const auto turretLines = Lines(dialog->lbPosition);
  // 24 turret positions less A and Y.
  ASSERT_EQ(turretLines.size(), 22u);
  EXPECT_EQ(turretLines.front(), "1 - Port forward");
  EXPECT_EQ(turretLines.back(), "4 - Stbd aft");
  std::string letters;
  for (const auto& l : turretLines) letters += l[0];
  EXPECT_EQ(letters, "12BCDEFGHIJKLQRSTVWX34");  // torpedo mount Q leaves turret position Q free
  // Builds the expected line from the line's own letter, so it checks only the name beside each
  // letter; the order is covered by the string of letters above.
  for (const auto& l : turretLines) EXPECT_EQ(l, std::string(1, l[0]) + " - " + TurretPositionName(l[0]));

  dialog->FillTorpedoPositions();
  const auto torpedoLines = Lines(dialog->lbPosition);
  // The same list box is refilled, so the turret lines must be gone: 16 torpedo positions less Q
  // leave 15. A and Y are still offered although turrets stand there, as each mode looks only at
  // its own kind of mount.
  ASSERT_EQ(torpedoLines.size(), 15u);
  EXPECT_EQ(torpedoLines.front(), "A - Forward (sub)");
  EXPECT_EQ(torpedoLines[9], "M - Starboard broadside (sub)");
  EXPECT_EQ(torpedoLines[10], "P - Midships swivel mount");
  EXPECT_EQ(torpedoLines.back(), "Y - Aft (sub)");
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add turret"));
  EXPECT_EQ(dialog->size(), QSize(203, 326));
  // Filling the lists only reads the design; the two turrets from the start are still all it
  // holds.
  EXPECT_EQ(w.Design->Turrets.size(), 2u);
}

TEST_F(DesignerWindowTest, OkWithoutChoicesKeepsTheDialogOpenWithBothMessages) {
  TfrmDesignMain& w = Open();
  bool stayedOpen = false;
  // The callback has to be set before the click, because the click returns only once the dialog
  // has closed. Whatever is to be checked about the open dialog is recorded inside it.
  WhenDialogOpens([&] {
    EXPECT_EQ(dialog->lbPosition->count(), 24);
    EXPECT_TRUE(dialog->lbPosition->selectedItems().isEmpty());
    QTest::keyClick(dialog.get(), Qt::Key_Return);  // the default button
    stayedOpen = dialog->isVisible();
    // The refused OK leaves the dialog open, so the callback must close it itself or the click
    // below would not return.
    dialog->Button2->click();
  });
  w.bnAddTurret->click();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Select a position", "Select number of guns in turret"}));
  EXPECT_TRUE(w.Design->Turrets.empty());
  EXPECT_EQ(Text(w.stSumAll), "0");  // cancelling adds nothing and calculates nothing

  // With a position but no kind only the second message shows.
  messages.Clear();
  WhenDialogOpens([&] {
    SelectLine('C');
    dialog->Button1->click();
    dialog->reject();
  });
  w.bnAddTurret->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Select number of guns in turret"});
}

TEST_F(DesignerWindowTest, TheDialogKeepsItsChoicesBetweenCalls) {
  TfrmDesignMain& w = Open();
  AddTurret('X', 4);
  EXPECT_EQ(w.Design->Turrets.back()->Guns, 4);
  EXPECT_EQ(w.Design->Turrets.back()->Pos, 'X');
  // The next call starts with "Quadruple turret" chosen and a fresh list without X.
  WhenDialogOpens([&] {
    EXPECT_EQ(dialog->cbTurretFactor->ItemIndex(), 4);
    EXPECT_EQ(dialog->lbPosition->count(), 23);
    // Only a position is chosen here; the gun count of the new turret has to come from the choice
    // left by the previous call.
    SelectLine('A');
    dialog->Button1->click();
  });
  w.bnAddTurret->click();
  EXPECT_EQ(w.Design->Turrets.back()->Guns, 4);
  // Torpedo mode: the spin edit shows 2 at first and keeps the last number of tubes.
  WhenDialogOpens([&] {
    EXPECT_TRUE(dialog->cbTurretFactor->isHidden());
    EXPECT_TRUE(dialog->seGuns->isVisible());
    // Still 2 after two turrets with 4 guns: the spin edit and the turret list hold separate
    // values.
    EXPECT_EQ(dialog->seGuns->Value(), 2);
    SelectLine('B');
    TypeInto(dialog->seGuns, "3");
    dialog->Button1->click();
  });
  w.bnAddTorpMount->click();
  ASSERT_EQ(w.Design->TorpedoMounts.size(), 1u);
  EXPECT_EQ(w.Design->TorpedoMounts[0]->Tubes, 3);
  EXPECT_EQ(w.Design->TorpedoMounts[0]->Pos, 'B');
  messages.Clear();
  WhenDialogOpens([&] {
    EXPECT_EQ(dialog->seGuns->Value(), 3);
    dialog->close();  // closing the window gives nothing and says nothing
  });
  w.bnAddTorpMount->click();
  EXPECT_EQ(w.Design->TorpedoMounts.size(), 1u);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front();
}

TEST_F(DesignerWindowTest, DeletingRemovesExactlyTheSelectedRowAndRecalculates) {
  TfrmDesignMain& w = Open();
  for (char p : {'A', 'B', 'X', 'Y'}) AddTurret(p, 2);
  // Total with all four turrets, kept for comparison after one is deleted.
  const std::string total = Text(w.stSumAll);
  messages.Clear();
  w.bnDeleteTurret->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No turret selected!"});
  EXPECT_EQ(Positions(w.lvTurrets), "ABXY");

  // Row 1 is B. A row from the middle shows a wrong index that deleting the first or last row
  // could hide.
  w.lvTurrets->setCurrentItem(w.lvTurrets->topLevelItem(1));
  w.bnDeleteTurret->click();  // the selection stays while the button takes the focus
  EXPECT_EQ(Positions(w.lvTurrets), "AXY");
  // The list and the design are checked separately, since both must lose the same entry and keep
  // the others in order.
  ASSERT_EQ(w.Design->Turrets.size(), 3u);
  EXPECT_EQ(w.Design->Turrets[0]->Pos, 'A');
  EXPECT_EQ(w.Design->Turrets[1]->Pos, 'X');
  EXPECT_EQ(w.Design->Turrets[2]->Pos, 'Y');
  // The display follows at once; the figures themselves are checked with the stock designs.
  EXPECT_LT(std::stoll(Text(w.stSumAll)), std::stoll(total));
  EXPECT_EQ(Text(w.stSumAll), std::to_string(w.Design->Weights.TotalWeight));
  // After a delete no row is selected: a second click deletes nothing.
  EXPECT_TRUE(w.lvTurrets->selectedItems().isEmpty());
  messages.Clear();
  w.bnDeleteTurret->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No turret selected!"});
  EXPECT_EQ(Positions(w.lvTurrets), "AXY");
  EXPECT_EQ(w.Design->Turrets.size(), 3u);

  messages.Clear();
  w.bnDeleteTorpMount->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No mount selected!"});
  AddTorpedoMount('F', 2);
  AddTorpedoMount('G', 2);
  w.lvTorpedoes->setCurrentItem(w.lvTorpedoes->topLevelItem(0));
  w.bnDeleteTorpMount->click();
  EXPECT_EQ(Positions(w.lvTorpedoes), "G");
  ASSERT_EQ(w.Design->TorpedoMounts.size(), 1u);
  EXPECT_EQ(w.Design->TorpedoMounts[0]->Pos, 'G');
  // Enter on the focused button, as a player presses it again, finds no row selected.
  messages.Clear();
  w.bnDeleteTorpMount->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.bnDeleteTorpMount, Qt::Key_Return);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No mount selected!"});
  EXPECT_EQ(Positions(w.lvTorpedoes), "G");
}

TEST_F(DesignerWindowTest, ClearingAsksFirstAndRecalculatesOnOk) {
  TfrmDesignMain& w = Open();
  AddTurret('A', 2);
  AddTurret('Y', 2);
  AddTorpedoMount('F', 2);
  const std::string total = Text(w.stSumAll);
  messages.Clear();
  messages.Answers = {TModalResult::mrCancel};
  w.bnClearTurrets->click();
  // Guards the Log[0] accesses below.
  ASSERT_EQ(messages.Log.size(), 1u);
  EXPECT_EQ(messages.Log[0].text, "Clear all turrets?");
  EXPECT_EQ(messages.Log[0].type, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(messages.Log[0].buttons, mbOK | mbCancel);
  EXPECT_EQ(w.Design->Turrets.size(), 2u);
  EXPECT_EQ(w.lvTurrets->topLevelItemCount(), 2);

  messages.Answers = {TModalResult::mrOk};
  w.bnClearTurrets->click();
  EXPECT_TRUE(w.Design->Turrets.empty());
  EXPECT_EQ(w.lvTurrets->topLevelItemCount(), 0);
  EXPECT_NE(Text(w.stSumAll), total);

  messages.Clear();
  // One answer for each click, used in order: the first click is cancelled and keeps the mount,
  // the second clears it.
  messages.Answers = {TModalResult::mrCancel, TModalResult::mrOk};
  w.bnClearTorpMounts->click();
  EXPECT_EQ(w.Design->TorpedoMounts.size(), 1u);
  w.bnClearTorpMounts->click();
  EXPECT_TRUE(w.Design->TorpedoMounts.empty());
  EXPECT_EQ(w.lvTorpedoes->topLevelItemCount(), 0);
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Clear all torpedo mounts?", "Clear all torpedo mounts?"}));
}

TEST_F(DesignerWindowTest, ATurretWeighsByTheCalibreShownWhenItIsAdded) {
  TfrmDesignMain& w = Open();
  PickItem(w.cbRange, 1);
  // The calibre spin edits reach the design before the dialog opens, with no recalculation.
  w.seMainCal->blockSignals(true);
  w.seMainCal->SetValue(15);
  w.seMainCal->blockSignals(false);
  // Starts at a value no calibre has, so the check after the click also fails if the callback
  // never ran.
  int calibreInDialog = -1;
  WhenDialogOpens([&] {
    // Read while the dialog is open, because a recalculation after OK could also bring the calibre
    // in and hide a late transfer.
    calibreInDialog = w.Design->Calibre[1];
    SelectLine('A');
    dialog->cbTurretFactor->SetItemIndex(2);
    dialog->Button1->click();
  });
  w.bnAddTurret->click();
  EXPECT_EQ(calibreInDialog, 15);
  // The torpedo calibre likewise before the torpedo dialog.
  w.seTorpCal->SetValue(24);
  int torpedoCalibreInDialog = -1;
  WhenDialogOpens([&] {
    torpedoCalibreInDialog = w.Design->TorpedoCalibre;
    // Cancelling is enough here, as the calibre must have arrived before the dialog's outcome is
    // known.
    dialog->reject();
  });
  w.bnAddTorpMount->click();
  EXPECT_EQ(torpedoCalibreInDialog, 24);
}

TEST_F(DesignerWindowTest, EnterOnTheFocusedCancelButtonCancels) {
  // A focused button takes Enter; OK is the default only while no other button has the focus.
  TfrmDesignMain& w = Open();
  bool closed = false;
  WhenDialogOpens([&] {
    dialog->Button2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->Button2, Qt::Key_Return);
    closed = !dialog->isVisible();
    // If Enter did not close the dialog, this ends it so that the test fails on the check below
    // instead of waiting for ever.
    if (!closed) dialog->reject();
  });
  w.bnAddTurret->click();
  EXPECT_TRUE(closed);
  // Had Enter reached OK instead, the missing position and gun count would have been reported
  // here.
  EXPECT_TRUE(messages.Log.empty()) << messages.Texts().front();
  EXPECT_TRUE(w.Design->Turrets.empty());
}

TEST_F(DesignerWindowTest, EnterOnAFocusedButtonOfTheWindowClicksIt) {
  TfrmDesignMain& w = Open();
  w.bnDeleteTurret->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.bnDeleteTurret, Qt::Key_Return);
  // With no turret in the list, the click's only trace is this message; a single entry shows that
  // Enter clicked exactly once.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No turret selected!"});
}
