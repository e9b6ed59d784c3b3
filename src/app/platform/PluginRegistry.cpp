/*
 * Owns the services in one vector and finds them by scanning it for a class name; that same order
 * is the one in which keys are listed and the window is handed round.
 */
#include "app/platform/PluginRegistry.h"

#include "app/platform/Logging.h"

void PluginRegistry::registerPlugin(std::unique_ptr<PlatformPlugin> plugin) {
  if (find(plugin->key())) {
    qCWarning(lcPlatform) << "plug-in registered twice:" << plugin->key();
    // Returning here destroys the duplicate, since the registry was handed sole ownership of it;
    // the first one stays registered.
    return;
  }
  plugins_.push_back(std::move(plugin));
}

PlatformPlugin* PluginRegistry::find(const QString& key) const {
  for (const auto& plugin : plugins_) {
    if (plugin->key() == key) return plugin.get();
  }
  return nullptr;
}

QStringList PluginRegistry::keys() const {
  QStringList keys;
  for (const auto& plugin : plugins_) keys.append(plugin->key());
  return keys;
}

void PluginRegistry::attachWindow(QWindow* window) const {
  for (const auto& plugin : plugins_) plugin->attachWindow(window);
}
