#pragma once
#include <QString>

#include "platform/Messages.h"

class QWidget;

// Message boxes of the desktop.
class TQtMessageService : public IMessageService {
 public:
  explicit TQtMessageService(QString title) : title_(std::move(title)) {}
  void ShowMessage(const std::string& text) override;
  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
  void ShowErrorBox(const std::string& text) override;
  void SetParent(QWidget* parent) { parent_ = parent; }

  // The error box ends a text with "." unless it already ends in a mark.
  static std::string ErrorBoxText(const std::string& text);

 private:
  QString title_;
  QWidget* parent_ = nullptr;
};
