#pragma once

#include <QJsonObject>
#include <QObject>
#include <functional>

// What the controllers (the /control page on a phone or tablet) act on: the operator's desk.
// The server hands it each command of a controller, in the order they arrive, and pushes its
// state to every controller whenever it changes.
class ControlChannel : public QObject {
  Q_OBJECT

 public:
  using Answer = std::function<void(const QJsonObject&)>;
  using QObject::QObject;

  // The desk as every controller shows it.
  virtual QJsonObject state() const = 0;
  // What the page needs once: the compositions and the fixed slides.
  virtual QJsonObject catalogue() const = 0;
  // Carries out command ({"do": ..., ...}); answer, called once (at once or when a lookup ends),
  // goes to that controller only, with the command's "seq": {"refused": why} for a command that
  // is not taken.
  virtual void apply(const QJsonObject& command, Answer answer) = 0;

 signals:
  void stateChanged();
};
