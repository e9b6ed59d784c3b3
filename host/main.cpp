// Tarvik: starts the application, registers the platform services and hands over to the app.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QWindow>
#include <string_view>

#include "TarvikVersion.h"
#include "WindowFit.h"
#include "app/platform/PluginRegistry.h"
#include "app/platform/Plugins.h"
#include "app/root/AppRoot.h"

void qml_register_types_Tarvik();

namespace {

void nameTheApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Tarvik"));
  QCoreApplication::setOrganizationName(QStringLiteral("Tarvik"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TARVIK_VERSION));
}

// --help and --version print their answer and exit; they need no display.
bool onlyAsksForInformation(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == "--help" || argument == "-h" || argument == "--help-all" ||
        argument == "--version" || argument == "-v")
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (onlyAsksForInformation(argc, argv)) {
    QCoreApplication application(argc, argv);
    nameTheApplication();
    App::parseOptions(QCoreApplication::arguments());
    return 0;
  }
  QGuiApplication application(argc, argv);
  nameTheApplication();
  QGuiApplication::setQuitOnLastWindowClosed(true);
  // Keeps the App library linked under --as-needed.
  [[maybe_unused]] volatile auto registerTypes = &qml_register_types_Tarvik;

  PluginRegistry plugins;
  registerDesktopPlugins(plugins);

  const App::Options options = App::parseOptions(QCoreApplication::arguments());
  QQmlApplicationEngine engine;
  openWithinThePrimaryScreen(engine);
  if (!App::main(engine, plugins, options)) return 1;
  if (auto* window = qobject_cast<QWindow*>(engine.rootObjects().value(0))) fitWhenFramed(window);
  return QGuiApplication::exec();
}
