#pragma once
// The open-file dialog: the program fills in a TOpenDialog and executes it through one service,
// so tests script the chosen files and read the settings the dialog was shown with.
#include <deque>
#include <optional>
#include <string>
#include <vector>

enum TOpenOption : unsigned {
  ofFileMustExist = 1u,  // only an existing file can be chosen
  ofHideReadOnly = 2u,   // no "open as read-only" box
  ofEnableSizing = 4u,   // the dialog can be resized
};
using TOpenOptions = unsigned;

struct TOpenDialog {
  // Pairs of description and patterns, all separated by "|"; patterns within a pair by ";"
  // ("Picture files|*.jpg;*.bmp").
  std::string Filter;
  // Added to a typed name that has no extension.
  std::string DefaultExt;
  // Where the dialog opens; resolved without regard to case when the dialog is executed.
  std::string InitialDir;
  TOpenOptions Options = 0;
  // The chosen file, a full path, after Execute returned true.
  std::string FileName;

  // Shows the dialog; true when a file was chosen (then in FileName), false when cancelled.
  bool Execute();
};

class IFileDialogService {
 public:
  virtual ~IFileDialogService() = default;
  // Shows the dialog; true with dialog.FileName set when the player chose a file.
  virtual bool Execute(TOpenDialog& dialog) = 0;
};

// The service in use; without one every dialog is cancelled.
void SetFileDialogService(IFileDialogService* service);

// The filter's (description, patterns) pairs; a missing last pattern list is empty.
std::vector<std::pair<std::string, std::vector<std::string>>> ParseDialogFilter(const std::string& filter);

// Answers dialogs from a script, installed for its lifetime (tests): each answer is a chosen
// path or nullopt for Cancel; Cancel once the script is used up. Records each dialog as shown.
class ScopedFileDialogScript : public IFileDialogService {
 public:
  ScopedFileDialogScript();
  ~ScopedFileDialogScript() override;
  ScopedFileDialogScript(const ScopedFileDialogScript&) = delete;
  ScopedFileDialogScript& operator=(const ScopedFileDialogScript&) = delete;

  bool Execute(TOpenDialog& dialog) override;

  std::deque<std::optional<std::string>> Answers;
  std::vector<TOpenDialog> Shown;

 private:
  IFileDialogService* previous_;
};
