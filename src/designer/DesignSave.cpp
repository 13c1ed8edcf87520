// Writing the design file from the window's controls and the design's mount lists.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "battle/FightShip.h"
#include "designer/DesignFileName.h"
#include "designer/DesignFileWriter.h"
#include "designer/DesignMain.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Conversions.h"
#include "platform/Cursor.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SpinEdit.h"

// Converts the edit's text to the bytes a design file holds and reports an objection under the
// name given in field. text is overwritten even when the result is false, so a caller must not use
// it then. The control character test comes first, so a text that fails both tests gets that
// message.
bool TfrmDesignMain::DesignFileText(QLineEdit* edit, const char* field, std::string& text) const {
  bool lossless = true;
  text = FromQString(edit->text(), &lossless);
  // A line break would add lines of its own to the file, which every reader would obey.
  for (const unsigned char c : text) {
    // The bytes are read as unsigned: as a signed char, a byte such as 0xE9 would count as -23 and
    // be refused here. A tab, 9, is refused just like a line break.
    if (c < 32) {
      ShowMessage(std::string(field) + " contains a control character; the design was not saved");
      return false;
    }
  }
  if (!lossless) {
    ShowMessage(std::string(field) + " contains a character that a design file cannot hold; the design was not saved");
    return false;
  }
  return true;
}

// Stops at the first text that is refused, so the user sees one message and the strings after it
// stay as they were passed in. bnSaveClick calls this as a trial before it changes anything;
// SaveDesign calls it again for the values it writes.
bool TfrmDesignMain::DesignFileTexts(std::string& enemyClass, std::string& misidentifiedClass,
                                     std::string& pictureName) const {
  return DesignFileText(edEnemyClass, "Enemy class name", enemyClass) &&
         DesignFileText(edMisClass, "Misidentified class name", misidentifiedClass) &&
         DesignFileText(edPicName, "Picture name", pictureName);
}

