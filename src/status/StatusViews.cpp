// The views the status card opens for its ship: log, accuracy reports, smoke report, sighted
// ships, operational history and division.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>

#include "battle/BattleEnvironment.h"
#include "battle/LightAndSmoke.h"
#include "platform/Conversions.h"
#include "platform/Messages.h"
#include "platform/qt/QtText.h"
#include "status/AccuracyReport.h"
#include "status/DivisionReport.h"
#include "status/HitDetails.h"
#include "status/ShipStatus.h"

namespace {

// The battle window's choice; without one the log is filtered.
bool FullLogSetting() { return frmMain != nullptr && frmMain->FullLog; }

// Battery is 1 for the main, 2 for the secondary and 3 for the tertiary guns, and also the index
// into Calibre. Without a target or an accuracy dialog nothing opens.
void ShowAccuracyReport(TFightingShip& ship, TFightingShip* target, int32_t battery, int32_t seaState) {
  if (target == nullptr || dlgAccuracy == nullptr) return;
  // The dialog keeps its report between uses, so it is emptied before GetHitChance is handed it
  // for this target.
  dlgAccuracy->Report.Clear();
  ship.GetHitChance(target, ship.Calibre[static_cast<size_t>(battery)], battery, seaState, Weather,
                    &dlgAccuracy->Report, false);
  dlgAccuracy->ShowModal();
}

}  // namespace

void TdlgShipStatus::bnHitDetailsClick() {
  if (Ship == nullptr || dlgHitDetails == nullptr) return;
  dlgHitDetails->setWindowTitle(ToQString("Log entries for " + Ship->ShipNameText()));
  // The filter works on this local copy, so the ship's own log keeps its entries.
  std::vector<std::string> lines = Ship->LogEntries.Lines();
  // Repainting is held back while the text is replaced. It must be switched on again before exec,
  // or the log would not be drawn.
  dlgHitDetails->mmHits->setUpdatesEnabled(false);
  FilterLogLines(lines, FullLogSetting());
  dlgHitDetails->SetLines(lines);
  dlgHitDetails->mmHits->setUpdatesEnabled(true);
  dlgHitDetails->lbRoundsFiredAt->setText(
      ToQString("Rounds fired at ship last turn: " + IntToStr(Ship->RoundsFiredAtShip)));
  dlgHitDetails->exec();
}

void TdlgShipStatus::bnHitChanceClick() {
  if (Ship != nullptr) ShowAccuracyReport(*Ship, Ship->MainTarget, 1, SeaState);
}

void TdlgShipStatus::stTSHitChancePortClick() {
  if (Ship == nullptr) return;
  // Tab 0 reports the secondary battery; any other index reports the tertiary one. The starboard
  // handler follows the same rule.
  if (tcSmallguns->currentIndex() == 0)
    ShowAccuracyReport(*Ship, Ship->SecTargetPort, 2, SeaState);
  else
    ShowAccuracyReport(*Ship, Ship->TerTargetPort, 3, SeaState);
}

void TdlgShipStatus::stTSHitChanceStbdClick() {
  if (Ship == nullptr) return;
  if (tcSmallguns->currentIndex() == 0)
    ShowAccuracyReport(*Ship, Ship->SecTargetStbd, 2, SeaState);
  else
    ShowAccuracyReport(*Ship, Ship->TerTargetStbd, 3, SeaState);
}

void TdlgShipStatus::Button1Click() {
  if (Ship == nullptr) return;
  if (Ship->MainTarget != nullptr)
    GetSmokeInterference(*Ship, *Ship->MainTarget, true);
  else
    ShowMessage("No target");
}

void TdlgShipStatus::bnSightedClick() {
  if (Ship == nullptr) return;
  std::string text;
  for (const TFightingShip* sighted : Ship->SightedShips) {
    // Null entries are skipped. With no ship sighted the message still appears, with an empty
    // text.
    if (sighted == nullptr) continue;
    text += sighted->ShipNameText() + " " + IntToStr(Ship->GetRangeToShip(sighted)) + "\r";
  }
  ShowMessage(text);
}

void TdlgShipStatus::Copytoclipboard1Click() {
  if (Ship == nullptr) return;
  // Lines end in a carriage return alone.
  std::string text = "Operational history, " + Ship->ShipNameText() + "\r\r";
  // The rows come from the card's list, not from the ship, so the clipboard gets what the list
  // holds at this moment.
  for (int i = 0; i < lbLogEntries->count(); ++i) text += FromQString(lbLogEntries->item(i)->text()) + "\r";
  QApplication::clipboard()->setText(ToQString(text));
}

// The division is chosen first, then the card is closed, then the report opens. done() ends the
// card's modal loop only once this handler has returned, so the lines after it still run. A ship
// without a division just closes the card.
void TdlgShipStatus::bnDivisionClick() {
  if (frmMain != nullptr) frmMain->SelectedDivision = frmMain->GetDivisionOfShip(Ship);
  done(QDialog::Accepted);
  if (frmMain != nullptr && frmMain->SelectedDivision != nullptr) frmMain->ShowDivisionReport(frmMain->SelectedDivision);
}
