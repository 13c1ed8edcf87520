#include "designer/ProgramMain.h"

#include <QApplication>

#include "designer/AddTurret.h"
#include "designer/DesignMain.h"
#include "platform/Cursor.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Rounding.h"
#include "platform/qt/QtCursorService.h"
#include "platform/qt/QtFileDialogService.h"
#include "platform/qt/QtLocale.h"
#include "platform/qt/QtMessageService.h"
#include "status/HitDetails.h"
#include "status/ShipStatus.h"

int ProgramMain(int argc, char** argv) {
  // Numbers and dates shown to the user follow the user's locale from here on.
  ResetThreadLocale();

  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Ship design"));
  TQtMessageService messages(QStringLiteral("Ship design"));
  SetMessageService(&messages);
  TQtCursorService cursor;
  SetCursorService(&cursor);
  TQtFileDialogService fileDialogs;
  SetFileDialogService(&fileDialogs);
  if (!ExtendedPrecisionSelfTest()) {
    ShowErrorBox("This build does not compute with extended precision; the design weights would be wrong");
    return 1;
  }

  // The windows, in creation order; the first is the main window. The ship status and hit
  // details dialogs follow the add-turret dialog here.
  auto* window = new TfrmDesignMain(ExecutableFolder());
  frmDesignMain = window;
  messages.SetParent(window);
  fileDialogs.SetParent(window);
  dlgAddTurret = new TdlgAddTurret(window, window);
  dlgShipStatus = new TdlgShipStatus(window);
  dlgHitDetails = new TdlgHitDetails(window);

  window->show();
  const int result = app.exec();

  delete window;  // its dialogs with it
  dlgHitDetails = nullptr;
  dlgShipStatus = nullptr;
  dlgAddTurret = nullptr;
  frmDesignMain = nullptr;
  SetFileDialogService(nullptr);
  SetCursorService(nullptr);
  SetMessageService(nullptr);
  return result;
}
