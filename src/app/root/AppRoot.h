#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "app/data/DataFacade.h"
#include "app/root/AppModels.h"
#include "app/settings/BackgroundImages.h"
#include "app/store/SettingsStore.h"

class PluginRegistry;
class QQmlApplicationEngine;
class QQmlEngine;
class SlideOutput;
class QQuickWindow;

namespace App {

// Creates the ten state models as children of owner.
AppModels createModels(QObject* owner, BackgroundImages::DocumentsDirectory documentsDirectory);
// Keeps the models on engine, where the screens (as QML singletons) and their handlers find each
// by its type.
void keepModels(QQmlEngine* engine, const AppModels& models);
// Keeps the settings store on engine (its reset for the screens).
void keepSettingsStore(QQmlEngine* engine, SettingsStore* store);
// Keeps the data facade on engine, hands it to the engine's ReadingPosition to name places from,
// and tells the engine's Preferences which fields the data holds text for whenever a scripture is
// loaded. Keep the models first.
void keepDataFacade(QQmlEngine* engine, DataFacade* data);

// The app's Gurmukhi font; false (and logged) when it is not installed.
bool loadGurmukhiFont();

// Draws text with glyphs that the font engine rasterizes at their size rather than with Qt
// Quick's distance-field shader: crisp at every size, and without a GPU (software OpenGL) a
// frame of this text-heavy window takes about a third less time. Call before any window.
void useNativeTextRendering();

// The folder where QML finds the module; add it to every engine that loads the app's QML.
inline constexpr const char* kImportPath = "qrc:/qt/qml";

// How the app was started.
struct Options {
  // Default settings; the settings file is neither read nor written (--fresh).
  bool fresh = false;
  // Serve the browser output on this port from the start (0: a free one); -1: as set.
  int webPort = -1;
};

// The options on a command line (the program's name first); exits with a message on a wrong one.
Options parseOptions(const QStringList& arguments);

// The entry routine: prepares the toolkit and the window management (minimum size 720 x 600),
// then builds the root. False when a step failed; the later steps do not run then.
bool main(QQmlApplicationEngine& engine, PluginRegistry& plugins, Options options = {});

}  // namespace App

// The root: starts the background data load, makes the models, restores the kept settings into
// them, installs them and shows the main window.
class AppRoot : public QObject {
  Q_OBJECT

 public:
  explicit AppRoot(PluginRegistry& plugins, App::Options options = {}, QObject* parent = nullptr);

  // Builds the user interface into engine; returns its main window, or null when it failed.
  QQuickWindow* build(QQmlApplicationEngine& engine);
  DataFacade* data() const { return data_; }
  SettingsStore* store() const { return store_; }

 private:
  BackgroundImages::DocumentsDirectory documentsDirectory() const;
  void attachOutput(SlideOutput* output, QQuickWindow* window);
  void connectControl(QQmlEngine& engine, const AppModels& models);

  PluginRegistry& plugins_;
  App::Options options_;
  QPointer<DataFacade> data_;
  QPointer<SettingsStore> store_;
};
