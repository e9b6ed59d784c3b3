#pragma once

// Displays of the offscreen platform, connected, removed and resized by a test through the
// platform's native interface (a private Qt header: the test links Qt6::GuiPrivate).
#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTest>

#include "app/output/OutputDisplays.h"

namespace OffscreenDisplays {

// The offscreen platform's configuration functions take the native interface itself.
using GetConfiguration = QJsonObject (*)(QPlatformNativeInterface*);
using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);

// From now on the platform has exactly these displays.
inline void connectDisplays(const QList<DisplayInfo>& displays) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  const auto get =
      reinterpret_cast<GetConfiguration>(native->nativeResourceForIntegration("configuration"));
  const auto set =
      reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
  QVERIFY(get && set);
  QJsonArray screens;
  for (const DisplayInfo& display : displays) {
    screens.append(QJsonObject{{"name", display.name},
                               {"x", display.geometry.x()},
                               {"y", display.geometry.y()},
                               {"width", display.geometry.width()},
                               {"height", display.geometry.height()},
                               {"logicalDpi", 96},
                               {"logicalBaseDpi", 96},
                               {"dpr", 1}});
  }
  QJsonObject configuration = get(native);
  configuration.insert("screens", screens);
  set(configuration, native);
}

inline QScreen* screenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

}  // namespace OffscreenDisplays
