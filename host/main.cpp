// Tarvik: starts the application, registers the platform services and hands over to the app.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "TarvikVersion.h"
#include "main.h"
#include "platform/PluginRegistry.h"
#include "platform/Plugins.h"

void qml_register_types_Tarvik();

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Tarvik"));
  QGuiApplication::setOrganizationName(QStringLiteral("Tarvik"));
  QGuiApplication::setApplicationVersion(QStringLiteral(TARVIK_VERSION));
  QGuiApplication::setQuitOnLastWindowClosed(true);
  // Keeps the App library linked under --as-needed.
  [[maybe_unused]] volatile auto registerTypes = &qml_register_types_Tarvik;

  PluginRegistry plugins;
  registerDesktopPlugins(plugins);

  const App::Options options = App::parseOptions(QCoreApplication::arguments());
  QQmlApplicationEngine engine;
  if (!App::main(engine, plugins, options)) return 1;
  return QGuiApplication::exec();
}
