// A design path that is there but cannot be read as a design file (a device, a pipe, a folder, a
// file far too large) is refused with the read failure and leaves the whole window as it was,
// the drawn ship included. A path that leads nowhere is a missing file: every key its default.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>

#include "DesignerFixture.h"
#include "platform/OpenDialog.h"
#include "support/FileKinds.h"

namespace {

const std::string kProgram = SD_PROGRAM_DIR;

// Every text, choice and check of the window, every row of its lists, and the map as drawn.
std::vector<std::string> WindowState(TfrmDesignMain& w) {
  std::vector<std::string> state;
  auto name = [](const QObject* o) { return o->objectName().toStdString() + "="; };
  for (const QLineEdit* e : w.findChildren<QLineEdit*>()) state.push_back(name(e) + e->text().toStdString());
  for (const QLabel* l : w.findChildren<QLabel*>()) state.push_back(name(l) + l->text().toStdString());
  for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if (b->isCheckable()) state.push_back(name(b) + (b->isChecked() ? "checked" : "clear"));
  for (const QComboBox* c : w.findChildren<QComboBox*>()) state.push_back(name(c) + std::to_string(c->currentIndex()));
  for (const QDateEdit* d : w.findChildren<QDateEdit*>()) state.push_back(name(d) + d->date().toString().toStdString());
  for (const QTreeWidget* v : w.findChildren<QTreeWidget*>())
    for (int i = 0; i < v->topLevelItemCount(); ++i)
      state.push_back(name(v) + v->topLevelItem(i)->text(0).toStdString() + "|" +
                      v->topLevelItem(i)->text(1).toStdString() + "|" + v->topLevelItem(i)->text(2).toStdString());
  return state;
}

class UnreadableDesignTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    Open(kProgram);
    window->LoadDesign(kProgram + "Designs/Arethusa.sdf");
    ASSERT_TRUE(window->ShipGraphic);
    messages.Clear();
  }
  // "Load custom" with the path chosen in the dialog.
  void LoadThroughTheButton(const std::string& path) {
    dialogs.Answers.push_back(path);
    window->bnLoadCust->click();
  }

  TempFolder tmp;
  ScopedFileDialogScript dialogs;
};

}  // namespace

TEST_F(UnreadableDesignTest, APathThatCannotBeReadChangesNothing) {
  const std::string fifo = tmp.Path() + "Pipe.sdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string huge = tmp.Path() + "Huge.sdf";
  {
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // One byte past the largest file read, taking no room on the disk.
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(MaxTextFileBytes) + 1), 0);
    ::close(fd);
  }
  std::filesystem::create_symlink("/dev/zero", tmp.Path() + "Zero.sdf");
  std::filesystem::create_symlink("/dev/urandom", tmp.Path() + "Random.sdf");
  MakeOtherKind(TOtherKind::LinkToDevice, tmp.Path() + "Null.sdf");
  tmp.MakeFolder("Folder.sdf");
  MakeOtherKind(TOtherKind::LinkToFolder, tmp.Path() + "FolderLink.sdf");

  TfrmDesignMain& w = *window;
  const std::vector<std::string> before = WindowState(w);
  const TFightingShip* drawn = w.ShipGraphic.get();
  const QImage map = w.Globe41->RenderImage();
  for (const char* name : {"Zero.sdf", "Random.sdf", "Null.sdf", "Pipe.sdf", "Folder.sdf", "FolderLink.sdf", "Huge.sdf"}) {
    SCOPED_TRACE(name);
    const std::string path = tmp.Path() + name;
    messages.Clear();
    LoadThroughTheButton(path);
    ASSERT_EQ(messages.Log.size(), 1u) << messages.Texts().back();
    EXPECT_EQ(messages.Log[0].kind, TMessageRecorder::Kind::Error);
    EXPECT_EQ(messages.Log[0].text, "Cannot open file " + path);
    EXPECT_EQ(WindowState(w), before);
    EXPECT_EQ(w.ShipGraphic.get(), drawn);
    EXPECT_EQ(w.Globe41->RenderImage(), map);
    EXPECT_EQ(w.Design->Turrets.size(), 2u);
    EXPECT_EQ(w.Design->TorpedoMounts.size(), 4u);
  }
}

TEST_F(UnreadableDesignTest, ALinkThatLeadsNowhereIsAMissingFile) {
  const std::string path = tmp.Path() + "Gone.sdf";
  MakeOtherKind(TOtherKind::DanglingLink, path);
  LoadThroughTheButton(path);
  EXPECT_EQ(window->edName->text(), QStringLiteral("Gone"));
  EXPECT_EQ(window->seDisplacement->Value(), 10000);
  EXPECT_TRUE(window->Design->Turrets.empty());
  EXPECT_FALSE(window->ShipGraphic);
  EXPECT_EQ(messages.Texts().front(), "Cannot find file: " + path);
  EXPECT_EQ(messages.Texts().back(), "Could not load ship!");
}
