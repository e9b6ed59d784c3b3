#pragma once

#include <QObject>

// Whether the on-screen Gurmukhi keyboard is shown under the search field.
class OnScreenKeyboard : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool keyboardVisible READ keyboardVisible NOTIFY changed)

 public:
  using QObject::QObject;

  bool keyboardVisible() const { return keyboardVisible_; }
  Q_INVOKABLE void setKeyboardVisible(bool visible) {
    keyboardVisible_ = visible;
    emit changed();
  }

 signals:
  void changed();

 private:
  bool keyboardVisible_ = false;
};
