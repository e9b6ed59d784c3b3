#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class BackgroundImages;
class Overlays;
class QJSEngine;
class QQmlEngine;
class SlideLook;

// The home screen's overlay controls: the compositions, the ceremonies and the settings open one
// at a time, Escape closes whichever is open, and a ceremony's theme sets the background.
class OverlayActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  OverlayActions(Overlays* overlays, BackgroundImages* images, SlideLook* look,
                 QObject* parent = nullptr);
  static OverlayActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  Q_INVOKABLE void toggleCompositions();
  Q_INVOKABLE void toggleCeremonies();
  Q_INVOKABLE void toggleSettings();
  Q_INVOKABLE void closeCompositions();
  Q_INVOKABLE void closeCeremonies();
  // Escape: closes whichever overlay is open.
  Q_INVOKABLE void closeOverlays();
  // A "Light" or theme-picture tile: closes the ceremonies, then sets the background.
  Q_INVOKABLE void chooseTheme(const QString& picture);
  Q_INVOKABLE double ceremonySectionHeight(double windowHeight) const;

 private:
  Overlays* overlays_;
  BackgroundImages* images_;
  SlideLook* look_;
};
