#include <QApplication>
#include <QMainWindow>

#include "platform/Files.h"
#include "platform/Rounding.h"
#include "platform/qt/QtMessageService.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TQtMessageService messages(QStringLiteral("Ship design"));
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
  return app.exec();
}
