/*
 * Starts the application: the command line becomes an Options value, App::main sets up the toolkit
 * and the window plugin, and AppRoot::build makes the objects, restores the settings and loads the
 * screens. The models are children of the root, itself a child of the engine, and are also kept on
 * the engine, where they are found by type. The order inside build matters: the models are
 * restored, then kept, then joined by the data facade, all before Main.qml loads. What needs a
 * window comes last.
 */
#include "app/root/AppRoot.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "app/ceremonies/CeremonyOptions.h"
#include "app/control/RemoteDesk.h"
#include "app/data/DataFacade.h"
#include "app/data/LineRef.h"
#include "app/desk/AboutTarvik.h"
#include "app/desk/DeskActions.h"
#include "app/desk/Overlays.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/SlideControls.h"
#include "app/desk/Workspace.h"
#include "app/feed/LiveFeedFiles.h"
#include "app/feed/ServiceLog.h"
#include "app/hukamnama/DailyHukamnama.h"
#include "app/latency/LatencyLog.h"
#include "app/lists/PreparedLists.h"
#include "app/output/SlideOutput.h"
#include "app/platform/EngineObjects.h"
#include "app/platform/Logging.h"
#include "app/platform/Plugins.h"
#include "app/platform/Renderer.h"
#include "app/quickslides/OwnSlides.h"
#include "app/reading/LastReading.h"
#include "app/reading/ReadingActions.h"
#include "app/reading/ReadingPosition.h"
#include "app/search/OnScreenKeyboard.h"
#include "app/search/SearchState.h"
#include "app/settings/Assets.h"
#include "app/settings/Preferences.h"
#include "app/slide/CurrentSlide.h"
#include "app/slide/PictureTone.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"
#include "app/store/KeptValues.h"
#include "app/store/SettingsStore.h"
#include "app/web/AddressQrCode.h"
#include "app/web/BrowserOutput.h"
#include "app/whatsnew/WhatsNew.h"

namespace {

const QSize kMinimumWindowSize(720, 600);

const char* const kGurmukhiFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoSansGurmukhi-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansGurmukhi-Bold.ttf",
};

// The port given to --web-port; exits with a message when it is no port.
int webPortOption(const QString& text) {
  bool number = false;
  const int port = text.toInt(&number);
  // Text such as 80a leaves number false, and 70000 parses but exceeds 65535. Refusing negative
  // numbers also keeps -1 free to mean that no port was given.
  if (!number || port < 0 || port > 0xFFFF) {
    std::fputs("tarvik: --web-port takes a port number from 0 to 65535\n", stderr);
    std::exit(1);
  }
  return port;
}

// Start-up diagnostics for the start-up benchmark, under tarvik.startup.
void logFirstFrame(QQuickWindow* window) {
  // With a threaded render loop frameSwapped is emitted on the render thread, so the direct
  // connection logs at that moment instead of waiting for the GUI thread's event loop. The
  // single-shot flag ends it after one frame.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [] { qCInfo(lcStartup) << "first frame"; },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

}  // namespace

