// Reading a design file back into the window and the design, and the drawn ship built from it.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <vector>

#include "battle/DesignFileReader.h"
#include "battle/FightShip.h"
#include "designer/DesignMain.h"
#include "drawing/HullOutline.h"
#include "drawing/ShipLayer.h"
#include "globe/Globe.h"
#include "globe/MapControl.h"
#include "globe/MapPoint.h"
#include "globe/qt/GlobeWidget.h"
#include "platform/CodePage.h"
#include "platform/Conversions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SpinEdit.h"
#include "status/ShipStatus.h"

namespace {
// The designer looks at fewer turret sections than the battle reader: its add dialog offers 24
// positions, written as sections 0 to 23.
constexpr int LastDesignerTurretSection = 24;
}  // namespace

void TfrmDesignMain::bnLoadClick() { ChooseAndLoadDesign("Designs"); }

void TfrmDesignMain::bnLoadCustClick() { ChooseAndLoadDesign("Custom Files"); }

// A cancelled dialog returns before LoadDesign, so the current design stays untouched.
void TfrmDesignMain::ChooseAndLoadDesign(const char* folder) {
  OpenDialog1.InitialDir = ProgramFolder + folder;
  if (!OpenDialog1.Execute()) return;
  LoadDesign(OpenDialog1.FileName);
}

void TfrmDesignMain::LoadDesign(const std::string& path) {
  // A file that is there but cannot be read (no regular file, too large, a read that fails) is
  // refused with the read failure before anything changes; a missing file reads as all defaults.
  const TDesignFileReader file(path, PathExists(path) ? ReadFileBytes(path) : std::string());
  Design->ClearTurrets();
  Design->ClearTorpedomount();
  ShowTurretList();
  ShowTorpedoMountList();
  ReadDesign(file, path);
  UpdateWeights();
  LoadShipGraphic(path);
}

