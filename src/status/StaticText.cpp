/*
 * Shows a value as plain text in a sunken frame and turns a left-button release over the box into
 * the Click signal.
 */
#include "status/StaticText.h"

#include <QMouseEvent>

#include "platform/qt/QtText.h"

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setTextFormat(Qt::PlainText);
}

void TStaticText::SetCaption(const std::string& text) { setText(ToQString(text)); }

std::string TStaticText::Caption() const { return FromQString(text()); }

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press dragged off the box and released outside is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}