namespace App {

AppModels createModels(QObject* owner, BackgroundImages::DocumentsDirectory documentsDirectory) {
  // Designated initialisers must follow the order in which AppModels declares its fields. The
  // fields output, browser, liveFeed and lastReading are not set here; AppRoot::build fills them
  // in.
  AppModels models{.search = new SearchState(owner),
                   .reading = new ReadingPosition(owner),
                   .keyboard = new OnScreenKeyboard(owner),
                   .slideControls = new SlideControls(owner),
                   .images = new BackgroundImages(std::move(documentsDirectory), owner),
                   .workspace = new Workspace(owner),
                   .overlays = new Overlays(owner),
                   .slide = new SlideContent(owner),
                   .singleDisplay = new SingleDisplayTabs(owner),
                   .look = new SlideLook(owner),
                   .preferences = new Preferences(owner),
                   .lists = new PreparedLists(owner),
                   .ownSlides = new OwnSlides(owner),
                   .hukamnama = new DailyHukamnama(owner),
                   .ceremonies = new CeremonyOptions(owner)};
  // Opening or closing the settings drops a deletion waiting for the operator's confirmation.
  QObject::connect(models.overlays, &Overlays::settingsOpenChanged, models.images,
                   &BackgroundImages::forgetPending);
  return models;
}

void keepModels(QQmlEngine* engine, const AppModels& models) {
  keepForEngine(engine, models.search);
  keepForEngine(engine, models.reading);
  keepForEngine(engine, models.keyboard);
  keepForEngine(engine, models.slideControls);
  keepForEngine(engine, models.images);
  keepForEngine(engine, models.workspace);
  keepForEngine(engine, models.overlays);
  keepForEngine(engine, models.slide);
  keepForEngine(engine, models.singleDisplay);
  keepForEngine(engine, models.look);
  keepForEngine(engine, models.preferences);
  keepForEngine(engine, models.lists);
  keepForEngine(engine, models.ownSlides);
  keepForEngine(engine, models.hukamnama);
  keepForEngine(engine, models.ceremonies);
}

void keepSettingsStore(QQmlEngine* engine, SettingsStore* store) {
  keepForEngine(engine, store);
}

void keepDataFacade(QQmlEngine* engine, DataFacade* data) {
  keepForEngine(engine, data);
  // The reading position names where its lines stand from the data, and the slide (when made
  // already) names its line's place by it.
  auto* reading = engineModel<ReadingPosition>(engine);
  if (reading) reading->setData(data);
  if (auto* hukamnama = engineModel<DailyHukamnama>(engine)) hukamnama->setData(data);
  if (auto* ceremonies = engineModel<CeremonyOptions>(engine)) ceremonies->setData(data);
  if (auto* slide = keptForEngine<CurrentSlide>(engine)) slide->setPlaces(reading);
  auto* preferences = engineModel<Preferences>(engine);
  if (!preferences) return;
  // SearchActions takes news of the sources from this same signal, so its arrival alone does not
  // prove that a scripture is loaded. With preferences as context object the connection ends when
  // either side is destroyed.
  QObject::connect(data, &DataFacade::changed, preferences, [data, preferences] {
    if (data->scriptureLoaded()) preferences->setFieldsWithText(data->scriptureFieldsWithText());
  });
}

bool loadGurmukhiFont() {
  // One usable file is enough: with the regular face present and the bold one missing, the result
  // is true and one warning is logged. App::main ignores the result, so a missing font does not
  // stop the start.
  bool loaded = false;
  for (const char* file : kGurmukhiFonts) {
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
  // Handles --help and --version and exits on an unknown option, so the options have to be added
  // above.
  parser.process(arguments);
  // Only fresh is set here and webPort keeps its default of -1. With --web-port 0 the next line
  // stores 0, which build still takes as a request to serve.
  Options options{parser.isSet(fresh)};
  if (parser.isSet(webPort)) options.webPort = webPortOption(parser.value(webPort));
  return options;
}

bool main(QQmlApplicationEngine& engine, PluginRegistry& plugins, Options options) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  loadGurmukhiFont();
  useNativeTextRendering();
  Renderer::choose();

  auto* windows = plugins.find<WindowManagerPlugin>();
  if (!windows || !windows->ensureInitialized() || !windows->setMinimumSize(kMinimumWindowSize)) {
    qCCritical(lcApp) << "window management is not available; not starting";
    return false;
  }
  // The engine owns the root, also when build fails. The root holds plugins by reference, so the
  // registry must outlive it.
  auto* root = new AppRoot(plugins, options, &engine);
  return root->build(engine) != nullptr;
}

}  // namespace App

AppRoot::AppRoot(PluginRegistry& plugins, App::Options options, QObject* parent)
    : QObject(parent), plugins_(plugins), options_(options) {}

// Returns a function, not a path: the folder is looked up on each call, and without the plugin
// each call logs a warning and gives an empty optional. The function keeps a bare pointer to the
// plugin, which must outlive its use.
BackgroundImages::DocumentsDirectory AppRoot::documentsDirectory() const {
  auto* paths = plugins_.find<PathProviderPlugin>();
  if (!paths) {
    return [] {
      qCWarning(lcApp) << "no path lookup registered";
      return std::optional<QString>();
    };
  }
  return [paths] { return paths->documentsDirectory(); };
}

// Controllers act on the desk of the loaded screens, through the handlers the screens use.
void AppRoot::connectControl(QQmlEngine& engine, const AppModels& models) {
  // The pointer argument carries only the type T, so the callers pass typed nulls. The engine
  // hands out one instance per singleton, so the controllers share the screens' own handlers.
  const auto singleton = [&engine]<class T>(T*, const char* name) {
    return engine.singletonInstance<T*>(qmlTypeId("Tarvik", 1, 0, name));
  };
  auto* reading = singleton(static_cast<ReadingActions*>(nullptr), "ReadingActions");
  auto* desk = singleton(static_cast<DeskActions*>(nullptr), "DeskActions");
  if (!reading || !desk) {
    qCWarning(lcApp) << "no desk handlers for the controllers";
    return;
  }
  models.browser->setControl(
      new RemoteDesk({reading, desk, models.reading, models.slide, data_, models.output}, this));
}

