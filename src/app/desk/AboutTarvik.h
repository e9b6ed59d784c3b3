#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "TarvikVersion.h"

// What App Settings' "About" shows: the app's version and the data package it was built from.
class AboutTarvik : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString version READ version CONSTANT)
  Q_PROPERTY(QString dataPackage READ dataPackage CONSTANT)

 public:
  using QObject::QObject;
  static QString version() { return QStringLiteral(TARVIK_VERSION); }
  static QString dataPackage() {
    return QStringLiteral(TARVIK_DATA_PACKAGE " " TARVIK_DATA_VERSION);
  }
};
