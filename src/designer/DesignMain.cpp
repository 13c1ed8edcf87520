/*
 * Runs the ship designer window: it ties the input controls to their handlers, copies the inputs
 * into the design and shows the calculated weights, mount lists and limits. The input handlers run
 * through RunHandler and end in UpdateWeights, which stores the inputs, calls Calculate and then
 * refills the display from the result. The constructor loads the tables and sets up the map, but
 * the design is created at the first showing; until then UpdateWeights returns at once. Rows of
 * both mount lists carry raw pointers to mounts the design owns, so a row must not be used after
 * its mount is freed.
 */
#include "designer/DesignMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QShowEvent>
#include <QTreeWidget>

#include "battle/Nations.h"
#include "battle/Preferences.h"
#include "battle/TurretPositions.h"
#include "battle/WeaponTables.h"
#include "battle/FightShip.h"
#include "designer/AddTurret.h"
#include "designer/DesignLimits.h"
#include "globe/MapControl.h"
#include "designer/WeightDisplay.h"
#include "globe/Globe.h"
#include "globe/qt/GlobeWidget.h"
#include "model/Tables.h"
#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/EventDispatch.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SpinEdit.h"

TfrmDesignMain* frmDesignMain = nullptr;

namespace {
void SetNumber(QLabel* label, long long value) { label->setText(QString::number(value)); }

// QLabel draws its text in the WindowText role. The palette is changed in a copy and set back,
// which is what makes the label take the new colour.
void SetFontColor(QLabel* label, const QColor& color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
}

// Reads back the pointer SetRowData stored in column 0. Nothing checks the type, so T has to be
// the element type of the list the row was made from; a row without stored data gives null.
template <class T>
T* RowData(const QTreeWidgetItem* item) {
  return reinterpret_cast<T*>(item->data(0, Qt::UserRole).value<quintptr>());
}

void SetRowData(QTreeWidgetItem* item, const void* data) {
  item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

// Finds the selected row's object in the design's list, removes and frees it, and deletes the row;
// no row is selected afterwards. True when a mount was removed.
template <class T>
bool DeleteSelectedRow(QTreeWidget* view, std::vector<std::unique_ptr<T>>& list, const char* noSelection) {
  const QList<QTreeWidgetItem*> selected = view->selectedItems();
  if (selected.isEmpty()) {
    ShowMessage(noSelection);
    return false;
  }
  QTreeWidgetItem* row = selected.first();
  // The pointer serves for comparison alone and is not dereferenced, so a row whose mount is no
  // longer in the list ends in false instead of touching freed memory.
  const T* object = RowData<T>(row);
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == object) {
      // Erasing frees the mount and invalidates the iterator, so the loop must be left right
      // after. Deleting the row also takes it out of the view.
      list.erase(it);
      delete row;
      // The view would make the next row current and selected, and a second click would delete
      // a mount the player never chose.
      view->selectionModel()->clear();
      return true;
    }
  }
  return false;
}
}  // namespace

// The map control is built before the body runs because CreateControls hands it to the map widget.
// Events are connected after the controls have their start values, so setting those values
// triggers no handler. FormCreate comes last, when controls and connections are in place.
TfrmDesignMain::TfrmDesignMain(const std::string& programFolder, QWidget* parent)
    : QMainWindow(parent), Globe(std::make_unique<TGlobe4>()), programFolder_(programFolder) {
  CreateControls();
  OpenDialog1.Filter = "Ship design files (sdf)|*.sdf";
  OpenDialog1.DefaultExt = "sdf";
  OpenDialog1.Options = ofFileMustExist | ofHideReadOnly | ofEnableSizing;
  OpenDialog2.Filter = "Picture files|*.jpg;*.bmp";
  Globe->SurfaceColor = clAqua;
  Globe->ShowGraticule = true;
  Globe->GraticuleColor = clSilver;
  ConnectEvents();
  RunHandler([this] { FormCreate(); });
}

