// Saving and loading designs through the window: the save's checks and file names, the reader's
// defaults and odd values, the drawn ship on the map, and saves that fail.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>

#include <QFileDialog>
#include <QListView>
#include <QToolButton>

#include <algorithm>
#include <set>

#include "DesignerFixture.h"
#include "battle/FightShip.h"
#include "designer/DesignFileName.h"
#include "globe/Globe.h"
#include "globe/MapPoint.h"
#include "platform/CodePage.h"
#include "platform/OpenDialog.h"
#include "platform/StringList.h"
#include "platform/qt/QtFileDialogService.h"
#include "platform/qt/QtText.h"
#include "support/FileKinds.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
std::vector<std::string> FileLines(const std::string& path) {
  TStringList list;
  list.LoadFromFile(path);
  return list.Lines();
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
  // Keys are relative to the folder and folders get a marker text, so comparing two of these maps
  // reveals a file added, removed or changed, and also a new empty folder.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    files[name] = entry.is_regular_file() ? ReadFileBytes(entry.path().string()) : std::string("<folder>");
  }
  return files;
}

// Gives the list order as one string, which lets a test see at once whether the save has
// rearranged the turrets.
std::string Letters(const std::vector<std::unique_ptr<TTurret>>& turrets) {
  std::string s;
  for (const auto& t : turrets) s += t->Pos;
  return s;
}

void SetWithoutEvents(TSpinEdit* e, int v) {
  // The blocker puts back the earlier signal state when it goes out of scope. No change handler
  // runs, so the design object keeps its old figures until something else recalculates it.
  const QSignalBlocker block(e);
  e->SetValue(v);
}

// Returns the heading and its lines up to the next heading, each ended by a newline, or an empty
// string if the section is absent. The test for an empty text lets the section's own "[" pass.
// Lines in the section must not be blank, as front() needs a character.
std::string SectionLines(const std::vector<std::string>& lines, const std::string& section) {
  std::string text;
  auto at = std::find(lines.begin(), lines.end(), "[" + section + "]");
  for (; at != lines.end() && (text.empty() || at->front() != '['); ++at) text += *at + "\n";
  return text;
}

// Pixels of the map that are neither its aqua surface nor its silver graticule.
int DrawnPixels(GlobeWidget& map) {
  const QImage image = map.RenderImage();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // The mask removes the alpha byte, so the comparison is on colour alone.
      const QRgb c = image.pixel(x, y) & 0xFFFFFF;
      if (c != 0x00FFFF && c != 0xC0C0C0) ++n;
    }
  return n;
}

// A program folder whose design folders are named in another case than the program builds them.
class SaveLoadTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    CopyFixtureProgram(tmp);
    tmp.MakeFolder("custom files");
    tmp.MakeFolder("designs");
  }
  TfrmDesignMain& OpenHere() { return Open(tmp.Path()); }
  // The path the save builds for a class name.
  // Paths are in the file system's bytes: the class name's letters in UTF-8.
  std::string SavePath(const std::string& name) const {
    return tmp.Path() + "Custom Files/" + Cp1252ToUtf8(name) + ".sdf";
  }
  std::string OnDisk(const std::string& name) const { return tmp.Path() + "custom files/" + Cp1252ToUtf8(name) + ".sdf"; }
  void CopyFixture(const std::string& name, const std::string& to) const {
    tmp.Write(to, ReadFileBytes(SD_FIXTURES "/designer/" + name));
  }

  // A new design that passes the save's checks: a nation, a type, a name and some mounts, the
  // turrets in the order B A X Y.
  void FillNewDesign(const char* name) {
    TfrmDesignMain& w = *window;
    w.edName->setText(QString::fromLatin1(name));
    w.cbNation->SetItemIndex(1);
    w.cbType->SetItemIndex(w.cbType->IndexOf("CA"));
    // Set silently, so Design->Displacement stays 0 after this helper. A test that later finds
    // 9000 there knows that a load has run.
    SetWithoutEvents(w.seDisplacement, 9000);
    SetWithoutEvents(w.seSpeed, 21);
    SetWithoutEvents(w.seMainCal, 8);
    SetWithoutEvents(w.seSecondaries, 8);
    w.cbSecTF->SetItemIndex(1);
    w.cbB->SetItemIndex(8);
    w.edEnemyClass->setText(QStringLiteral("Enemy"));
    w.cbTorpType->SetItemIndex(2);
    // Turrets are added to those already present, so a test that calls this helper repeatedly
    // clears them first. The order B A X Y differs from the A Y B X that a save makes, which shows
    // how far a save got.
    for (auto [pos, guns] : {std::pair{'B', 2}, {'A', 2}, {'X', 2}, {'Y', 1}}) {
      auto t = std::make_unique<TTurret>();
      t->Pos = pos;
      t->Guns = guns;
      w.Design->AddTurret(std::move(t));
    }
    auto m = std::make_unique<TTorpedomount>();
    m->Pos = 'F';
    m->Tubes = 2;
    w.Design->AddTorpedomount(std::move(m));
    w.stFunnel1Pos->setText(QStringLiteral("-30"));
    w.cbFunnel2Oval->setChecked(true);
  }

  TempFolder tmp;
  // Stands in for the real dialogs: it records each dialog shown and hands out the queued answers.
  // With no answer queued, the dialog counts as cancelled.
  ScopedFileDialogScript dialogs;
};
}  // namespace

