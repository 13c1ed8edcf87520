#pragma once
#include <string>

#include "platform/OpenDialog.h"

class QWidget;

// Shows open-file dialogs as Qt's own (non-native) file dialog, the same on every desktop, with
// the filter's patterns matched without regard to case.
class TQtFileDialogService : public IFileDialogService {
 public:
  explicit TQtFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  bool Execute(TOpenDialog& dialog) override;

 private:
  QWidget* parent_;
};

class QFileDialog;
class QString;
// The path in the file system's bytes of a name the dialog chose (Qt lists only names that are
// UTF-8, so none is lost on the way back).
std::string PathFromDialogName(const QString& name);
// Gives a QFileDialog the settings of the dialog (tests look at the result without showing it).
void ConfigureFileDialog(QFileDialog& qdialog, const TOpenDialog& dialog);
