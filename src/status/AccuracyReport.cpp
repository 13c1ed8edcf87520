/*
 * Shows the lines of Report in a read-only text box. The text is rebuilt at each ShowModal, so
 * Report must be filled before the call; later changes to it do not reach an open dialog.
 */
#include "status/AccuracyReport.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt/QtText.h"

TdlgAccuracy* dlgAccuracy = nullptr;

TdlgAccuracy::TdlgAccuracy(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgAccuracy"));
  setWindowTitle(QStringLiteral("Accuracy report"));
  setFixedSize(360, 400);
  mmReport = new QPlainTextEdit(this);
  mmReport->setReadOnly(true);
  mmReport->setGeometry(8, 8, 344, 346);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setGeometry(142, 364, 75, 25);
  connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

void TdlgAccuracy::ShowModal() {
  QStringList text;
  for (const std::string& line : Report.Lines()) text << ToQString(line);
  mmReport->setPlainText(text.join(QLatin1Char('\n')));
  // Blocks until the dialog is closed.
  exec();
}