// Follows the two kinds of save. Without a drawn ship the save writes no outlines and then loads
// its own file, which creates the ship. With one, it writes the outlines and leaves the window as
// it is.
TEST_F(SaveLoadTest, SaveLoadAndSaveAgainGiveTheSameBytes) {
  TfrmDesignMain& w = OpenHere();
  FillNewDesign("Scout ");  // a trailing blank stays in the file name
  GlobeWidget& map = *w.Globe41;
  EXPECT_EQ(DrawnPixels(map), 0);
  // Cleared after filling, because the list is compared as a whole with the one message of the
  // save.
  messages.Clear();

  // The first save writes no outlines and loads the file it wrote: the drawn ship appears.
  w.bnSave->click();
  const std::string path = SavePath("Scout ");
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Ship design Scout  saved to file: " + path});
  const std::string first = ReadFileBytes(OnDisk("Scout "));
  EXPECT_THAT(first, Not(HasSubstr("[Superstructure")));
  EXPECT_EQ(Letters(w.Design->Turrets), "AYBX");
  ASSERT_TRUE(w.ShipGraphic);
  EXPECT_EQ(w.edName->text(), QStringLiteral("Scout "));
  EXPECT_EQ(w.ShipGraphic->Name, "Scout ");
  EXPECT_EQ(w.ShipGraphic->Side, 0);
  EXPECT_EQ(w.ShipGraphic->Course, 0);
  EXPECT_EQ(w.ShipGraphic->OrderedCourse, 0);
  // The ship sits at the null point and is not hidden, so the pixel count below measures a hull
  // that is really shown.
  EXPECT_TRUE(IsNullPoint(w.ShipGraphic->Position()));
  EXPECT_FALSE(w.ShipGraphic->Location->IsHidden());
  EXPECT_GT(DrawnPixels(map), 50) << "the hull outline is drawn";
  // The weights are those of the file just read.
  EXPECT_EQ(w.Design->Displacement, 9000);
  EXPECT_NE(Text(w.stHull), "0");

  // Saving again asks before replacing, writes the drawn ship's outlines with the "Line" boxes
  // and loads nothing.
  const TFightingShip* drawn = w.ShipGraphic.get();
  // The box numbered 3 belongs to outline 2, as the boxes count from one (the first has no number)
  // and the sections from zero.
  w.cbClosed3->setChecked(true);
  messages.Clear();
  w.bnSave->click();
  // At least the overwrite question and the saved message are expected. No answer is queued, and
  // the save goes ahead, so the script's default reply accepts.
  ASSERT_GE(messages.Log.size(), 2u);
  EXPECT_EQ(messages.Log[0].text, "Class exists!\rFile: " + SavePath("Scout ") + "\r Overwrite?");
  EXPECT_EQ(messages.Log[0].type, TMsgDlgType::mtWarning);
  EXPECT_EQ(messages.Log[0].buttons, mbOK | mbCancel);
  // The same object as before the click: a reload would have built a new ship and thrown away
  // outline changes made in the window.
  EXPECT_EQ(w.ShipGraphic.get(), drawn);
  const std::string second = ReadFileBytes(OnDisk("Scout "));
  ASSERT_GT(second.size(), first.size());
  // The second file starts with the first one byte for byte, so the outlines are appended and
  // nothing before them depends on the drawn ship.
  EXPECT_EQ(second.substr(0, first.size()), first);
  EXPECT_THAT(SectionLines(FileLines(OnDisk("Scout ")), "Superstructure2"), HasSubstr("IsLine=1"));

  // Loading it back through "Load custom" and saving gives the same file.
  w.cbClosed3->setChecked(false);
  w.cbNation->SetItemIndex(5);
  // A value the file does not hold. Finding -30 afterwards proves that the ship was built anew
  // from the file, and the box and nation changed above are there for the same reason.
  w.ShipGraphic->Funnels[1].Pos = 999;
  dialogs.Answers.push_back(OnDisk("Scout "));
  w.bnLoadCust->click();
  ASSERT_TRUE(w.ShipGraphic);
  EXPECT_EQ(w.ShipGraphic->Funnels[1].Pos, -30) << "a new drawn ship from the file";
  EXPECT_TRUE(w.cbClosed3->isChecked());
  EXPECT_EQ(w.cbNation->ItemIndex(), 1);
  w.bnSave->click();
  EXPECT_EQ(ReadFileBytes(OnDisk("Scout ")), second);
  // One entry left means that the three saves replaced the same file and left no temporary one
  // behind.
  EXPECT_EQ(FolderContents(tmp.Path() + "custom files").size(), 1u);
}

// Only a folder, or a link to one, is opened as named on disk; anything else of the folder's name
// is handed on as built, for the dialog to refuse.
TEST_F(SaveLoadTest, TheLoadDialogTakesOnlyAFolderAsItsFolder) {
  TfrmDesignMain& w = OpenHere();
  std::filesystem::remove_all(tmp.Path() + "designs");
  for (const auto& other : kOtherKinds) {
    SCOPED_TRACE(other.what);
    MakeOtherKind(other.kind, tmp.Path() + "designs");
    dialogs.Shown.clear();
    w.bnLoad->click();
    ASSERT_EQ(dialogs.Shown.size(), 1u);
    EXPECT_EQ(dialogs.Shown[0].InitialDir,
              tmp.Path() + (other.kind == TOtherKind::LinkToFolder ? "designs" : "Designs"));
    std::filesystem::remove(tmp.Path() + "designs");
    std::filesystem::remove(tmp.Path() + "designs.folder");
  }
}

