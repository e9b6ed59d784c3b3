#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "app/data/LineRef.h"
#include "app/reading/LastReading.h"

class BackgroundImages;
class Overlays;
class SlideLook;
class Workspace;
class ReadingPosition;
class SearchState;
class QJSEngine;
class QQmlEngine;
class DataFacade;
class SlideControls;
class SingleDisplayTabs;
class SlideContent;

// The operator's desk: opening banis and history entries, the fixed and inserted slides, the
// overlays of the home screen, the slide control drawer, the floating panel of the single
// display and the quick tools.
//
// Opening a bani, a history entry or the closing composition first fetches the lines it needs
// and only then changes the models, all steps in their order at once: a failed lookup leaves
// every pane as it was, and of overlapping requests only the newest is applied. A bani chosen
// before the bani files are loaded opens as soon as they are.
//
// Made at the start, it reopens the line where the reader was when the app last ended, once the
// data holding it is loaded, unless the operator has opened something meanwhile: after a crash
// on the slide at once, as it was; after a quit only selected in the shabad pane, the slide
// waiting for the operator.
class DeskActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QStringList viewText READ viewText CONSTANT)
  // For the compositions overlay: what to tell the operator about each composition whose file
  // did not load, by its token.
  Q_PROPERTY(QVariantMap baniProblems READ baniProblems NOTIFY baniProblemsChanged)

 public:
  // The quick tools' buttons, group by group, left to right.
  enum QuickButton {
    GurbaniMinus,
    GurbaniPlus,
    TranslationEye,
    TranslationMinus,
    TranslationPlus,
    PunjabiEye,
    PunjabiMinus,
    PunjabiPlus,
    RomanEye,
    RomanMinus,
    RomanPlus
  };
  Q_ENUM(QuickButton)
  // Where the quick tools panel is tapped: its title or its arrow, on the slide pane or on the
  // single display.
  enum QuickControl { Title, Arrow };
  Q_ENUM(QuickControl)
  enum QuickView { SlidePane, SingleDisplay };
  Q_ENUM(QuickView)

  struct Models {
    SearchState* search;
    ReadingPosition* reading;
    SlideContent* slide;
    SlideControls* slideControls;
    SingleDisplayTabs* singleDisplay;
    BackgroundImages* images;
    Workspace* workspace;
    Overlays* overlays;
    SlideLook* look;
    DataFacade* data;
    // Where the reader was when the app last ended; null where nothing is kept.
    LastReading* lastReading = nullptr;
  };

  explicit DeskActions(Models models, QObject* parent = nullptr);
  static DeskActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  QStringList viewText() const;
  QVariantMap baniProblems() const;

  // Opens a catalogue entry (a map with "id", "token" and "nameUni") at its first line, adds it
  // to the history and closes the compositions overlay.
  Q_INVOKABLE void chooseBani(const QVariantMap& entry);
  // Opens the closing composition (Anand Sahib) at its first line.
  Q_INVOKABLE void andBhog();
  // Reopens a history entry: a composition at its stored line, a scripture line with its ang.
  Q_INVOKABLE void reopen(const LineRef& entry);
  // The leading label of a history row: "<id>. " for a scripture line, "<place> · <id>. " for a
  // line of another source ("Vaaran 11, 3 · 130203. "), none for a composition.
  Q_INVOKABLE QString historyLabel(const LineRef& entry) const;

  // The drawer's fixed slides by their text (one of viewText).
  Q_INVOKABLE void showFixedSlide(const QString& text);
  Q_INVOKABLE void addEmptySlide();
  Q_INVOKABLE void addWaheguruSlide();
  // Puts the announcement on the slide; typed in Gurmukhi, a sihari still waiting for its letter
  // is placed first.
  Q_INVOKABLE void addAnnouncement(const QString& text, bool gurmukhi = false);
  // The announcement field's text after an edit from previous to typed: with gurmukhi, the words
  // typed into are converted from the scripture's font encoding (vowel signs, a sihari typed
  // before its letter, nasal signs, subjoined letters); the rest stays as it was.
  Q_INVOKABLE QString announcementInput(const QString& previous, const QString& typed,
                                        bool gurmukhi) const;
  // The slide pane's "Announcement in Gurmukhi" switch, whatever the field holds.
  Q_INVOKABLE void setAnnouncementGurmukhi(bool on);
  Q_INVOKABLE void toggleDrawer();
  // Height of the slide control pane's content box for a navigation item.
  Q_INVOKABLE double navContentHeight(int navId, bool drawerOpen, double windowHeight) const;

  // The home screen's overlay controls.
  Q_INVOKABLE void toggleCompositions();
  Q_INVOKABLE void toggleCeremonies();
  Q_INVOKABLE void toggleSettings();
  Q_INVOKABLE void closeCompositions();
  Q_INVOKABLE void closeCeremonies();
  // Escape: closes whichever overlay is open.
  Q_INVOKABLE void closeOverlays();
  // A "Light" or theme-picture tile: closes the ceremonies, then sets the background.
  Q_INVOKABLE void chooseTheme(const QString& picture);
  Q_INVOKABLE double ceremonySectionHeight(double windowHeight) const;

  // The single display's floating panel: its title and its show/hide button, which also hides
  // and shows the side bar.
  Q_INVOKABLE QString panelTitle(int tabId) const;
  Q_INVOKABLE void toggleDisplay();

  // Whether a press of the button changes anything: its condition holds and, for a minus or a
  // plus, both sizes of its row stay within their bounds.
  Q_INVOKABLE bool quickToolActs(int button) const;
  Q_INVOKABLE void pressQuickTool(int button);
  Q_INVOKABLE void toggleQuickTools(int control, int view, double windowHeight);

 signals:
  void baniProblemsChanged();

 private:
  struct Flag {
    std::function<bool()> isOn;
    std::function<void(bool)> set;
  };
  struct Opening {
    QString lineId;
    QString token;  // empty for a line of the scripture or another source
    int ang = 0;
    QString source = {};  // the key of the line's source; empty for Sri Guru Granth Sahib
  };
  using Apply = std::function<void(const QVariant& slideLines, const QVariant& shabadLines)>;
  // How a reopened line reaches the operator: on the slide at once, or selected in the shabad
  // pane with the slide left as it is.
  enum class Reopen { OnSlide, InPaneOnly };
  struct Pending {
    std::function<bool()> loaded;
    std::function<void()> step;
  };

  Flag compositions() const;
  Flag ceremonies() const;
  Flag settings() const;
  static void toggle(const Flag& flag, std::initializer_list<Flag> closesFirst);
  bool quickToolAllowed(int button) const;

  void openBani(const QVariantMap& entry);
  void openAnand(std::function<void()> then);
  LineRef currentEntry(const LineRef& entry) const;
  void reopenBani(const LineRef& entry, Reopen how);
  void reopenLine(const LineRef& entry, Reopen how);
  void reopenLastReading();
  void reopenFound(const LastReading::Place& place, const LinePtr& line);
  bool readingOpen() const;
  void whenBanisLoaded(std::function<void()> step);
  void whenLoaded(std::function<bool()> loaded, std::function<void()> step);
  void runPending();
  void fetch(const Opening& opening, Apply apply);
  void fetchShabad(quint64 request, const Opening& opening, const QVariant& slideLines,
                   Apply apply);
  void markShown(const QVariant& slideLines);
  void showShabad(const QVariant& lines);
  void tellShabadPane();

  Models m_;
  quint64 latestRequest_ = 0;
  Pending pending_;
};
