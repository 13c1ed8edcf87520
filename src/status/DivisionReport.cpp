/*
 * Builds the division report window and fills it from the state of one division. ShowDivision
 * stores the division and sea state, refills the lists and controls, and then has FillShipList
 * write one row per ship and UpdateOrderButtons decide which orders can be given. Filling is not
 * read-only: it stores the division's smoke level, lowers speeds that exceed their limits, and may
 * update the force's lead division. The ship table depends on the stored division and sea state,
 * so these have to be set before it is filled.
 */
#include "status/DivisionReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>

#include "battle/BattleEnvironment.h"
#include "battle/DivisionHelpers.h"
#include "battle/Divisions.h"
#include "battle/FightShip.h"
#include "battle/Preferences.h"
#include "battle/RateOfFire.h"
#include "battle/ShipInfo.h"
#include "battle/ShipTypes.h"
#include "platform/Conversions.h"
#include "platform/FloatFormat.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/Named.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SpinEdit.h"
#include "status/StaticText.h"

// Both pointers start null and are tested before use here: without a main window orders count as
// disabled, and without the dialog a request to show a report does nothing.
TfrmMain* frmMain = nullptr;
TdlgDivisionReport* dlgDivisionReport = nullptr;

namespace {

constexpr int32_t SmokeRange = 30000;  // yards within which divisions' smoke adds up

// Buttons start checkable because most of them show an order that is on or off; callers switch
// that off for one-shot actions. The hint may be empty but not null, since its first character is
// read.
QToolButton* SpeedButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* b = Named(new QToolButton(parent), name);
  b->setText(QString::fromLatin1(caption));
  if (*hint) b->setToolTip(QString::fromLatin1(hint));
  b->setCheckable(true);
  return b;
}

bool OrdersEnabled() { return frmMain != nullptr && frmMain->OrdersEnabled; }

// Whether the division's leader leads its force (the look-up also updates the force's lead
// division and flagship).
bool LeadsForce(TDivision& division) {
  // The null test keeps a division without a leader from matching a force that has no lead ship.
  const TFightingShip* leader = GetDivisionLeader(&division);
  return leader != nullptr && leader == GetLeadShip(division.Force);
}

void SelectText(TComboBox* list, const std::string& text) {
  // Clearing first means that a text not in the list leaves nothing selected, instead of the
  // choice of the division shown before.
  list->SetItemIndex(-1);
  for (int i = 0; i < list->Count(); ++i)
    if (list->Item(i) == text) {
      list->SetItemIndex(i);
      return;
    }
}

}  // namespace

// Searches every division in turn; the result is null when there is no division list or no
// division holds the ship.
TDivision* TfrmMain::GetDivisionOfShip(const TFightingShip* Ship) const {
  if (DivisionList == nullptr) return nullptr;
  for (TDivision* d : *DivisionList)
    if (d != nullptr && std::find(d->Ships.begin(), d->Ships.end(), Ship) != d->Ships.end()) return d;
  return nullptr;
}

void TfrmMain::ShowDivisionReport(TDivision* Division) {
  // 999 lies outside the course box's range of 0 to 360 and tells ShowDivision to show the
  // division's own course.
  if (Division != nullptr && dlgDivisionReport != nullptr) dlgDivisionReport->ShowDivision(Division, ::SeaState, 999);
}

