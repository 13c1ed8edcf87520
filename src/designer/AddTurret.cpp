/*
 * Lists the free mount positions and turns the chosen line into a new turret or torpedo mount.
 * SelectTurret and SelectTorpedoMount refill the one shared list, show or hide the turret combo
 * box and run the dialog modally. That visibility is also the mode flag the OK handler goes by.
 * The position letter travels as the first character of each line: the filter asks the designer
 * window about it and the result stores it, so a line must begin with its letter.
 */
#include "designer/AddTurret.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "battle/TurretPositions.h"
#include "designer/DesignMain.h"
#include "designer/FormStyle.h"
#include "platform/Messages.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/EventDispatch.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/WrappedLines.h"

TdlgAddTurret* dlgAddTurret = nullptr;

namespace {
// The order here is the order of the list, and the digits are position letters like the others.
// The designer reads back turret sections 0 to 24 only, so the 24 letters fit.
constexpr char kTurretLetters[] = "A12BCDEFGHIJKLQRSTVWX34Y";

// The first character is what the mount stores; the rest is for the player. The set differs from
// the turrets' one: M, P and U occur here alone.
const char* const kTorpedoLines[] = {
    "A - Forward (sub)",
    "B - Forward",
    "F - Port broadside (sub)",
    "G - Starboard broadside (sub)",
    "H - Port broadside swivel mount",
    "I - Starboard broadside swivel mount",
    "J - Port broadside swivel mount",
    "K - Starboard broadside swivel mount",
    "L - Port broadside (sub)",
    "M - Starboard broadside (sub)",
    "P - Midships swivel mount",
    "Q - Midships swivel mount",
    "R - Midships swivel mount",
    "U - Midships swivel mount",
    "V - Midships swivel mount",
    "Y - Aft (sub)",
};
}  // namespace

TdlgAddTurret::TdlgAddTurret(TfrmDesignMain* designer, QWidget* parent) : QDialog(parent), designer_(designer) {
  setObjectName(QStringLiteral("dlgAddTurret"));
  setWindowTitle(QStringLiteral("Add turret"));
  setFixedSize(203, 326);  // a fixed dialog border
  ApplyFormFont(this);
  setModal(true);

  Label1 = new QLabel(QStringLiteral("Position"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(6, 8, 191, 18);

  lbPosition = new QListWidget(this);
  lbPosition->setObjectName(QStringLiteral("lbPosition"));
  lbPosition->setGeometry(6, 28, 191, 214);
  lbPosition->setSelectionMode(QAbstractItemView::SingleSelection);
  // The longest torpedo positions are wider than the list.
  WrapLines(lbPosition);

  // In turret mode the combo box covers the label and spin edit below it.
  Label37 = new QLabel(QStringLiteral("Guns/turret"), this);
  Label37->setObjectName(QStringLiteral("Label37"));
  Label37->setGeometry(6, 252, 90, 24);
  seGuns = new TSpinEdit(this);
  seGuns->setObjectName(QStringLiteral("seGuns"));
  seGuns->setGeometry(117, 252, 80, 24);
  // The loader skips a mount section with fewer than one tube, so 0 must not be offered.
  seGuns->SetRange(1, 4);
  seGuns->SetValue(2);

  cbTurretFactor = new TComboBox(this);
  cbTurretFactor->setObjectName(QStringLiteral("cbTurretFactor"));
  cbTurretFactor->setGeometry(6, 252, 191, 24);
  // The item index is stored as the gun count, so the order is fixed: Casemate is 0, Triple turret
  // is 3.
  cbTurretFactor->AddItems({"Casemate", "Single turret", "Double turret", "Triple turret", "Quadruple turret"});
  cbTurretFactor->raise();

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(6, 292, 92, 26);
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(105, 292, 92, 26);

  connect(Button1, &QPushButton::clicked, this, [this] { RunHandler([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgAddTurret::AddTurretPosition(const std::string& line) {
  if (!line.empty() && designer_->TurretPositionUsed(line[0])) return;
  lbPosition->addItem(ToQString(line));
}

void TdlgAddTurret::AddTorpedoPosition(const std::string& line) {
  if (!line.empty() && designer_->TorpedoPositionUsed(line[0])) return;
  lbPosition->addItem(ToQString(line));
}

void TdlgAddTurret::FillTurretPositions() {
  lbPosition->clear();
  for (const char* p = kTurretLetters; *p; ++p) AddTurretPosition(std::string(1, *p) + " - " + TurretPositionName(*p));
}

void TdlgAddTurret::FillTorpedoPositions() {
  lbPosition->clear();
  for (const char* line : kTorpedoLines) AddTorpedoPosition(line);
}

char TdlgAddTurret::ChosenLetter() const {
  // A list can keep a current row that is not selected, so both are tested.
  const QListWidgetItem* item = lbPosition->currentItem();
  if (!item || !item->isSelected()) return 0;
  const std::string line = FromQString(item->text());
  return line.empty() ? 0 : line[0];
}

void TdlgAddTurret::Button1Click() {
  bool complete = true;
  // A failed check does not end the handler, so one click may show both messages.
  if (ChosenLetter() == 0) {
    ShowMessage("Select a position");
    complete = false;
  }
  // A hidden combo box means a torpedo mount is being added. Casemate is index 0, so only a
  // negative index means no choice.
  if (!cbTurretFactor->isHidden() && cbTurretFactor->ItemIndex() < 0) {
    ShowMessage("Select number of guns in turret");
    complete = false;
  }
  if (complete) accept();
}

std::unique_ptr<TTurret> TdlgAddTurret::SelectTurret() {
  lbPosition->clear();
  FillTurretPositions();
  cbTurretFactor->show();
  if (exec() != QDialog::Accepted) return nullptr;
  if (cbTurretFactor->ItemIndex() < 0) {
    ShowMessage("No turret value selected");
    return nullptr;
  }
  auto turret = std::make_unique<TTurret>();
  turret->Guns = cbTurretFactor->ItemIndex();
  turret->Pos = ChosenLetter();
  return turret;
}

std::unique_ptr<TTorpedomount> TdlgAddTurret::SelectTorpedoMount() {
  lbPosition->clear();
  FillTorpedoPositions();
  // Uncovers the label and spin edit below, and makes Button1Click skip the gun check.
  cbTurretFactor->hide();
  if (exec() != QDialog::Accepted) return nullptr;
  auto mount = std::make_unique<TTorpedomount>();
  mount->Tubes = seGuns->Value();
  mount->Pos = ChosenLetter();
  return mount;
}
