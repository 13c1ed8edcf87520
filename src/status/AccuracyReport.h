#pragma once
// The game's accuracy report: the lines behind one hit chance, shown modally. The designer never
// creates it (dlgAccuracy stays null), so the card's accuracy views do nothing here.
#include <QDialog>

#include "platform/StringList.h"

class QPlainTextEdit;

class TdlgAccuracy : public QDialog {
  Q_OBJECT

 public:
  explicit TdlgAccuracy(QWidget* parent = nullptr);
  // Shows the report lines and waits for "Close".
  void ShowModal();

  TStringList Report;  // receives the hit chance's report lines
  QPlainTextEdit* mmReport;
};

extern TdlgAccuracy* dlgAccuracy;
