#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "app/slide/SlideContent.h"

class QJSEngine;
class QQmlEngine;

// The quick tools over the slide: the minus, plus and eye of each row, and opening and closing
// the panel on the slide pane and on the single display.
class QuickToolActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // The quick tools' buttons, group by group, left to right.
  enum QuickButton {
    GurbaniMinus,
    GurbaniPlus,
    TranslationEye,
    TranslationMinus,
    TranslationPlus,
    PunjabiEye,
    PunjabiMinus,
    PunjabiPlus,
    RomanEye,
    RomanMinus,
    RomanPlus
  };
  Q_ENUM(QuickButton)
  // Where the quick tools panel is tapped: its title or its arrow, on the slide pane or on the
  // single display.
  enum QuickControl { Title, Arrow };
  Q_ENUM(QuickControl)
  enum QuickView { SlidePane, SingleDisplay };
  Q_ENUM(QuickView)

  explicit QuickToolActions(SlideContent* slide, QObject* parent = nullptr);
  static QuickToolActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Whether a press of the button changes anything: its condition holds and, for a minus or a
  // plus, both sizes of its row stay within their bounds.
  Q_INVOKABLE bool quickToolActs(int button) const;
  Q_INVOKABLE void pressQuickTool(int button);
  Q_INVOKABLE void toggleQuickTools(int control, int view, double windowHeight);

 private:
  bool quickToolAllowed(int button) const;

  SlideContent* slide_;
};