TEST_F(SaveLoadTest, TheDialogsOpenInTheirFoldersAsNamedOnDisk) {
  TfrmDesignMain& w = OpenHere();
  w.bnLoad->click();
  w.bnLoadCust->click();
  w.bnSelPic->click();
  // All three dialogs are opened without an answer, so this part checks how they are set up and
  // that cancelling has no effect.
  ASSERT_EQ(dialogs.Shown.size(), 3u);
  EXPECT_EQ(dialogs.Shown[0].InitialDir, tmp.Path() + "designs");
  EXPECT_EQ(dialogs.Shown[1].InitialDir, tmp.Path() + "custom files");
  EXPECT_EQ(dialogs.Shown[2].InitialDir, tmp.Path() + "custom files");
  for (int i : {0, 1}) {
    EXPECT_EQ(dialogs.Shown[i].Filter, "Ship design files (sdf)|*.sdf");
    EXPECT_EQ(dialogs.Shown[i].DefaultExt, "sdf");
    EXPECT_EQ(dialogs.Shown[i].Options, ofFileMustExist | ofHideReadOnly | ofEnableSizing);
  }
  EXPECT_EQ(dialogs.Shown[2].Filter, "Picture files|*.jpg;*.bmp");
  // Cancelled: nothing was loaded and the picture name stays.
  EXPECT_FALSE(w.ShipGraphic);
  EXPECT_TRUE(messages.Log.empty());

  // A chosen picture gives its name with its extension and without its folder.
  w.edPicName->setText(QStringLiteral("Old.jpg"));
  // Cancelled again, this time with a name in the field, to show that the old text is kept and not
  // emptied.
  w.bnSelPic->click();
  EXPECT_EQ(w.edPicName->text(), QStringLiteral("Old.jpg"));
  dialogs.Answers.push_back(tmp.Path() + "custom files/Ship Photo.JPG");
  w.bnSelPic->click();
  EXPECT_EQ(w.edPicName->text(), QStringLiteral("Ship Photo.JPG"));

  // "Load" reads from the stock folder.
  CopyFixture("Iron Duke.sdf", "designs/Iron Duke.sdf");
  dialogs.Answers.push_back(tmp.Path() + "designs/Iron Duke.sdf");
  w.bnLoad->click();
  ASSERT_TRUE(w.ShipGraphic);
  EXPECT_EQ(w.edName->text(), QStringLiteral("Iron Duke"));
  // Loading keeps the order of the file's turret sections. The rearranging seen in the other tests
  // belongs to the save.
  EXPECT_EQ(Letters(w.Design->Turrets), "ABQXY");
}

TEST_F(SaveLoadTest, AMissingOrEmptyFileGivesEveryDefault) {
  tmp.Write("custom files/Empty.sdf", "");
  for (const std::string& name : {std::string("Missing"), std::string("Empty")}) {
    SCOPED_TRACE(name);
    // Both passes need the same starting point, so the tables are reset before the window is
    // opened anew.
    ResetGameTables();
    TfrmDesignMain& w = OpenHere();
    // Away from every default first.
    FillNewDesign("Before");
    // Every other list falls back to a default, so this one is set to an entry of its own to show
    // that it is left alone.
    w.cbTorpType->SetItemIndex(4);
    w.cbClosed2->setChecked(true);
    w.dtpObsolete->SetDate(1000);
    // Messages caused by opening and filling are dropped, leaving those of the load.
    messages.Clear();
    const std::string path = tmp.Path() + "custom files/" + name + ".sdf";
    w.LoadDesign(path);

    // All three names fall back to the file's own name without the extension, even when the file
    // does not exist.
    EXPECT_EQ(w.edName->text().toStdString(), name);
    EXPECT_EQ(w.edEnemyClass->text().toStdString(), name);
    EXPECT_EQ(w.edMisClass->text().toStdString(), name);
    EXPECT_EQ(w.edPicName->text(), QString());
    EXPECT_EQ(w.seDisplacement->Value(), 10000);
    EXPECT_EQ(w.cbRange->ItemIndex(), 1);
    EXPECT_EQ(w.cbBeltCoverage->ItemIndex(), 0);
    EXPECT_EQ(w.cbFreeboard->ItemIndex(), 1);
    EXPECT_EQ(w.seSpeed->Value(), 18);
    EXPECT_EQ(w.cbType->ItemIndex(), -1);
    EXPECT_EQ(w.cbNation->ItemIndex(), -1);
    EXPECT_EQ(w.seTorpCal->Value(), 18);
    EXPECT_EQ(w.cbTorpType->ItemIndex(), 4) << "no type starts with X: the list keeps its entry";
    for (TComboBox* armor : {w.cbB, w.cbBE, w.cbD, w.cbDE, w.cbCT, w.cbT, w.cbTT, w.cbSEC})
      EXPECT_EQ(armor->ItemIndex(), 0);
    EXPECT_FALSE(w.cbProtectedCruiser->isChecked());
    EXPECT_EQ(w.cbAccomodation->ItemIndex(), 0);
    EXPECT_EQ(w.cbFireControl->ItemIndex(), 0);
    // 0 is below the calibres' ranges: held at their lower end.
    EXPECT_EQ(w.seMainCal->Value(), 2);
    EXPECT_EQ(w.seSecCal->Value(), 2);
    EXPECT_EQ(w.seTerCal->Value(), 2);
    EXPECT_EQ(w.seMQ->Value(), 0);
    EXPECT_EQ(w.cbTPS->ItemIndex(), 0);
    EXPECT_EQ(w.seMines->Value(), 0);
    EXPECT_EQ(w.dtpObsolete->Date(), 90000);
    EXPECT_EQ(w.cbFuelType->ItemIndex(), 0);
    EXPECT_EQ(w.seSecondaries->Value(), 0);
    EXPECT_EQ(w.cbSecTF->ItemIndex(), 0);
    EXPECT_FALSE(w.cbCrossDeck->isChecked());
    EXPECT_TRUE(w.Design->Turrets.empty());
    EXPECT_TRUE(w.Design->TorpedoMounts.empty());
    EXPECT_EQ(w.lvTurrets->topLevelItemCount(), 0);
    EXPECT_EQ(Text(w.stFunnel1Pos), "0");
    EXPECT_FALSE(w.cbFunnel2Oval->isChecked());
    EXPECT_FALSE(w.cbClosed2->isChecked());
    // The battle reader refuses both files; the window has no drawn ship.
    EXPECT_FALSE(w.ShipGraphic);
    ASSERT_FALSE(messages.Log.empty());
    EXPECT_EQ(messages.Texts().back(), "Could not load ship!");
    // The window reads both files as a set of defaults, but the battle reader tells them apart:
    // one cannot be found, the other exists and has no valid nation. Both end with the same last
    // message.
    EXPECT_THAT(messages.Texts(), testing::Contains(name == "Missing" ? "Cannot find file: " + path
                                                                       : "Illegal nation value! Class: Empty"));
    // Closed inside the loop so that the next pass opens a fresh window on freshly reset tables.
    window.reset();
  }
}