TdlgDivisionReport::TdlgDivisionReport(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgDivisionReport"));
  resize(900, 420);
  lvShips = Named(new QTreeWidget(this), "lvShips");
  lvShips->setGeometry(8, 8, 884, 220);
  lvShips->setRootIsDecorated(false);
  lvShips->setSelectionMode(QAbstractItemView::SingleSelection);
  // The headings must stay in the order of the column constants, because FillShipList places its
  // cells by those constants.
  lvShips->setHeaderLabels({"Name", "Speed", "Max speed", "Damage", "Flooding", "Hits", "Guns", "Ammo", "Main target",
                            "Torpedoes", "Damage points", "Fuel", "Nm/18"});
  auto caption = [this](const char* text, int x, int y) {
    auto* l = new QLabel(QString::fromLatin1(text), this);
    l->setGeometry(x, y, 100, 19);
  };
  caption("Speed", 8, 240);
  seSpeed = Named(new TSpinEdit(this), "seSpeed");
  seSpeed->setGeometry(110, 238, 60, 22);
  caption("Course", 8, 266);
  seCourse = Named(new TSpinEdit(this), "seCourse");
  seCourse->SetRange(0, 360);
  seCourse->setGeometry(110, 264, 60, 22);
  sbPickCourse = SpeedButton(this, "sbPickCourse", "", "Pick course from map");
  sbPickCourse->setCheckable(false);
  sbPickCourse->setGeometry(176, 264, 22, 22);
  sbMedian = SpeedButton(this, "sbMedian", "Med", "");
  sbMedian->setCheckable(false);
  sbMedian->setGeometry(176, 238, 40, 22);
  sbSquadronMax = SpeedButton(this, "sbSquadronMax", "Sq max", "");
  sbSquadronMax->setCheckable(false);
  sbSquadronMax->setGeometry(220, 238, 50, 22);
  cbAIcontrol = Named(new QCheckBox(QStringLiteral("AI controlled"), this), "cbAIcontrol");
  cbAIcontrol->setGeometry(8, 294, 150, 20);
  caption("Lead formation", 300, 240);
  cbLeadFormation = Named(new QComboBox(this), "cbLeadFormation");
  // Editable so that the box can show "None", which is not one of its entries.
  cbLeadFormation->setEditable(true);
  cbLeadFormation->setGeometry(400, 238, 200, 22);
  caption("Role", 300, 266);
  cbRole = Named(new TComboBox(this), "cbRole");
  cbRole->setGeometry(400, 264, 200, 22);
  caption("Formation", 300, 292);
  lbFormation = Named(new TComboBox(this), "lbFormation");
  lbFormation->setGeometry(400, 290, 200, 22);
  cbTurnTogether = Named(new QCheckBox(QStringLiteral("Turn together"), this), "cbTurnTogether");
  cbTurnTogether->setGeometry(400, 318, 150, 20);
  caption("Division target", 620, 240);
  stDivTarget = Named(new TStaticText(this), "stDivTarget");
  stDivTarget->setGeometry(620, 260, 272, 40);
  stDivTarget->setWordWrap(true);
  lbAccuSmoke = Named(new QLabel(this), "lbAccuSmoke");
  lbAccuSmoke->setGeometry(8, 390, 300, 19);
  lbAccuSmoke->hide();
  lbAccusmokeDisplay = Named(new QLabel(this), "lbAccusmokeDisplay");
  lbAccusmokeDisplay->setGeometry(8, 366, 600, 19);
  QFont bold = lbAccusmokeDisplay->font();
  bold.setBold(true);
  lbAccusmokeDisplay->setFont(bold);
  sbSmoke = SpeedButton(this, "sbSmoke", "Smoke", "Make smoke");
  sbHoldFire = SpeedButton(this, "sbHoldFire", "Hold", "Hold fire");
  sbHoldFire10 = SpeedButton(this, "sbHoldFire10", "Hold 10", "Hold fire for 10 minutes");
  sbTorpsHold = SpeedButton(this, "sbTorpsHold", "Torps", "Hold torpedo fire");
  sbFlotillaAttck = SpeedButton(this, "sbFlotillaAttck", "Attack", "Order flotilla attack");
  sbSelectDivTarget = SpeedButton(this, "sbSelectDivTarget", "Target", "Select target division");
  sbSelectDivTarget->setCheckable(false);
  int x = 620;
  // Six buttons 44 wide at steps of 46 run from x = 620 to 894, just inside the window's width of
  // 900; another one would not fit in the row.
  for (QToolButton* b : {sbSmoke, sbHoldFire, sbHoldFire10, sbTorpsHold, sbFlotillaAttck, sbSelectDivTarget}) {
    b->setGeometry(x, 310, 44, 24);
    x += 46;
  }
  bnShipDetails = Named(new QPushButton(QStringLiteral("Ship details"), this), "bnShipDetails");
  bnShipDetails->setGeometry(792, 384, 100, 27);
}

