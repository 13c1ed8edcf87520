#pragma once
// The font of the designer's forms: their fixed pixel layouts are laid out for it. Dialogs are
// windows of their own and do not inherit it.
#include <QFont>
#include <QWidget>

inline void ApplyFormFont(QWidget* form) {
  QFont f = form->font();
  f.setPixelSize(11);
  form->setFont(f);
}
