#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

class BackgroundImages;
class Preferences;
class Overlays;
class SlideLook;
class Workspace;
class QJSEngine;
class QQmlEngine;
class SingleDisplayTabs;
class SlideContent;

// The multi-step handlers of the settings overlay: font sliders, switches, background choice,
// closing, and the user's background images.
class SettingsActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // The five font sliders, in the order the slide layout section shows them.
  enum FontSlider { Bani, Translation, Transliteration, PunjabiTeeka, Announcements };
  Q_ENUM(FontSlider)

  // The heights of the vishraam and auto play blocks: closed, and open. The auto play block
  // opens at a sixth of the window's height.
  static constexpr double kCollapsedHeight = 50;
  static constexpr double kVishraamOpenHeight = 170;
  static constexpr double autoPlayOpenHeight(double windowHeight) { return windowHeight / 6; }

  struct Models {
    SlideContent* slide;
    SlideLook* look;
    Preferences* preferences;
    SingleDisplayTabs* singleDisplay;
    BackgroundImages* images;
    Workspace* workspace;
    Overlays* overlays;
  };

  explicit SettingsActions(Models models, QObject* parent = nullptr);
  static SettingsActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Moves a font slider to position (0 to 20): sets the slide's size, then stores the position.
  Q_INVOKABLE void moveSlider(int slider, double position);
  Q_INVOKABLE void setShowVishraams(bool on);
  // The auto play panel opens at a sixth of the window's height.
  Q_INVOKABLE void setAutoPlay(bool on, double windowHeight);
  // "Quick Tools": on shows the quick tools over the slide pane's and the single display's slide.
  Q_INVOKABLE void setQuickTools(bool on);
  // "Shortcut Tray": on opens the single display's panel with its tab buttons, off closes it down
  // to its header, as the panel's own button does (the side bar stays as it is).
  Q_INVOKABLE void setShortcutTray(bool on);

  // Closes the overlay, then makes path (an asset name or a user image) the background.
  Q_INVOKABLE void chooseBackground(const QString& path);
  // A plain background in a colour scheme (SlideLook::kLight ... kLowLight).
  Q_INVOKABLE void chooseColourScheme(int scheme);
  // The overlay's own close control: toggles settingsOpen, closing the ceremonies first.
  Q_INVOKABLE void toggleSettings();

  // Copies the chosen file into the documents folder, then refreshes the list. An empty URL is
  // a cancelled dialog and changes nothing.
  Q_INVOKABLE void addImage(const QUrl& source);
  // Whether the file decodes as an image, judged by its content rather than its name.
  Q_INVOKABLE bool isImage(const QString& path) const;

 private:
  Models models_;
};
