#pragma once
// The ship status dialog: one battle ship's status card with its flag, photograph and its own
// drawing of the ship, and the views reached from the card (log, accuracy reports, smoke report,
// sighted ships, operational history, division).
#include <QDialog>
#include <memory>
#include <string>

#include "battle/FightShip.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabBar;
class GlobeWidget;
class TGlobe4;
class TStaticText;

class TdlgShipStatus : public QDialog {
  Q_OBJECT

 public:
  explicit TdlgShipStatus(QWidget* parent = nullptr);
  ~TdlgShipStatus() override;

  // Fills the card for the ship, then shows it modally. Today is a day number (day 0 =
  // 30 December 1899). A picture file that cannot be read stops here with its failure, before
  // the dialog is shown.
  void ShowStatus(TFightingShip* Ship, int32_t Today);
  // Every step of ShowStatus but the modal showing.
  void FillCard(TFightingShip* Ship, int32_t Today);
  void ShowTurrets(const TFightingShip& Ship);
  void ShowTorpedoMounts(const TFightingShip& Ship);

  // Flag, photograph and display ship.
  void LoadFlag();
  void ShowPicture();
  void LoadDisplayShip(bool CopyTurretState);

  // Event handlers.
  void FormCreate();
  void aDisplayGlobeRender(TGlobe4& sender);
  void tcViewChange();
  void tcSmallgunsChange();
  void pnCrossClick();
  void bnHitDetailsClick();
  void bnHitChanceClick();
  void stTSHitChancePortClick();
  void stTSHitChanceStbdClick();
  void Button1Click();
  void bnSightedClick();
  void Copytoclipboard1Click();
  void bnDivisionClick();

  TFightingShip* Ship = nullptr;  // not owned
  int32_t SeaState = 0;
  std::unique_ptr<TFightingShip> DisplayShip;

  // Header.
  QLabel* imgNation;
  QLabel* lbShipType;
  QLabel* lbShipname;
  QLabel* lbClass;
  QLabel* lbDisplacement;
  QLabel* lbFloatPoints;
  // Guns, torpedoes and mines.
  QLabel* Label40;
  QLabel* lbMainGuns;
  QLabel* lbSecondaryGuns;
  QLabel* lbTertiaryGuns;
  QLabel* pnTorpedo;
  QLabel* lbTorpedoTubes;
  QLabel* lbAbove;
  QLabel* lbMines;
  // Armour.
  QLabel* Label42;
  QLabel* lbBelt;
  QLabel* lbDeck;
  QLabel* lbTurretArmor;
  QLabel* lbBattery;
  QLabel* lbCT;
  // Pictures.
  GlobeWidget* aDisplayGlobe;
  QFrame* Panel1;
  QLabel* Image1;
  QTabBar* tcView;
  QLabel* lbLimitedByWeather;
  // Main battery.
  QLabel* lbTurr;
  QListWidget* lbTurrets;
  QGroupBox* GroupBox2;
  TStaticText* stMainGunType;
  TStaticText* stRoundsFired;
  TStaticText* stHits;
  TStaticText* stHP;
  TStaticText* stROF;
  TStaticText* stRdsMain;
  TStaticText* stTargetMain;
  TStaticText* stHitChance;
  QPushButton* bnHitChance;
  QLabel* lbTargetInSmoke;
  // Small guns.
  QTabBar* tcSmallguns;
  QGroupBox* gbSecondary;
  TStaticText* stSecCal;
  TStaticText* stSecPort;
  TStaticText* stSecStbd;
  TStaticText* stSecRoundsFired;
  TStaticText* stSecHitsScored;
  TStaticText* stSecHitPercentage;
  TStaticText* stSecRoundsLeft;
  TStaticText* stSecTargetLeft;
  TStaticText* stSecTargetRight;
  QGroupBox* gbTertiary;
  TStaticText* stTerCal;
  TStaticText* stTerPort;
  TStaticText* stTerStbd;
  TStaticText* stTerRoundsFired;
  TStaticText* stTerHitsScored;
  TStaticText* stTerHitPercentage;
  TStaticText* stTerRoundsLeft;
  TStaticText* stTerTargetPort;
  TStaticText* stTerTargetStbd;
  TStaticText* stTSHitChancePort;
  TStaticText* stTSHitChanceStbd;
  // Torpedo mounts.
  QLabel* Label38;
  QListWidget* lbTorps;
  QLabel* Label39;
  TStaticText* stTorpCal;
  // Data.
  QGroupBox* gbData;
  TStaticText* stCrewQuality;
  TStaticText* stFireControl;
  QLabel* lbPointValue;
  TStaticText* stPointValue;
  // Damage.
  QGroupBox* GroupBox1;
  QProgressBar* pbSuperstructure;
  QProgressBar* pbFloat;
  TStaticText* stFlooding;
  QLabel* lbSinking;
  TStaticText* stHHits;
  TStaticText* stMHits;
  QLabel* lbLightHits;
  TStaticText* stLHits;
  TStaticText* stTHits;
  QPushButton* bnHitDetails;
  // Manoeuvre.
  QGroupBox* GroupBox3;
  TStaticText* stSpeed;
  QLabel* lbGratesFouled;
  TStaticText* stCurSpeed;
  QCheckBox* cbEvading;
  QLabel* lbCurCourse;
  TStaticText* stCurCourse;
  QLabel* lbRudder;
  QLabel* Label43;
  TStaticText* stEndurance;
  // Buttons and hidden lists.
  QPushButton* bnDivision;
  QPushButton* bnClose;
  QPushButton* Button1;
  QPushButton* bnSighted;
  QListWidget* lbLogEntries;
  QMenu* PopupMenu1;
  QAction* Copytoclipboard1;
  QListWidget* lbSlask;

 private:
  void CreateControls();
  void ConnectEvents();
  // The report list the card's hit chances write to: the items of lbSlask.
  void AppendSlask(const TStringList& lines);
};

extern TdlgShipStatus* dlgShipStatus;