// D must not be null. HighestSpeed is reset here because FillShipList only ever raises it.
void TdlgDivisionReport::ShowDivision(TDivision* D, int32_t seaState, int32_t Course) {
  HighestSpeed = 0;
  bnShipDetails->setEnabled(false);
  Division = D;
  SeaState = seaState;
  TFightingShip* leader = GetDivisionLeader(D);

  // Other divisions of the force to follow; a division of side 3 follows none.
  cbLeadFormation->clear();
  if (D->Side != 3 && D->Force != nullptr) {
    for (TDivision* r : D->Force->Divisions) {
      if (r == nullptr || r == D) continue;
      std::string text = r->Name;
      if (const TFightingShip* rl = GetDivisionLeader(r)) text += " (" + rl->ShipNameText() + ")";
      // The entry carries the division's address as an integer, so the followed division can be
      // found again below by identity, whatever its text says.
      cbLeadFormation->addItem(ToQString(text), QVariant::fromValue(reinterpret_cast<quintptr>(r)));
    }
  }
  // Roles that are not allowed are left out, so a list index is not a role number: without role 1,
  // role 2 stands at index 1. The selection is therefore made by name further down, and the same
  // holds for formations.
  cbRole->clear();
  for (uint8_t role = 0; role <= 5; ++role)
    if (IsRoleAllowed(D, role)) {
      std::string name;
      GetRoleName(role, name);
      cbRole->AddItem(name);
    }
  lbFormation->clear();
  for (uint8_t formation = 0; formation <= 3; ++formation)
    if (IsFormationAllowed(D, formation)) {
      std::string name;
      GetFormationName(formation, name);
      lbFormation->AddItem(name);
    }

  // Smoke of every division near this one.
  int32_t sc = 0;
  // The division itself counts too when it is in the list, as its range to itself is below the
  // limit. Without a leader there is no point to measure from and the sum stays 0.
  if (DivisionList != nullptr && leader != nullptr) {
    for (TDivision* p : *DivisionList) {
      const TFightingShip* pl = GetDivisionLeader(p);
      if (pl == nullptr || leader->GetRangeToShip(pl) >= SmokeRange) continue;
      if (p->SmokeAmount > 40)
        sc += 2;
      else if (p->SmokeAmount > 30)
        sc += 1;
    }
  }
  // Six nearby divisions with a smoke amount of 45 give 12 points, hence level 1 and the 10% shown
  // below; 20 points are still level 1, and 21 make level 2 and 20%.
  D->SmokeLevel = sc > 20 ? 2 : sc >= 12 ? 1 : 0;
  lbAccuSmoke->setText(ToQString("DS: " + IntToStr(D->SmokeAmount) + " SC: " + IntToStr(sc) +
                                 " CASP: " + IntToStr(D->SmokeLevel)));
  if (D->SmokeLevel != 0)
    lbAccusmokeDisplay->setText(ToQString("Accumulated smoke in battle area. Sighting range reduced by " +
                                          IntToStr(10 * D->SmokeLevel) + "%"));
  else
    lbAccusmokeDisplay->clear();

  lbFormation->setVisible(true);
  setWindowTitle(ToQString(D->Name));

  // The division's order never exceeds what its ships can make.
  const int32_t s = GetDivisionSpeed(D);
  if (s < D->Speed) D->Speed = s;
  // The range comes before the value, which SetValue clamps to it. SetRange never lets the maximum
  // fall below the minimum, so the minimum is lowered when needed: with a minimum of 5 and s = 3
  // the range becomes 3 to 3, where passing 5 would allow 5.
  seSpeed->SetRange(std::min(seSpeed->MinValue(), s), s);
  seSpeed->SetValue(D->Speed);
  seCourse->SetValue(Course == 999 ? D->Course : Course);
  cbTurnTogether->setChecked(D->TurnTogether);

  std::string name;
  GetFormationName(D->Formation, name);
  SelectText(lbFormation, name);
  name.clear();
  GetRoleName(D->Role, name);
  SelectText(cbRole, name);

  sbSmoke->setChecked(D->MakeSmoke);
  // Values above 100 light "Hold" and 1 to 10 light "Hold 10"; anything else, such as 0 or 50,
  // lights neither.
  sbHoldFire->setChecked(D->HoldFire > 100);
  sbHoldFire10->setChecked(D->HoldFire >= 1 && D->HoldFire <= 10);
  sbTorpsHold->setChecked(D->HoldTorpedoes);

  // A followed division that is not in the list gives index -1, so no entry is selected. "None" is
  // written only after the index is cleared, since clearing it can empty the edit line.
  if (D->FollowedDivision != nullptr) {
    cbLeadFormation->setCurrentIndex(
        cbLeadFormation->findData(QVariant::fromValue(reinterpret_cast<quintptr>(D->FollowedDivision))));
  } else {
    cbLeadFormation->setCurrentIndex(-1);
    cbLeadFormation->setEditText(QStringLiteral("None"));
  }
  cbAIcontrol->setChecked(D->AIControlled);

  const bool leads = LeadsForce(*D);
  // The flotilla attack is stored on the force, so only the division that leads the force gets the
  // button.
  sbFlotillaAttck->setVisible(leads);
  sbFlotillaAttck->setChecked(D->Force != nullptr && D->Force->FlotillaAttack);
  sbSelectDivTarget->setEnabled(Settings.RealismSetting > 0);

  if (D->Target != nullptr) {
    std::string report;
    GetDivisionReport(D, D->Target, report);
    stDivTarget->SetCaption(report);
  } else {
    stDivTarget->clear();
  }

  // No ship is selected, which matches the details button disabled at the start.
  FillShipList(nullptr);
  UpdateOrderButtons(D);

  // At realism 0 the box can be changed only for a division that neither leads its force nor is
  // under AI control already.
  cbAIcontrol->setEnabled(!D->OrdersLocked &&
                          (Settings.RealismSetting > 0 || (!LeadsForce(*D) && !D->AIControlled)));
  show();
}

