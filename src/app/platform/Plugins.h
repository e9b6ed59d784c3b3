#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>
#include <optional>

#include "app/platform/PluginRegistry.h"

// The five desktop platform services, in the order the host registers them.

// The main window's frame: read and set its geometry.
class WindowFramePlugin : public PlatformPlugin {
  Q_OBJECT

 public:
  using PlatformPlugin::PlatformPlugin;
  void attachWindow(QWindow* window) override { window_ = window; }
  std::optional<QRect> frame() const;
  bool setFrame(const QRect& frame);

 private:
  QPointer<QWindow> window_;
};

// The app-owned documents folder (the counterpart of a sandbox container's Documents): a
// folder of the app's data location, never the user's own Documents folder.
class PathProviderPlugin : public PlatformPlugin {
  Q_OBJECT

 public:
  // folder overrides the default location (tests use their own folder).
  explicit PathProviderPlugin(QString folder = {}, QObject* parent = nullptr);
  // The folder, created on first use; nullopt when it cannot be created.
  std::optional<QString> documentsDirectory() const;

 private:
  QString folder_;
};

// The screens: their geometry and scale.
class ScreenInfoPlugin : public PlatformPlugin {
  Q_OBJECT

 public:
  using PlatformPlugin::PlatformPlugin;
  // One map per screen: "name", "geometry", "availableGeometry", "devicePixelRatio".
  QVariantList screens() const;
};

// Key-value preferences, kept in memory only: nothing is saved between runs.
class SharedPreferencesPlugin : public PlatformPlugin {
  Q_OBJECT

 public:
  using PlatformPlugin::PlatformPlugin;
  QVariant value(const QString& key) const { return values_.value(key); }
  void setValue(const QString& key, const QVariant& value) { values_.insert(key, value); }

 private:
  QVariantMap values_;
};

// The main window's management: its minimum size, applied as soon as the window exists.
class WindowManagerPlugin : public PlatformPlugin {
  Q_OBJECT

 public:
  using PlatformPlugin::PlatformPlugin;
  bool ensureInitialized();
  bool setMinimumSize(const QSize& size);
  QSize minimumSize() const { return minimumSize_; }
  void attachWindow(QWindow* window) override;

 private:
  void apply();

  bool initialized_ = false;
  QSize minimumSize_;
  QPointer<QWindow> window_;
};

// Registers the five services above, in that order, each under its class name.
void registerDesktopPlugins(PluginRegistry& registry);