TfrmDesignMain::~TfrmDesignMain() {
  FormDestroy();
  // The drawn ship's map objects and the map widget go before the map control they use.
  ShipGraphic.reset();
  // As a child widget it would otherwise be deleted by the base class destructor, which runs after
  // the members are gone, and the widget would then refer to a destroyed Globe.
  delete Globe41;
  Globe41 = nullptr;
  // The global is cleared just when it still points at this window's map control; a control
  // registered by someone else stays.
  if (MapControl == Globe.get()) MapControl = nullptr;
}

void TfrmDesignMain::ConnectEvents() {
  auto full = [this] { RunHandler([this] { seDisplacementChange(); }); };
  // The torpedo calibre weighs the mounts, so it recalculates like the inputs beside it.
  for (TSpinEdit* e : {seDisplacement, seSpeed, seSecCal, seTerCal, seTertiaries, seTorpCal})
    connect(e, &TSpinEdit::Change, this, full);
  for (TComboBox* c : {cbB, cbBE, cbD, cbDE, cbCT, cbT, cbTT, cbSEC, cbFreeboard, cbRange, cbBeltCoverage,
                       cbAccomodation, cbSecTF, cbTerTF, cbFireControl, cbTPS, cbFuelType})
    connect(c, &TComboBox::Change, this, full);
  // The clicked signal follows the user's click and not setChecked, so code that sets these boxes
  // has to call UpdateWeights itself.
  for (QCheckBox* c : {cbCrossDeck, cbProtectedCruiser}) connect(c, &QCheckBox::clicked, this, full);
  connect(seSecondaries, &TSpinEdit::Change, this, [this] { RunHandler([this] { seSecondariesChange(); }); });
  for (TSpinEdit* e : {seMainCal, seMines})
    connect(e, &TSpinEdit::Change, this, [this] { RunHandler([this] { seMainCalChange(); }); });

  // Ties a push button to a handler without parameters. The inner lambda holds the member pointer
  // by value, since bind has returned long before the click comes.
  auto bind = [this](QPushButton* button, void (TfrmDesignMain::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
  };
  // A QToolButton is no QPushButton, so it cannot go through bind and is connected by hand.
  connect(bnSelPic, &QToolButton::clicked, this, [this] { RunHandler([this] { bnSelPicClick(); }); });
  bind(Button1, &TfrmDesignMain::Button1Click);
  bind(Button2, &TfrmDesignMain::Button2Click);
  bind(bnAddTurret, &TfrmDesignMain::bnAddTurretClick);
  bind(bnDeleteTurret, &TfrmDesignMain::bnDeleteTurretClick);
  bind(bnClearTurrets, &TfrmDesignMain::bnClearTurretsClick);
  bind(bnAddTorpMount, &TfrmDesignMain::bnAddTorpMountClick);
  bind(bnDeleteTorpMount, &TfrmDesignMain::bnDeleteTorpMountClick);
  bind(bnClearTorpMounts, &TfrmDesignMain::bnClearTorpMountsClick);
  bind(bnSave, &TfrmDesignMain::bnSaveClick);
  bind(bnLoad, &TfrmDesignMain::bnLoadClick);
  bind(bnLoadCust, &TfrmDesignMain::bnLoadCustClick);
  bind(bnRefreshGraphics, &TfrmDesignMain::bnRefreshGraphicsClick);
  bind(bnSeeShip, &TfrmDesignMain::bnSeeShipClick);
  ConnectEditingEvents();
}

// ---- Creation, first showing, closing ----

void TfrmDesignMain::FormCreate() {
  EditMode = 0;
  // Set before LoadDataTables, which builds its paths from this global.
  ProgramFolder = programFolder_;
  // A failing horsepower or ordnance table skips the rest of the loading; the map is registered
  // and positioned all the same, since loading a design onto it needs no table.
  try {
    LoadDataTables();
  } catch (...) {
    SetMapStartView();
    throw;
  }
  SetMapStartView();
}

// The order matters: the two fill methods read Nations and TorpedoTypes, so they follow the loads.
// "Data/" is appended directly, without a separator, so ProgramFolder has to end in one. An
// exception in one step skips the steps after it, the armour lists' start index included.
void TfrmDesignMain::LoadDataTables() {
  LoadPreferences();
  LoadSpeedHPTable(ProgramFolder + "Data/");
  LoadOrdnanceTable(ProgramFolder + "Data/");
  LoadNationData(ProgramFolder + "Data/");
  LoadWeaponTables(ProgramFolder);
  FillNationList();
  FillTorpedoTypeList();
  for (TComboBox* c : {cbB, cbBE, cbD, cbDE, cbCT, cbT, cbTT, cbSEC}) c->SetItemIndex(0);
}

void TfrmDesignMain::SetMapStartView() {
  MapControl = Globe.get();
  Globe->CenterOn(0, 0);
  Globe->Projection().SetAltitude(33);
  Globe->CenterOn(0, 0);
}

// Names go in from nation 0 to MaxNation inclusive, so the item index equals the nation number.
void TfrmDesignMain::FillNationList() {
  for (int n = 0; n <= MaxNation; ++n) cbNation->AddItem(Nations[static_cast<size_t>(n)].Name);
}

// Types are numbered from 1, so item 0 is type 1 and item 8 is type 9. A type with ranges 4000 and
// 8000 at speeds 30 and 22 reads as its name followed by "4000/30 8000/22".
void TfrmDesignMain::FillTorpedoTypeList() {
  for (int i = 1; i <= 9; ++i) {
    const TTorpedoType& t = TorpedoTypes[static_cast<size_t>(i)];
    cbTorpType->AddItem(t.Name + " " + IntToStr(t.Range1) + "/" + IntToStr(t.Speed1) + " " + IntToStr(t.Range2) + "/" +
                        IntToStr(t.Speed2));
  }
}

void TfrmDesignMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window. FormShow replaces the design, so running it again would lose the player's work; the
  // flag is set first so that a nested show event cannot start it twice.
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  RunHandler([this] { FormShow(); });
}

