/*
 * Implements the desktop services over Qt's window, screen and path calls, and puts them into a
 * registry. The two services that act on the main window get it later through attachWindow and
 * hold it weakly, so calls made before that, or after the window is destroyed, find null and do
 * nothing to it. Failures come back as nullopt or false rather than as exceptions.
 */
#include "app/platform/Plugins.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "app/platform/Logging.h"

std::optional<QRect> WindowFramePlugin::frame() const {
  if (!window_) return std::nullopt;
  return window_->frameGeometry();
}

bool WindowFramePlugin::setFrame(const QRect& frame) {
  if (!window_) return false;
  window_->setGeometry(frame);
  return true;
}

PathProviderPlugin::PathProviderPlugin(QString folder, QObject* parent)
    : PlatformPlugin(parent), folder_(std::move(folder)) {}

std::optional<QString> PathProviderPlugin::documentsDirectory() const {
  QString folder = folder_;
  // A folder given to the constructor wins; otherwise "documents" under the app's data location is
  // used.
  if (folder.isEmpty()) {
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (appData.isEmpty()) {
      qCWarning(lcPlatform) << "no application data location";
      return std::nullopt;
    }
    folder = QDir(appData).filePath(QStringLiteral("documents"));
  }
  // mkpath also succeeds when the folder already exists, so repeated calls are harmless.
  if (!QDir().mkpath(folder)) {
    qCWarning(lcPlatform) << "could not create the documents folder" << folder;
    return std::nullopt;
  }
  return folder;
}

QVariantList ScreenInfoPlugin::screens() const {
  QVariantList screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.append(QVariantMap{{"name", screen->name()},
                               {"geometry", screen->geometry()},
                               {"availableGeometry", screen->availableGeometry()},
                               {"devicePixelRatio", screen->devicePixelRatio()}});
  }
  return screens;
}

bool WindowManagerPlugin::ensureInitialized() {
  initialized_ = qGuiApp != nullptr;
  if (!initialized_) qCWarning(lcPlatform) << "window management needs a GUI application";
  return initialized_;
}

bool WindowManagerPlugin::setMinimumSize(const QSize& size) {
  // Refused until ensureInitialized has succeeded. A default QSize is -1 × -1 and so not valid,
  // which is how apply knows that no minimum has been set.
  if (!initialized_ || !size.isValid()) return false;
  minimumSize_ = size;
  apply();
  return true;
}

void WindowManagerPlugin::attachWindow(QWindow* window) {
  window_ = window;
  apply();
}

// Runs from both setMinimumSize and attachWindow, so the size and the window may arrive in either
// order; whichever comes second makes it take effect.
void WindowManagerPlugin::apply() {
  if (!window_ || !minimumSize_.isValid()) return;
  window_->setMinimumSize(minimumSize_);
  if (window_->width() < minimumSize_.width() || window_->height() < minimumSize_.height()) {
    // Grows just the side that is too short: with a minimum of 1024 × 768, a window of 800 × 900
    // becomes 1024 × 900.
    window_->resize(window_->size().expandedTo(minimumSize_));
  }
}

void registerDesktopPlugins(PluginRegistry& registry) {
  registry.registerPlugin(std::make_unique<WindowFramePlugin>());
  registry.registerPlugin(std::make_unique<PathProviderPlugin>());
  registry.registerPlugin(std::make_unique<ScreenInfoPlugin>());
  registry.registerPlugin(std::make_unique<SharedPreferencesPlugin>());
  registry.registerPlugin(std::make_unique<WindowManagerPlugin>());
}
