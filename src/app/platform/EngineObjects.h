#pragma once

#include <QQmlEngine>

#include "app/platform/Logging.h"

// Each engine that shows the app's screens holds one object of each state model type, made by
// the root (or a test's setup) before any screen loads. The objects are kept on the engine by
// type and handed out by type: to the QML singleton of that type and to the C++ handlers that
// act on them. No model is found by a name.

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
// none (a singleton that can make its own then does).
template <class T>
T* keptForEngine(QQmlEngine* engine) {
  auto* made = engine->property(keptObjectProperty<T>()).template value<T*>();
  if (made) QJSEngine::setObjectOwnership(made, QJSEngine::CppOwnership);
  return made;
}

// The state model of type T kept for engine, or null (logged) when the app made none. The QML
// singletons of the models and the screens' handlers take their models from here.
template <class T>
T* engineModel(QQmlEngine* engine) {
  T* model = keptForEngine<T>(engine);
  if (!model) qCWarning(lcApp) << "no" << T::staticMetaObject.className() << "for this engine";
  return model;
}
