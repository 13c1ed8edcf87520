#pragma once
// Gives a control its object name, by which handlers and tests find it, and returns it.
#include <QString>

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}