// Reads the AI box rather than the division's AIControlled flag, so ShowDivision sets the box
// first. Movement controls need manual control and enabled orders; the hold buttons need manual
// control and realism above 0. With a null division only the movement controls are updated.
void TdlgDivisionReport::UpdateOrderButtons(TDivision* D) {
  try {
    if (D != nullptr && D->OrdersLocked) cbAIcontrol->setChecked(true);
    const bool manual = !cbAIcontrol->isChecked();
    const bool manoeuvre = manual && OrdersEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{lbFormation, cbTurnTogether, seSpeed, seCourse, sbPickCourse,
                                                      sbMedian, sbSquadronMax})
      w->setEnabled(manoeuvre);
    if (D == nullptr) return;
    const TFightingShip* leader = GetDivisionLeader(D);
    const bool smallLeader =
        leader != nullptr && (leader->ShipType == TShipType::CL || leader->ShipType == TShipType::DD);
    const bool realism = Settings.RealismSetting > 0;
    sbSmoke->setEnabled(smallLeader && realism && manual && OrdersEnabled() && CurrentYear >= 1908);
    for (QToolButton* b : {sbHoldFire, sbHoldFire10, sbTorpsHold}) b->setEnabled(realism && manual);
    cbLeadFormation->setEnabled(!D->OrdersLocked);
    cbRole->setEnabled(!D->OrdersLocked);
  } catch (...) {
    // The order buttons keep what they had.
  }
}

