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

// The property of an engine under which the app keeps the object it made of type T.
template <class T>
QByteArray keptObjectProperty() {
  return QByteArrayLiteral("tarvikMade") + T::staticMetaObject.className();
}

// Keeps made, which the app made for engine, as the one object of its type that the engine's
// QML singleton of that type hands out (see keptForEngine). Returns made.
template <class T>
T* keepForEngine(QQmlEngine* engine, T* made) {
  engine->setProperty(keptObjectProperty<T>(), QVariant::fromValue(made));
  return made;
}

// The object of type T kept for engine, owned by the app, not by QML; null when the app made
// none (the singleton then makes its own).
template <class T>
T* keptForEngine(QQmlEngine* engine) {
  auto* made = engine->property(keptObjectProperty<T>()).template value<T*>();
  if (made) QJSEngine::setObjectOwnership(made, QJSEngine::CppOwnership);
  return made;
}
