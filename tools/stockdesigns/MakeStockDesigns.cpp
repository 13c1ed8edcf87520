// Writes the stock designs: for each ship of StockShips() the designer window is filled the way a
// player fills it, recalculated, checked, and saved with the window's own writer.
//
//   make_stock_designs OUTPUT_FOLDER [PROGRAM_FOLDER]
//
// PROGRAM_FOLDER (default: the built program folder beside bin/) supplies the tables the window
// loads. Every design is written to OUTPUT_FOLDER/<class name>.sdf; the exit code is 1 when any
// ship failed its checks.
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "StockShips.h"
#include "designer/AddTurret.h"
#include "designer/DesignLimits.h"
#include "designer/DesignMain.h"
#include "model/Ship.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/SpinEdit.h"

namespace {

// Every warship design weighs at least kLeastShare per cent of its displacement, and at least
// kWellBalanced of them 90 per cent or more.
constexpr double kLeastShare = 80.0;
constexpr int kWellBalanced = 25;

class StockDesignWriter {
 public:
  StockDesignWriter(TfrmDesignMain& window, TdlgAddTurret& dialog, TMessageRecorder& messages)
      : w_(window), dialog_(dialog), messages_(messages) {}

  // True when enough of the warships written so far weigh 90 per cent or more; prints the count.
  bool EnoughWellBalanced() const {
    std::printf("%d of %d warships at 90 per cent of their displacement or more\n", wellBalanced_, warships_);
    return wellBalanced_ >= kWellBalanced;
  }

  // Fills, checks and writes one design; false, with the reasons printed, when a check fails.
  bool Write(const StockShip& ship, const std::string& outputFolder) {
    problems_.clear();
    ClearMounts();
    messages_.Clear();
    Fill(ship);
    for (const StockMount& t : ship.turrets) AddMount(w_.bnAddTurret, t, true);
    for (const StockMount& m : ship.torpedoMounts) AddMount(w_.bnAddTorpMount, m, false);
    for (const std::string& text : messages_.Texts()) problems_.push_back("message while filling: " + text);
    messages_.Clear();

    w_.UpdateWeights();
    for (const std::string& text : messages_.Texts()) problems_.push_back("message from the recalculation: " + text);
    CheckWeights(ship);
    if (!problems_.empty()) return Report(ship);

    messages_.Clear();
    // As the window's save does: the superfiring turrets go last, so they are drawn on top.
    w_.MoveSuperfiringTurretsLast();
    const std::string path = outputFolder + ship.className + ".sdf";
    const bool saved = w_.SaveDesign(path);
    const std::vector<std::string> shown = messages_.Texts();
    const std::string expected = std::string("Ship design ") + ship.className + " saved to file: " + path;
    if (!saved || shown.size() != 1 || shown.front() != expected)
      problems_.push_back("saving " + path + " failed" + (shown.empty() ? std::string() : ": " + shown.front()));
    return Report(ship);
  }

 private:
  // A choice from a drop-down list, with the change event that a player's choice raises.
  static void Pick(TComboBox* list, int index) {
    list->SetItemIndex(index);
    emit list->Change();
  }
  static void Check(QCheckBox* box, bool checked) {
    if (box->isChecked() != checked) box->click();
  }

  void ClearMounts() {
    // The window asks before clearing; the recorder answers OK.
    if (!w_.Design->Turrets.empty()) w_.bnClearTurrets->click();
    if (!w_.Design->TorpedoMounts.empty()) w_.bnClearTorpMounts->click();
  }

  void Fill(const StockShip& s) {
    w_.edName->setText(QString::fromLatin1(s.className));
    Pick(w_.cbType, w_.cbType->IndexOf(s.type));
    Pick(w_.cbNation, s.nation);
    w_.edEnemyClass->setText(QString::fromLatin1(s.enemyClass));
    w_.edMisClass->setText(QString::fromLatin1(s.misidentifiedClass));
    w_.edPicName->clear();
    w_.dtpObsolete->setDate(QDate(s.obsoleteYear, 1, 1));

    w_.seDisplacement->SetValue(s.displacement);
    w_.seSpeed->SetValue(s.speed);
    Pick(w_.cbRange, s.range);
    Pick(w_.cbFreeboard, 0);
    Pick(w_.cbBeltCoverage, 0);
    Pick(w_.cbAccomodation, s.cramped ? 1 : 0);
    Pick(w_.cbFuelType, s.fuel);
    Check(w_.cbCrossDeck, false);
    Check(w_.cbProtectedCruiser, false);

    // The lists hold half-inch steps: the item index is twice the thickness.
    const std::array<float, 8>& a = s.armour;
    TComboBox* const lists[] = {w_.cbB, w_.cbD, w_.cbBE, w_.cbDE, w_.cbCT, w_.cbSEC, w_.cbT, w_.cbTT};
    for (size_t i = 0; i < 8; ++i) {
      const float halves = a[i] * 2;
      if (halves != std::floor(halves) || halves < 0 || halves >= lists[i]->Count())
        problems_.push_back("armour of " + std::to_string(a[i]) + " inches is not an item of its list");
      Pick(lists[i], static_cast<int>(halves));
    }

    w_.seMainCal->SetValue(s.mainCalibre);
    w_.seMQ->SetValue(0);
    w_.seSecCal->SetValue(s.secCalibre);
    w_.seSecondaries->SetValue(s.secNo);
    Pick(w_.cbSecTF, s.secPerMount);
    w_.seSQ->SetValue(0);
    w_.seTerCal->SetValue(s.terCalibre);
    w_.seTertiaries->SetValue(s.terNo);
    Pick(w_.cbTerTF, 0);
    w_.seTQ->SetValue(0);

    w_.seTorpCal->SetValue(s.torpedoCalibre);
    int torpedoType = -1;
    for (int i = 0; s.torpedoType && i < w_.cbTorpType->Count(); ++i)
      if (w_.cbTorpType->Item(i).front() == s.torpedoType) torpedoType = i;
    if (s.torpedoType && torpedoType < 0) problems_.push_back(std::string("no torpedo type ") + s.torpedoType);
    Pick(w_.cbTorpType, torpedoType);
    Pick(w_.cbFireControl, s.fireControl);
    Pick(w_.cbTPS, s.tps);
    w_.seMines->SetValue(s.mines);

    QLabel* const positions[] = {w_.stFunnel1Pos, w_.stFunnel2Pos, w_.stFunnel3Pos, w_.stFunnel4Pos};
    QCheckBox* const ovals[] = {w_.cbFunnel1Oval, w_.cbFunnel2Oval, w_.cbFunnel3Oval, w_.cbFunnel4Oval};
    for (size_t f = 0; f < 4; ++f) {
      positions[f]->setText(QString::number(s.funnels[f]));
      Check(ovals[f], s.ovalFunnels && s.funnels[f] != 0);
    }
  }

