/*
 * Exposes existing C++ objects to QML as singletons without changing their classes. Each small
 * gadget inherits its create function from KeptModelSingleton, while QML_FOREIGN points the
 * registration at the real class. When QML first uses one of the names, the engine calls create,
 * which looks the object up on that engine, and from then on reuses the answer. The objects
 * therefore have to be kept on the engine before a screen first uses their names.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "app/ceremonies/CeremonyOptions.h"
#include "app/data/DataFacade.h"
#include "app/desk/Overlays.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/SlideControls.h"
#include "app/desk/Workspace.h"
#include "app/hukamnama/DailyHukamnama.h"
#include "app/lists/PreparedLists.h"
#include "app/platform/EngineObjects.h"
#include "app/quickslides/OwnSlides.h"
#include "app/reading/ReadingPosition.h"
#include "app/search/OnScreenKeyboard.h"
#include "app/search/SearchState.h"
#include "app/settings/BackgroundImages.h"
#include "app/settings/Preferences.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"
#include "app/store/SettingsStore.h"

// The state models as QML reaches them: each one a singleton named after its type that hands out
// the model kept for the engine (see EngineObjects.h), never a model of its own.

template <class Model>
struct KeptModelSingleton {
  // Qt recognizes this factory by its signature, and the returned pointer must be to the class
  // that QML_FOREIGN names. Model therefore has to be the same type in the base and in the macro.
  // With two different types, Qt would not take create as the factory and could build an instance
  // of its own.
  static Model* create(QQmlEngine* engine, QJSEngine*) { return engineModel<Model>(engine); }
};

struct SearchStateSingleton : KeptModelSingleton<SearchState> {
  // The QML macros are stored as class information, which moc collects only from types with a
  // meta-object; Q_GADGET supplies one without making the struct a QObject.
  Q_GADGET
  QML_FOREIGN(SearchState)
  QML_NAMED_ELEMENT(SearchState)
  QML_SINGLETON
};

struct CeremonyOptionsSingleton : KeptModelSingleton<CeremonyOptions> {
  Q_GADGET
  QML_FOREIGN(CeremonyOptions)
  QML_NAMED_ELEMENT(CeremonyOptions)
  QML_SINGLETON
};

struct DailyHukamnamaSingleton : KeptModelSingleton<DailyHukamnama> {
  Q_GADGET
  QML_FOREIGN(DailyHukamnama)
  QML_NAMED_ELEMENT(DailyHukamnama)
  QML_SINGLETON
};

struct ReadingPositionSingleton : KeptModelSingleton<ReadingPosition> {
  Q_GADGET
  QML_FOREIGN(ReadingPosition)
  QML_NAMED_ELEMENT(ReadingPosition)
  QML_SINGLETON
};

// SearchActions::create fetches this same object through engineModel, so a keyboard it shows or
// hides also changes in QML bindings.
struct OnScreenKeyboardSingleton : KeptModelSingleton<OnScreenKeyboard> {
  Q_GADGET
  QML_FOREIGN(OnScreenKeyboard)
  QML_NAMED_ELEMENT(OnScreenKeyboard)
  QML_SINGLETON
};

struct SlideControlsSingleton : KeptModelSingleton<SlideControls> {
  Q_GADGET
  QML_FOREIGN(SlideControls)
  QML_NAMED_ELEMENT(SlideControls)
  QML_SINGLETON
};

struct BackgroundImagesSingleton : KeptModelSingleton<BackgroundImages> {
  Q_GADGET
  QML_FOREIGN(BackgroundImages)
  QML_NAMED_ELEMENT(BackgroundImages)
  QML_SINGLETON
};

struct WorkspaceSingleton : KeptModelSingleton<Workspace> {
  Q_GADGET
  QML_FOREIGN(Workspace)
  QML_NAMED_ELEMENT(Workspace)
  QML_SINGLETON
};

struct OwnSlidesSingleton : KeptModelSingleton<OwnSlides> {
  Q_GADGET
  QML_FOREIGN(OwnSlides)
  QML_NAMED_ELEMENT(OwnSlides)
  QML_SINGLETON
};

struct OverlaysSingleton : KeptModelSingleton<Overlays> {
  Q_GADGET
  QML_FOREIGN(Overlays)
  QML_NAMED_ELEMENT(Overlays)
  QML_SINGLETON
};

struct SlideContentSingleton : KeptModelSingleton<SlideContent> {
  Q_GADGET
  QML_FOREIGN(SlideContent)
  QML_NAMED_ELEMENT(SlideContent)
  QML_SINGLETON
};

struct SingleDisplayTabsSingleton : KeptModelSingleton<SingleDisplayTabs> {
  Q_GADGET
  QML_FOREIGN(SingleDisplayTabs)
  QML_NAMED_ELEMENT(SingleDisplayTabs)
  QML_SINGLETON
};

struct SlideLookSingleton : KeptModelSingleton<SlideLook> {
  Q_GADGET
  QML_FOREIGN(SlideLook)
  QML_NAMED_ELEMENT(SlideLook)
  QML_SINGLETON
};

struct PreferencesSingleton : KeptModelSingleton<Preferences> {
  Q_GADGET
  QML_FOREIGN(Preferences)
  QML_NAMED_ELEMENT(Preferences)
  QML_SINGLETON
};

struct DataFacadeSingleton : KeptModelSingleton<DataFacade> {
  Q_GADGET
  QML_FOREIGN(DataFacade)
  QML_NAMED_ELEMENT(DataFacade)
  QML_SINGLETON
};

struct SettingsStoreSingleton : KeptModelSingleton<SettingsStore> {
  Q_GADGET
  QML_FOREIGN(SettingsStore)
  QML_NAMED_ELEMENT(SettingsStore)
  QML_SINGLETON
};

struct PreparedListsSingleton : KeptModelSingleton<PreparedLists> {
  Q_GADGET
  QML_FOREIGN(PreparedLists)
  QML_NAMED_ELEMENT(PreparedLists)
  QML_SINGLETON
};
