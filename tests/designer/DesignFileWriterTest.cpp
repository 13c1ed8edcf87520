// The design file: the line writers and SaveDesign, byte for byte.
#include "DesignerFixture.h"
#include "battle/FightShip.h"
#include "designer/DesignFileWriter.h"
#include "globe/Globe.h"
#include "platform/Cursor.h"
#include "platform/StringList.h"

namespace {
// Registers itself as the process-wide cursor service for as long as it lives and unregisters by
// setting null, not the service that was there before. Two recorders must therefore not overlap:
// the first one destroyed would cut off the other.
class CursorRecorder : public ICursorService {
 public:
  CursorRecorder() { SetCursorService(this); }
  ~CursorRecorder() override { SetCursorService(nullptr); }
  void SetScreenCursor(TCursor cursor) override { Log.push_back(cursor); }
  std::vector<TCursor> Log;
};

std::string ReadBytes(const std::string& path) { return ReadFileBytes(path); }

// Reading through TStringList splits the text and drops the line ends, so checks made on these
// lines say nothing about CR LF. Those need ReadBytes.
std::vector<std::string> FileLines(const std::string& path) {
  TStringList list;
  list.LoadFromFile(path);
  return list.Lines();
}

// With its signals blocked the spin box takes the value without running the window's change
// handlers, so the design object is not updated and no warning is added to the messages.
void SetWithoutEvents(TSpinEdit* e, int v) {
  e->blockSignals(true);
  e->SetValue(v);
  e->blockSignals(false);
}
}  // namespace

// The section argument leaves no trace in the output: "Speed" is given a section that was not
// opened and still lands directly after the line before it. Callers must therefore write the
// heading first and keep their lines in order. A value may be empty or contain "=", and it is
// written unescaped.
TEST(DesignFileLineWritersTest, AppendOneLineEachWhateverTheSection) {
  TStringList list;
  AddSectionLine(list, "Data");
  AddIntegerLine(list, "Data", "Fire control", -1);
  AddIntegerLine(list, "not the section", "Speed", 0);
  AddStringLine(list, "Data", "Designation", "");
  AddStringLine(list, "Data", "EnemyClassName", "a = b");
  AddBoolLine(list, "Guns", "CDF", true);
  AddBoolLine(list, "Guns", "PC", false);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"[Data]", "Fire control=-1", "Speed=0", "Designation=",
                                                    "EnemyClassName=a = b", "CDF=1", "PC=0"}));
}

class SaveDesignTest : public DesignerWindowTest {
 protected:
  // The window is opened before a test adds its own values, and the target folder is made here
  // because saving does not create a missing one.
  void SetUp() override {
    DesignerWindowTest::SetUp();
    Open();
    tmp.MakeFolder("Custom Files");
  }
  std::string PathOf(const std::string& name) { return tmp.Path() + "Custom Files/" + name + ".sdf"; }

