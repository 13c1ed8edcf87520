/*
 * Presents a ship's log in a fixed-size dialog with a read-only memo, and trims raw log lines for
 * display. The two halves meet only through a vector of strings: FilterLogLines edits that vector
 * in place, and SetLines keeps a copy of what it gets and joins it into the memo. A caller who
 * wants the trimmed log therefore filters first and sets the lines afterwards.
 */
#include "status/HitDetails.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/QtText.h"

TdlgHitDetails* dlgHitDetails = nullptr;

TdlgHitDetails::TdlgHitDetails(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgHitDetails"));
  setFixedSize(416, 470);
  mmHits = new QPlainTextEdit(this);
  mmHits->setObjectName(QStringLiteral("mmHits"));
  mmHits->setGeometry(16, 12, 385, 393);
  mmHits->setReadOnly(true);
  mmHits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmHits->setTabChangesFocus(true);
  lbRoundsFiredAt = new QLabel(QStringLiteral("Rounds fired at ship last turn:"), this);
  lbRoundsFiredAt->setObjectName(QStringLiteral("lbRoundsFiredAt"));
  lbRoundsFiredAt->setGeometry(16, 412, 385, 17);
  Button1 = new QPushButton(QStringLiteral("Close"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(170, 436, 75, 25);
  connect(Button1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TdlgHitDetails::SetLines(const std::vector<std::string>& lines) {
  lines_ = lines;
  QStringList text;
  for (const std::string& line : lines) text << ToQString(line);
  mmHits->setPlainText(text.join(QLatin1Char('\n')));
}

void FilterLogLines(std::vector<std::string>& lines, bool fullLog) {
  // Going from the end keeps the indexes still to be visited valid when line i is erased.
  for (size_t i = lines.size(); i-- > 0;) {
    std::string& line = lines[i];
    if (line.empty()) continue;
    if (!fullLog) {
      const size_t bracket = line.find('(');
      const bool mine = line.find("Mine") != std::string::npos;
      const bool torpedo =
          line.find("Torpedo") != std::string::npos && line.find("reloaded") == std::string::npos;
      if (bracket != std::string::npos)
        line.erase(bracket);
      else if (mine || torpedo)
        line = line.substr(0, 5) + " Mine/Torpedo";
    }
    // The cut above can leave a line empty, as with "(x)", so line[0] needs this test first; such
    // an emptied line stays in the list.
    if (!line.empty() && line[0] == LogMarker) {
      if (fullLog)
        line.erase(0, 1);
      else
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}
