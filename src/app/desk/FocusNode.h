#pragma once

#include <QObject>

// A keyboard-focus handle held by a model: a screen asks for the focus with requestFocus(), and
// the item bound to the handle takes it when focusRequested() arrives.
class FocusNode : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  Q_INVOKABLE void requestFocus() { emit focusRequested(); }

 signals:
  void focusRequested();
};
