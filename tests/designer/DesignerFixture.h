#pragma once
// A designer window over a fixture program folder, with every table it loads reset before and
// after, and every message box recorded.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/BasicData.h"
#include "battle/ListReader.h"
#include "battle/Nations.h"
#include "battle/Preferences.h"
#include "battle/WeaponTables.h"
#include "designer/AddTurret.h"
#include "designer/DesignMain.h"
#include "globe/Globe.h"
#include "globe/MapControl.h"
#include "globe/qt/GlobeWidget.h"
#include "model/Tables.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/qt/ComboBox.h"
#include "platform/qt/DatePicker.h"
#include "platform/qt/SpinEdit.h"
#include "support/TempFolder.h"

inline const std::string kFixtureProgram = SD_FIXTURES "/designer/program/";

inline void ResetGameTables() {
  ResetDesignTables();
  ResetNations();
  ResetWeaponTables();
  ResetSettings();
  ResetBasicData();
  ResetListCache();
}

// The fixture program folder copied into a temporary folder, so a test can take files away.
inline void CopyFixtureProgram(const TempFolder& tmp) {
  std::filesystem::copy(kFixtureProgram, tmp.Path(), std::filesystem::copy_options::recursive);
}

inline std::string Text(const QLabel* label) { return label->text().toStdString(); }

// Chooses an item the way a user does, with the keyboard on the closed list: each step is one
// change event.
inline void PickItem(TComboBox* list, int index) {
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
}

// Replaces the spin edit's text by typing, one change event per key.
inline void TypeInto(TSpinEdit* edit, const char* text) {
  edit->Editor()->setFocus();
  edit->Editor()->selectAll();
  QTest::keyClick(edit->Editor(), Qt::Key_Delete);
  QTest::keyClicks(edit->Editor(), QString::fromLatin1(text));
}

// Runs `answer` once the modal dialog is up.
inline void WhenDialogOpens(std::function<void()> answer) { QTimer::singleShot(0, std::move(answer)); }

class DesignerWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Closing a window in one test must not end the event loops of the next.
    QApplication::setQuitOnLastWindowClosed(false);
    ResetGameTables();
    MapControl = nullptr;
  }
  void TearDown() override {
    dlgAddTurret = nullptr;
    frmDesignMain = nullptr;
    dialog.reset();
    window.reset();
    ResetGameTables();
  }

  // Creates and shows the window (and its add-turret dialog) over the folder.
  TfrmDesignMain& Open(const std::string& folder = kFixtureProgram) {
    window = std::make_unique<TfrmDesignMain>(folder);
    frmDesignMain = window.get();
    dialog = std::make_unique<TdlgAddTurret>(window.get());
    dlgAddTurret = dialog.get();
    window->show();
    return *window;
  }

  // Adds a mount through the dialog: the position line whose letter is `letter`, then `choose`.
  void AddThroughDialog(QPushButton* button, char letter, std::function<void()> choose) {
    WhenDialogOpens([this, letter, choose] {
      SelectLine(letter);
      choose();
      dialog->Button1->click();
    });
    button->click();
  }
  void AddTurret(char letter, int guns) {
    AddThroughDialog(window->bnAddTurret, letter, [this, guns] { dialog->cbTurretFactor->SetItemIndex(guns); });
  }
  void AddTorpedoMount(char letter, int tubes) {
    AddThroughDialog(window->bnAddTorpMount, letter, [this, tubes] { dialog->seGuns->SetValue(tubes); });
  }
  void SelectLine(char letter) {
    for (int i = 0; i < dialog->lbPosition->count(); ++i)
      if (dialog->lbPosition->item(i)->text().toLatin1().at(0) == letter) dialog->lbPosition->setCurrentRow(i);
  }

  ScopedMessageRecorder messages;
  std::unique_ptr<TfrmDesignMain> window;
  std::unique_ptr<TdlgAddTurret> dialog;
};