// Rebuilds the table from the stored division; a null division leaves it empty. The selection is
// lost with the old rows, so callers name the ship to select again.
void TdlgDivisionReport::FillShipList(TFightingShip* SelectedShip) {
  lvShips->clear();
  if (Division == nullptr) return;
  for (TFightingShip* s : Division->Ships) {
    if (s == nullptr) continue;
    QStringList cells;
    // Every cell must exist before put assigns to it by index.
    for (int i = 0; i < ShipListColumns; ++i) cells << QString();
    auto put = [&cells](int column, const std::string& text) { cells[column] = ToQString(text); };

    std::string name = s->ShipNameText();
    if (s->RaisingSteam > 0) name += " (Raising steam " + IntToStr(s->RaisingSteam) + " minutes left)";
    put(colName, name);
    // The sea holds every ship to its limit.
    const int32_t limit = GetSeaStateSpeedLimit(s);
    // This changes the ship itself, not only the cell: at a limit of 18, a ship making 24 is set
    // to 18.
    if (s->CurrentSpeed > limit) s->CurrentSpeed = limit;
    put(colSpeed, IntToStr(s->CurrentSpeed));
    const int32_t attainable = s->GetCurrentSpeed();
    put(colMaxSpeed, IntToStr(attainable) + " (" + IntToStr(s->Speed) + ")");
    HighestSpeed = std::max(HighestSpeed, attainable);
    // Sinking is tested first, so a ship marked both ways reads "Sinking!". The percentage and the
    // fire note appear only when neither applies.
    if (s->Sinking > 0)
      put(colDamage, "Sinking!");
    else if (s->Sunk)
      put(colDamage, "Sunk!");
    else
      put(colDamage, IntToStr(s->GetDamagePercentage()) + "%" + (s->FireState > 1 ? " On fire!" : ""));
    put(colFlooding, IntToStr(s->GetFlooding()));
    put(colHits, IntToStr(s->HeavyHits) + "-" + IntToStr(s->MediumHits) + "-" + IntToStr(s->LightHits) + "-" +
                     IntToStr(s->TorpedoHits));
    put(colGuns, s->GetGunsText());
    put(colAmmo, IntToStr(s->GetAmmoPercentage(1)) + "%");
    if (s->MainTarget != nullptr) {
      std::string text;
      GetTargetDescription(*s->MainTarget, text);
      const float chance = s->GetHitChance(s->MainTarget, s->Calibre[1], 1, SeaState, Weather, nullptr, false);
      put(colMainTarget, text + " " + IntToStr(s->GetRoundedRangeToShip(s->MainTarget, false)) + " yds (" +
                             FormatFixed(chance, 2) + "%)");
    } else {
      put(colMainTarget, "-");
    }
    // The loaded count can be negative; its sign is dropped, so -4 is shown as 4.
    put(colTorpedoes,
        IntToStr(s->GetTorpedoTubeCount()) + "/" + IntToStr(std::llabs(static_cast<long long>(s->GetLoadedTubeCount()))));
    // Points lost are counted in 64 bits and fourfold for a sunk ship: a value of 500 with 100
    // remaining gives 400, or 1600 once sunk.
    int64_t damagePoints = static_cast<int64_t>(s->GetValuePoints()) - s->GetRemainingValue();
    if (s->Sunk) damagePoints *= 4;
    put(colDamagePoints, IntToStr(damagePoints));
    put(colFuel, IntToStr(s->GetEndurancePercentage()) + "%");
    put(colRange, IntToStr(s->GetRemainingRange(18)));

    auto* row = new QTreeWidgetItem(lvShips, cells);
    // The row holds the ship's address as an integer and does not own the ship; code reading it
    // has to cast it back and must not use it after the ship is gone.
    row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(s)));
    if (s == SelectedShip) row->setSelected(true);
  }
}
