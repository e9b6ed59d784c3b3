/*
 * Starts the program in two stages: App::main makes the toolkit-wide choices and secures window
 * management, then MyApp::build wires up the objects and loads the QML. The state models are
 * created first, the kept settings are restored into them, and they are then published as context
 * properties, so the QML finds them filled when it loads. The data facade is connected to the
 * drop-down model before its load begins. Models, store and facade are made with the root as their
 * owner, and the root belongs to the engine. A failed step is logged and ends in false or null.
 */
#include "main.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

#include "data/localData/async/AngDataRef.h"
#include "data/localData/async/VarselHandlerAsync.h"
#include "latency/LatencyLog.h"
#include "output/SlideOutput.h"
#include "platform/Logging.h"
#include "platform/Plugins.h"
#include "platform/Renderer.h"
#include "slide/CurrentSlide.h"
#include "store/KeptValues.h"
#include "store/SettingsStore.h"
#include "view_model/ContextModel.h"
#include "view_model/CustomKeyboardModel.h"
#include "view_model/DropdownModel.h"
#include "view_model/LastReading.h"
#include "view_model/MyModel.h"
#include "view_model/NewbooksModel.h"
#include "view_model/Page3ViewProvider.h"
#include "view_model/PageViewModel.h"
#include "view_model/ViewContainerModel.h"
#include "view_model/ViewSingleModel.h"
#include "view_model/page2viewModel.h"
#include "web/AddressQrCode.h"
#include "web/BrowserOutput.h"

namespace {

const QSize kMinimumWindowSize(720, 600);

const char* const kGurmukhiFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoSansGurmukhi-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansGurmukhi-Bold.ttf",
};

// The port given to --web-port; exits with a message when it is no port.
int webPortOption(const QString& text) {
  // toInt clears this flag for text that is no number or does not fit an int. 70000 passes that
  // test and is stopped by the upper bound, 65535.
  bool number = false;
  const int port = text.toInt(&number);
  if (!number || port < 0 || port > 0xFFFF) {
    std::fputs("tarvik: --web-port takes a port number from 0 to 65535\n", stderr);
    std::exit(1);
  }
  return port;
}

// Start-up diagnostics for the start-up benchmark, under tarvik.startup.
void logFirstFrame(QQuickWindow* window) {
  // With a threaded render loop frameSwapped comes from the render thread. The direct connection
  // logs there at the moment of the swap instead of waiting for the window's thread, and the
  // single shot drops the connection after the first frame.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [] { qCInfo(lcStartup) << "first frame"; },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

}  // namespace

namespace App {

// Keep this in the order of AppModels::list(): installModels pairs names and objects by position,
// so a swap here would publish a model under another one's name.
QStringList modelNames() {
  return {"PageViewModel",    "Page3ViewProvider", "CustomKeyboardModel", "ViewContainerModel",
          "CustombooksModel", "NewbooksModel",     "page2viewModel",      "ViewSingleModel",
          "MyModel",          "DropdownModel"};
}

AppModels createModels(QObject* owner, CustombooksModel::DocumentsDirectory documentsDirectory) {
  // The members are filled by position, so a new model has to go in at the place its member has in
  // AppModels.
  return {new PageViewModel(owner),
          new Page3ViewProvider(owner),
          new CustomKeyboardModel(owner),
          new ViewContainerModel(owner),
          new CustombooksModel(std::move(documentsDirectory), owner),
          new NewbooksModel(owner),
          new page2viewModel(owner),
          new ViewSingleModel(owner),
          new MyModel(owner),
          new DropdownModel(owner)};
}

void installModels(QQmlContext* context, const AppModels& models) {
  const QList<QObject*> list = models.list();
  const QStringList names = modelNames();
  for (qsizetype i = 0; i < list.size(); ++i) context->setContextProperty(names[i], list[i]);
}

QList<QObject*> installModels(QQmlContext* context, QObject* owner,
                              CustombooksModel::DocumentsDirectory documentsDirectory) {
  const AppModels models = createModels(owner, std::move(documentsDirectory));
  installModels(context, models);
  return models.list();
}

void installSettingsStore(QQmlContext* context, SettingsStore* store) {
  context->setContextProperty(QStringLiteral("SettingsStore"), store);
}

void installDataFacade(QQmlContext* context, VarselHandlerAsync* data) {
  context->setContextProperty(QStringLiteral("VarselHandler"), data);
  // The model is looked up by its published name, so before installModels has run this finds
  // nothing. The facade is then still installed, but the drop-down model is not told about the
  // fields.
  auto* dropdown = qobject_cast<DropdownModel*>(
      context->contextProperty(QStringLiteral("DropdownModel")).value<QObject*>());
  if (!dropdown) {
    qCWarning(lcApp) << "no DropdownModel to tell which translations the data holds";
    return;
  }
  // With dropdown as the context object the connection ends when either side is destroyed, so the
  // captured pointers are not used after that. The signal can arrive without a scripture loaded;
  // the model's fields then stay as they are.
  QObject::connect(data, &VarselHandlerAsync::changed, dropdown, [data, dropdown] {
    if (data->scriptureLoaded()) dropdown->setFieldsWithText(data->scriptureFieldsWithText());
  });
}

bool loadGurmukhiFont() {
  bool loaded = false;
  for (const char* file : kGurmukhiFonts) {
    // addApplicationFont returns -1 when it cannot read a font. One usable file of the two is
    // enough for a true result; the other is merely logged.
    if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) {
      loaded = true;
    } else {
      qCWarning(lcApp) << "Gurmukhi font not available:" << file;
    }
  }
  return loaded;
}

