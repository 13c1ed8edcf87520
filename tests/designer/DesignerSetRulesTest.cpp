// Members of the designer's rules that come as a set, one case each: the torpedo designation a
// design file names (the last type of that letter stays selected), the position lines of the add
// dialog (each offered only while its position is free), and the control characters that keep a
// text out of the design file.
#include "DesignerFixture.h"
#include "battle/TurretPositions.h"

namespace {

class TorpedoDesignation : public DesignerWindowTest {
 protected:
  TempFolder tmp;
};

TEST_F(TorpedoDesignation, EachLetterSelectsItsLastTypeAndNoOtherTextSelectsOne) {
  TfrmDesignMain& w = Open();
  // Mark I to Mark V (0 to 4), Type A and Type B (5, 6), Whitehead (7), Long Lance (8).
  const struct {
    const char* designation;
    int selected;  // -1: the list keeps what it showed
  } cases[] = {{"M", 4}, {"T", 6}, {"W", 7}, {"L", 8}, {"m", -1}, {"w", -1}, {"X", -1},
               {"", -1}, {"Ma", -1}, {"A", -1}, {" M ", 4}};  // the file's blanks around a value go
  for (const auto& c : cases) {
    for (int before : {1, 5}) {
      SCOPED_TRACE(std::string(c.designation) + " after " + std::to_string(before));
      tmp.Write("Torpedo.sdf", std::string("[Data]\r\nNation=0\r\n[Torpedoes]\r\nDesignation=") + c.designation + "\r\n");
      w.cbTorpType->SetItemIndex(before);
      w.LoadDesign(tmp.Path() + "Torpedo.sdf");
      EXPECT_EQ(w.cbTorpType->ItemIndex(), c.selected < 0 ? before : c.selected);
    }
  }
}

std::vector<std::string> Lines(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

TEST_F(TorpedoDesignation, EachPositionLineIsOfferedWhileItsPositionIsFree) {
  Open();
  const std::string turretLetters = "A12BCDEFGHIJKLQRSTVWX34Y";
  const std::vector<std::string> torpedoLines = {
      "A - Forward (sub)",
      "B - Forward",
      "F - Port broadside (sub)",
      "G - Starboard broadside (sub)",
      "H - Port broadside swivel mount",
      "I - Starboard broadside swivel mount",
      "J - Port broadside swivel mount",
      "K - Starboard broadside swivel mount",
      "L - Port broadside (sub)",
      "M - Starboard broadside (sub)",
      "P - Midships swivel mount",
      "Q - Midships swivel mount",
      "R - Midships swivel mount",
      "U - Midships swivel mount",
      "V - Midships swivel mount",
      "Y - Aft (sub)",
  };
  dialog->FillTurretPositions();
  std::vector<std::string> turretLines;
  for (char c : turretLetters) turretLines.push_back(std::string(1, c) + " - " + TurretPositionName(c));
  EXPECT_EQ(Lines(dialog->lbPosition), turretLines);
  dialog->FillTorpedoPositions();
  EXPECT_EQ(Lines(dialog->lbPosition), torpedoLines);

  // Each position taken on its own: its line alone goes, in its own mode only.
  auto eachTaken = [this](const std::vector<std::string>& own, const std::vector<std::string>& other,
                          const std::function<void(char)>& take, void (TdlgAddTurret::*fillOwn)(),
                          void (TdlgAddTurret::*fillOther)()) {
    for (size_t i = 0; i < own.size(); ++i) {
      window->Design->ClearTurrets();
      window->Design->ClearTorpedomount();
      take(own[i][0]);
      (dialog.get()->*fillOwn)();
      std::vector<std::string> expected = own;
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(Lines(dialog->lbPosition), expected) << own[i];
      (dialog.get()->*fillOther)();
      EXPECT_EQ(Lines(dialog->lbPosition), other) << own[i];
    }
  };
  eachTaken(
      turretLines, torpedoLines,
      [this](char letter) {
        auto t = std::make_unique<TTurret>();
        t->Pos = letter;
        t->Guns = 1;
        window->Design->Turrets.push_back(std::move(t));
      },
      &TdlgAddTurret::FillTurretPositions, &TdlgAddTurret::FillTorpedoPositions);
  eachTaken(
      torpedoLines, turretLines,
      [this](char letter) {
        auto m = std::make_unique<TTorpedomount>();
        m->Pos = letter;
        m->Tubes = 1;
        window->Design->TorpedoMounts.push_back(std::move(m));
      },
      &TdlgAddTurret::FillTorpedoPositions, &TdlgAddTurret::FillTurretPositions);
}

}  // namespace

namespace {

// Each control character in each of the three texts the design file holds refuses the save;
// the blank and the printable characters next to the control range are kept.
class SaveTextChecks : public DesignerWindowTest {
 protected:
  TempFolder tmp;
};

TEST_F(SaveTextChecks, EachControlCharacterInEachTextRefusesTheSave) {
  TfrmDesignMain& w = Open();
  const std::string path = tmp.Path() + "Checked.sdf";
  const struct {
    QLineEdit* TfrmDesignMain::*edit;
    const char* field;
  } texts[] = {{&TfrmDesignMain::edEnemyClass, "Enemy class name"},
               {&TfrmDesignMain::edMisClass, "Misidentified class name"},
               {&TfrmDesignMain::edPicName, "Picture name"}};
  for (const auto& t : texts) {
    for (int c = 0; c < 32; ++c) {
      SCOPED_TRACE(std::string(t.field) + " " + std::to_string(c));
      (w.*t.edit)->setText(QStringLiteral("Ab") + QChar(c) + QStringLiteral("cd"));
      messages.Clear();
      EXPECT_FALSE(w.SaveDesign(path));
      EXPECT_EQ(messages.Texts(),
                std::vector<std::string>{std::string(t.field) + " contains a control character; the design was not saved"});
      EXPECT_FALSE(std::filesystem::exists(path));
    }
    for (const char* kept : {"Ab cd", "Ab~cd", "Ab\x7f" "cd", "Ab!cd"}) {
      (w.*t.edit)->setText(QString::fromLatin1(kept));
      messages.Clear();
      EXPECT_TRUE(w.SaveDesign(path)) << t.field << " " << kept;
      std::filesystem::remove(path);
    }
    (w.*t.edit)->clear();
  }
}

}  // namespace
