#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "data/localData/async/VarselHandlerAsync.h"
#include "store/SettingsStore.h"
#include "view_model/AppModels.h"
#include "view_model/CustombooksModel.h"

class PluginRegistry;
class QQmlApplicationEngine;
class QQmlContext;
class QQmlEngine;
class SlideOutput;
class QQuickWindow;

namespace App {

// The names under which QML reaches the ten state models, in installation order.
QStringList modelNames();

// Creates the ten state models as children of owner.
AppModels createModels(QObject* owner, CustombooksModel::DocumentsDirectory documentsDirectory);
// Installs the models into context as context properties named after their classes.
void installModels(QQmlContext* context, const AppModels& models);
// Creates the ten state models as children of owner and installs them into context, in the
// order of modelNames(). Returns them in order.
QList<QObject*> installModels(QQmlContext* context, QObject* owner,
                              CustombooksModel::DocumentsDirectory documentsDirectory);
// Installs the settings store as the context property "SettingsStore" (its reset for the screens).
void installSettingsStore(QQmlContext* context, SettingsStore* store);

// Installs the data facade as the context property "VarselHandler", and tells the installed
// DropdownModel which fields the data holds text for whenever a scripture is loaded. Install the
// models first.
void installDataFacade(QQmlContext* context, VarselHandlerAsync* data);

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
class MyApp : public QObject {
  Q_OBJECT

 public:
  explicit MyApp(PluginRegistry& plugins, App::Options options = {}, QObject* parent = nullptr);

  // Builds the user interface into engine; returns its main window, or null when it failed.
  QQuickWindow* build(QQmlApplicationEngine& engine);
  VarselHandlerAsync* data() const { return data_; }
  SettingsStore* store() const { return store_; }

 private:
  CustombooksModel::DocumentsDirectory documentsDirectory() const;
  void attachOutput(SlideOutput* output, QQuickWindow* window);

  PluginRegistry& plugins_;
  App::Options options_;
  QPointer<VarselHandlerAsync> data_;
  QPointer<SettingsStore> store_;
};
