#include "platform/qt/QtFileDialogService.h"

#include <dirent.h>
#include <sys/stat.h>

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

std::string PathFromDialogName(const QString& name) {
  const QByteArray direct = QFile::encodeName(name);
  struct stat st;
  if (::lstat(direct.constData(), &st) == 0) return direct.toStdString();
  // A name whose bytes are no UTF-8 is shown with stand-in characters that do not encode back:
  // each such component is found again as the entry of its folder that shows the same.
  const QStringList parts = name.split(QLatin1Char('/'));
  std::string path;
  for (qsizetype k = 0; k < parts.size(); ++k) {
    if (k > 0) path += '/';
    const std::string encoded = QFile::encodeName(parts[k]).toStdString();
    if (parts[k].isEmpty() || ::lstat((path + encoded).c_str(), &st) == 0) {
      path += encoded;
      continue;
    }
    std::string match = encoded;
    if (DIR* d = ::opendir(path.empty() ? "." : path.c_str())) {
      while (dirent* e = ::readdir(d))
        if (QFile::decodeName(QByteArray(e->d_name)) == parts[k]) {
          match = e->d_name;
          break;
        }
      ::closedir(d);
    }
    path += match;
  }
  return path;
}

bool TQtFileDialogService::Execute(TOpenDialog& dialog) {
  QFileDialog qdialog(parent_, QStringLiteral("Open"));
  ConfigureFileDialog(qdialog, dialog);
  if (qdialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = qdialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  dialog.FileName = PathFromDialogName(QDir::fromNativeSeparators(chosen.first()));
  return true;
}
