#pragma once
// A drop-down list with the semantics the designer's handlers rely on: ItemIndex -1 means no
// selection, adding items or setting ItemIndex by program fires no Change, Change fires on a
// user's choice (mouse, keyboard or wheel).
#include <QComboBox>
#include <initializer_list>
#include <string>

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* parent = nullptr);

  int ItemIndex() const { return currentIndex(); }
  // An index outside the items leaves no selection.
  void SetItemIndex(int index);
  // The selected item's text, or empty.
  std::string Text() const;
  int Count() const { return count(); }
  std::string Item(int index) const;
  // Appends without changing the selection.
  void AddItem(const std::string& text);
  void AddItems(std::initializer_list<const char*> texts);
  // The first item equal to the text without regard to case, or -1.
  int IndexOf(const std::string& text) const;

 signals:
  void Change();
};
