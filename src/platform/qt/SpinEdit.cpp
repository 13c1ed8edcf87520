#include "platform/qt/SpinEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/Conversions.h"
#include "platform/FormatSettings.h"
#include "platform/Messages.h"
#include "platform/qt/QtText.h"

// The edit part: only digits, signs, the decimal separator and control keys can be typed (paste
// can still bring anything, which Value then reads as no number); the arrow keys step the value.
class TSpinEditor : public QLineEdit {
 public:
  TSpinEditor(TSpinEdit* owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}
  // The spin edit is going away; the focus leaving the editor while it is destroyed is no exit.
  void Detach() { owner_ = nullptr; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!owner_) return QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Up) {
      owner_->UpClick();
      return;
    }
    if (event->key() == Qt::Key_Down) {
      owner_->DownClick();
      return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      QLineEdit::keyPressEvent(event);
      owner_->FinishEntry();
      return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      for (const QChar c : text) {
        const bool allowed = c.unicode() < 32 || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('+') || c == QLatin1Char('-') ||
                             c == QLatin1Char(FormatSettings.DecimalSeparator);
        if (!allowed) return;
      }
    }
    QLineEdit::keyPressEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    // A message box or menu taking the focus is no exit from the control.
    const Qt::FocusReason r = event->reason();
    if (owner_ && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason)
      owner_->EditorExit();
  }

 private:
  TSpinEdit* owner_;
};

