/*
 * Shows texts as modal boxes over parent_, with line breaks adapted by ToDisplayText.
 */
#include "platform/qt/QtMessageService.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/QtText.h"

void TQtMessageService::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, title_, ToDisplayText(text), QMessageBox::Ok, parent_);
  box.exec();
}

TModalResult TQtMessageService::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  QMessageBox::Icon icon = QMessageBox::Information;
  QString caption = QStringLiteral("Information");
  switch (type) {
    case TMsgDlgType::mtWarning: icon = QMessageBox::Warning; caption = QStringLiteral("Warning"); break;
    case TMsgDlgType::mtError: icon = QMessageBox::Critical; caption = QStringLiteral("Error"); break;
    case TMsgDlgType::mtConfirmation: icon = QMessageBox::Question; caption = QStringLiteral("Confirm"); break;
    case TMsgDlgType::mtInformation: break;
  }
  QMessageBox box(icon, caption, ToDisplayText(text), QMessageBox::NoButton, parent_);
  QPushButton* ok = nullptr;
  if (buttons & mbOK) ok = box.addButton(QMessageBox::Ok);
  // As the escape button, Cancel also answers the Esc key and the closing of the window.
  if (buttons & mbCancel) box.setEscapeButton(box.addButton(QMessageBox::Cancel));
  if (ok) box.setDefaultButton(ok);
  box.exec();
  // If mbOK was not asked for, ok is null and the result is mrCancel however the box closes.
  return (ok && box.clickedButton() == ok) ? TModalResult::mrOk : TModalResult::mrCancel;
}

std::string TQtMessageService::ErrorBoxText(const std::string& text) {
  // Byte values are compared: "Failed" ends in 'd' (100), above '.' (46), and gains a dot;
  // "Failed!" ends in 33 and stays. The cast keeps letters above 127 from counting as negative.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') return text + ".";
  return text;
}

void TQtMessageService::ShowErrorBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, title_, ToDisplayText(ErrorBoxText(text)), QMessageBox::Ok, parent_);
  box.exec();
}