  // The design of the hand-written file: every control away from its start value.
  void FillIronDuke() {
    TfrmDesignMain& w = *window;
    w.edName->setText(QStringLiteral("Iron Duke"));
    w.cbType->SetItemIndex(0);
    w.cbNation->SetItemIndex(0);
    w.edEnemyClass->setText(QStringLiteral("Iron Duke"));
    w.edMisClass->setText(QStringLiteral("Bretagne"));
    w.edPicName->setText(QString::fromUtf8("Ch\u00e2teau.jpg"));
    SetWithoutEvents(w.seDisplacement, 25000);
    w.cbRange->SetItemIndex(2);
    w.cbBeltCoverage->SetItemIndex(1);
    SetWithoutEvents(w.seSpeed, 21);
    w.cbAccomodation->SetItemIndex(1);
    w.cbFireControl->SetItemIndex(3);
    w.cbTPS->SetItemIndex(2);
    w.dtpObsolete->setDate(QDate(1920, 1, 1));
    const std::pair<TComboBox*, int> armor[] = {{w.cbB, 24}, {w.cbBE, 8}, {w.cbD, 5}, {w.cbDE, 3},
                                                {w.cbCT, 22}, {w.cbT, 22}, {w.cbTT, 8}, {w.cbSEC, 12}};
    for (auto [list, index] : armor) list->SetItemIndex(index);
    SetWithoutEvents(w.seMainCal, 13);
    SetWithoutEvents(w.seSecCal, 6);
    SetWithoutEvents(w.seTerCal, 3);
    SetWithoutEvents(w.seMQ, 1);
    SetWithoutEvents(w.seTQ, -1);
    SetWithoutEvents(w.seSecondaries, 12);
    SetWithoutEvents(w.seTertiaries, 4);
    SetWithoutEvents(w.seTorpCal, 21);
    // Looked up by its text, so the fixture does not depend on the order of the torpedo table. A
    // missing entry is caught by the next line, but a fatal assertion in a helper leaves just the
    // helper, and the calling test goes on.
    w.cbTorpType->SetItemIndex(w.cbTorpType->IndexOf("Whitehead 4800/38 6800/33"));
    ASSERT_GE(w.cbTorpType->ItemIndex(), 0);
    // The mounts go straight into the design, which takes ownership of them. Position X with 0
    // guns and Q with 1 give the file a turret without guns and a single one beside the twins.
    for (auto [pos, guns] : {std::pair{'A', 2}, {'B', 2}, {'Q', 1}, {'X', 0}, {'Y', 2}}) {
      auto t = std::make_unique<TTurret>();
      t->Pos = pos;
      t->Guns = guns;
      w.Design->AddTurret(std::move(t));
    }
    for (char pos : {'F', 'G'}) {
      auto m = std::make_unique<TTorpedomount>();
      m->Pos = pos;
      m->Tubes = 1;
      w.Design->AddTorpedomount(std::move(m));
    }
    // Funnel positions are held as label texts, so they are set as strings, sign included.
    w.stFunnel1Pos->setText(QStringLiteral("-40"));
    w.stFunnel2Pos->setText(QStringLiteral("25"));
    w.cbFunnel1Oval->setChecked(true);
  }

  TempFolder tmp;
};

TEST_F(SaveDesignTest, WritesTheHandWrittenFileByteForByte) {
  FillIronDuke();
  const std::string path = PathOf("Iron Duke");
  // Messages from opening and filling the window are dropped here, since the test compares the
  // whole list with the one text of the save.
  messages.Clear();
  CursorRecorder cursor;
  ASSERT_TRUE(window->SaveDesign(path));
  EXPECT_EQ(ReadBytes(path), ReadBytes(SD_FIXTURES "/designer/Iron Duke.sdf"));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Ship design Iron Duke saved to file: " + path});
  EXPECT_EQ(cursor.Log, (std::vector<TCursor>{TCursor::crHourGlass, TCursor::crDefault}));
  // Saving changes nothing in the window or the design.
  EXPECT_EQ(window->Design->Turrets.size(), 5u);
  // The spin box shows 25000, but it was set without events, so the design still holds 0. The file
  // thus gets its figure from the control, and saving does not copy it into the design.
  EXPECT_EQ(window->Design->Displacement, 0);
  // An existing file is replaced.
  SetWithoutEvents(window->seSpeed, 22);
  ASSERT_TRUE(window->SaveDesign(path));
  EXPECT_EQ(FileLines(path)[5], "Speed=22");
}

