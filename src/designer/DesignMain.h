#pragma once
// The designer window: the inputs of one design, its weights, the turret and torpedo-mount lists
// and the map panel on which the drawn ship is shown.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "model/Ship.h"
#include "platform/OpenDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;
class GlobeWidget;
class TComboBox;
class TFightingShip;
class TDateTimePicker;
class TGlobe4;
class TSpinEdit;
class TStringList;

class TfrmDesignMain : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the controls, then runs FormCreate; programFolder is where the program file lies.
  explicit TfrmDesignMain(const std::string& programFolder, QWidget* parent = nullptr);
  ~TfrmDesignMain() override;

  // Window events.
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void FormClose() {}
  void Button2Click();  // "Exit"

  // Design inputs and recalculation.
  void seDisplacementChange();
  void seSecondariesChange();
  void seMainCalChange();
  void Button1Click();
  void UpdateWeights();
  void ShowTurretList();
  void ShowTorpedoMountList();
  void StoreCalibres();

  // Turret and torpedo-mount lists.
  void bnAddTurretClick();
  void bnDeleteTurretClick();
  void bnClearTurretsClick();
  void bnAddTorpMountClick();
  void bnDeleteTorpMountClick();
  void bnClearTorpMountsClick();
  // Asked by the add-turret dialog before it offers a position.
  bool TurretPositionUsed(char letter) const;
  bool TorpedoPositionUsed(char letter) const;

  // Writes the design file; true when it has been written.
  bool SaveDesign(const std::string& path);

  // Saving and loading designs, and the drawn ship.
  void bnSaveClick();
  void MoveSuperfiringTurretsLast();
  void StoreOutlineLineFlags();
  void bnLoadClick();
  void bnLoadCustClick();
  // Loads the design file (a full path) into the window, the design and a new drawn ship.
  void LoadDesign(const std::string& path);
  // Puts the file's values into the controls and the design's turret and mount lists.
  void ReadDesign(const std::string& path);
  // Replaces the drawn ship by one built from the file.
  void LoadShipGraphic(const std::string& path);
  void bnRefreshGraphicsClick();
  // Opens the ship status card for the drawn ship; nothing without one.
  void bnSeeShipClick();
  void bnSelPicClick();

  void FillNationList();
  void FillTorpedoTypeList();

  // The design; created when the window is first shown.
  std::unique_ptr<THullplan> Design;
  // The drawn ship, built from a saved design file; none until a design has been saved or loaded.
  std::unique_ptr<TFightingShip> ShipGraphic;
  int EditMode = 0;
  // The map control model shown in the map panel (MapControl points at it).
  std::unique_ptr<TGlobe4> Globe;

  // Class, type and names.
  QLineEdit* edName;
  TComboBox* cbType;
  TComboBox* cbNation;
  QLineEdit* edEnemyClass;
  QLineEdit* edMisClass;
  QLineEdit* edPicName;
  TDateTimePicker* dtpObsolete;
  // Hull.
  TSpinEdit* seDisplacement;
  TSpinEdit* seSpeed;
  TComboBox* cbRange;
  TComboBox* cbFreeboard;
  TComboBox* cbBeltCoverage;
  TComboBox* cbAccomodation;
  TComboBox* cbFuelType;
  QCheckBox* cbCrossDeck;
  QCheckBox* cbProtectedCruiser;
  // Armour, in half-inch steps.
  TComboBox* cbB;
  TComboBox* cbBE;
  TComboBox* cbD;
  TComboBox* cbDE;
  TComboBox* cbCT;
  TComboBox* cbT;
  TComboBox* cbTT;
  TComboBox* cbSEC;
  QLabel* stB;
  QLabel* stBE;
  QLabel* stD;
  QLabel* stDE;
  QLabel* stCT;
  // Guns.
  TSpinEdit* seMainCal;
  TSpinEdit* seMQ;
  TSpinEdit* seSecCal;
  TSpinEdit* seSecondaries;
  TComboBox* cbSecTF;
  TSpinEdit* seSQ;
  QLabel* stSecWeight;
  TSpinEdit* seTerCal;
  TSpinEdit* seTertiaries;
  TComboBox* cbTerTF;
  TSpinEdit* seTQ;
  QLabel* stTerWeight;
  // Torpedoes, fire control, protection, mines.
  TSpinEdit* seTorpCal;
  TComboBox* cbTorpType;
  TComboBox* cbFireControl;
  QLabel* stFireControl;
  TComboBox* cbTPS;
  QLabel* stTPSweight;
  TSpinEdit* seMines;
  // Weights.
  QLabel* stHp;
  QLabel* stHull;
  QLabel* stMachineryWeight;
  QLabel* stSumArmor;
  QLabel* stArmorPc;
  QLabel* Label37;
  QLabel* stArmamentWeight;
  QLabel* stArmPc;
  QLabel* Label36;
  QLabel* StaticText6;
  QLabel* stAccomodation;
  QLabel* stCrew;
  QLabel* stSumAll;
  QLabel* StaticText4;
  QLabel* stTotalCost;
  QLabel* stDesignLimits;
  // Mount lists.
  QTreeWidget* lvTurrets;
  QTreeWidget* lvTorpedoes;
  QPushButton* bnAddTurret;
  QPushButton* bnDeleteTurret;
  QPushButton* bnClearTurrets;
  QPushButton* bnAddTorpMount;
  QPushButton* bnDeleteTorpMount;
  QPushButton* bnClearTorpMounts;
  // Funnels: position texts in signed yards and the shape boxes.
  QLabel* stFunnel1Pos;
  QLabel* stFunnel2Pos;
  QLabel* stFunnel3Pos;
  QLabel* stFunnel4Pos;
  QCheckBox* cbFunnel1Oval;
  QCheckBox* cbFunnel2Oval;
  QCheckBox* cbFunnel3Oval;
  QCheckBox* cbFunnel4Oval;
  // Superstructure outlines: drawn as open lines instead of closed shapes.
  QCheckBox* cbClosed;
  QCheckBox* cbClosed2;
  QCheckBox* cbClosed3;
  QCheckBox* cbClosed4;
  // Saving and loading.
  QPushButton* bnSave;
  QPushButton* bnLoad;
  QPushButton* bnLoadCust;
  QPushButton* bnRefreshGraphics;
  QPushButton* bnSeeShip;  // "Ship status"
  QToolButton* bnSelPic;
  TOpenDialog OpenDialog1;  // design files
  TOpenDialog OpenDialog2;  // pictures
  // Map panel.
  GlobeWidget* Globe41;
  QPushButton* Button1;  // "Update weights", never visible
  QPushButton* Button2;  // "Exit"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectEvents();
  void LoadDataTables();
  void SetMapStartView();
  void ShowWeights();
  void ChooseAndLoadDesign(const char* folder);
  void WriteOutlines(TStringList& list) const;

  // The text of an edit box for the design file, or the refusal message naming the field.
  bool DesignFileText(QLineEdit* edit, const char* field, std::string& text) const;

  std::string programFolder_;
  // The outlines of the design file read last: saved in place of the drawn ship's when the file
  // gave no drawn ship, so a save does not drop them.
  bool haveFileOutlines_ = false;
  std::array<std::array<TOutlinePoint, OutlinePointCount>, SuperstructureCount> fileOutlines_{};
  bool shown_ = false;
};

extern TfrmDesignMain* frmDesignMain;
