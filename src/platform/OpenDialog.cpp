/*
 * Passes an open-file request to whichever service is installed, and takes filter strings apart
 * for it. The scripted service installs itself on construction, then logs each request and answers
 * it from a queue.
 */
#include "platform/OpenDialog.h"

#include "platform/Files.h"

namespace {
IFileDialogService* service = nullptr;

// Keeps empty parts: "a||b" gives "a", "", "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}
}  // namespace

void SetFileDialogService(IFileDialogService* s) { service = s; }

bool TOpenDialog::Execute() {
  // The folder as it is named on disk, so a dialog asked for "Custom Files" opens in
  // "custom files" too; a missing folder is handed on as given.
  if (!InitialDir.empty()) {
    // Overwrites the caller's own field, so the on-disk spelling remains after the dialog closes.
    if (const auto disk = ResolvePath(InitialDir); disk && DirectoryExists(InitialDir)) InitialDir = *disk;
  }
  if (!service) return false;
  return service->Execute(*this);
}

std::vector<std::pair<std::string, std::vector<std::string>>> ParseDialogFilter(const std::string& filter) {
  std::vector<std::pair<std::string, std::vector<std::string>>> result;
  // Without this, the single empty part from Split would become a pair with no description.
  if (filter.empty()) return result;
  const std::vector<std::string> parts = Split(filter, '|');
  for (size_t i = 0; i < parts.size(); i += 2) {
    std::vector<std::string> patterns;
    // With "A|*.a|B" the last step has i = 2 and no part 3, so B gets an empty pattern list.
    if (i + 1 < parts.size())
      for (const std::string& p : Split(parts[i + 1], ';'))
        if (!p.empty()) patterns.push_back(p);
    result.emplace_back(parts[i], std::move(patterns));
  }
  return result;
}

ScopedFileDialogScript::ScopedFileDialogScript() : previous_(service) { service = this; }

ScopedFileDialogScript::~ScopedFileDialogScript() { service = previous_; }

bool ScopedFileDialogScript::Execute(TOpenDialog& dialog) {
  // Copied before FileName is set, so the log shows the request and not the answer.
  Shown.push_back(dialog);
  if (Answers.empty()) return false;
  const std::optional<std::string> answer = Answers.front();
  Answers.pop_front();
  if (!answer) return false;
  dialog.FileName = *answer;
  return true;
}