void AppRoot::attachOutput(SlideOutput* output, QQuickWindow* window) {
  output->attachOperatorWindow(window);
  // The output window would keep the app running: closing the operator's window quits.
  connect(output, &SlideOutput::operatorWindowClosed, qApp, &QCoreApplication::quit,
          Qt::QueuedConnection);
}

QQuickWindow* AppRoot::build(QQmlApplicationEngine& engine) {
  engine.addImportPath(QString::fromLatin1(App::kImportPath));
  AppModels models = App::createModels(this, documentsDirectory());
  models.output = SlideOutput::makeFor(&engine, this);
  auto* assets = new Assets(models.images, this);
  auto* pictures =
      new PictureTone([assets](const QString& picture) { return assets->url(picture); }, this);
  // Made before keepDataFacade runs, which looks for the slide on the engine to give it the
  // reading position. The browser, the live feed and the service log below all take this same
  // slide.
  auto* slide = CurrentSlide::makeFor(
      &engine, {models.slide, models.look, models.preferences, pictures}, this);
  models.browser = BrowserOutput::makeFor(&engine, slide, models.images, this);
  models.liveFeed = LiveFeedFiles::makeFor(&engine, slide, models.preferences, this);
  ServiceLog::makeFor(&engine, slide, models.preferences, this);
  // Every surface draws the slide in the shape of the hall's display.
  connect(models.output, &SlideOutput::hallAspectChanged, slide, &CurrentSlide::setHallAspect);
  connect(models.output, &SlideOutput::blackedOutChanged, models.browser,
          [output = models.output, browser = models.browser] {
            browser->setBlackedOut(output->blackedOut());
          });
  engine.addImageProvider(QString::fromLatin1(AddressQrCode::kProviderId), new AddressQrCode);
  models.lastReading = keepForEngine(&engine, new LastReading(models.reading, this));
  // Connected before the store is made, so that the mark is set before the store saves at quit.
  connect(qApp, &QCoreApplication::aboutToQuit, models.lastReading, &LastReading::markQuit);
  // Asked before the store exists, so that it tells whether an earlier run left a settings file.
  // With --fresh it is false even if the file exists, and decideAtStart then gets true, as on a
  // first start.
  const bool settingsKept = !options_.fresh && QFile::exists(SettingsStore::standardFilePath());
  // The struct passed to keptValues already has output, browser, liveFeed and lastReading filled
  // in; a field assigned after this line would still be unset in it.
  store_ = new SettingsStore(Kept::keptValues(models),
                             options_.fresh ? QString() : SettingsStore::standardFilePath(), this);
  // Runs before WhatsNew receives the preferences, before the last reading begins its run and
  // before the screens load, so that they meet the kept values and not the defaults.
  store_->restore();
  keepForEngine(&engine, new WhatsNew(models.preferences, AboutTarvik::version(),
                                      WhatsNew::builtInChangelog(), this))
      ->decideAtStart(!settingsKept);
  // The prepared lists are kept beside the settings file.
  if (!store_->filePath().isEmpty())
    models.lists->keepIn(
        QFileInfo(store_->filePath()).dir().filePath(QStringLiteral("lists.json")));
  models.lastReading->beginRun();
  // A negative port means that the option was absent, and the browser output stays as it was set.
  // parseOptions admits 0 to 65535, so the cast loses nothing.
  if (options_.webPort >= 0) models.browser->startForLaunch(quint16(options_.webPort));
  // Must precede keepDataFacade, which finds ReadingPosition, DailyHukamnama, CeremonyOptions and
  // Preferences on the engine and skips those that are absent.
  App::keepModels(&engine, models);
  App::keepSettingsStore(&engine, store_);
  data_ = new DataFacade(this);
  data_->setImageCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                       QStringLiteral("/images"));
  App::keepDataFacade(&engine, data_);
  // Started after keepDataFacade has connected to changed, so that the preferences cannot miss the
  // report of a loaded scripture.
  data_->load();

  // QML singletons made for the screens, such as SearchActions, look up their models on the
  // engine, so these have to be kept by now.
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tarvik/Main.qml")));
  // An empty list means that the QML failed to load, and constFirst must not be called on it. A
  // root object that is no QQuickWindow gives null from the cast and fails the same way.
  auto* window = engine.rootObjects().isEmpty()
                     ? nullptr
                     : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
  if (!window) {
    qCCritical(lcApp) << "the main window did not load";
    return nullptr;
  }
  plugins_.attachWindow(window);
  attachOutput(models.output, window);
  connectControl(engine, models);
  logFirstFrame(window);
  LatencyLog::watch(window);
  return window;
}