void TfrmDesignMain::FormShow() {
  // The design comes before the list settings below, so a change event they may raise finds one to
  // work on.
  Design = std::make_unique<THullplan>();
  Design->ClearSpecials();
  for (TComboBox* c : {cbTerTF, cbSecTF, cbFreeboard, cbBeltCoverage, cbAccomodation, cbTPS, cbFuelType})
    c->SetItemIndex(0);
  cbRange->SetItemIndex(1);
  seMines->SetValue(0);
}

void TfrmDesignMain::closeEvent(QCloseEvent* event) {
  RunHandler([this] { FormClose(); });
  event->accept();
}

void TfrmDesignMain::FormDestroy() {
  try {
    Design.reset();
  } catch (...) {
    // Freeing the design may not stop the program from ending.
  }
}

void TfrmDesignMain::Button2Click() { close(); }

// ---- Recalculation ----

void TfrmDesignMain::seDisplacementChange() {
  // Sets the arrow step from the value: 4000 or less moves by 100, more than 4000 by 500. From
  // 4500 one step down gives 4000, the next 3900. While the text is no whole number the old step
  // stays.
  if (TryStrToInt(seDisplacement->Text())) seDisplacement->SetIncrement(seDisplacement->Value() > 4000 ? 500 : 100);
  UpdateWeights();
}

void TfrmDesignMain::seSecondariesChange() { UpdateWeights(); }

void TfrmDesignMain::Button1Click() { UpdateWeights(); }

// Slot 1 takes the main, 2 the secondary and 3 the tertiary calibre. It is also called before the
// add-turret dialog opens, so that the design already holds the calibres on screen.
void TfrmDesignMain::StoreCalibres() {
  Design->Calibre[1] = seMainCal->Value();
  Design->Calibre[2] = seSecCal->Value();
  Design->Calibre[3] = seTerCal->Value();
}