void TfrmDesignMain::ReadDesign(const TDesignFileReader& file, const std::string& path) {
  // Setting a value would run its control's change handler and recalculate half-read designs;
  // the load recalculates once, after reading.
  std::vector<std::unique_ptr<QSignalBlocker>> blocked;
  for (QObject* control : std::initializer_list<QObject*>{
           seDisplacement, seSpeed, seMainCal, seMQ, seSecCal, seSecondaries, seSQ, seTerCal, seTertiaries, seTQ,
           seTorpCal, seMines, cbType, cbNation, cbRange, cbFreeboard, cbBeltCoverage, cbAccomodation, cbFuelType,
           cbFireControl, cbTPS, cbSecTF, cbTerTF, cbTorpType, cbB, cbBE, cbD, cbDE, cbCT, cbT, cbTT, cbSEC,
           cbCrossDeck, cbProtectedCruiser, dtpObsolete, cbFunnel1Oval, cbFunnel2Oval, cbFunnel3Oval, cbFunnel4Oval,
           cbClosed, cbClosed2, cbClosed3, cbClosed4})
    blocked.push_back(std::make_unique<QSignalBlocker>(control));

  cbType->SetItemIndex(-1);
  const std::string className = ClassNameFromDesignPath(path);
  edName->setText(ToQString(className));
  edEnemyClass->setText(ToQString(file.ReadString("Data", "EnemyClassName", className)));
  edMisClass->setText(ToQString(file.ReadString("Data", "MisidentifiedClassName", className)));
  edPicName->setText(ToQString(file.ReadString("Data", "PictureName", "")));
  seDisplacement->SetValue(file.ReadInteger("Data", "Displacement", 10000));
  cbRange->SetItemIndex(file.ReadInteger("Data", "Range", 1));
  cbBeltCoverage->SetItemIndex(file.ReadInteger("Data", "BeltCoverage", 0));
  cbFreeboard->SetItemIndex(file.ReadInteger("Data", "Freeboard", 1));
  seSpeed->SetValue(file.ReadInteger("Data", "Speed", 18));
  cbType->SetItemIndex(cbType->IndexOf(file.ReadString("Data", "ShipType", "XX")));
  cbNation->SetItemIndex(file.ReadInteger("Data", "Nation", -1));

  seTorpCal->SetValue(file.ReadInteger("Torpedoes", "Calibre", 18));
  // Each type whose first character is the designation is selected in turn: the last one stays,
  // and with none the list keeps what it showed.
  const std::string designation = file.ReadString("Torpedoes", "Designation", "X");
  for (int i = 0; i < cbTorpType->Count(); ++i)
    if (cbTorpType->Item(i).substr(0, 1) == designation) cbTorpType->SetItemIndex(i);

  const std::pair<TComboBox*, const char*> armor[] = {{cbB, "B"},   {cbBE, "BE"}, {cbD, "D"},   {cbDE, "DE"},
                                                      {cbCT, "CT"}, {cbT, "T"},   {cbTT, "TT"}, {cbSEC, "SEC"}};
  for (const auto& [list, key] : armor) list->SetItemIndex(file.ReadInteger("Armor", key, 0));
  cbProtectedCruiser->setChecked(file.ReadBool("Armor", "PC", false));
  cbAccomodation->SetItemIndex(file.ReadInteger("Data", "Accomodation", 0));
  cbFireControl->SetItemIndex(file.ReadInteger("Data", "Fire control", 0));

  seMainCal->SetValue(file.ReadInteger("Guns", "Main", 0));
  seSecCal->SetValue(file.ReadInteger("Guns", "Secondary", 0));
  seTerCal->SetValue(file.ReadInteger("Guns", "Tertiary", 0));
  seMQ->SetValue(file.ReadInteger("Guns", "MQ", 0));
  seSQ->SetValue(file.ReadInteger("Guns", "SQ", 0));
  seTQ->SetValue(file.ReadInteger("Guns", "TQ", 0));
  cbTPS->SetItemIndex(file.ReadInteger("Data", "Torpedo defense", 0));
  seMines->SetValue(file.ReadInteger("Data", "Mine capacity", 0));
  // The picker holds a day outside its range at its nearer end.
  dtpObsolete->SetDate(file.ReadInteger("Data", "Obsolete date", 90000));
  cbFuelType->SetItemIndex(file.ReadInteger("Data", "Fuel type", 0));
  seSecondaries->SetValue(file.ReadInteger("Guns", "SecNo", 0));
  seTertiaries->SetValue(file.ReadInteger("Guns", "TerNo", 0));
  cbTerTF->SetItemIndex(file.ReadInteger("Guns", "TerTF", 0));
  cbSecTF->SetItemIndex(file.ReadInteger("Guns", "SecTF", 0));
  cbCrossDeck->setChecked(file.ReadBool("Guns", "CDF", false));

  for (int n = 0; n <= LastDesignerTurretSection; ++n) {
    const std::string section = "Turret" + IntToStr(n);
    const int32_t guns = file.ReadInteger(section, "Guns", -1);
    if (guns < 0) continue;
    auto turret = std::make_unique<TTurret>();
    turret->Guns = guns;
    turret->Pos = file.ReadPositionLetter(section);
    // Its weight comes with the recalculation after reading, which reports a gun count it has
    // no figures for; weighing it here would stop the load half way.
    Design->Turrets.push_back(std::move(turret));
  }
  for (int n = 0; n <= TDesignFileReader::LastTorpedoMountSection; ++n) {
    const std::string section = "TorpedoMount" + IntToStr(n);
    const int32_t tubes = file.ReadInteger(section, "Tubes", 0);
    if (tubes < 1) continue;
    auto mount = std::make_unique<TTorpedomount>();
    mount->Tubes = tubes;
    mount->Pos = file.ReadPositionLetter(section);
    Design->TorpedoMounts.push_back(std::move(mount));
  }

  QLabel* positions[] = {stFunnel1Pos, stFunnel2Pos, stFunnel3Pos, stFunnel4Pos};
  QCheckBox* ovals[] = {cbFunnel1Oval, cbFunnel2Oval, cbFunnel3Oval, cbFunnel4Oval};
  for (int f = 0; f < 4; ++f)
    positions[f]->setText(QString::number(file.ReadInteger("Funnels", "Funnel" + IntToStr(f + 1) + "Pos", 0)));
  for (int f = 0; f < 4; ++f)
    ovals[f]->setChecked(file.ReadBool("Funnels", "Funnel" + IntToStr(f + 1) + "Oval", false));

  // The outline points stay in the file for the drawn ship; a copy is kept for a save made
  // while the file gives no drawn ship.
  QCheckBox* lines[] = {cbClosed, cbClosed2, cbClosed3, cbClosed4};
  for (int k = 0; k < SuperstructureCount; ++k) {
    const std::string section = "Superstructure" + IntToStr(k);
    lines[k]->setChecked(file.ReadBool(section, "IsLine", false));
    for (int p = 0; p < ::OutlinePointCount; ++p) {
      TOutlinePoint& point = fileOutlines_[static_cast<size_t>(k)][static_cast<size_t>(p)];
      point.Angle = file.ReadInteger(section, "Point" + IntToStr(p) + "Angle", 0);
      point.Distance = file.ReadInteger(section, "Point" + IntToStr(p) + "Distance", 0);
    }
  }
  haveFileOutlines_ = true;
}

