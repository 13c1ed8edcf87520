#pragma once
// The map control on screen: a Qt widget hosting a TGlobe4. It paints the control through a
// QPainter canvas into a back buffer (surface, graticule, layers, then the render event), and
// forwards mouse moves and releases as integer pixel positions. It has no mouse zooming,
// selecting or rotating of its own: the program's handlers decide what a click does.
//
// Painting never shows a message box: a box opened inside a paint repaints the map under it,
// which would raise the same message again. Messages raised while the map renders are queued and
// shown once the paint has returned, each once: a message already shown after a paint is not
// shown again (every repaint would raise it anew) until ForgetShownMessages, which the owner calls
// when it puts new content on the map (a ship loaded, a graphic updated).
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/Messages.h"

class TGlobe4;

class GlobeWidget : public QWidget {
  Q_OBJECT

 public:
  // A widget with a map control of its own.
  explicit GlobeWidget(QWidget* parent = nullptr);
  // A widget showing a map control that the caller owns and keeps alive as long as the widget.
  explicit GlobeWidget(TGlobe4& globe, QWidget* parent = nullptr);
  ~GlobeWidget() override;

  TGlobe4& Globe() const { return *globe_; }

  // Paints the control at the widget's size, exactly as the next paint would, and returns the
  // picture (the back buffer). Messages raised meanwhile are queued as in a paint.
  QImage RenderImage();
  // Messages raised by the last renders and not shown yet.
  int QueuedMessageCount() const { return static_cast<int>(queued_.size()); }
  // Lets messages already shown after a paint be shown again when a render raises them.
  void ForgetShownMessages() { shown_.clear(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct QueuedMessage {
    TMessageRecorder::Kind kind;
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    friend bool operator==(const QueuedMessage&, const QueuedMessage&) = default;
  };
  class RenderMessages;

  void Connect();
  void PaintBuffer();
  void SyncWindowSize();
  void ShowQueuedMessages();

  std::unique_ptr<TGlobe4> owned_;
  TGlobe4* globe_;
  QImage buffer_;
  std::vector<QueuedMessage> queued_;
  std::vector<QueuedMessage> shown_;
  bool showPending_ = false;
  bool showing_ = false;
};