void TfrmDesignMain::UpdateWeights() {
  if (!Design) return;  // not shown yet
  // A recalculation whose boxes show checks every input as it stands, a number still being
  // typed included: when that entry ends unchanged, its boxes do not show again.
  if (!TMessageHold::Active()) TSpinEdit::EntriesChecked(this);
  // List indices count half inches, so index 3 becomes 1.5. Dividing by a floating-point 2 keeps
  // the half that integer division would drop.
  auto inches = [](const TComboBox* list) { return static_cast<float>(list->ItemIndex() / 2.0L); };
  // The arguments run belt, deck, then their extended parts, which is not the order of the lists
  // on the form. All are floats, so the compiler would not notice two swapped ones.
  Design->SetArmor(inches(cbB), inches(cbD), inches(cbBE), inches(cbDE), inches(cbCT), inches(cbSEC), inches(cbT),
                   inches(cbTT));
  Design->SetDisplacementAndSpeed(seDisplacement->Value(), seSpeed->Value());
  Design->SetDesignOptions(cbFreeboard->ItemIndex(), cbRange->ItemIndex(), cbAccomodation->ItemIndex(),
                           cbBeltCoverage->ItemIndex(), cbCrossDeck->isChecked());
  Design->SetSecondaryArmament(seSecondaries->Value(), seTertiaries->Value(), cbSecTF->ItemIndex(),
                               cbTerTF->ItemIndex());
  Design->TorpedoCalibre = seTorpCal->Value();
  Design->SetFireControl(cbFireControl->ItemIndex());
  Design->SetTPS(cbTPS->ItemIndex());
  Design->MineCapacity = seMines->Value();
  StoreCalibres();
  // Has to follow all the setters above and precede the display calls below, which read its
  // results.
  Design->Calculate();
  ShowTurretList();
  ShowTorpedoMountList();
  ShowWeights();
  stDesignLimits->setText(ToQString(DesignLimitsText(*Design)));
}

void TfrmDesignMain::ShowWeights() {
  TDesignWeights w;
  Design->GetWeights(w);
  SetNumber(stHp, Design->Horsepower);
  SetNumber(stHull, w.HullWeight);
  SetNumber(stMachineryWeight, w.MachineryWeight);
  SetNumber(stB, w.BeltWeight);
  SetNumber(stBE, w.BeltEndsWeight);
  SetNumber(stD, w.DeckWeight);
  SetNumber(stDE, w.DeckEndsWeight);
  SetNumber(stCT, w.CTWeight);
  SetNumber(stArmamentWeight, w.ArmamentWeight);
  SetNumber(stArmPc, WeightShare(w.ArmamentWeight, w.TotalWeight));
  SetNumber(stSumArmor, w.ArmorWeight);
  SetNumber(stArmorPc, WeightShare(w.ArmorWeight, w.TotalWeight));
  SetNumber(StaticText6, w.SpecialsWeight);
  SetNumber(stTPSweight, w.TPSWeight);
  SetNumber(stAccomodation, w.AccommodationWeight);
  SetNumber(stSumAll, w.TotalWeight);
  // Displacement still free. It goes negative for an overweight design: 10000 with a total of
  // 10400 shows -400, in red. A total exactly equal to the displacement stays black.
  SetNumber(StaticText4, static_cast<long long>(Design->Displacement) - w.TotalWeight);
  SetNumber(stTotalCost, w.TotalCost);
  SetNumber(stFireControl, w.FireControlWeight);
  SetNumber(stSecWeight, w.SecondaryWeight);
  SetNumber(stTerWeight, w.TertiaryWeight);
  SetNumber(stCrew, Design->Crew);
  const QColor total = w.TotalWeight > Design->Displacement ? QColor(255, 0, 0) : QColor(0, 0, 0);
  SetFontColor(stSumAll, total);
  SetFontColor(StaticText4, total);
}

