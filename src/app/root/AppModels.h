#pragma once

#include <QList>
#include <QObject>

class OnScreenKeyboard;
class OwnSlides;
class CeremonyOptions;
class DailyHukamnama;
class BackgroundImages;
class Preferences;
class LastReading;
class SlideLook;
class Workspace;
class Overlays;
class ReadingPosition;
class SearchState;
class BrowserOutput;
class LiveFeedFiles;
class SlideOutput;
class SlideControls;
class SingleDisplayTabs;
class SlideContent;
class PreparedLists;

// The state models, made once by the root and handed by type to whatever reads or changes
// them outside the screens (the settings store).
struct AppModels {
  SearchState* search = nullptr;
  ReadingPosition* reading = nullptr;
  OnScreenKeyboard* keyboard = nullptr;
  SlideControls* slideControls = nullptr;
  BackgroundImages* images = nullptr;
  Workspace* workspace = nullptr;
  Overlays* overlays = nullptr;
  SlideContent* slide = nullptr;
  SingleDisplayTabs* singleDisplay = nullptr;
  SlideLook* look = nullptr;
  Preferences* preferences = nullptr;
  PreparedLists* lists = nullptr;
  OwnSlides* ownSlides = nullptr;
  DailyHukamnama* hukamnama = nullptr;
  CeremonyOptions* ceremonies = nullptr;
  // The congregation output, when the app has one (the screens' tests run without it).
  SlideOutput* output = nullptr;
  // The browser output, when the app has one.
  BrowserOutput* browser = nullptr;
  // The live feed text files, when the app writes them.
  LiveFeedFiles* liveFeed = nullptr;
  // Where the reader was, to be reopened at the next start, when the app keeps it.
  LastReading* lastReading = nullptr;
};