TEST_F(SaveLoadTest, OddValuesTakeTheDefaultOrTheNearestEnd) {
  CopyFixture("Odd values.sdf", "custom files/Odd values.sdf");
  TfrmDesignMain& w = OpenHere();
  // Chosen beforehand, since an entry that is kept could not be told from a default otherwise.
  w.cbTorpType->SetItemIndex(4);
  messages.Clear();
  w.LoadDesign(tmp.Path() + "custom files/Odd values.sdf");

  EXPECT_EQ(w.edName->text(), QStringLiteral("Odd values"));
  EXPECT_EQ(w.edEnemyClass->text(), QString()) << "a key with an empty value is no missing key";
  EXPECT_EQ(w.edMisClass->text(), QStringLiteral("Odd values"));
  EXPECT_EQ(w.seDisplacement->Value(), 10000) << "a number beyond 32 bits is no number";
  // A missing range would give entry 1, as in the test of the defaults. Here -1 means that a
  // number was read but fits no entry, so lists end up with nothing selected, while spin boxes are
  // held at an end of their range.
  EXPECT_EQ(w.cbRange->ItemIndex(), -1);
  EXPECT_EQ(w.cbBeltCoverage->ItemIndex(), -1);
  EXPECT_EQ(w.cbFreeboard->ItemIndex(), 1);
  EXPECT_EQ(w.seSpeed->Value(), 35);
  EXPECT_EQ(w.cbType->Text(), "CA");
  EXPECT_EQ(w.cbNation->ItemIndex(), 2);
  EXPECT_EQ(w.seTorpCal->Value(), 28);
  EXPECT_EQ(w.cbTorpType->ItemIndex(), 4) << "an empty designation keeps the entry";
  EXPECT_EQ(w.cbB->ItemIndex(), -1);
  EXPECT_EQ(w.cbBE->ItemIndex(), 8);
  EXPECT_TRUE(w.cbProtectedCruiser->isChecked());
  EXPECT_EQ(w.cbFireControl->ItemIndex(), 0) << "hexadecimal is no number in a design file";
  EXPECT_EQ(w.cbTPS->ItemIndex(), 4);
  EXPECT_EQ(w.seMines->Value(), 1000);
  EXPECT_EQ(w.dtpObsolete->date(), QDate(9999, 12, 31));
  EXPECT_EQ(w.seMainCal->Value(), 2);
  EXPECT_EQ(w.seSecCal->Value(), 2);
  EXPECT_EQ(w.seTerCal->Value(), 35);
  EXPECT_EQ(w.seMQ->Value(), -5);
  EXPECT_EQ(w.seSecondaries->Value(), 13);
  EXPECT_EQ(w.cbSecTF->ItemIndex(), -1);
  EXPECT_FALSE(w.cbCrossDeck->isChecked());
  // Turrets 0, 3 and 24 in section order (1 has no decimal number, 25 is past the designer's
  // sections); an empty position is "Z"; only the first letter counts.
  ASSERT_EQ(Letters(w.Design->Turrets), "BZY");
  EXPECT_EQ(w.Design->Turrets[1]->Guns, 3);
  EXPECT_EQ(w.Design->Turrets[2]->Guns, 9);
  ASSERT_EQ(w.Design->TorpedoMounts.size(), 1u);
  EXPECT_EQ(w.Design->TorpedoMounts[0]->Pos, 'P');
  EXPECT_EQ(w.Design->TorpedoMounts[0]->Tubes, 4);
  EXPECT_EQ(Text(w.stFunnel1Pos), "-35");
  EXPECT_EQ(Text(w.stFunnel2Pos), "0");
  EXPECT_TRUE(w.cbFunnel3Oval->isChecked());
  EXPECT_FALSE(w.cbClosed->isChecked());
  EXPECT_TRUE(w.cbClosed2->isChecked());
  // Reading sets the controls without their change events; the one recalculation afterwards
  // warns once about the fast low-freeboard hull.
  const auto texts = messages.Texts();
  // Counted, not just looked for: if the controls fired their events while being filled, the
  // warning could turn up several times.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "High speed ships need normal freeboard!"), 1);
  // A nine-gun turret has no weight figures: the recalculation reports it, the load goes on.
  EXPECT_THAT(texts, testing::Contains("Error in GetArmamentWeights procedure"));
  EXPECT_TRUE(w.ShipGraphic);
}

