#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "app/data/LineRef.h"
#include "app/reading/LastReading.h"
#include "core/scripture/RandomShabad.h"

class CeremonyOptions;
class Overlays;
class ReadingPosition;
class SearchState;
class QJSEngine;
class QQmlEngine;
class DataFacade;
class SlideContent;

// What the operator puts on the slide from the desk: banis and history entries opened, the
// fixed slides and announcements. The overlays have OverlayActions, the quick tools
// QuickToolActions, the panes' own controls PaneActions.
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
  struct Models {
    SearchState* search;
    ReadingPosition* reading;
    SlideContent* slide;
    Overlays* overlays;
    DataFacade* data;
    // Where the reader was when the app last ended; null where nothing is kept.
    LastReading* lastReading = nullptr;
    // The ceremonies' options; null where the desk launches no ceremony.
    CeremonyOptions* ceremonies = nullptr;
  };

  explicit DeskActions(Models models, QObject* parent = nullptr);
  static DeskActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  QStringList viewText() const;
  QVariantMap baniProblems() const;

  // Opens a catalogue entry (a map with "id", "token" and "nameUni") at its first line, adds it
  // to the history and closes the compositions overlay.
  Q_INVOKABLE void chooseBani(const QVariantMap& entry);
  // Opens the closing composition (the six pauris of Anand Sahib, catalogue entry 107) at its
  // first line.
  Q_INVOKABLE void andBhog();
  // Reopens a history entry: a composition at its stored line, a scripture line with its ang.
  Q_INVOKABLE void reopen(const LineRef& entry);
  // Opens a shabad of Sri Guru Granth Sahib chosen at random (never the one chosen just before)
  // in the shabad pane at its first line, selected there while the slide stays as it is until the
  // operator steps or clicks a line. Waits for the scripture when it is still loading.
  Q_INVOKABLE void showRandomShabad();
  // Opens the shabad of line in the shabad pane with line selected, the slide left as it is.
  Q_INVOKABLE void showInPane(const LineRef& line);
  // Opens a ceremony's reading (a CeremonyOptions::Ceremony) on the slide, as a chosen bani or
  // hit opens: Anand Karaj the Laavan, Anand Sahib the six pauris and the salok, Akhand Paath the
  // Paath's close at the Mundavani. Waits for the data when it is still loading.
  Q_INVOKABLE void launchCeremony(int ceremony);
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
  // A finished announcement's text: typed in Gurmukhi, a sihari still waiting for its letter is
  // placed first; else as typed.
  static QString typedAnnouncement(const QString& typed, bool gurmukhi);

 signals:
  void baniProblemsChanged();

 private:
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

  void openBani(const QVariantMap& entry);
  void openAnand(std::function<void()> then);
  void openLaavan();
  void openPaathClose();
  void openComposition(int id, const QString& name, const QString& token,
                       std::function<void()> then);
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
  void selectIn(const QVariant& shabadLines, int id);
  void showShabad(const QVariant& lines);
  void tellShabadPane();

  Models m_;
  RandomShabad randomShabad_;
  quint64 latestRequest_ = 0;
  Pending pending_;
};
