#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <deque>
#include <functional>

#include "app/ceremonies/CeremonyOptions.h"
#include "app/data/DataFacade.h"
#include "app/data/LineRef.h"
#include "app/reading/ReadingPosition.h"
#include "app/search/SearchState.h"
#include "app/slide/SlideContent.h"

class QJSEngine;
class QQmlEngine;

// The handlers that make a line the current one: a hit of the results list, a click on a line of
// the shabad pane, the Up and Down steps through the pane, and the scroll to the selected line
// after the pane is rebuilt.
//
// The handlers wait for lookups between their steps. They run one at a time, in the order they
// were asked for, so that selectedIndex always names the selected line: a click or an arrow pressed
// while a handler is in flight waits its turn, and every press counts. A key held down adds its
// repeats only while nothing waits, so that the line stops where the key is let go. A step never
// waits for the pane's scroll: it selects the next line at once and the pane follows from wherever
// its scroll stands. A handler whose lines were replaced while it waited (another ang or bani
// opened) stops there. In ang mode a step past the ang's first or last line goes on to the
// neighbouring ang, so that a shabad that runs onto the next ang is followed with the arrows alone.
class ReadingActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  enum Easing { Linear, InOutCubic };
  Q_ENUM(Easing)

  ReadingActions(SearchState* search, ReadingPosition* position, SlideContent* slide,
                 DataFacade* data, QObject* parent = nullptr);
  static ReadingActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // A click on a hit of the results list.
  Q_INVOKABLE void openHit(const LineRef& hit);
  // A click on the line at index of the shabad pane, in ang or bani mode.
  Q_INVOKABLE void clickLine(int index);
  // The arrow steps: next and previous line in ang mode, and in bani mode.
  Q_INVOKABLE void addFunction() { queueStep(1, false); }
  Q_INVOKABLE void subFunction() { queueStep(-1, false); }
  Q_INVOKABLE void baniAddFunction() { queueStep(1, true); }
  Q_INVOKABLE void baniSubFunction() { queueStep(-1, true); }
  // The Up (false) or Down (true) key: the step of the open ang or bani; nothing while neither
  // is open. repeated: the keyboard's repeat of a held key, dropped while a step is under way.
  Q_INVOKABLE void step(bool down, bool repeated = false);
  // The keyboard's jumps in the shown lines. Space (ang mode): to the home line, and from the
  // home line back to the line after the last one shown before. A letter key (Latin, mapped as
  // the search field maps it, upper case as typed with Shift): the next line below the selected one
  // whose first word starts with that letter, wrapping at the end. Home and End: the first and the
  // last line.
  Q_INVOKABLE void smartSpace();
  Q_INVOKABLE void jumpToLetter(const QString& key);
  Q_INVOKABLE void selectEdge(bool last);
  // PageDown (next) and PageUp: the first line of the next or previous shabad. In ang mode the
  // scripture's shabads, on whatever ang that line stands; at the first and last shabad nothing
  // moves. In bani mode the shabads of the open composition, within it.
  Q_INVOKABLE void stepShabad(bool next);
  // Brings the selected line to the top of the pane after a rebuild that asked for it.
  Q_INVOKABLE void scrollToSelected();
  // The pane reports that the scroll animation of scrollRequested(token, ...) has ended.
  Q_INVOKABLE void scrollFinished(int token);
  // A shabad pane that animates the scrolls comes and goes. While none is shown, a step does
  // not wait for a scroll.
  Q_INVOKABLE void attachPane() { ++panes_; }
  Q_INVOKABLE void detachPane() { panes_ = std::max(0, panes_ - 1); }

  // The ceremonies' options, whose reading rule a step keeps (none: every step goes on).
  void setCeremonies(CeremonyOptions* ceremonies) { ceremonies_ = ceremonies; }

  bool busy() const { return busy_; }
  // Down would move nothing: no line is selected, an open composition's last line is, or the
  // next line is one the ceremonies' options leave out.
  bool atEnd() const;

 signals:
  // Asks the shabad pane to animate its list so that index stands at the top.
  void scrollRequested(int token, int index, int durationMs, ReadingActions::Easing easing);

 private:
  using Job = std::function<void()>;

  void enqueue(Job job);
  void finish();
  void queueStep(int delta, bool bani);
  void runStep(int delta, bool bani);
  void finishStep(const QVariantList& lines, int target, bool bani);
  void crossAng(const QVariantList& lines, int delta);
  void openAng(int ang, const QVariantList& before, std::function<int(const QVariantList&)> pick);
  void selectInAng(const QVariantList& angLines, int index);
  void jumpTo(std::function<int(const QVariantList&)> pick);
  void goToLine(const LineRef& line);
  void runShabadStep(bool next);
  void selectFound(const QVariantList& shown, const LineRef& line);
  LineRef lineAfterTheSlide() const;
  void runHit(const LineRef& hit);
  void loadAng(const LineRef& hit);
  void runAngClick(const QVariantList& lines, int index);
  void runBaniClick(const QVariantList& lines, int index);
  void selectLine(const LineRef& line, bool bani);
  void animateTo(int index, int durationMs, Easing easing, std::function<void()> then);
  void scrollTo(int index, int durationMs, Easing easing);
  void cancelScroll();
  void fetchSlideLines(const LineRef& line, std::function<void()> then);
  QVariantList lines() const;
  bool linesStill(const QVariantList& lines) const;
  bool baniMode() const;
  bool stopsBefore(const QVariantList& lines, int from, int to) const;

  QPointer<SearchState> search_;
  QPointer<CeremonyOptions> ceremonies_;
  QPointer<ReadingPosition> position_;
  QPointer<SlideContent> slide_;
  QPointer<DataFacade> data_;
  std::deque<Job> queue_;
  bool busy_ = false;
  int scrollToken_ = 0;
  int panes_ = 0;
  std::function<void()> afterScroll_;
  // Where the second Space goes back to: the line after the one shown before the first Space.
  LineRef resumeLine_;
};
