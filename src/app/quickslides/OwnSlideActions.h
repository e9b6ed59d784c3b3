#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class OwnSlides;
class QJSEngine;
class QQmlEngine;
class SlideContent;

// The operator's own slides from the desk: a text typed as an announcement is (in Gurmukhi, a
// sihari still waiting for its letter placed first) added or edited, and a slide is put on the
// slide as an announcement, filling it as the built-in fixed slides do.
class OwnSlideActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  struct Models {
    OwnSlides* slides;
    SlideContent* slide;
  };

  explicit OwnSlideActions(Models models, QObject* parent = nullptr);
  static OwnSlideActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Adds the typed text as a new slide at the end when index is -1, else makes it the text of the
  // slide at index. False when the text is blank and nothing changed.
  Q_INVOKABLE bool save(int index, const QString& typed, bool gurmukhi);
  Q_INVOKABLE void show(int index);

 private:
  Models m_;
};
