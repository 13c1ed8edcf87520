#include "globe/qt/GlobeWidget.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "globe/Globe.h"
#include "globe/qt/QtCanvas.h"
#include "platform/qt/EventDispatch.h"

// Stands in for the message service while the map renders and keeps what is raised.
class GlobeWidget::RenderMessages : public IMessageService {
 public:
  explicit RenderMessages(std::vector<QueuedMessage>& queue) : queue_(queue), previous_(&MessageService()) {
    SetMessageService(this);
  }
  ~RenderMessages() override { SetMessageService(previous_); }
  RenderMessages(const RenderMessages&) = delete;
  RenderMessages& operator=(const RenderMessages&) = delete;

  void ShowMessage(const std::string& text) override {
    Add({TMessageRecorder::Kind::Plain, text, TMsgDlgType::mtInformation, mbOK});
  }
  // No one can answer while the map paints: a question counts as cancelled, a notice as read.
  TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override {
    Add({TMessageRecorder::Kind::Dialog, text, type, buttons});
    return (buttons & mbCancel) ? TModalResult::mrCancel : TModalResult::mrOk;
  }
  void ShowErrorBox(const std::string& text) override {
    Add({TMessageRecorder::Kind::Error, text, TMsgDlgType::mtError, mbOK});
  }

 private:
  // The same box twice in one batch is shown once.
  void Add(const QueuedMessage& message) {
    if (std::find(queue_.begin(), queue_.end(), message) == queue_.end()) queue_.push_back(message);
  }
  std::vector<QueuedMessage>& queue_;
  IMessageService* previous_;
};

namespace {
void ApplyDesignerView(TGlobe4& globe) {
  globe.SurfaceColor = clAqua;
  globe.ShowGraticule = true;
  globe.GraticuleColor = clSilver;
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// A mouse position as the whole pixel it lies in.
int PixelCoordinate(qreal value) { return static_cast<int>(std::floor(value)); }
}  // namespace

GlobeWidget::GlobeWidget(QWidget* parent)
    : QWidget(parent), owned_(std::make_unique<TGlobe4>()), globe_(owned_.get()) {
  Connect();
}

GlobeWidget::GlobeWidget(TGlobe4& globe, QWidget* parent) : QWidget(parent), globe_(&globe) { Connect(); }

void GlobeWidget::Connect() {
  ApplyDesignerView(*globe_);
  setMouseTracking(true);  // moves arrive with no button held
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers the whole widget
  globe_->OnRedrawRequest = [this] { update(); };
  SyncWindowSize();
}

GlobeWidget::~GlobeWidget() { globe_->OnRedrawRequest = nullptr; }

void GlobeWidget::PaintBuffer() {
  const int w = std::max(1, width()), h = std::max(1, height());
  if (buffer_.size() != QSize(w, h)) buffer_ = QImage(w, h, QImage::Format_RGB32);
  {
    const RenderMessages messages(queued_);
    QPainter painter(&buffer_);
    TQtCanvas canvas(painter);
    // The render event is program code; whatever leaves it is reported after the paint.
    RunHandler([&] { globe_->Render(canvas, w, h); });
  }
  // Already shown messages are not queued again.
  std::erase_if(queued_, [this](const QueuedMessage& m) {
    return std::find(shown_.begin(), shown_.end(), m) != shown_.end();
  });
  if (!queued_.empty() && !showPending_ && !showing_) {
    showPending_ = true;
    QMetaObject::invokeMethod(this, &GlobeWidget::ShowQueuedMessages, Qt::QueuedConnection);
  }
}

QImage GlobeWidget::RenderImage() {
  PaintBuffer();
  return buffer_;
}

void GlobeWidget::paintEvent(QPaintEvent*) {
  PaintBuffer();
  QPainter painter(this);
  painter.drawImage(0, 0, buffer_);
}

void GlobeWidget::ShowQueuedMessages() {
  showPending_ = false;
  // Paints under an open box queue again; the outer call shows what they add.
  if (showing_) return;
  showing_ = true;
  while (!queued_.empty()) {
    std::vector<QueuedMessage> batch;
    batch.swap(queued_);
    for (const QueuedMessage& m : batch) {
      if (std::find(shown_.begin(), shown_.end(), m) != shown_.end()) continue;
      shown_.push_back(m);
      switch (m.kind) {
        case TMessageRecorder::Kind::Plain: ShowMessage(m.text); break;
        case TMessageRecorder::Kind::Dialog: MessageDlg(m.text, m.type, m.buttons); break;
        case TMessageRecorder::Kind::Error: ShowErrorBox(m.text); break;
      }
    }
  }
  showing_ = false;
}

// Mouse positions refer to the widget's present size, even before the next paint (a hidden
// widget gets no resize event until it is shown).
void GlobeWidget::SyncWindowSize() { globe_->Projection().SetWindowSize(width(), height()); }

void GlobeWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SyncWindowSize();
}

void GlobeWidget::mouseMoveEvent(QMouseEvent* event) {
  const int x = PixelCoordinate(event->position().x()), y = PixelCoordinate(event->position().y());
  const TShiftState shift = ShiftOf(event->modifiers(), event->buttons());
  SyncWindowSize();
  RunHandler([&] { globe_->MouseMove(shift, x, y); });
}

void GlobeWidget::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton button;
  switch (event->button()) {
    case Qt::LeftButton: button = mbLeft; break;
    case Qt::RightButton: button = mbRight; break;
    case Qt::MiddleButton: button = mbMiddle; break;
    default: return;
  }
  const int x = PixelCoordinate(event->position().x()), y = PixelCoordinate(event->position().y());
  const TShiftState shift = ShiftOf(event->modifiers(), event->buttons());
  SyncWindowSize();
  RunHandler([&] { globe_->MouseUp(button, shift, x, y); });
}

// The control's own mouse zooming, selecting and rotating are off: presses and the wheel do nothing.
void GlobeWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void GlobeWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void GlobeWidget::wheelEvent(QWheelEvent* event) { event->accept(); }