TEST_F(SaveLoadTest, TheClassNameIsTheFileNameLessItsExtensionOnly) {
  TfrmDesignMain& w = OpenHere();
  // The ending is removed once, whatever its case, and only at the very end. "x.sdf.bak" therefore
  // keeps all of its text, and ".sdf" leaves an empty name.
  for (auto [file, name] : {std::pair{"ab", "ab"}, {"Big.SDF", "Big"}, {"x.sdf.bak", "x.sdf.bak"}, {".sdf", ""}}) {
    // The file holds a nation and nothing else, so the name can come from the path alone.
    tmp.Write(std::string("custom files/") + file, "[Data]\r\nNation=0\r\n");
    w.LoadDesign(tmp.Path() + "custom files/" + file);
    EXPECT_EQ(w.edName->text().toStdString(), name) << file;
  }
}

// Nation eleven is refused by the battle reader, so there is no drawn ship to take outlines from.
// The window must keep those it read itself, or the save below would drop them.
TEST_F(SaveLoadTest, OutlinesOfAFileWithoutADrawnShipAreSavedAgain) {
  CopyFixture("Nation eleven.sdf", "custom files/Nation eleven.sdf");
  TfrmDesignMain& w = OpenHere();
  messages.Clear();
  w.LoadDesign(tmp.Path() + "custom files/Nation eleven.sdf");
  EXPECT_FALSE(w.ShipGraphic);
  EXPECT_EQ(w.cbNation->ItemIndex(), -1);
  EXPECT_EQ(w.seDisplacement->Value(), 12000);
  EXPECT_EQ(w.cbType->Text(), "CL");
  // The order shows the path of the failure: the battle reader rejects the nation, creating the
  // ship fails with the file's name, and the window reports the load as failed.
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                  "Illegal nation value! Class: Nation eleven",
                                  "Unable to create ship Nation eleven Filename: " + tmp.Path() +
                                      "custom files/Nation eleven.sdf",
                                  "Could not load ship!"}));
  EXPECT_EQ(DrawnPixels(*w.Globe41), 0);

  // The player picks a nation and saves over the file: the outlines are kept, and the reload
  // builds the drawn ship from them.
  w.cbNation->SetItemIndex(3);
  // The file exists, so the save asks first and gets the default acceptance. With no drawn ship in
  // the window, it then loads the written file.
  w.bnSave->click();
  const auto lines = FileLines(OnDisk("Nation eleven"));
  EXPECT_THAT(SectionLines(lines, "Superstructure0"), HasSubstr("Point0Angle=-486000000\nPoint0Distance=4000\n"));
  EXPECT_THAT(SectionLines(lines, "Superstructure0"), HasSubstr("Point20Angle=486000000\nPoint20Distance=4000\nIsLine=0"));
  EXPECT_THAT(SectionLines(lines, "Superstructure3"), HasSubstr("Point5Angle=-100\nPoint5Distance=77\n"));
  EXPECT_THAT(SectionLines(lines, "Superstructure3"), HasSubstr("IsLine=1"));
  ASSERT_TRUE(w.ShipGraphic);
  // Checks the values in the ship itself, after the full round from file to window, back to file
  // and into the battle reader.
  EXPECT_EQ(w.ShipGraphic->Superstructure[0][0].Angle, -486000000);
  EXPECT_EQ(w.ShipGraphic->Superstructure[3][5].Distance, 77);
  EXPECT_TRUE(w.ShipGraphic->IsLine[3]);
}

TEST_F(SaveLoadTest, TheChecksStopTheSaveBeforeAnythingChanges) {
  TfrmDesignMain& w = OpenHere();
  FillNewDesign("Checked");
  // Taken after the helper has run, so a difference at the end can only come from the saves.
  const auto before = FolderContents(tmp.Path());
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string message;
  };
  const Case cases[] = {
      {"no nation", [&] { w.cbNation->SetItemIndex(-1); }, "Ship must belong to a nation!"},
      {"no type", [&] { w.cbType->SetItemIndex(-1); }, "Ship must have a type!"},
      {"no name", [&] { w.edName->setText(QString()); }, "Class must have a name!"},
      {"blanks", [&] { w.edName->setText(QStringLiteral("   ")); }, "Class must have a name!"},
  };
  for (const Case& c : cases) {
    // The helper appends its four turrets, so without this the second pass would have eight and
    // the letter check would fail.
    w.Design->ClearTurrets();
    FillNewDesign("Checked");
    c.spoil();
    // Cleared after the spoiling step, as changing a control may itself produce messages.
    messages.Clear();
    w.bnSave->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.what;
    // Still in the order of the helper, so these checks come before the step that rearranges the
    // turrets.
    EXPECT_EQ(Letters(w.Design->Turrets), "BAXY") << c.what;
  }
  EXPECT_EQ(FolderContents(tmp.Path()), before);
}

// Texts the design file cannot hold are refused like the class name: before the turrets move and
// before the question about an existing file.
TEST_F(SaveLoadTest, RefusedTextsStopTheSaveBeforeTheTurretsMoveOrTheQuestion) {
  tmp.Write("custom files/Checked.sdf", "old design\r\n");
  TfrmDesignMain& w = OpenHere();
  const auto before = FolderContents(tmp.Path());
  const struct {
    QLineEdit* TfrmDesignMain::*edit;
    QString text;
    const char* message;
  } cases[] = {
      {&TfrmDesignMain::edEnemyClass, QStringLiteral("Orion\r\n[Turret0]"),
       "Enemy class name contains a control character; the design was not saved"},
      {&TfrmDesignMain::edMisClass, QStringLiteral("a\tb"),
       "Misidentified class name contains a control character; the design was not saved"},
      {&TfrmDesignMain::edPicName, QString::fromUtf8("\u6771.jpg"),
       "Picture name contains a character that a design file cannot hold; the design was not saved"},
  };
  for (const auto& c : cases) {
    w.Design->ClearTurrets();
    FillNewDesign("Checked");
    (w.*c.edit)->setText(c.text);
    messages.Answers = {TModalResult::mrOk};
    messages.Clear();
    w.bnSave->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(Letters(w.Design->Turrets), "BAXY");
    (w.*c.edit)->clear();
  }
  EXPECT_EQ(FolderContents(tmp.Path()), before);
  EXPECT_FALSE(w.ShipGraphic);
}

