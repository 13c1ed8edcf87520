#pragma once
// The mouse as a player uses it on a real screen: presses and releases reach the window through
// the window system, so a modal box blocks the window behind it and takes what the player does
// while it is up. Boxes and dialogs are answered by the player once they are up.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct PlayerMouse {
  // The texts of the message boxes that opened, in order; "dialog <name>" for another modal
  // dialog, which the player cancels.
  std::vector<std::string> shown;

  // Presses the left button over `target` and lets go at once: when a box opens under the press,
  // the release comes while it is up. Each box is then answered with OK. The point is the
  // target's centre, or `at` in its coordinates; on a check box, its mark.
  void Click(QWidget* target, std::optional<QPoint> at = std::nullopt) {
    {
      const Answering answering(this);
      Press(target, at);
      Release();
    }
    WindowManagerReactivates();
  }

  // Presses and holds the button; a box that opens takes the release as in Click.
  void Press(QWidget* target, std::optional<QPoint> at = std::nullopt) {
    const Answering answering(this);
    active_ = QApplication::activeWindow();
    window_ = target->window()->windowHandle();
    QPoint local = at.value_or(target->rect().center());
    if (!at && qobject_cast<QCheckBox*>(target)) local.setX(6);
    at_ = target->mapTo(target->window(), local);
    held_ = true;
    QTest::mousePress(window_, Qt::LeftButton, {}, at_);
  }

  // Keeps the button down for a while (or waits, once it is up), answering any box that opens.
  void Hold(int ms) {
    Do([ms] { QTest::qWait(ms); });
  }

  // Anything else the player does (a key, say), answering any box that opens as in Click.
  void Do(const std::function<void()>& action) {
    if (!active_) active_ = QApplication::activeWindow();
    {
      const Answering answering(this);
      action();
    }
    WindowManagerReactivates();
  }

  void Release() {
    if (!held_) return;
    held_ = false;
    QTest::mouseRelease(window_, Qt::LeftButton, {}, at_);
  }

 private:
  // While the player acts, whatever modal box or dialog comes up is answered.
  class Answering {
   public:
    explicit Answering(PlayerMouse* mouse) {
      timer_.setInterval(5);
      QObject::connect(&timer_, &QTimer::timeout, [mouse] { mouse->AnswerWhatIsUp(); });
      timer_.start();
    }

   private:
    QTimer timer_;
  };

  // Once a box is gone the window manager gives the activation back to the window the player was
  // in (the offscreen platform leaves no window active).
  void WindowManagerReactivates() {
    if (active_ && !QApplication::activeWindow()) QApplication::setActiveWindow(active_);
  }

  void AnswerWhatIsUp() {
    QWidget* modal = QApplication::activeModalWidget();
    // The release below runs the event loop, and this timer with it: one box is answered once.
    if (!modal || answering_) return;
    answering_ = true;
    // The player lets go of the button while the box is up: the window behind does not get it.
    Release();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown.push_back(box->text().toStdString());
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (ok) ok->click(); else box->reject();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      shown.push_back("dialog " + dialog->objectName().toStdString());
      dialog->reject();
    }
    answering_ = false;
  }

  QPointer<QWidget> active_;
  QWindow* window_ = nullptr;
  QPoint at_;
  bool held_ = false;
  bool answering_ = false;
};
