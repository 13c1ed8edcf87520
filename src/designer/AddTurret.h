#pragma once
// The add-turret dialog: picks a free position and the kind of a new main-battery mount, or a
// free position and the tube count of a new torpedo mount. Created once and reused; its choices
// of guns and tubes stay from one call to the next.
#include <QDialog>
#include <memory>
#include <string>

#include "model/Ship.h"

class QLabel;
class QListWidget;
class QPushButton;
class TComboBox;
class TSpinEdit;
class TfrmDesignMain;

class TdlgAddTurret : public QDialog {
  Q_OBJECT

 public:
  // The designer window is asked which positions are taken.
  explicit TdlgAddTurret(TfrmDesignMain* designer, QWidget* parent = nullptr);

  // Shows the dialog modally; a new mount that the caller then owns, or nothing.
  std::unique_ptr<TTurret> SelectTurret();
  std::unique_ptr<TTorpedomount> SelectTorpedoMount();

  void FillTurretPositions();
  void FillTorpedoPositions();
  void AddTurretPosition(const std::string& line);
  void AddTorpedoPosition(const std::string& line);
  // OK: closes only when the choices are complete.
  void Button1Click();
  void cbPositionDropDown() { FillTurretPositions(); }

  QLabel* Label1;
  QListWidget* lbPosition;
  TComboBox* cbTurretFactor;
  QLabel* Label37;
  TSpinEdit* seGuns;
  QPushButton* Button1;  // "OK"
  QPushButton* Button2;  // "Cancel"

 private:
  // The position letter of the chosen line, or 0 when none is chosen.
  char ChosenLetter() const;

  TfrmDesignMain* designer_;
};

extern TdlgAddTurret* dlgAddTurret;