// The class name goes into the file as the other texts do (its file's name) and is checked like
// them, with their messages, before it is checked as a file name: each control character and a
// letter the code page lacks refuse the save; the blank and the characters next to the control
// range are kept.
TEST_F(SaveLoadTest, TheClassNameIsCheckedLikeTheOtherTexts) {
  TfrmDesignMain& w = OpenHere();
  FillNewDesign("x");
  const auto before = FolderContents(tmp.Path());
  for (int c = 0; c < 32; ++c) {
    SCOPED_TRACE(c);
    w.edName->setText(QStringLiteral("Ab") + QChar(c) + QStringLiteral("cd"));
    messages.Clear();
    w.bnSave->click();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Class name contains a control character; the design was not saved"});
  }
  w.edName->setText(QString::fromUtf8("\u6771"));
  messages.Clear();
  w.bnSave->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                  "Class name contains a character that a design file cannot hold; the design was not saved"});
  EXPECT_EQ(FolderContents(tmp.Path()), before);
  EXPECT_FALSE(w.ShipGraphic);

  for (const std::string name : {"Ab cd", "Ab~cd", "Ab!cd"}) {
    w.edName->setText(ToQString(name));
    messages.Clear();
    w.bnSave->click();
    ASSERT_FALSE(messages.Log.empty()) << name;
    EXPECT_EQ(messages.Log[0].text, "Ship design " + name + " saved to file: " + SavePath(name));
  }
}

TEST_F(SaveLoadTest, ClassNamesThatCannotBeFileNamesAreRefused) {
  TfrmDesignMain& w = OpenHere();
  const auto before = FolderContents(tmp.Path());
  // The groups are path parts and dots, device names in any case and also with an extension,
  // characters reserved in file names, control characters, and a name that is too long. 252 bytes
  // plus the 4 of ".sdf" make 256, one above the usual limit of 255.
  const std::string refused[] = {"../Escape", "Sub/Name", "Back\\slash", "..", ".", "Dot.", "CON", "nul",
                                 "Com1", "LPT9.old", "aux .x", "Colon:", "Star*", "What?", "Quote\"", "<Less",
                                 "More>", "Pipe|", std::string(252, 'a'), "Tab\there", "Del\x7f"};
  for (const std::string& name : refused) {
    w.Design->ClearTurrets();
    FillNewDesign("x");
    w.edName->setText(ToQString(name));
    messages.Clear();
    w.bnSave->click();
    // Exactly one message means that the name is refused before the overwrite question. Being
    // fatal, it also guards the access to the first entry.
    ASSERT_EQ(messages.Log.size(), 1u) << name;
    EXPECT_THAT(messages.Log[0].text, HasSubstr("the design was not saved")) << name;
    EXPECT_FALSE(w.ShipGraphic);
  }
  EXPECT_EQ(FolderContents(tmp.Path()), before);
  EXPECT_EQ(Letters(w.Design->Turrets), "BAXY") << "refused before the turrets move";

  // Names the game's file system takes, blanks and dots inside included.
  for (const std::string& name : std::vector<std::string>{"H.M.S. Dreadnought", " Lead", "Trail ", "Console", "COM10", "Nul Point",
                                 std::string(251, 'b')})
    EXPECT_EQ(ClassFileNameProblem(name), "") << name;
  // The same list goes directly to the check, which proves that the refusals above came from this
  // function and not from a later failure of the save.
  for (const std::string& name : refused) EXPECT_NE(ClassFileNameProblem(name), "") << name;
}

// A name the check lets through must also be one the save can write (it saves through a temporary
// file beside the target): the longest accepted names
// (in single bytes and in two-byte letters) are saved and loaded back, one byte more is refused.
TEST_F(SaveLoadTest, TheLongestAcceptedNamesAreSaved) {
  TfrmDesignMain& w = OpenHere();
  std::string umlauts;
  // One byte each in the program's text but two in UTF-8 on disk: 125 letters make 250 bytes, and
  // 254 with ".sdf". The limit must be counted in the encoded form.
  for (int i = 0; i < 125; ++i) umlauts += '\xE4';
  for (const std::string& name : {std::string(251, 'L'), umlauts}) {
    // A leftover ship would turn the second save into one that loads nothing, and the check for a
    // drawn ship would pass because of the first name.
    w.ShipGraphic.reset();
    w.Design->ClearTurrets();
    FillNewDesign("x");
    w.edName->setText(ToQString(name));
    messages.Clear();
    w.bnSave->click();
    ASSERT_FALSE(messages.Log.empty());
    EXPECT_EQ(messages.Log[0].text, "Ship design " + name + " saved to file: " + SavePath(name));
    EXPECT_TRUE(FileExists(SavePath(name)));
    EXPECT_TRUE(w.ShipGraphic);
  }
  EXPECT_NE(ClassFileNameProblem(std::string(252, 'L')), "");
  // Two letters are needed here: 250 bytes plus one are still the accepted 251, plus two are 252.
  EXPECT_NE(ClassFileNameProblem(umlauts + "LL"), "");
}

