#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "app/settings/BackgroundImages.h"

class QJSEngine;
class QQmlEngine;

// Resolves the image names the models hold into URLs: a built-in picture "assets/images/<file>"
// to the app's resources, a user image (a full path inside the app's documents folder) to a file
// URL. Anything else resolves to an empty URL, so no file outside those two places is loaded.
class Assets : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit Assets(BackgroundImages* files, QObject* parent = nullptr);
  static Assets* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  Q_INVOKABLE QUrl url(const QString& name) const;

 private:
  QUrl builtInUrl(const QString& name) const;
  QUrl userFileUrl(const QString& path) const;

  QPointer<BackgroundImages> files_;
};
