#pragma once
// The hit details dialog: a ship's log, filtered for the player, and the rounds fired at it.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TStringList;

class TdlgHitDetails : public QDialog {
  Q_OBJECT

 public:
  explicit TdlgHitDetails(QWidget* parent = nullptr);

  // The memo's lines (Windows-1252).
  void SetLines(const std::vector<std::string>& lines);
  const std::vector<std::string>& Lines() const { return lines_; }

  QPlainTextEdit* mmHits;
  QLabel* lbRoundsFiredAt;
  QPushButton* Button1;

 private:
  std::vector<std::string> lines_;
};

extern TdlgHitDetails* dlgHitDetails;

// A log line that begins with the currency sign (byte 164) is marked.
inline constexpr char LogMarker = '\xA4';

// The log as the player sees it, edited from the last line to the first. Without the full log a
// line is cut before its first "(", or else, when it names a mine or an unreloaded torpedo,
// becomes its first 5 characters + " Mine/Torpedo"; a marked line then loses its marker (full
// log) or goes (filtered). All tests are case-sensitive.
void FilterLogLines(std::vector<std::string>& lines, bool fullLog);
