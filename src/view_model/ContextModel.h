#pragma once

#include <QQmlContext>
#include <QQmlEngine>

#include "platform/Logging.h"

// The state model installed in engine's root context under name, or null (logged) when there is
// none of that type. The QML singletons of the screens' handlers take their models from here.
template <class Model>
Model* contextModel(QQmlEngine* engine, const char* name) {
  auto* model = qobject_cast<Model*>(
      engine->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>());
  if (!model) qCWarning(lcApp) << "no" << name << "in the root context";
  return model;
}