TEST_F(SaveLoadTest, AFileNamedInAnotherCaseIsAskedAboutAndReplacedUnderItsName) {
  tmp.Write("custom files/iron duke.sdf", "old design\r\n");
  TfrmDesignMain& w = OpenHere();
  FillNewDesign("Iron Duke");
  // Queued for the first click only. The following Clear is expected to empty the log and leave
  // the answers, and the second click then gets the default acceptance.
  messages.Answers.push_back(TModalResult::mrCancel);
  messages.Clear();
  w.bnSave->click();
  ASSERT_EQ(messages.Log.size(), 1u);
  // The folder is spelled as the program builds it, but the file as it is on disk, so the player
  // sees which file would be replaced.
  EXPECT_EQ(messages.Log[0].text, "Class exists!\rFile: " + tmp.Path() + "Custom Files/iron duke.sdf\r Overwrite?");
  EXPECT_EQ(ReadFileBytes(OnDisk("iron duke")), "old design\r\n");
  EXPECT_EQ(Letters(w.Design->Turrets), "AYBX") << "the turrets stay moved after Cancel";
  EXPECT_FALSE(w.ShipGraphic);

  messages.Clear();
  w.bnSave->click();
  // Turret3 is the fourth in the order A Y B X, so saving a second time leaves turrets that were
  // already moved in the same order.
  EXPECT_THAT(ReadFileBytes(OnDisk("iron duke")), HasSubstr("[Turret3]\r\nGuns=2\r\nPos=X\r\n"));
  EXPECT_EQ(FolderContents(tmp.Path() + "custom files").size(), 1u) << "no second file beside it";
  ASSERT_TRUE(w.ShipGraphic);
  // The name typed was "Iron Duke", but the load after the save takes the class name from the file
  // on disk.
  EXPECT_EQ(w.edName->text(), QStringLiteral("iron duke"));
}

// Only a file of the class's name is asked about. A pipe, a link to a device or to a folder is no
// design to overwrite: the save fails with its path and asks nothing. A link that leads nowhere is
// no file either: the design is saved in its place.
TEST_F(SaveLoadTest, OnlyAFileOfTheNameIsAskedAbout) {
  TfrmDesignMain& w = OpenHere();
  for (const auto& other : kOtherKinds) {
    SCOPED_TRACE(other.what);
    const std::string name = "Other" + std::to_string(static_cast<int>(other.kind));
    MakeOtherKind(other.kind, OnDisk(name));
    w.ShipGraphic.reset();
    w.Design->ClearTurrets();
    FillNewDesign(name.c_str());
    messages.Answers = {TModalResult::mrOk};
    messages.Clear();
    w.bnSave->click();
    ASSERT_FALSE(messages.Log.empty());
    if (other.kind == TOtherKind::DanglingLink) {
      EXPECT_EQ(messages.Log[0].text, "Ship design " + name + " saved to file: " + SavePath(name));
      EXPECT_TRUE(FileExists(OnDisk(name)));
      EXPECT_TRUE(w.ShipGraphic);
    } else {
      EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error saving file " + SavePath(name)});
      EXPECT_FALSE(w.ShipGraphic);
    }
  }
}

TEST_F(SaveLoadTest, AFailedWriteKeepsTheOldFileAndReportsThePath) {
  TfrmDesignMain& w = OpenHere();
  FillNewDesign("Kept");
  tmp.Write("custom files/Kept.sdf", "the old design\r\n");
  // A folder where the file would go, and a file size limit that stops the write half way.
  tmp.MakeFolder("custom files/Blocked.sdf");
  const auto before = FolderContents(tmp.Path());

  messages.Clear();
  w.edName->setText(QStringLiteral("Blocked"));
  w.bnSave->click();
  // One message and no question: a folder of that name does not count as an existing class, and
  // the failure shows up when writing.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error saving file " + SavePath("Blocked")});

  w.edName->setText(QStringLiteral("Kept"));
  messages.Clear();
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit small = old;
  // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
  // again. 200 bytes are less than a design file needs, so the write starts and then fails.
  small.rlim_cur = 200;
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. When it is ignored, the
  // write returns an error that the save can handle.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  w.bnSave->click();
  // Limit and handler apply to the whole process, so both are restored before the assertions. A
  // fatal one would otherwise leave the following tests with the small limit.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  // The overwrite question comes first, as the old file exists, and the error is second.
  ASSERT_EQ(messages.Log.size(), 2u);
  EXPECT_EQ(messages.Log[1].text, "Error saving file " + SavePath("Kept"));
  EXPECT_EQ(FolderContents(tmp.Path()), before) << "the old file is whole and no temporary file is left";
  EXPECT_FALSE(w.ShipGraphic) << "nothing is loaded after a failed save";
}

TEST_F(SaveLoadTest, WithoutCustomFilesNothingIsWrittenOrLoaded) {
  // Removed before the window opens. The save reports the path it built and does not create the
  // folder.
  std::filesystem::remove_all(tmp.Path() + "custom files");
  TfrmDesignMain& w = OpenHere();
  FillNewDesign("Nowhere");
  const auto before = FolderContents(tmp.Path());
  messages.Clear();
  w.bnSave->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error saving file " + SavePath("Nowhere")});
  EXPECT_EQ(FolderContents(tmp.Path()), before);
  EXPECT_FALSE(w.ShipGraphic);
  // The spin box shows 9000 while the design still has 0, so neither the save nor a load has
  // touched it.
  EXPECT_EQ(w.Design->Displacement, 0) << "the window keeps its design";
}

