#pragma once
// The road from a ship's status card to its division's orders, as far as the designer keeps it:
// the battle window's lookups and the division dialog's filling. The designer has no battle:
// neither window is ever created (frmMain and dlgDivisionReport stay null) and no division
// exists, so the card's "Division" button only closes the card.
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TComboBox;
class TDivision;
class TFightingShip;
class TSpinEdit;
class TStaticText;

// The game's battle window, reduced to what the status card reaches.
class TfrmMain {
 public:
  // The first division of the battle's list that holds the ship; nullptr without one.
  TDivision* GetDivisionOfShip(const TFightingShip* Ship) const;
  // Opens the division dialog for the division, at the battle's sea state and its own course.
  void ShowDivisionReport(TDivision* Division);

  TDivision* SelectedDivision = nullptr;
  bool OrdersEnabled = false;
  bool FullLog = false;  // the log views show every line unfiltered
};

extern TfrmMain* frmMain;

// The division orders dialog, shown without waiting.
class TdlgDivisionReport : public QDialog {
  Q_OBJECT

 public:
  explicit TdlgDivisionReport(QWidget* parent = nullptr);

  // Course 999 keeps the division's own course.
  void ShowDivision(TDivision* Division, int32_t SeaState, int32_t Course);
  void UpdateOrderButtons(TDivision* Division);
  // One row per ship of the division; the row of SelectedShip is selected.
  void FillShipList(TFightingShip* SelectedShip);

  TDivision* Division = nullptr;
  int32_t SeaState = 0;
  int32_t HighestSpeed = 0;

  QTreeWidget* lvShips;
  TSpinEdit* seSpeed;
  TSpinEdit* seCourse;
  QToolButton* sbPickCourse;
  QToolButton* sbMedian;
  QToolButton* sbSquadronMax;
  QCheckBox* cbAIcontrol;
  QComboBox* cbLeadFormation;
  TComboBox* cbRole;
  TComboBox* lbFormation;
  QCheckBox* cbTurnTogether;
  TStaticText* stDivTarget;
  QLabel* lbAccuSmoke;
  QLabel* lbAccusmokeDisplay;
  QToolButton* sbSmoke;
  QToolButton* sbHoldFire;
  QToolButton* sbHoldFire10;
  QToolButton* sbTorpsHold;
  QToolButton* sbFlotillaAttck;
  QToolButton* sbSelectDivTarget;
  QPushButton* bnShipDetails;
};

extern TdlgDivisionReport* dlgDivisionReport;

// The columns of the division's ship list.
enum TShipListColumn {
  colName, colSpeed, colMaxSpeed, colDamage, colFlooding, colHits, colGuns, colAmmo, colMainTarget,
  colTorpedoes, colDamagePoints, colFuel, colRange, ShipListColumns
};
