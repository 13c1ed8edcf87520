#pragma once
// The card's value boxes: a label with a sunken border that can report a click.
#include <QLabel>
#include <string>

class TStaticText : public QLabel {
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