TEST_F(SaveLoadTest, UpdateShipGraphicCopiesTheGunsOnly) {
  TfrmDesignMain& w = OpenHere();
  messages.Clear();
  w.bnRefreshGraphics->click();
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Save ship first!"});

  CopyFixture("Iron Duke.sdf", "designs/Iron Duke.sdf");
  w.LoadDesign(tmp.Path() + "designs/Iron Duke.sdf");
  ASSERT_TRUE(w.ShipGraphic);
  const TShipType hull = w.ShipGraphic->ShipType;
  w.Design->ClearTurrets();
  for (char pos : {'A', 'B'}) {
    auto t = std::make_unique<TTurret>();
    t->Pos = pos;
    t->Guns = 3;
    w.Design->AddTurret(std::move(t));
  }
  w.Design->Calibre[1] = 15;
  w.Design->SecNo = 7;
  w.Design->SecTF = 2;
  w.cbType->SetItemIndex(w.cbType->IndexOf("DD"));
  messages.Clear();
  w.bnRefreshGraphics->click();
  EXPECT_TRUE(messages.Log.empty());
  const TFightingShip& ship = *w.ShipGraphic;
  ASSERT_EQ(Letters(ship.Turrets), "AB");
  const auto* turret = dynamic_cast<const TFightingTurret*>(ship.Turrets[1].get());
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(turret->Guns, 3);
  EXPECT_TRUE(turret->IsOperational());
  EXPECT_EQ(ship.Calibre[1], 15);
  EXPECT_EQ(ship.SecNo, 7);
  EXPECT_EQ(ship.SecGunsPort, 3);
  EXPECT_EQ(ship.SecGunsStbd, 3);
  EXPECT_EQ(ship.SecTF, 2);
  EXPECT_EQ(ship.ShipType, hull) << "the hull stays as loaded";
}

TEST_F(SaveLoadTest, ADesignLoadsOntoTheMapAfterAFailedTableLoad) {
  // Deleted before the window is opened, so that loading the tables fails. The map must still be
  // able to show a ship afterwards.
  std::filesystem::remove(tmp.Path() + "Data/SpeedHPTable.dat");
  CopyFixture("Iron Duke.sdf", "designs/Iron Duke.sdf");
  TfrmDesignMain& w = OpenHere();
  messages.Clear();
  w.LoadDesign(tmp.Path() + "designs/Iron Duke.sdf");
  EXPECT_TRUE(w.ShipGraphic);
  EXPECT_GT(DrawnPixels(*w.Globe41), 50);
}

TEST(FileDialogServiceTest, TheQtDialogTakesTheFilterExtensionAndFolder) {
  TempFolder tmp;
  TOpenDialog dialog;
  dialog.Filter = "Ship design files (sdf)|*.sdf";
  dialog.DefaultExt = "sdf";
  dialog.Options = ofFileMustExist | ofHideReadOnly | ofEnableSizing;
  dialog.InitialDir = tmp.Path();
  // The dialog is configured but not run, so its settings can be read without waiting for a user.
  QFileDialog q;
  ConfigureFileDialog(q, dialog);
  EXPECT_TRUE(q.testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(q.fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(q.nameFilters(), QStringList{QStringLiteral("Ship design files (sdf) (*.sdf)")});
  EXPECT_EQ(q.defaultSuffix(), QStringLiteral("sdf"));
  EXPECT_TRUE(q.isSizeGripEnabled());
  EXPECT_FALSE(q.filter() & QDir::CaseSensitive);
  // Canonical paths are compared because the temporary folder ends in a slash and may be reached
  // through a symbolic link.
  EXPECT_EQ(QDir(q.directory()).canonicalPath(), QDir(QString::fromStdString(tmp.Path())).canonicalPath());
  // The listing shows design files whatever the case of their extension.
  for (const char* name : {"Upper.SDF", "lower.sdf", "Other.txt"}) tmp.Write(name, "");
  q.show();
  // An inner widget of Qt's own dialog, found by its object name. It would not be usable with a
  // native dialog, which is one reason for the option checked above.
  const auto* list = q.findChild<QListView*>(QStringLiteral("listView"));
  ASSERT_NE(list, nullptr);
  QStringList shown;
  // Qt fills the file list in the background, so the test polls for up to 100 times 20 ms, about
  // two seconds, and stops early once two names are there.
  for (int wait = 0; wait < 100 && shown.size() < 2; ++wait) {
    QTest::qWait(20);
    shown.clear();
    const QModelIndex root = list->rootIndex();
    for (int r = 0; r < list->model()->rowCount(root); ++r) shown << list->model()->index(r, 0, root).data().toString();
  }
  // Sorting makes the check independent of the view's order. It compares by character code, which
  // puts the capital U before the small l.
  shown.sort();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Upper.SDF"), QStringLiteral("lower.sdf")}));
  q.hide();

  TOpenDialog pictures;
  pictures.Filter = "Picture files|*.jpg;*.bmp";
  QFileDialog p;
  ConfigureFileDialog(p, pictures);
  EXPECT_EQ(p.nameFilters(), QStringList{QStringLiteral("Picture files (*.jpg *.bmp)")});
  // No options were set on this one, so the file need not exist. The first dialog got ExistingFile
  // through ofFileMustExist.
  EXPECT_EQ(p.fileMode(), QFileDialog::AnyFile);

  // Labels and patterns alternate between the bars, and semicolons separate several patterns. A
  // last label without a pattern is kept with an empty list.
  EXPECT_THAT(ParseDialogFilter("A|*.a|B|*.b;*.c|C"),
              ElementsAre(std::pair<std::string, std::vector<std::string>>{"A", {"*.a"}},
                          std::pair<std::string, std::vector<std::string>>{"B", {"*.b", "*.c"}},
                          std::pair<std::string, std::vector<std::string>>{"C", {}}));
}