  // Adds a turret or torpedo mount through the add-turret dialog: the position's line, then the
  // guns or tubes, then OK. A dialog that does not accept is cancelled, so nothing waits forever.
  void AddMount(QPushButton* button, const StockMount& mount, bool turret) {
    bool found = false;
    QTimer::singleShot(0, [&] {
      for (int i = 0; i < dialog_.lbPosition->count(); ++i) {
        if (dialog_.lbPosition->item(i)->text().toLatin1().at(0) == mount.pos) {
          dialog_.lbPosition->setCurrentRow(i);
          found = true;
        }
      }
      if (turret)
        dialog_.cbTurretFactor->SetItemIndex(mount.count);
      else
        dialog_.seGuns->SetValue(mount.count);
      if (found) dialog_.Button1->click();
      if (dialog_.isVisible()) dialog_.reject();
    });
    const size_t before = turret ? w_.Design->Turrets.size() : w_.Design->TorpedoMounts.size();
    button->click();
    const size_t after = turret ? w_.Design->Turrets.size() : w_.Design->TorpedoMounts.size();
    if (!found || after != before + 1)
      problems_.push_back(std::string("the dialog did not add the ") + (turret ? "turret at " : "torpedo mount at ") +
                          mount.pos);
  }

  void CheckWeights(const StockShip& s) {
    const int32_t total = w_.Design->Weights.TotalWeight;
    shownTotal_ = w_.stSumAll->text().toStdString();
    if (shownTotal_ != std::to_string(total)) problems_.push_back("the window shows a total of " + shownTotal_);
    ratio_ = 100.0 * total / s.displacement;
    // A total over the displacement shows red in the window.
    if (total > s.displacement) problems_.push_back("total " + std::to_string(total) + " t over the displacement");
    if (!s.merchantHull && ratio_ < kLeastShare)
      problems_.push_back("total " + std::to_string(total) + " t under 80 per cent of the displacement");
    if (!s.merchantHull) {
      ++warships_;
      if (total * 10 >= int64_t{s.displacement} * 9) ++wellBalanced_;
    }
    limits_ = DesignLimitsText(*w_.Design);
    if (!s.merchantHull && !DesignLimitViolations(*w_.Design).empty()) problems_.push_back(limits_);
  }

  bool Report(const StockShip& s) {
    std::printf("%-16s %-3s %6d t %3d kn %7d hp total %6s t %5.1f%%  %s\n", s.className, s.type, s.displacement,
                s.speed, w_.Design->Horsepower, shownTotal_.c_str(), ratio_, limits_.c_str());
    for (const std::string& p : problems_) std::printf("    %s\n", p.c_str());
    return problems_.empty();
  }

  int warships_ = 0;      // warship designs checked
  int wellBalanced_ = 0;  // ... of which at 90 per cent of the displacement or more

  TfrmDesignMain& w_;
  TdlgAddTurret& dialog_;
  TMessageRecorder& messages_;
  std::vector<std::string> problems_;
  std::string shownTotal_;
  std::string limits_;
  double ratio_ = 0;
};

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [PROGRAM_FOLDER]\n", argv[0]);
    return 2;
  }
  // No screen is needed: the window is filled and saved without being seen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  const std::string output = WithSlash(argv[1]);
  const std::string program = WithSlash(argc == 3 ? std::string(argv[2]) : ExecutableFolder() + "../program/");
  if (!DirectoryExists(output) || !DirectoryExists(program + "Data")) {
    std::fprintf(stderr, "missing folder: %s or %sData\n", output.c_str(), program.c_str());
    return 2;
  }

  ScopedMessageRecorder messages;
  bool ok = true;
  {
    TfrmDesignMain window(program);
    frmDesignMain = &window;
    TdlgAddTurret dialog(&window);
    dlgAddTurret = &dialog;
    window.show();
    if (!window.Design || !messages.Log.empty()) {
      for (const std::string& text : messages.Texts()) std::fprintf(stderr, "start-up: %s\n", text.c_str());
      return 1;
    }
    StockDesignWriter writer(window, dialog, messages);
    for (const StockShip& ship : StockShips()) ok = writer.Write(ship, output) && ok;
    ok = writer.EnoughWellBalanced() && ok;
    dlgAddTurret = nullptr;
    frmDesignMain = nullptr;
  }
  return ok ? 0 : 1;
}
