#pragma once
// A whole-number spin edit with the semantics the designer's handlers rely on, which QSpinBox
// does not give: Change fires at every change of the text (each keystroke included, and when the
// program sets a different value), and Value reads the text as it stands.
//
// While the player types, the boxes that only inform are held (TMessageHold) during the Change
// of each keystroke (and of each edit from the editor's menu or a drop), so no box takes the
// focus half way through a number. The entry is finished by Enter, by the focus moving to
// another control of the window, or by an arrow step: then Change fires once more, with nothing
// held, and checks the number as it was entered (an arrow step and a clamp on leaving check the
// number they set instead).
//
// A click on another control of the window that takes the focus finishes the entry before the
// click reaches that control: the entry's boxes show first, then the click does what it does,
// once, even when a box took the mouse release.
//
// A full recalculation that another control raises checks every input, so it counts as the
// check of an entry under way (EntryChecked): that entry's boxes do not show again when it ends.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

class QLineEdit;
class QMouseEvent;
class QToolButton;
class QWindow;

class TSpinEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);
  ~TSpinEdit() override;

  int32_t MinValue() const { return min_; }
  int32_t MaxValue() const { return max_; }
  void SetRange(int32_t minValue, int32_t maxValue);
  int32_t Increment() const { return increment_; }
  // May change at run time; affects the arrows and the up/down keys only.
  void SetIncrement(int32_t increment) { increment_ = increment; }

  // The text as a whole number held within the range; MinValue when the text is no number.
  int32_t Value() const;
  // Sets the text to the value held within the range; Change fires only when the text changes.
  void SetValue(int32_t value);
  // The text as it stands (Windows-1252).
  std::string Text() const;
  void SetText(const std::string& text);

  QLineEdit* Editor() const { return editor_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

  // The value the range allows for v.
  int32_t CheckValue(int64_t v) const;
  // Arrow clicks: Value plus or minus Increment, within the range. Each finishes a typed entry.
  void UpClick();
  void DownClick();
  // True from a change of the text by the player until the entry is finished.
  bool EntryPending() const { return entryPending_; }
  // The entry under way has been checked as it stands: ending it checks nothing more.
  void EntryChecked() { entryPending_ = false; }
  // EntryChecked for every spin edit of the window.
  static void EntriesChecked(QWidget* window);

 signals:
  void Change();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TSpinEditor;
  // Focus moved to another control of the window: a number outside the range is clamped, and
  // the entry is finished.
  void EditorExit();
  // A typed entry is checked: Change fires once more, with no box held.
  void FinishEntry();
  // Change for every change of the text; the player's edits with the boxes held.
  void TextChanged();
  void Step(int64_t by);
  // A held arrow repeats its step. A message box the step opens takes the mouse, so the release
  // never reaches the arrow: any box that blocks the window lets the arrow go at once, so one
  // step gives at most one box and none runs while a box is open.
  void ArrowPressed();
  void ReleaseArrows();
  // A press in the window while an entry is under way: when the press moves the focus away, the
  // entry is finished first and the press is then handed on (true: the press was taken).
  bool FinishEntryBeforePress(const QMouseEvent& press);

  QLineEdit* editor_;
  QToolButton* up_;
  QToolButton* down_;
  int32_t min_ = 0;
  int32_t max_ = 100;
  int32_t increment_ = 1;
  bool entryPending_ = false;
  // SetText is changing the text.
  bool settingText_ = false;
  // The window whose mouse presses are watched while an entry is under way.
  QPointer<QWindow> watchedWindow_;
};