// Gathers the whole design in a list in memory and writes it in one go, so a failure while
// gathering leaves an existing file at path untouched. A false result has already been reported to
// the user; callers need not add a message.
bool TfrmDesignMain::SaveDesign(const std::string& path) {
  std::string enemyClass, misidentifiedClass, pictureName;
  // Done before the hourglass goes up, so a refusal can return without a cursor to put back.
  if (!DesignFileTexts(enemyClass, misidentifiedClass, pictureName)) return false;

  SetScreenCursor(TCursor::crHourGlass);
  try {
    TStringList list;
    AddSectionLine(list, "Data");
    AddIntegerLine(list, "Data", "Displacement", seDisplacement->Value());
    // Combo boxes are stored by item position, so the order of their items is part of the file
    // format: an item inserted in the middle would shift the meaning of files already saved. An
    // index below zero means that nothing is chosen.
    AddIntegerLine(list, "Data", "Range", cbRange->ItemIndex());
    AddIntegerLine(list, "Data", "Freeboard", cbFreeboard->ItemIndex());
    AddIntegerLine(list, "Data", "BeltCoverage", cbBeltCoverage->ItemIndex());
    AddIntegerLine(list, "Data", "Speed", seSpeed->Value());
    // The type is kept by its text and not by its index, so a new order of the items does not
    // disturb it.
    AddStringLine(list, "Data", "ShipType", cbType->Text());
    AddStringLine(list, "Data", "EnemyClassName", enemyClass);
    AddStringLine(list, "Data", "MisidentifiedClassName", misidentifiedClass);
    AddStringLine(list, "Data", "PictureName", pictureName);
    AddIntegerLine(list, "Data", "Nation", cbNation->ItemIndex());
    // The spelling of a key is part of the file format; changing it here alone would part new
    // files from those already saved.
    AddIntegerLine(list, "Data", "Accomodation", cbAccomodation->ItemIndex());
    AddIntegerLine(list, "Data", "Fire control", cbFireControl->ItemIndex());
    AddIntegerLine(list, "Data", "Torpedo defense", cbTPS->ItemIndex());
    AddIntegerLine(list, "Data", "Mine capacity", seMines->Value());
    AddIntegerLine(list, "Data", "Obsolete date", dtpObsolete->Date());
    AddIntegerLine(list, "Data", "Fuel type", cbFuelType->ItemIndex());

    AddSectionLine(list, "Armor");
    AddIntegerLine(list, "Armor", "B", cbB->ItemIndex());
    AddIntegerLine(list, "Armor", "BE", cbBE->ItemIndex());
    AddIntegerLine(list, "Armor", "D", cbD->ItemIndex());
    AddIntegerLine(list, "Armor", "DE", cbDE->ItemIndex());
    AddIntegerLine(list, "Armor", "CT", cbCT->ItemIndex());
    AddIntegerLine(list, "Armor", "T", cbT->ItemIndex());
    AddIntegerLine(list, "Armor", "TT", cbTT->ItemIndex());
    AddIntegerLine(list, "Armor", "SEC", cbSEC->ItemIndex());
    AddBoolLine(list, "Armor", "PC", cbProtectedCruiser->isChecked());

    AddSectionLine(list, "Guns");
    AddIntegerLine(list, "Guns", "Main", seMainCal->Value());
    AddIntegerLine(list, "Guns", "Secondary", seSecCal->Value());
    AddIntegerLine(list, "Guns", "Tertiary", seTerCal->Value());
    AddIntegerLine(list, "Guns", "MQ", seMQ->Value());
    AddIntegerLine(list, "Guns", "SQ", seSQ->Value());
    AddIntegerLine(list, "Guns", "TQ", seTQ->Value());
    AddIntegerLine(list, "Guns", "SecNo", seSecondaries->Value());
    AddIntegerLine(list, "Guns", "TerNo", seTertiaries->Value());
    AddIntegerLine(list, "Guns", "TerTF", cbTerTF->ItemIndex());
    AddIntegerLine(list, "Guns", "SecTF", cbSecTF->ItemIndex());
    AddBoolLine(list, "Guns", "CDF", cbCrossDeck->isChecked());

    AddSectionLine(list, "Torpedoes");
    AddIntegerLine(list, "Torpedoes", "Calibre", seTorpCal->Value());
    // Only the first character goes into the file. substr(0, 1) accepts an empty text and yields
    // an empty value instead of throwing.
    const std::string torpedoType = cbTorpType->Text();
    AddStringLine(list, "Torpedoes", "Designation", torpedoType.substr(0, 1));

    // Sections are numbered from 0 in list order and no count is written. Turrets at A, Y and X
    // become Turret0, Turret1 and Turret2; an empty list adds no section.
    for (size_t n = 0; n < Design->Turrets.size(); ++n) {
      const std::string section = "Turret" + IntToStr(static_cast<long long>(n));
      AddSectionLine(list, section);
      AddIntegerLine(list, section, "Guns", Design->Turrets[n]->Guns);
      AddStringLine(list, section, "Pos", std::string(1, Design->Turrets[n]->Pos));
    }
    for (size_t n = 0; n < Design->TorpedoMounts.size(); ++n) {
      const std::string section = "TorpedoMount" + IntToStr(static_cast<long long>(n));
      AddSectionLine(list, section);
      AddIntegerLine(list, section, "Tubes", Design->TorpedoMounts[n]->Tubes);
      AddStringLine(list, section, "Pos", std::string(1, Design->TorpedoMounts[n]->Pos));
    }

    AddSectionLine(list, "Funnels");
    const QLabel* positions[] = {stFunnel1Pos, stFunnel2Pos, stFunnel3Pos, stFunnel4Pos};
    const QCheckBox* ovals[] = {cbFunnel1Oval, cbFunnel2Oval, cbFunnel3Oval, cbFunnel4Oval};
    // Keys count from 1 while the arrays count from 0: f = 0 writes Funnel1Pos from stFunnel1Pos.
    // The positions are kept in the labels' texts, so each text must read as an integer.
    for (int f = 0; f < 4; ++f)
      AddIntegerLine(list, "Funnels", "Funnel" + IntToStr(f + 1) + "Pos", StrToInt(FromQString(positions[f]->text())));
    for (int f = 0; f < 4; ++f) AddBoolLine(list, "Funnels", "Funnel" + IntToStr(f + 1) + "Oval", ovals[f]->isChecked());

    WriteOutlines(list);

    list.SaveToFile(path);
    SetScreenCursor(TCursor::crDefault);
    ShowMessage("Ship design " + FromQString(edName->text()) + " saved to file: " + path);
    return true;
  } catch (...) {
    ShowMessage("Error saving file " + path);
    SetScreenCursor(TCursor::crDefault);
    return false;
  }
}

void TfrmDesignMain::WriteOutlines(TStringList& list) const {
  // The drawn ship's outlines, edited on the map; without one, those of the file read last (a
  // file that gave no drawn ship keeps its outlines); a design never saved or loaded has none.
  if (!ShipGraphic && !haveFileOutlines_) return;
  // Box k belongs to superstructure k, in the same order as in StoreOutlineLineFlags. There are
  // four boxes, so SuperstructureCount must not grow past 4 without more of them.
  const QCheckBox* lines[] = {cbClosed, cbClosed2, cbClosed3, cbClosed4};
  for (int k = 0; k < SuperstructureCount; ++k) {
    const std::string section = "Superstructure" + IntToStr(k);
    AddSectionLine(list, section);
    const auto& outline = ShipGraphic ? ShipGraphic->Superstructure[static_cast<size_t>(k)]
                                      : fileOutlines_[static_cast<size_t>(k)];
    for (int p = 0; p < ::OutlinePointCount; ++p) {
      AddIntegerLine(list, section, "Point" + IntToStr(p) + "Angle", outline[static_cast<size_t>(p)].Angle);
      AddIntegerLine(list, section, "Point" + IntToStr(p) + "Distance", outline[static_cast<size_t>(p)].Distance);
    }
    // With a drawn ship the flag comes from ShipGraphic and not from the box, so
    // StoreOutlineLineFlags has to run before the save, or a box changed since would not reach the
    // file.
    AddBoolLine(list, section, "IsLine",
                ShipGraphic ? ShipGraphic->IsLine[static_cast<size_t>(k)] : lines[k]->isChecked());
  }
}

