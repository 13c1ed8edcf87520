/*
 * Starts the program: installs the message service, checks the arithmetic, shows the main window,
 * loads both tables and enters the event loop.
 */
#include <QApplication>
#include <QMainWindow>

#include "model/Tables.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Rounding.h"
#include "platform/qt/QtMessageService.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TQtMessageService messages(QStringLiteral("Ship design"));
  // Installed before the self-test so that its failure can be reported.
  SetMessageService(&messages);
  if (!ExtendedPrecisionSelfTest()) {
    ShowErrorBox("This build does not compute with extended precision; the design weights would be wrong");
    return 1;
  }
  ProgramFolder = ExecutableFolder();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Ship design"));
  window.resize(1025, 795);
  window.show();
  // A failed load is reported and the program keeps running; if the first load throws, the second
  // is not tried.
  try {
    LoadSpeedHPTable(ProgramFolder + "Data/");
    LoadOrdnanceTable(ProgramFolder + "Data/");
  } catch (const Exception& e) {
    ShowErrorBox(e.Message);
  }
  return app.exec();
}