void useNativeTextRendering() {
  QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

Options parseOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Tarvik, a reader and presenter of Gurbani."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption fresh(
      QStringLiteral("fresh"),
      QStringLiteral("Start with the default settings; read and write no settings file."));
  parser.addOption(fresh);
  // Read by the data folder lookup itself; named here so that it is accepted and listed.
  parser.addOption(QCommandLineOption(QStringLiteral("data"),
                                      QStringLiteral("Read the scripture data from <folder>."),
                                      QStringLiteral("folder")));
  const QCommandLineOption webPort(
      QStringLiteral("web-port"),
      QStringLiteral("Serve the browser output on <port> from the start (0: a free port)."),
      QStringLiteral("port"));
  parser.addOption(webPort);
  // This call ends the program itself for --help, --version and an unknown option, so the lines
  // below see accepted arguments.
  parser.process(arguments);
  // webPort keeps its default of -1 unless the option is given, which lets 0 stand for a free
  // port.
  Options options{parser.isSet(fresh)};
  if (parser.isSet(webPort)) options.webPort = webPortOption(parser.value(webPort));
  return options;
}

bool main(QQmlApplicationEngine& engine, PluginRegistry& plugins, Options options) {
  // A default-constructed QLocale now formats in US English whatever the system's language is.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Qt Quick Controls takes its style when its QML is first loaded, so this has to come before
  // build.
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  loadGurmukhiFont();
  useNativeTextRendering();
  Renderer::choose();

  auto* windows = plugins.find<WindowManagerPlugin>();
  // The tests run left to right: the minimum size is set after initialization has succeeded.
  if (!windows || !windows->ensureInitialized() || !windows->setMinimumSize(kMinimumWindowSize)) {
    qCCritical(lcApp) << "window management is not available; not starting";
    return false;
  }
  // The engine is the parent, so the root lives as long as the engine does, also when build
  // returns null.
  auto* root = new MyApp(plugins, options, &engine);
  return root->build(engine) != nullptr;
}

}  // namespace App

MyApp::MyApp(PluginRegistry& plugins, App::Options options, QObject* parent)
    : QObject(parent), plugins_(plugins), options_(options) {}

CustombooksModel::DocumentsDirectory MyApp::documentsDirectory() const {
  auto* paths = plugins_.find<PathProviderPlugin>();
  if (!paths) {
    return [] {
      qCWarning(lcApp) << "no path lookup registered";
      return std::optional<QString>();
    };
  }
  // The plugin is captured by pointer and asked at each call, so it must stay registered for as
  // long as the books model may look up the folder.
  return [paths] { return paths->documentsDirectory(); };
}

void MyApp::attachOutput(SlideOutput* output, QQuickWindow* window) {
  output->attachOperatorWindow(window);
  // The output window would keep the app running: closing the operator's window quits.
  connect(output, &SlideOutput::operatorWindowClosed, qApp, &QCoreApplication::quit,
          Qt::QueuedConnection);
}

QQuickWindow* MyApp::build(QQmlApplicationEngine& engine) {
  engine.addImportPath(QString::fromLatin1(App::kImportPath));
  // The list starts with the ten state models; output, browser and lastReading are added below.
  // They must be in place before Kept::keptValues runs, which leaves out the values of those that
  // are null.
  AppModels models = App::createModels(this, documentsDirectory());
  models.output = SlideOutput::makeFor(&engine, this);
  auto* slide = CurrentSlide::makeFor(&engine, {models.slide, models.look, models.dropdown}, this);
  models.browser = BrowserOutput::makeFor(&engine, slide, models.books, this);
  connect(models.output, &SlideOutput::blackedOutChanged, models.browser,
          [output = models.output, browser = models.browser] {
            browser->setBlackedOut(output->blackedOut());
          });
  // The engine takes ownership of the provider.
  engine.addImageProvider(QString::fromLatin1(AddressQrCode::kProviderId), new AddressQrCode);
  models.lastReading = keepForEngine(&engine, new LastReading(models.reading, this));
  // Connected before the store is made, so that the mark is set before the store saves at quit.
  connect(qApp, &QCoreApplication::aboutToQuit, models.lastReading, &LastReading::markQuit);
  store_ = new SettingsStore(Kept::keptValues(models),
                             options_.fresh ? QString() : SettingsStore::standardFilePath(), this);
  // Restoring comes before beginRun and the launch port, so both act on the kept values: the kept
  // browser port and switch are already set when --web-port is applied.
  store_->restore();
  models.lastReading->beginRun();
  if (options_.webPort >= 0) models.browser->startForLaunch(quint16(options_.webPort));
  App::installModels(engine.rootContext(), models);
  App::installSettingsStore(engine.rootContext(), store_);
  data_ = new VarselHandlerAsync(this);
  // Connected before the load is started, so that the drop-down model does not miss the signal of
  // a loaded scripture.
  App::installDataFacade(engine.rootContext(), data_);
  data_->globalFunction();

  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tarvik/Main.qml")));
  // A QML error leaves rootObjects empty, and a root that is not a window fails the cast; both end
  // as null.
  auto* window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
  if (!window) {
    qCCritical(lcApp) << "the main window did not load";
    return nullptr;
  }
  plugins_.attachWindow(window);
  attachOutput(models.output, window);
  logFirstFrame(window);
  LatencyLog::watch(window);
  return window;
}
