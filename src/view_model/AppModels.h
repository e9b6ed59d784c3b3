#pragma once

#include <QList>
#include <QObject>

class CustomKeyboardModel;
class CustombooksModel;
class DropdownModel;
class LastReading;
class MyModel;
class NewbooksModel;
class Page3ViewProvider;
class PageViewModel;
class BrowserOutput;
class SlideOutput;
class ViewContainerModel;
class ViewSingleModel;
class page2viewModel;

// The ten state models, made once by the root and handed by type to whatever reads or changes
// them outside the screens (the settings store).
struct AppModels {
  PageViewModel* page = nullptr;
  Page3ViewProvider* reading = nullptr;
  CustomKeyboardModel* keyboard = nullptr;
  ViewContainerModel* container = nullptr;
  CustombooksModel* books = nullptr;
  NewbooksModel* newbooks = nullptr;
  page2viewModel* slide = nullptr;
  ViewSingleModel* single = nullptr;
  MyModel* look = nullptr;
  DropdownModel* dropdown = nullptr;
  // The congregation output, when the app has one (the screens' tests run without it).
  SlideOutput* output = nullptr;
  // The browser output, when the app has one.
  BrowserOutput* browser = nullptr;
  // Where the reader was, to be reopened at the next start, when the app keeps it.
  LastReading* lastReading = nullptr;

  // In the order of App::modelNames().
  QList<QObject*> list() const;
};
