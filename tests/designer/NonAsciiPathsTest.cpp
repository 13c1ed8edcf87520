// The program in a folder named in Cyrillic, designs named outside the code page, and design
// files that cannot be read or written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DesignerFixture.h"
#include "battle/FightShip.h"
#include <QFileDialog>
#include <QToolButton>

#include "platform/OpenDialog.h"
#include "platform/qt/QtFileDialogService.h"
#include "platform/qt/QtText.h"

namespace {
const std::string kShips = "\xD0\x9A\xD0\xBE\xD1\x80\xD0\xB0\xD0\xB1\xD0\xBB\xD0\xB8";  // Корабли
// The literal is split before the 3 because a hex escape takes in every hex digit after it: joined
// up, \x80 and 3 would be read as the single escape \x803.
const std::string kKir3 = "\xD0\x9A\xD0\xB8\xD1\x80" "3";                              // Кир3

// Gives each test its own copy of the fixture program under a temporary folder, so a test may add,
// lock or save designs there without touching the shared fixture.
class NonAsciiProgramFolder : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    // The closing slash is part of the value: the tests append names such as "Custom Files" to it
    // directly.
    folder = tmp.Path() + kShips + "/";
    std::filesystem::copy(kFixtureProgram, folder, std::filesystem::copy_options::recursive);
    // create_directories accepts a folder that is already there, so this holds whether or not the
    // copy brought one along.
    std::filesystem::create_directories(folder + "Custom Files");
    std::filesystem::create_directories(folder + "Designs");
    std::filesystem::copy_file(SD_FIXTURES "/designer/Iron Duke.sdf", folder + "Custom Files/" + kKir3 + ".sdf");
  }
  // A new design that passes the save's checks.
  void FillNewDesign(TfrmDesignMain& w, const std::string& name) {
    // The name is given in the code page, one byte to a letter, and not in UTF-8 as the paths are.
    w.edName->setText(ToQString(name));
    w.cbNation->SetItemIndex(1);
    w.cbType->SetItemIndex(w.cbType->IndexOf("CA"));
    w.seDisplacement->SetValue(9000);
  }

  TempFolder tmp;
  std::string folder;
  ScopedMessageRecorder messages;
  ScopedFileDialogScript dialogs;
};
}  // namespace

TEST_F(NonAsciiProgramFolder, EveryTableLoadsAndADesignNamedInCyrillicLoads) {
  TfrmDesignMain& w = Open(folder);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
  EXPECT_EQ(ProgramFolder, folder);
  EXPECT_EQ(w.cbNation->Count(), 11);
  EXPECT_EQ(w.cbTorpType->Count(), 9);

  // The answer is queued before the click, since the click itself runs the dialog and returns only
  // when it is answered.
  dialogs.Answers.push_back(folder + "Custom Files/" + kKir3 + ".sdf");
  w.bnLoadCust->click();
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(dialogs.Shown[0].InitialDir, folder + "Custom Files");
  // This dialog is never shown. It takes the recorded request so that the Cyrillic folder is also
  // checked after its conversion to Qt's text.
  QFileDialog shown;
  ConfigureFileDialog(shown, dialogs.Shown[0]);
  EXPECT_EQ(shown.directory().absolutePath(), QString::fromStdString(folder) + QStringLiteral("Custom Files"));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
  EXPECT_EQ(w.Design->Displacement, 25000);
  EXPECT_EQ(w.cbType->Text(), "BB");
  // The class name is a text of the code page, which has no Cyrillic letters.
  EXPECT_EQ(w.edName->text(), QStringLiteral("???3"));
  EXPECT_TRUE(w.ShipGraphic) << "the drawn ship is read from the same file";

  // A picture's file name becomes the picture name, a text of the code page.
  dialogs.Answers.push_back(folder + "Custom Files/Gef\xC3\xB6n.jpg");
  w.bnSelPic->click();
  EXPECT_EQ(w.edPicName->text(), QStringLiteral(u"Gefön.jpg"));
}

TEST_F(NonAsciiProgramFolder, AClassNameBecomesTheFileNameInUtf8AndComesBack) {
  TfrmDesignMain& w = Open(folder);
  FillNewDesign(w, "W\xFCrttemberg");
  messages.Clear();
  w.bnSave->click();
  const std::string path = folder + "Custom Files/W\xC3\xBCrttemberg.sdf";
  // The message mixes two encodings: ü is the one byte FC in the class name and the two bytes C3
  // BC in the path.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Ship design W\xFCrttemberg saved to file: " + path});
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  ASSERT_TRUE(w.ShipGraphic);
  EXPECT_EQ(w.edName->text(), QStringLiteral(u"Württemberg"));
  EXPECT_EQ(w.ShipGraphic->ShipClassName, "W\xFCrttemberg");
}

// Root may write to a file whatever its mode bits say, so a save that relied on a failing open
// would replace the design here.
TEST_F(NonAsciiProgramFolder, AReadOnlyDesignIsNotReplacedEvenForRoot) {
  TfrmDesignMain& w = Open(folder);
  const std::string path = folder + "Custom Files/Kept.sdf";
  tmp.Write(kShips + "/Custom Files/Kept.sdf", "the old design\r\n");
  ::chmod(path.c_str(), 0444);
  FillNewDesign(w, "Kept");
  messages.Clear();
  w.bnSave->click();  // the overwrite question is answered with OK
  EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Class exists!\rFile: " + path + "\r Overwrite?",
                                                        "Error saving file " + path}));
  EXPECT_EQ(ReadFileBytes(path), "the old design\r\n");
  EXPECT_FALSE(w.ShipGraphic);
}

TEST_F(NonAsciiProgramFolder, ADesignFileFarTooLargeChangesNothing) {
  TfrmDesignMain& w = Open(folder);
  w.LoadDesign(folder + "Custom Files/" + kKir3 + ".sdf");
  // Taken before the failed load and required to be above zero; with no turrets to begin with, a
  // cleared list would pass the comparison below.
  const size_t turrets = w.Design->Turrets.size();
  ASSERT_GT(turrets, 0u);
  const std::string huge = folder + "Custom Files/Huge.sdf";
  const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // 17 << 20 is 17 x 1048576 = 17825792 bytes.
  ASSERT_EQ(::ftruncate(fd, 17 << 20), 0);  // 17 MB that take no room on the disk
  ::close(fd);

  messages.Clear();
  dialogs.Answers.push_back(huge);
  w.bnLoadCust->click();
  ASSERT_EQ(messages.Log.size(), 1u);
  EXPECT_EQ(messages.Log[0].kind, TMessageRecorder::Kind::Error);
  EXPECT_EQ(messages.Log[0].text, "Cannot open file " + huge);
  EXPECT_EQ(w.Design->Turrets.size(), turrets) << "the lists were not cleared";
  // Still the first design's name: three Cyrillic letters gave a question mark each and the digit
  // stayed.
  EXPECT_EQ(w.edName->text(), QStringLiteral("???3"));
  EXPECT_TRUE(w.ShipGraphic);
}
