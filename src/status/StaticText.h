#pragma once
// The card's texts. A text wider than its label is shown cut short with an ellipsis and given
// whole in the tooltip; the label's text itself stays whole.
#include <QLabel>
#include <QString>
#include <string>

class TElidingLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TElidingLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  // The text as painted: the whole text when it fits, else its start and an ellipsis.
  QString ShownText() const;
  // The whole text when it is cut short, else the label's own tooltip.
  QString ToolTipText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Pixels the text may take inside the label's frame, margin and indent.
  int TextRoom() const;
  bool Fits() const { return sizeHint().width() <= width(); }
};

// The card's value boxes: a text with a sunken border that can report a click.
class TStaticText : public TElidingLabel {
  Q_OBJECT

 public:
  explicit TStaticText(QWidget* parent = nullptr);
  // The caption, a Windows-1252 text.
  void SetCaption(const std::string& text);
  std::string Caption() const;

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