void TfrmDesignMain::bnSaveClick() {
  if (cbNation->ItemIndex() < 0) {
    ShowMessage("Ship must belong to a nation!");
    return;
  }
  if (cbType->ItemIndex() < 0) {
    ShowMessage("Ship must have a type!");
    return;
  }
  // Trim serves this test alone: a name of blanks is refused, but className below is taken from
  // the untrimmed text.
  if (Trim(FromQString(edName->text())).empty()) {
    ShowMessage("Class must have a name!");
    return;
  }
  // The name becomes a file name: it may not leave Custom Files or name a file the game's file
  // system refuses. Every refusal comes before anything changes or is asked.
  std::string className;
  if (!DesignFileText(edName, "Class name", className)) return;
  if (const std::string problem = ClassFileNameProblem(className); !problem.empty()) {
    ShowMessage(problem);
    return;
  }
  // A trial run whose strings are thrown away. Without it SaveDesign would refuse a bad text only
  // after the turrets had been moved and the overwrite question answered.
  if (std::string enemyClass, misidentifiedClass, pictureName;
      !DesignFileTexts(enemyClass, misidentifiedClass, pictureName))
    return;
  // Both calls must precede SaveDesign, which writes the turrets in list order and a drawn ship's
  // line flags from ShipGraphic.
  MoveSuperfiringTurretsLast();
  StoreOutlineLineFlags();

  // Nothing is put between the two parts, so ProgramFolder has to end with its own separator.
  const std::string folder = ProgramFolder + "Custom Files/";
  // The class name is Windows-1252 text; the path is in the file system's bytes.
  std::string path = folder + TextToFileName(className) + ".sdf";
  if (FileExists(path)) {
    // A file whose name differs only in case is the same design: it is the one asked about and
    // replaced, under its own name.
    if (const auto disk = ResolvePath(path)) path = folder + ExtractFileName(*disk);
    // Any answer but OK leaves the existing file as it is.
    if (MessageDlg("Class exists!\rFile: " + path + "\r Overwrite?", TMsgDlgType::mtWarning, mbOK | mbCancel) !=
        TModalResult::mrOk)
      return;
  }
  SetScreenCursor(TCursor::crHourGlass);
  const bool saved = SaveDesign(path);
  SetScreenCursor(TCursor::crDefault);
  // Without a drawn ship, the file just written is read back in; after a failed save nothing is
  // loaded.
  if (saved && !ShipGraphic) LoadDesign(path);
}

void TfrmDesignMain::MoveSuperfiringTurretsLast() {
  // Turrets at B and X are written last so that they are drawn over the others.
  auto& turrets = Design->Turrets;
  // One pass is not enough, because erasing at i slides the next turret into i and the loop steps
  // over it. From A, B, X, Y the first pass gives A, X, Y, B, with X passed over; the second moves
  // it and ends with A, Y, X, B.
  for (int pass = 0; pass < 2; ++pass) {
    const size_t n = turrets.size();
    for (size_t i = 0; i < n; ++i) {
      if (turrets[i]->Pos != 'B' && turrets[i]->Pos != 'X') continue;
      // The turret is taken out of its slot first, so erase destroys an empty pointer and not the
      // turret. The push_back restores the size, which keeps n valid as the bound.
      std::unique_ptr<TTurret> moved = std::move(turrets[i]);
      turrets.erase(turrets.begin() + static_cast<std::ptrdiff_t>(i));
      turrets.push_back(std::move(moved));
    }
  }
  ShowTurretList();
}

// Brings the drawn ship's flags up to date with the boxes. Without a drawn ship there is nothing
// to copy, since WriteOutlines then reads the boxes itself.
void TfrmDesignMain::StoreOutlineLineFlags() {
  if (!ShipGraphic) return;
  ShipGraphic->IsLine[0] = cbClosed->isChecked();
  ShipGraphic->IsLine[1] = cbClosed2->isChecked();
  ShipGraphic->IsLine[2] = cbClosed3->isChecked();
  ShipGraphic->IsLine[3] = cbClosed4->isChecked();
}
