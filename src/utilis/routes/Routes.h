#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

// The route table: "home_sceen" is the home screen; any other name is a page that says so.
class Routes : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // The page of a route, as a URL text that a StackView or Loader can show (StackView takes a
  // URL only as text).
  Q_INVOKABLE QString generateRoute(const QString& name) const { return pageOf(name).toString(); }
  static QUrl pageOf(const QString& name);
};
