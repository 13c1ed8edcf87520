/*
 * Paints a label's text cut short while the label is too narrow, and offers the whole text as its
 * tooltip. The fit is judged afresh at each paint and tooltip request, from the size hint of the
 * whole text, so a resized label needs no update. The sunken variety also reports left clicks.
 */
#include "status/StaticText.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "platform/qt/QtText.h"

int TElidingLabel::TextRoom() const {
  // What the label adds to its text's width (frame, margin, indent), taken from its own measure.
  const int extra = sizeHint().width() - fontMetrics().horizontalAdvance(text());
  // With a hint of 60, a text of 50 and a width of 40, 10 belongs to the frame and 30 is left.
  return width() - extra;
}

QString TElidingLabel::ShownText() const {
  if (Fits()) return text();
  return fontMetrics().elidedText(text(), Qt::ElideRight, TextRoom());
}

QString TElidingLabel::ToolTipText() const { return Fits() ? toolTip() : text(); }

void TElidingLabel::paintEvent(QPaintEvent* event) {
  if (Fits()) return QLabel::paintEvent(event);
  QPainter painter(this);
  drawFrame(&painter);
  const int room = TextRoom();
  QRect r = contentsRect();
  const int spare = r.width() - room;
  // An odd pixel goes right: 5 spare gives 2 and 3.
  r.adjust(spare / 2, 0, -(spare - spare / 2), 0);
  style()->drawItemText(&painter, r, static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                        foregroundRole());
}

bool TElidingLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !Fits()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipText(), this);
    return true;
  }
  return QLabel::event(event);
}

TStaticText::TStaticText(QWidget* parent) : TElidingLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setTextFormat(Qt::PlainText);
}

void TStaticText::SetCaption(const std::string& text) { setText(ToQString(text)); }

std::string TStaticText::Caption() const { return FromQString(text()); }

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release dragged off the label is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}
