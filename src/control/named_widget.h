// Every child widget of the control carries its name as its object name.
#pragma once

#include <QWidget>

namespace spc {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace spc
