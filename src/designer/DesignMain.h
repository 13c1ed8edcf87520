#pragma once
// The designer window: the inputs of one design, its weights, the turret and torpedo-mount lists
// and the map panel on which the drawn ship is shown.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "globe/Globe.h"
#include "globe/MapPoint.h"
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
class TDesignFileReader;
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
  // Loads the design file (a full path) into the window, the design and a new drawn ship. The
  // file is read before anything is cleared, so a file that cannot be read changes nothing.
  void LoadDesign(const std::string& path);
  // Puts the file's values into the controls and the design's turret and mount lists; the
  // class name comes from the file's name in `path`.
  void ReadDesign(const TDesignFileReader& file, const std::string& path);
  // Replaces the drawn ship by one built from the file.
  void LoadShipGraphic(const std::string& path);
  void bnRefreshGraphicsClick();
  // Opens the ship status card for the drawn ship; nothing without one.
  void bnSeeShipClick();
  void bnSelPicClick();

  void FillNationList();
  void FillTorpedoTypeList();

  // Funnel and superstructure editing on the map, zoom, and the map's render event.
  void Globe41MouseMove(TGlobe4& Sender, TShiftState Shift, int X, int Y);
  void Globe41MouseUp(TGlobe4& Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Globe41Render(TGlobe4& Sender);
  void ShowCursorPosition(const TMapPoint& Point);
  // Funnel 1..4 placed at a compass bearing (0..359) and whole yards from the ship's position.
  void SetFunnelPosition(int Funnel, int Bearing, int Yards);
  void ClearOutline(int Index);
  // Pads the clicked port half to 11 points and mirrors it onto the starboard half.
  void CompleteOutline(int Index);
  void bnFunnel1Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void bnDelFunnelClick();
  void stDelFunnel2Click();
  void bnDeleteFunnel3Click();
  void bnDelFunnel4Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void ZoomInBtnClick();
  void ZoomOutBtnClick();
  void Button11Click();
  void Button12Click();

  // The design; created when the window is first shown.
  std::unique_ptr<THullplan> Design;
  // The drawn ship, built from a saved design file; none until a design has been saved or loaded.
  std::unique_ptr<TFightingShip> ShipGraphic;
  // 0 none; 1..4 place funnel 1..4; 10..13 draw superstructure outline 0..3.
  int EditMode = 0;
  // Points accepted so far in the outline being drawn (0..10).
  int OutlinePointCount = 0;
  // The rubber band: from the last accepted outline point (the null point for none) to the mouse.
  TMapPoint LastClickPoint;
  TMapPoint MousePoint;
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
  // Funnel and outline editing.
  QToolButton* bnFunnel1;
  QToolButton* Button4;
  QToolButton* Button5;
  QToolButton* Button6;
  QToolButton* bnDelFunnel;
  QToolButton* stDelFunnel2;
  QToolButton* bnDeleteFunnel3;
  QToolButton* bnDelFunnel4;
  QToolButton* Button7;  // "St1"
  QToolButton* Button8;
  QToolButton* Button9;
  QToolButton* Button10;
  QLabel* stNoPoints;
  QLabel* stNoPoints1;
  QLabel* stNoPoints2;
  QLabel* stNoPoints3;
  // Map panel.
  GlobeWidget* Globe41;
  QLabel* stPos;  // mouse position under the map
  QToolButton* ZoomInBtn;
  QToolButton* ZoomOutBtn;
  QPushButton* Button11;  // layer order, never visible
  QPushButton* Button12;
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
  // The funnel and superstructure groups beside the mount lists, from `left`, and the map's
  // zoom buttons and position read-out.
  void CreateEditingControls(QWidget* form, int left);
  void ConnectEditingEvents();
  void StartFunnel(int funnel);
  void DeleteFunnel(int funnel);
  void StartOutline(int index);
  void MoveLayer(int by);

  // The text of an edit box for the design file, or the refusal message naming the field.
  bool DesignFileText(QLineEdit* edit, const char* field, std::string& text) const;
  // The enemy class, misidentified class and picture names, or the first refusal.
  bool DesignFileTexts(std::string& enemyClass, std::string& misidentifiedClass, std::string& pictureName) const;

  std::string programFolder_;
  // The outlines of the design file read last: saved in place of the drawn ship's when the file
  // gave no drawn ship, so a save does not drop them.
  bool haveFileOutlines_ = false;
  std::array<std::array<TOutlinePoint, ::OutlinePointCount>, SuperstructureCount> fileOutlines_{};
  bool shown_ = false;
};

extern TfrmDesignMain* frmDesignMain;