// The main calibre weighs the turrets, and the mine count goes into the design with every other
// input: the whole display follows, as for the inputs beside them.
void TfrmDesignMain::seMainCalChange() { UpdateWeights(); }

void TfrmDesignMain::ShowTurretList() {
  lvTurrets->clear();
  for (const auto& t : Design->Turrets) {
    auto* row = new QTreeWidgetItem(lvTurrets);
    row->setText(0, ToQString(std::string(1, t->Pos) + " - " + TurretPositionName(t->Pos)));
    row->setText(1, QString::number(t->Guns));
    row->setText(2, QString::number(t->Weight));
    // The row borrows the turret; the design keeps ownership. Clearing and refilling the list also
    // drops the selection, so a recalculation leaves no row selected.
    SetRowData(row, t.get());
  }
}

void TfrmDesignMain::ShowTorpedoMountList() {
  lvTorpedoes->clear();
  for (const auto& m : Design->TorpedoMounts) {
    auto* row = new QTreeWidgetItem(lvTorpedoes);
    row->setText(0, ToQString(std::string(1, m->Pos)));
    row->setText(1, QString::number(m->Tubes));
    row->setText(2, QString::number(m->Weight));
    SetRowData(row, m.get());
  }
}

// ---- Turret and torpedo-mount lists ----

bool TfrmDesignMain::TurretPositionUsed(char letter) const { return Design && Design->HasTurretAt(letter); }

bool TfrmDesignMain::TorpedoPositionUsed(char letter) const { return Design && Design->HasTorpedomountAt(letter); }

void TfrmDesignMain::bnAddTurretClick() {
  StoreCalibres();
  std::unique_ptr<TTurret> turret = dlgAddTurret->SelectTurret();
  // No turret means nothing was chosen: the design keeps its turrets, though the calibres stored
  // above remain. Otherwise ownership moves to the design, and UpdateWeights lists the turret
  // again after Calculate.
  if (!turret) return;
  Design->AddTurret(std::move(turret));
  ShowTurretList();
  UpdateWeights();
}

void TfrmDesignMain::bnAddTorpMountClick() {
  // Stored before the dialog opens, as with the gun calibres, so the design matches the box while
  // a mount is being chosen.
  Design->TorpedoCalibre = seTorpCal->Value();
  std::unique_ptr<TTorpedomount> mount = dlgAddTurret->SelectTorpedoMount();
  if (!mount) return;
  Design->AddTorpedomount(std::move(mount));
  ShowTorpedoMountList();
  UpdateWeights();
}

// The display follows the design without the deleted mount.
void TfrmDesignMain::bnDeleteTurretClick() {
  if (DeleteSelectedRow(lvTurrets, Design->Turrets, "No turret selected!")) UpdateWeights();
}

void TfrmDesignMain::bnDeleteTorpMountClick() {
  if (DeleteSelectedRow(lvTorpedoes, Design->TorpedoMounts, "No mount selected!")) UpdateWeights();
}

void TfrmDesignMain::bnClearTurretsClick() {
  if (MessageDlg("Clear all turrets?", TMsgDlgType::mtConfirmation, mbOK | mbCancel) != TModalResult::mrOk) return;
  // The rows still hold the old turrets' pointers at this moment, so the list is rebuilt straight
  // away, before anything can read them.
  Design->ClearTurrets();
  ShowTurretList();
  UpdateWeights();
}

void TfrmDesignMain::bnClearTorpMountsClick() {
  if (MessageDlg("Clear all torpedo mounts?", TMsgDlgType::mtConfirmation, mbOK | mbCancel) != TModalResult::mrOk)
    return;
  Design->ClearTorpedomount();
  ShowTorpedoMountList();
  UpdateWeights();
}
