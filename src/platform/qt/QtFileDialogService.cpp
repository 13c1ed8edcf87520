/*
 * Runs Qt's own file dialog for a TOpenDialog. Execute has ConfigureFileDialog copy the request's
 * settings into a local dialog, waits for the answer and writes the chosen path back into the same
 * TOpenDialog. Filter texts are converted as program text, while the folder and the path go
 * through QFile's name encoding.
 */
#include "platform/qt/QtFileDialogService.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/QtText.h"

void ConfigureFileDialog(QFileDialog& qdialog, const TOpenDialog& dialog) {
  qdialog.setOption(QFileDialog::DontUseNativeDialog, true);
  qdialog.setAcceptMode(QFileDialog::AcceptOpen);
  qdialog.setFileMode((dialog.Options & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  qdialog.setSizeGripEnabled((dialog.Options & ofEnableSizing) != 0);
  // Names on disk are matched without regard to case, as everywhere in the program.
  qdialog.setFilter(qdialog.filter() & ~QDir::CaseSensitive);
  // Qt reads the patterns from the brackets: "Saves" with *.sav and *.bak becomes "Saves (*.sav
  // *.bak)". Without any filter, Qt's own default stays.
  QStringList filters;
  for (const auto& [description, patterns] : ParseDialogFilter(dialog.Filter)) {
    QStringList globs;
    for (const std::string& p : patterns) globs << ToQString(p);
    filters << ToQString(description) + QStringLiteral(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  if (!filters.isEmpty()) qdialog.setNameFilters(filters);
  if (!dialog.DefaultExt.empty()) qdialog.setDefaultSuffix(ToQString(dialog.DefaultExt));
  // The folder is a path in the file system's bytes, not a text of the program.
  if (!dialog.InitialDir.empty()) qdialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(dialog.InitialDir)));
}

std::string PathFromDialogName(const QString& name) { return QFile::encodeName(name).toStdString(); }

bool TQtFileDialogService::Execute(TOpenDialog& dialog) {
  QFileDialog qdialog(parent_, QStringLiteral("Open"));
  ConfigureFileDialog(qdialog, dialog);
  // Cancelling, or accepting with nothing selected, returns false and leaves FileName as it was.
  if (qdialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = qdialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  dialog.FileName = PathFromDialogName(QDir::fromNativeSeparators(chosen.first()));
  return true;
}