namespace {

// The control that takes the focus for `w`: the end of its chain of focus proxies.
const QWidget* FocusEnd(const QWidget* w) {
  while (w->focusProxy()) w = w->focusProxy();
  return w;
}

// Whether a click gives `w` the focus: its policy and that of the control it hands the focus to
// both take the focus by a click.
bool TakesClickFocus(const QWidget* w) {
  const auto click = [](const QWidget* c) { return (c->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus; };
  return click(w) && click(FocusEnd(w));
}

// The control that a mouse press at `at` (in the window's coordinates) moves the focus to, found
// as the toolkit finds it: from the control under the mouse outwards, the first enabled one that
// takes the focus by a click. None when that control has the window's focus already (a click in
// the box being typed in), or when the walk reaches the window or the control with the focus.
QWidget* ClickFocusTarget(QWidget* window, QPoint at) {
  QWidget* w = window->childAt(at);
  if (!w) w = window;
  QPoint local = w->mapFrom(window, at);
  while (w) {
    if (w->isEnabled() && w->rect().contains(local) && TakesClickFocus(w))
      return FocusEnd(w) == window->focusWidget() ? nullptr : w;
    if (w->isWindow() || FocusEnd(w) == window->focusWidget()) return nullptr;
    local += w->pos();
    w = w->parentWidget();
  }
  return nullptr;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QWidget(parent) {
  editor_ = new TSpinEditor(this, this);
  editor_->setText(QStringLiteral("0"));
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setFixedWidth(16);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(editor_, 1);
  row->addLayout(arrows);
  setFocusProxy(editor_);
  connect(editor_, &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
  connect(up_, &QToolButton::clicked, this, &TSpinEdit::UpClick);
  connect(down_, &QToolButton::clicked, this, &TSpinEdit::DownClick);
  for (QToolButton* b : {up_, down_}) connect(b, &QToolButton::pressed, this, &TSpinEdit::ArrowPressed);
}

TSpinEdit::~TSpinEdit() { static_cast<TSpinEditor*>(editor_)->Detach(); }

void TSpinEdit::SetRange(int32_t minValue, int32_t maxValue) {
  min_ = minValue;
  max_ = std::max(minValue, maxValue);
}

int32_t TSpinEdit::CheckValue(int64_t v) const {
  return static_cast<int32_t>(std::clamp<int64_t>(v, min_, max_));
}

int32_t TSpinEdit::Value() const {
  const auto v = TryStrToInt(Text());
  return v ? CheckValue(*v) : min_;
}

void TSpinEdit::SetValue(int32_t value) { SetText(IntToStr(CheckValue(value))); }

std::string TSpinEdit::Text() const { return FromQString(editor_->text()); }

void TSpinEdit::SetText(const std::string& text) {
  const QString t = ToQString(text);
  if (editor_->text() == t) return;
  // The text set replaces what was typed; its own change checks it.
  entryPending_ = false;
  const QScopedValueRollback<bool> setting(settingText_, true);
  editor_->setText(t);
}

void TSpinEdit::TextChanged() {
  // A text the program sets, and text dropped onto the box while the player is elsewhere, is no
  // entry under way: its change checks it.
  if (settingText_ || !editor_->hasFocus()) {
    emit Change();
    return;
  }
  // Any other change is the player's in the box: a keystroke, the editor's menu (paste, undo,
  // delete) or a drop. It is part of the entry, checked when the entry is finished.
  {
    TMessageHold hold;
    emit Change();
  }
  entryPending_ = true;
  // The window's presses are watched from here: a click elsewhere finishes the entry first.
  QWindow* handle = window()->windowHandle();
  if (handle && handle != watchedWindow_) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    handle->installEventFilter(this);
    watchedWindow_ = handle;
  }
}

void TSpinEdit::EntriesChecked(QWidget* window) {
  for (TSpinEdit* edit : window->findChildren<TSpinEdit*>()) edit->EntryChecked();
}

bool TSpinEdit::FinishEntryBeforePress(const QMouseEvent& press) {
  QWidget* top = this->window();
  if (!entryPending_ || top->focusWidget() != editor_) return false;
  QPointer<QWidget> target = ClickFocusTarget(top, press.position().toPoint());
  if (!target) return false;
  // The press as it came (the event's own point data is shared and changes as events go on).
  const QPointF local = press.position(), scene = press.scenePosition(), global = press.globalPosition();
  const Qt::MouseButton button = press.button();
  const Qt::MouseButtons buttons = press.buttons();
  const Qt::KeyboardModifiers modifiers = press.modifiers();
  const QPointingDevice* device = press.pointingDevice();
  // The press keeps its time, so that the next press can make it a double click.
  const quint64 timestamp = press.timestamp();
  const QPointer<TSpinEdit> self(this);
  const QPointer<QWindow> handle(watchedWindow_);
  // As when the focus leaves the box: a number outside the range is set to its end, and the
  // entry is checked once. Its boxes show now, before the press reaches anything.
  EditorExit();
  if (!self || !handle || !target || !target->isVisible() || !target->isEnabled()) return true;
  // A box that opened took the mouse release (the button is up by now): the click is completed.
  const bool releaseTaken = !(QGuiApplication::mouseButtons() & button);
  // The press moves the focus as it would have, then reaches the control under the mouse (this
  // filter lets it pass: the entry is finished).
  target->setFocus(Qt::MouseFocusReason);
  QMouseEvent pressed(QEvent::MouseButtonPress, local, scene, global, button, buttons, modifiers, device);
  pressed.setTimestamp(timestamp);
  QCoreApplication::sendEvent(handle, &pressed);
  // A press that opened a popup (a list's drop-down) leaves it open, as a click does.
  if (releaseTaken && handle && !QApplication::activePopupWidget()) {
    QMouseEvent release(QEvent::MouseButtonRelease, local, scene, global, button, buttons & ~button, modifiers, device);
    release.setTimestamp(timestamp);
    QCoreApplication::sendEvent(handle, &release);
  }
  return true;
}

void TSpinEdit::FinishEntry() {
  if (!entryPending_) return;
  entryPending_ = false;
  emit Change();
}

void TSpinEdit::UpClick() { Step(increment_); }

void TSpinEdit::DownClick() { Step(-int64_t{increment_}); }

void TSpinEdit::Step(int64_t by) {
  SetValue(CheckValue(int64_t{Value()} + by));
  // A step that leaves the typed text as it was (at an end of the range) checks it as it stands.
  FinishEntry();
}

// The window learns first that a box blocks it; the filter stays (a repeating arrow signals a
// release and a press around every step).
void TSpinEdit::ArrowPressed() { window()->installEventFilter(this); }

void TSpinEdit::ReleaseArrows() {
  up_->setDown(false);
  down_->setDown(false);
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) ReleaseArrows();
  if (watched == watchedWindow_ && event->type() == QEvent::MouseButtonPress &&
      FinishEntryBeforePress(*static_cast<QMouseEvent*>(event)))
    return true;
  return QWidget::eventFilter(watched, event);
}

void TSpinEdit::EditorExit() {
  // Only a number outside the range is rewritten; a text that is no number, or an in-range
  // number however written, stays as typed. Either way a typed entry is checked once.
  const auto v = TryStrToInt(Text());
  if (v && CheckValue(*v) != *v) SetValue(*v);
  FinishEntry();
}
