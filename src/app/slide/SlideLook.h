#pragma once

#include <QObject>
#include <QString>

// How the slide looks besides its sizes: the text alignment, the background image and whether
// the slide's tools overlay is hidden.
class SlideLook : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool toolsHidden READ toolsHidden NOTIFY changed)
  Q_PROPERTY(bool textAlignLeft READ textAlignLeft NOTIFY changed)
  Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY changed)

 public:
  using QObject::QObject;

  bool toolsHidden() const { return toolsHidden_; }
  bool textAlignLeft() const { return textAlignLeft_; }
  QString backgroundImage() const { return backgroundImage_; }

  Q_INVOKABLE void setToolsHidden(bool hidden) { store(toolsHidden_, hidden); }
  Q_INVOKABLE void setTextAlignLeft(bool left) { store(textAlignLeft_, left); }
  Q_INVOKABLE void setBackgroundImage(const QString& path) { store(backgroundImage_, path); }

 signals:
  void changed();

 private:
  template <class T>
  void store(T& field, const T& value) {
    field = value;
    emit changed();
  }

  bool toolsHidden_ = false;
  bool textAlignLeft_ = false;
  QString backgroundImage_ = QStringLiteral("assets/images/white.jpg");
};