// Replaces the ship drawn on the map with one built from the file. The old ship is released first,
// so a failed load leaves ShipGraphic null, the state that the refresh and status buttons test
// for.
void TfrmDesignMain::LoadShipGraphic(const std::string& path) {
  ShipGraphic.reset();
  // New content on the map: a drawing warning may be shown once more.
  Globe41->ForgetShownMessages();
  ShipGraphic = LoadShipToMap(path, FromQString(edName->text()), MapControl);
  if (!ShipGraphic) {
    ShowMessage("Could not load ship!");
    // The old ship is already gone, so the layers are redrawn here too; otherwise its picture
    // could stay on the map.
    Globe->RedrawLayers();
    return;
  }
  // The drawn ship gets a fixed side, place and course, whatever was shown before. These are set
  // before its map objects are updated and shown, and the redraw comes last so that it shows the
  // finished state.
  ShipGraphic->Side = 0;
  TMapPoint origin;
  ClearPoint(origin);
  ShipGraphic->Location->MoveTo(origin);
  ShipGraphic->SetCourse(0);
  ShipGraphic->OrderedCourse = 0;
  UpdateShipMapObjects(*ShipGraphic);
  ShipGraphic->Location->Show();
  ShipGraphic->ResetTurretAngles();
  Globe->RedrawLayers();
}

// Brings the drawn ship up to date with the design in memory, without reading a file. Calibres,
// turrets and the secondary battery are copied; the hull and superstructure outlines stay as they
// were loaded. It needs a drawn ship to work on, hence the message when there is none.
void TfrmDesignMain::bnRefreshGraphicsClick() {
  if (!ShipGraphic) {
    ShowMessage("Save ship first!");
    return;
  }
  ShipGraphic->Turrets.clear();
  // Batteries are numbered from 1: main, secondary, tertiary. Slot 0 is not copied.
  for (int battery = 1; battery <= 3; ++battery)
    ShipGraphic->Calibre[static_cast<size_t>(battery)] = Design->Calibre[static_cast<size_t>(battery)];
  for (const auto& t : Design->Turrets) {
    // The drawn ship owns turret objects of its own, so later edits to the design's list do not
    // reach the picture until the next refresh.
    auto turret = std::make_unique<TFightingTurret>();
    turret->Guns = t->Guns;
    turret->Pos = t->Pos;
    ShipGraphic->Turrets.push_back(std::move(turret));
  }
  ShipGraphic->SecNo = Design->SecNo;
  // Half of the secondary guns go to each side by integer division: 14 guns give 7 to port and 7
  // to starboard.
  ShipGraphic->SecGunsPort = Design->SecNo / 2;
  ShipGraphic->SecGunsStbd = Design->SecNo / 2;
  ShipGraphic->SecTF = Design->SecTF;
  Globe41->ForgetShownMessages();
  UpdateShipMapObjects(*ShipGraphic);
  ShipGraphic->Location->Show();
  ShipGraphic->ResetTurretAngles();
  Globe->RedrawLayers();
}

// Does nothing, without a message, when there is no drawn ship or no status dialog. The dialog
// gets a plain pointer; this window keeps ownership of the ship.
void TfrmDesignMain::bnSeeShipClick() {
  if (!ShipGraphic || dlgShipStatus == nullptr) return;
  dlgShipStatus->ShowStatus(ShipGraphic.get(), TDateTimePicker::DayNumber(QDate::currentDate()));
}

void TfrmDesignMain::bnSelPicClick() {
  OpenDialog2.InitialDir = ProgramFolder + "Custom Files";
  if (!OpenDialog2.Execute()) return;
  // The picture's file name becomes a text of the design.
  edPicName->setText(ToQString(FileNameToText(ExtractFileName(OpenDialog2.FileName))));
}
