#pragma once
// Message boxes. Every box is modal; a "\r" in a text is a line break. The program reaches them
// only through this interface, so tests script the answers and read the exact texts.
#include <deque>
#include <string>
#include <vector>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn : unsigned { mbOK = 1u, mbCancel = 2u };
using TMsgDlgButtons = unsigned;
enum class TModalResult { mrNone, mrOk, mrCancel };

class IMessageService {
 public:
  virtual ~IMessageService() = default;
  // A plain box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // A box of the given kind; closing it without a button counts as Cancel.
  virtual TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
  // The box the application shows for a failure that leaves an event handler.
  virtual void ShowErrorBox(const std::string& text) = 0;
};

// The service in use; without one set, boxes go to a recorder that answers OK.
IMessageService& MessageService();
void SetMessageService(IMessageService* service);

void ShowMessage(const std::string& text);
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
void ShowErrorBox(const std::string& text);

// While a hold is in place (holds nest), boxes that only inform are not shown: plain messages,
// error boxes and boxes whose one button is OK (answered OK). Whoever holds them checks again
// once the hold is over and shows what that check raises. A question is always asked.
class TMessageHold {
 public:
  TMessageHold();
  ~TMessageHold();
  TMessageHold(const TMessageHold&) = delete;
  TMessageHold& operator=(const TMessageHold&) = delete;
  static bool Active();
};

// Records every box and answers from a script (OK once the script is used up).
class TMessageRecorder : public IMessageService {
 public:
  enum class Kind { Plain, Dialog, Error };
  struct Entry {
    Kind kind;
    std::string text;
    TMsgDlgType type = TMsgDlgType::mtInformation;
    TMsgDlgButtons buttons = mbOK;
  };
  void ShowMessage(const std::string& text) override;
  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
  void ShowErrorBox(const std::string& text) override;

  std::vector<std::string> Texts() const;
  void Clear() { Log.clear(); }

  std::vector<Entry> Log;
  std::deque<TModalResult> Answers;
};

// Installs a recorder for the lifetime of the object (tests).
class ScopedMessageRecorder : public TMessageRecorder {
 public:
  ScopedMessageRecorder();
  ~ScopedMessageRecorder() override;
  ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
  ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

 private:
  IMessageService* previous_;
};