TEST_F(SaveDesignTest, ANewDesignHasNoMountSectionsAndNoOutlines) {
  const std::string path = PathOf("Plain");
  ASSERT_TRUE(window->SaveDesign(path));
  const auto lines = FileLines(path);
  // The sections have 17, 10, 12, 3 and 9 lines, headings included. The first three end at index
  // 38, so the torpedo section takes 39 to 41 and the funnels start at 42. Their 9 lines are the
  // heading and two for each of four funnels.
  ASSERT_EQ(lines.size(), 17u + 10u + 12u + 3u + 9u);
  EXPECT_EQ(lines[41], "Designation=");  // no torpedo type chosen
  EXPECT_EQ(lines[42], "[Funnels]");      // straight after the torpedoes
  EXPECT_EQ(lines.back(), "Funnel4Oval=0");
  EXPECT_EQ(lines[12], "Fire control=-1");
  EXPECT_EQ(lines[6], "ShipType=");
  EXPECT_EQ(lines[10], "Nation=-1");
  EXPECT_EQ(lines[15], "Obsolete date=41224");
  const std::string bytes = ReadBytes(path);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(SaveDesignTest, TheDrawnShipsOutlinesAreWrittenInFull) {
  // A window without a drawn ship writes no outlines, so one is put in by hand. The two changed
  // places, the last point of outline 2 and the flag of outline 3, show that index and section
  // number agree.
  window->ShipGraphic = std::make_unique<TFightingShip>(GetLayer("ShipLayer", *window->Globe).Objects());
  window->ShipGraphic->Superstructure[2][20] = {-1944000, 7};
  window->ShipGraphic->IsLine[3] = true;
  const std::string path = PathOf("Outlined");
  ASSERT_TRUE(window->SaveDesign(path));
  const auto lines = FileLines(path);
  // An outline takes 44 lines: its heading, 21 points of two lines each and IsLine. Point n has
  // its angle at offset 1 + 2n from the heading, so point 20 is at 41 and 42, and IsLine follows
  // at 43.
  ASSERT_EQ(lines.size(), 51u + 4u * 44u);
  auto at = std::find(lines.begin(), lines.end(), "[Superstructure2]");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "Point0Angle=0");
  EXPECT_EQ(at[2], "Point0Distance=0");
  EXPECT_EQ(at[15], "Point7Angle=0");
  EXPECT_EQ(at[41], "Point20Angle=-1944000");
  EXPECT_EQ(at[42], "Point20Distance=7");
  EXPECT_EQ(at[43], "IsLine=0");
  EXPECT_EQ(lines.back(), "IsLine=1");
  EXPECT_EQ(lines[51], "[Superstructure0]");
}

TEST_F(SaveDesignTest, AFolderThatDoesNotExistFailsWithItsMessage) {
  const std::string path = tmp.Path() + "Missing/Plain.sdf";
  CursorRecorder cursor;
  EXPECT_FALSE(window->SaveDesign(path));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error saving file " + path});
  EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
  // The hourglass must be taken back on the failing path too, so the last logged cursor counts
  // here, not the whole sequence.
  EXPECT_EQ(cursor.Log.back(), TCursor::crDefault);
  EXPECT_FALSE(DirectoryExists(tmp.Path() + "Missing"));
}

TEST_F(SaveDesignTest, TextsThatWouldBreakTheFileAreRefusedNamingTheField) {
  struct Case {
    QLineEdit* edit;
    QString text;
    std::string message;
  };
  // The first text would end its line and start a section of its own, which a reader would take
  // for a turret. The last two hold letters without a byte in the file's code page.
  const Case cases[] = {
      {window->edEnemyClass, QStringLiteral("Orion\r\n[Turret0]"),
       "Enemy class name contains a control character; the design was not saved"},
      {window->edMisClass, QStringLiteral("a\tb"),
       "Misidentified class name contains a control character; the design was not saved"},
      {window->edPicName, QString::fromUtf8("\u6771.jpg"),
       "Picture name contains a character that a design file cannot hold; the design was not saved"},
      {window->edEnemyClass, QString::fromUtf8("\u0141\u00f3d\u017a"),
       "Enemy class name contains a character that a design file cannot hold; the design was not saved"},
  };
  const std::string path = PathOf("Refused");
  for (const auto& c : cases) {
    messages.Clear();
    c.edit->setText(c.text);
    CursorRecorder cursor;
    EXPECT_FALSE(window->SaveDesign(path));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
    // An empty log shows that the texts are checked before the hourglass is set, and so before any
    // file is opened.
    EXPECT_TRUE(cursor.Log.empty());
    EXPECT_FALSE(FileExists(path));
    // Emptied again so that the next case is refused for its own field. Two cases use the same
    // edit, the others would otherwise meet the text left behind.
    c.edit->clear();
  }
  // Characters of the code page are kept as typed.
  window->edEnemyClass->setText(QString::fromUtf8("K\u00f6nig \u2013 \u00bd"));
  ASSERT_TRUE(window->SaveDesign(path));
  // Each of the three special characters becomes one byte, not its UTF-8 sequence: the o umlaut is
  // F6, the dash 96 and the half BD.
  EXPECT_EQ(FileLines(path)[7], "EnemyClassName=K\xF6nig \x96 \xBD");
}
