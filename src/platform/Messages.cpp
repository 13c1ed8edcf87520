/*
 * Routes boxes through one replaceable service pointer, falling back to a recorder while that
 * pointer is null. The free functions consult the hold count first, so a suppressed box reaches
 * neither the service nor a recorder's log.
 */
#include "platform/Messages.h"

namespace {
TMessageRecorder& DefaultService() {
  static TMessageRecorder recorder;
  return recorder;
}
IMessageService* current = nullptr;
int holds = 0;
}  // namespace

TMessageHold::TMessageHold() { ++holds; }
TMessageHold::~TMessageHold() { --holds; }
bool TMessageHold::Active() { return holds > 0; }

IMessageService& MessageService() { return current ? *current : DefaultService(); }
void SetMessageService(IMessageService* service) { current = service; }

void ShowMessage(const std::string& text) {
  if (!TMessageHold::Active()) MessageService().ShowMessage(text);
}
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  // Equality rather than a bit test: mbOK | mbCancel is 3, not 1, so a question still goes through
  // during a hold.
  if (TMessageHold::Active() && buttons == mbOK) return TModalResult::mrOk;
  return MessageService().MessageDlg(text, type, buttons);
}
void ShowErrorBox(const std::string& text) {
  if (!TMessageHold::Active()) MessageService().ShowErrorBox(text);
}

void TMessageRecorder::ShowMessage(const std::string& text) { Log.push_back({Kind::Plain, text}); }

TModalResult TMessageRecorder::MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  Log.push_back({Kind::Dialog, text, type, buttons});
  if (Answers.empty()) return TModalResult::mrOk;
  // Answers go out in order whatever the box offers, so a scripted mrCancel comes back even from a
  // box with only OK.
  const TModalResult r = Answers.front();
  Answers.pop_front();
  return r;
}

void TMessageRecorder::ShowErrorBox(const std::string& text) {
  Log.push_back({Kind::Error, text, TMsgDlgType::mtError});
}

std::vector<std::string> TMessageRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const auto& e : Log) texts.push_back(e.text);
  return texts;
}

// previous_ must be read before this object is installed. Nested recorders have to end in reverse
// order, or the pointer returns to a destroyed one.
ScopedMessageRecorder::ScopedMessageRecorder() : previous_(&MessageService()) {
  SetMessageService(this);
}
ScopedMessageRecorder::~ScopedMessageRecorder() {
  SetMessageService(previous_ == this ? nullptr : previous_);
}
