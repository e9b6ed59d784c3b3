#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWindow;

// A platform service that the host registers. Its key is its class name.
class PlatformPlugin : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  QString key() const { return QString::fromLatin1(metaObject()->className()); }
  // Called once the main window exists; services that act on the window keep it.
  virtual void attachWindow(QWindow*) {}
};

// The platform services, in registration order, reached by key.
class PluginRegistry {
 public:
  void registerPlugin(std::unique_ptr<PlatformPlugin> plugin);

  PlatformPlugin* find(const QString& key) const;
  template <class T>
  T* find() const {
    return qobject_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className())));
  }
  QStringList keys() const;
  void attachWindow(QWindow* window) const;

 private:
  std::vector<std::unique_ptr<PlatformPlugin>> plugins_;
};
