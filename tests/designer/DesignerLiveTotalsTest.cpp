// The weight display always belongs to the design on screen: after deleting a mount, changing the
// main calibre, the torpedo calibre or the mines, the window shows what loading the same design
// from its file shows.
#include <functional>

#include "DesignerFixture.h"
#include "platform/StringList.h"

namespace {

const std::string kProgram = SD_PROGRAM_DIR;

// Every figure of the weight display with the colour of its text, and the rows of both lists.
std::vector<std::string> ShownDesign(const TfrmDesignMain& w) {
  std::vector<std::string> shown;
  for (const QLabel* label :
       {w.stHp, w.stHull, w.stMachineryWeight, w.stB, w.stBE, w.stD, w.stDE, w.stCT, w.stArmamentWeight, w.stArmPc,
        w.stSumArmor, w.stArmorPc, w.StaticText6, w.stTPSweight, w.stAccomodation, w.stSumAll, w.StaticText4,
        w.stTotalCost, w.stFireControl, w.stSecWeight, w.stTerWeight, w.stCrew, w.stDesignLimits})
    shown.push_back(label->objectName().toStdString() + "=" + Text(label) + " " +
                    label->palette().color(QPalette::WindowText).name().toStdString());
  for (const QTreeWidget* view : {w.lvTurrets, w.lvTorpedoes})
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = view->topLevelItem(i);
      shown.push_back(view->objectName().toStdString() + ": " + row->text(0).toStdString() + " | " +
                      row->text(1).toStdString() + " | " + row->text(2).toStdString());
    }
  return shown;
}

std::string Row(const QTreeWidget* view, char letter, int column) {
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (view->topLevelItem(i)->text(0).toLatin1().at(0) == letter) return view->topLevelItem(i)->text(column).toStdString();
  return "<no row " + std::string(1, letter) + ">";
}

void SelectRow(QTreeWidget* view, char letter) {
  for (int i = 0; i < view->topLevelItemCount(); ++i)
    if (view->topLevelItem(i)->text(0).toLatin1().at(0) == letter) view->setCurrentItem(view->topLevelItem(i));
}

// The stock design's lines with some sections left out and some values replaced.
std::string EditedDesign(const std::vector<std::string>& dropSections,
                         const std::vector<std::pair<std::string, std::string>>& replace) {
  TStringList file;
  file.LoadFromFile(kProgram + "Designs/Arethusa.sdf");
  std::string text;
  bool dropping = false;
  for (std::string line : file.Lines()) {
    if (!line.empty() && line.front() == '[')
      dropping = std::find(dropSections.begin(), dropSections.end(), line) != dropSections.end();
    if (dropping) continue;
    for (const auto& [from, to] : replace)
      if (line == from) line = to;
    text += line + "\r\n";
  }
  return text;
}

class LiveTotalsTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    Open(kProgram);
    window->LoadDesign(kProgram + "Designs/Arethusa.sdf");
    ASSERT_EQ(Text(window->stArmamentWeight), "247");
  }
  // What the window shows after loading the design edited in its file.
  std::vector<std::string> DisplayOfFile(const std::string& text) {
    tmp.Write("Arethusa.sdf", text);
    window->LoadDesign(tmp.Path() + "Arethusa.sdf");
    return ShownDesign(*window);
  }
  // Ends the typed entry as a player does, with Enter.
  void Finish(TSpinEdit* edit) { QTest::keyClick(edit->Editor(), Qt::Key_Return); }

  TempFolder tmp;
};

}  // namespace

TEST_F(LiveTotalsTest, DeletingATurretAndAMountShowsTheDesignWithoutThem) {
  TfrmDesignMain& w = *window;
  ASSERT_EQ(Row(w.lvTurrets, 'Y', 2), "26");
  ASSERT_EQ(Row(w.lvTorpedoes, 'K', 2), "42");  // two tubes of 21 inches
  SelectRow(w.lvTurrets, 'Y');
  w.bnDeleteTurret->click();
  EXPECT_EQ(Text(w.stArmamentWeight), "221");  // 247 t less the 26 t turret
  const std::vector<std::string> withoutY = ShownDesign(w);
  EXPECT_EQ(withoutY, DisplayOfFile(EditedDesign({"[Turret1]"}, {})));

  w.LoadDesign(kProgram + "Designs/Arethusa.sdf");
  SelectRow(w.lvTorpedoes, 'K');
  w.bnDeleteTorpMount->click();
  EXPECT_EQ(Text(w.stArmamentWeight), "205");  // 247 t less the 42 t mount
  const std::vector<std::string> withoutK = ShownDesign(w);
  EXPECT_EQ(withoutK, DisplayOfFile(EditedDesign({"[TorpedoMount3]"}, {})));
}

TEST_F(LiveTotalsTest, TypedCalibresAndMinesShowTheDesignAsChanged) {
  struct Case {
    const char* what;
    std::function<TSpinEdit*(TfrmDesignMain&)> edit;
    const char* typed;
    std::pair<std::string, std::string> line;
  };
  const Case cases[] = {
      {"main calibre", [](TfrmDesignMain& w) { return w.seMainCal; }, "7", {"Main=6", "Main=7"}},
      // Heavy enough to put the design over its 3512 t.
      {"main calibre 16", [](TfrmDesignMain& w) { return w.seMainCal; }, "16", {"Main=6", "Main=16"}},
      {"torpedo calibre", [](TfrmDesignMain& w) { return w.seTorpCal; }, "22", {"Calibre=21", "Calibre=22"}},
      {"mines", [](TfrmDesignMain& w) { return w.seMines; }, "40", {"Mine capacity=0", "Mine capacity=40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TfrmDesignMain& w = *window;
    w.LoadDesign(kProgram + "Designs/Arethusa.sdf");
    const std::vector<std::string> before = ShownDesign(w);
    TypeInto(c.edit(w), c.typed);
    // The keystrokes alone bring the display up to date; Enter only checks the entry once more.
    const std::vector<std::string> typed = ShownDesign(w);
    Finish(c.edit(w));
    EXPECT_EQ(ShownDesign(w), typed);
    if (std::string(c.what) == "torpedo calibre") {
      // Two tubes of 22 inches each.
      for (char mount : {'H', 'I', 'J', 'K'}) EXPECT_EQ(Row(w.lvTorpedoes, mount, 2), "44") << mount;
      EXPECT_EQ(Text(w.stArmamentWeight), std::to_string(247 + 4 * 2));
    }
    if (std::string(c.what) == "main calibre") {
      EXPECT_NE(typed, before);
    }
    if (std::string(c.what) == "main calibre 16") {
      EXPECT_GT(std::stoi(Text(w.stSumAll)), 3512);
      EXPECT_EQ(w.stSumAll->palette().color(QPalette::WindowText), QColor(255, 0, 0));
      EXPECT_EQ(w.StaticText4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    if (std::string(c.what) == "mines") {
      EXPECT_EQ(w.Design->MineCapacity, 40);
    }
    EXPECT_EQ(typed, DisplayOfFile(EditedDesign({}, {c.line})));
  }
}
