/*
 * Keeps one entry on Qt's override cursor stack, with overridden_ telling whether it is there.
 */
#include "platform/qt/QtCursorService.h"

#include <QApplication>
#include <QCursor>

TQtCursorService::~TQtCursorService() {
  if (overridden_) QApplication::restoreOverrideCursor();
}

void TQtCursorService::SetScreenCursor(TCursor cursor) {
  if (cursor == TCursor::crDefault) {
    if (overridden_) QApplication::restoreOverrideCursor();
    overridden_ = false;
    return;
  }
  const QCursor shape(cursor == TCursor::crHourGlass ? Qt::WaitCursor : Qt::PointingHandCursor);
  if (overridden_) {
    // A second setOverrideCursor would push another entry, which the single restore for crDefault
    // would leave behind.
    QApplication::changeOverrideCursor(shape);
  } else {
    QApplication::setOverrideCursor(shape);
    overridden_ = true;
  }
}
