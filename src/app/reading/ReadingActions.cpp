/*
 * Turns clicks, arrow steps and jumps into jobs that run one at a time and bring the pane, the
 * slide and the reading position to the same line. A job looks its lines up asynchronously,
 * applies them in the callback and then calls finish(), which starts the next; a path that misses
 * that call would leave the queue stuck. Since the pane's list can change during a lookup, jobs
 * keep the list they started from and compare it before they act on an index. Scrolling runs
 * beside the queue, and a counter tells the current scroll from older ones.
 */
#include "app/reading/ReadingActions.h"
#include "app/platform/EngineObjects.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <utility>

#include "app/platform/Logging.h"
#include "core/gurmukhi/KeyTables.h"
#include "core/library/SearchText.h"
#include "core/scripture/Shabads.h"

namespace {

constexpr int kStepScrollMs = 50;
constexpr int kSelectedScrollMs = 1000;

// An index outside the list gives an invalid reference, so a caller may ask for the line one past
// either end.
LineRef lineAt(const QVariantList& lines, int index) {
  return index >= 0 && index < lines.size() ? lines[index].value<LineRef>() : LineRef();
}

// Text that is not a whole number becomes 0, which as an ang means that no ang is open.
int number(const QVariant& text) {
  return text.toString().toInt();
}

}  // namespace

ReadingActions::ReadingActions(SearchState* search, ReadingPosition* position, SlideContent* slide,
                               DataFacade* data, QObject* parent)
    : QObject(parent), search_(search), position_(position), slide_(slide), data_(data) {}

ReadingActions* ReadingActions::create(QQmlEngine* engine, QJSEngine*) {
  auto* actions =
      new ReadingActions(engineModel<SearchState>(engine), engineModel<ReadingPosition>(engine),
                         engineModel<SlideContent>(engine), engineModel<DataFacade>(engine));
  actions->setCeremonies(engineModel<CeremonyOptions>(engine));
  return actions;
}

void ReadingActions::enqueue(Job job) {
  if (!search_ || !position_ || !slide_ || !data_) return;
  queue_.push_back(std::move(job));
  // When no job is running, finish() serves as the starter and takes the new job off the queue at
  // once.
  if (!busy_) finish();
}

// Starts the next queued handler, if any; every handler calls this once when it ends.
void ReadingActions::finish() {
  busy_ = false;
  if (queue_.empty()) return;
  Job next = std::move(queue_.front());
  queue_.pop_front();
  // Set before the call, because a job that ends at once calls finish() from inside next(); set
  // afterwards, it would mark an idle queue as busy for good.
  busy_ = true;
  // A scroll still under way must not run its continuation over what this job is about to change.
  cancelScroll();
  next();
}

QVariantList ReadingActions::lines() const {
  return position_->shabadLines().toList();
}

// Compares the contents with the list a job captured; a difference means that its index may now
// point at another line.
bool ReadingActions::linesStill(const QVariantList& lines) const {
  return position_ && position_->shabadLines().toList() == lines;
}

// Without ceremony options no step is held back.
bool ReadingActions::stopsBefore(const QVariantList& shown, int from, int to) const {
  return ceremonies_ && ceremonies_->stopsBefore(lineAt(shown, from), lineAt(shown, to));
}

// Both halves are needed: an open ang has a number above 0, and with neither an ang nor a name
// nothing is open.
bool ReadingActions::baniMode() const {
  return position_->selectedAng() == 0 && !position_->banisName().isEmpty();
}

void ReadingActions::animateTo(int index, int durationMs, Easing easing,
                               std::function<void()> then) {
  // A new number makes the end report of an earlier scroll stale. With no pane to animate, the
  // continuation runs at once, so its effects do not depend on a pane being there.
  const int token = ++scrollToken_;
  if (panes_ == 0) {
    afterScroll_ = {};
    then();
    return;
  }
  // Stored before the signal, since a pane may report the end while the signal is still being
  // delivered.
  afterScroll_ = std::move(then);
  emit scrollRequested(token, index, durationMs, easing);
}

// Asks the pane to scroll without waiting for it: the pane animates from wherever it stands.
void ReadingActions::scrollTo(int index, int durationMs, Easing easing) {
  cancelScroll();
  if (panes_ > 0) emit scrollRequested(scrollToken_, index, durationMs, easing);
}

void ReadingActions::cancelScroll() {
  ++scrollToken_;
  afterScroll_ = {};
}

void ReadingActions::scrollFinished(int token) {
  if (token != scrollToken_ || !afterScroll_) return;
  // The slot is emptied before the call, so the continuation can start another scroll without
  // losing that one's continuation, and a second report for the same token does nothing.
  std::exchange(afterScroll_, {})();
}

// On success the slide gets its lines first and then runs, which must end the job itself; on
// failure the job ends here and then is not called. Because self is checked first, then may
// capture this.
void ReadingActions::fetchSlideLines(const LineRef& line, std::function<void()> then) {
  QPointer<ReadingActions> self(this);
  data_->lineWithNext(
      line.id().toString(), position_->banisName(),
      [self, then](const LineList& found) {
        if (!self) return;
        self->slide_->setSlideLines(toVariantList(found));
        then();
      },
      [self](const QString&) {
        if (self) self->finish();
      });
}

void ReadingActions::openHit(const LineRef& hit) {
  if (!hit.valid()) return;
  enqueue([this, hit] { runHit(hit); });
}

void ReadingActions::runHit(const LineRef& hit) {
  // The line kept for the Space key belongs to the reading that this hit replaces.
  resumeLine_ = LineRef();
  position_->setIsScrollable(true);
  slide_->setAnnouncementText(QString());
  slide_->setLineNo(number(hit.id()));
  // Cleared before the lookup, which is given the composition's name, and so that the hit opens in
  // ang mode.
  position_->setBanisName(QString());
  position_->setSource(hit.source().toString());
  QPointer<ReadingActions> self(this);
  data_->lineWithNext(
      QString::number(slide_->lineNo()), position_->banisName(),
      [self, hit](const LineList& found) {
        if (!self) return;
        self->slide_->setSlideLines(toVariantList(found));
        self->search_->addToHistory(hit);
        // Must come before loadAng, which reads the ang to fetch back from the position.
        self->position_->setAng(number(hit.ang()), number(hit.id()));
        self->loadAng(hit);
      },
      [self](const QString&) {
        if (self) self->finish();
      });
}

// The hit's ang becomes the pane's list; selectedIndex names the hit in it at once, so that an
// arrow pressed before the scroll to the hit has ended steps from the hit.
void ReadingActions::loadAng(const LineRef& hit) {
  QPointer<ReadingActions> self(this);
  data_->linesOfAng(
      QString::number(position_->selectedAng()),
      [self, hit](const LineList& found) {
        if (!self) return;
        const QVariantList angLines = toVariantList(found);
        const int index = indexOfId(angLines, hit.id().toString());
        self->position_->setShabadLines(angLines);
        // A hit missing from its ang leaves a null index, on which an arrow step does nothing.
        self->position_->setSelectedIndex(index < 0 ? QVariant::fromValue(nullptr)
                                                    : QVariant(index));
        self->position_->markShown(hit);
        self->position_->focusNode()->requestFocus();
        self->finish();
      },
      [self](const QString&) {
        if (self) self->finish();
      },
      position_->source());
}

void ReadingActions::clickLine(int index) {
  if (!position_) return;
  // The list is captured at the click, so a click that waited in the queue while the pane's lines
  // changed is dropped instead of landing on another line.
  const QVariantList shown = lines();
  if (index < 0 || index >= shown.size()) return;
  if (baniMode())
    enqueue([this, shown, index] { runBaniClick(shown, index); });
  else
    enqueue([this, shown, index] { runAngClick(shown, index); });
}

void ReadingActions::runAngClick(const QVariantList& shown, int index) {
  if (!linesStill(shown)) return finish();
  const LineRef line = lineAt(shown, index);
  // Keeps scrollToSelected from moving the pane away from the line the operator has just clicked.
  position_->setIsScrollable(false);
  // The highlight moves at once; the slide's line number, the ang and the marks wait for the
  // lookup.
  position_->setSelectedIndex(index);
  fetchSlideLines(line, [this, line] {
    slide_->setAnnouncementText(QString());
    slide_->setLineNo(number(line.id()));
    position_->setAng(number(line.ang()), number(line.id()));
    position_->markShown(line);
    position_->focusNode()->requestFocus();
    finish();
  });
}

void ReadingActions::runBaniClick(const QVariantList& shown, int index) {
  if (!linesStill(shown)) return finish();
  const LineRef line = lineAt(shown, index);
  position_->setIsScrollable(false);
  position_->setSelectedIndex(index);
  slide_->setAnnouncementText(QString());
  slide_->setLineNo(number(line.id()));
  fetchSlideLines(line, [this, line] {
    selectLine(line, true);
    position_->focusNode()->requestFocus();
    finish();
  });
}

// setAng and markShown for a line reached in the pane; in a bani, also records the line
// in the bani's history entry.
void ReadingActions::selectLine(const LineRef& line, bool bani) {
  // A composition's line may carry an ang of its own; storing 0 instead keeps baniMode() true.
  position_->setAng(bani ? 0 : number(line.ang()), number(line.id()));
  position_->markShown(line);
  if (bani) search_->setBaniHistoryLine(position_->banisName(), line.id().toString());
}

void ReadingActions::queueStep(int delta, bool bani) {
  enqueue([this, delta, bani] { runStep(delta, bani); });
}

void ReadingActions::step(bool down, bool repeated) {
  if (!position_ || position_->shabadLines().isNull()) return;
  // Repeats of a held key are dropped while a job runs or waits, so the steps do not pile up and
  // go on after the key is released. New presses are queued without this limit.
  if (repeated && (busy_ || !queue_.empty())) return;
  if (position_->selectedAng() != 0)
    queueStep(down ? 1 : -1, false);
  else if (baniMode())
    queueStep(down ? 1 : -1, true);
}

// Tells whether a step down has nowhere to go. In a composition of 20 lines index 19 is the end,
// as 19 + 1 >= 20, and index 18 is not. In ang mode the last line of an ang is not an end, because
// a step crosses to the next ang.
bool ReadingActions::atEnd() const {
  if (!position_ || position_->shabadLines().isNull()) return true;
  const QVariant selected = position_->selectedIndex();
  if (selected.isNull() || !selected.isValid()) return true;
  const int index = selected.toInt();
  if (stopsBefore(lines(), index, index + 1)) return true;
  if (position_->selectedAng() != 0) return false;
  return !baniMode() || index + 1 >= lines().size();
}

void ReadingActions::runStep(int delta, bool bani) {
  const QVariantList shown = lines();
  const QVariant selected = position_->selectedIndex();
  if (selected.isNull() || !selected.isValid()) return finish();
  const int target = selected.toInt() + delta;
  // Asked before the range check, so a ceremony's stop also holds where the step would leave the
  // ang.
  if (stopsBefore(shown, selected.toInt(), target)) return finish();
  // With 12 lines and index 11, a step down gives target 12: a composition stays where it is,
  // while an ang goes on to its neighbour.
  if (target < 0 || target >= shown.size()) return bani ? finish() : crossAng(shown, delta);
  scrollTo(target, kStepScrollMs, Easing::Linear);
  finishStep(shown, target, bani);
}

void ReadingActions::finishStep(const QVariantList& shown, int target, bool bani) {
  if (!linesStill(shown)) return finish();
  const LineRef next = lineAt(shown, target);
  position_->setIsScrollable(false);
  slide_->setAnnouncementText(QString());
  slide_->setLineNo(number(next.id()));
  fetchSlideLines(next, [this, shown, next, target, bani] {
    // Checked again, because the list may have been replaced during the lookup and target counts
    // in the old one. The selected index moves only after this check, so until then it names the
    // line stepped from.
    if (!linesStill(shown)) return finish();
    selectLine(next, bani);
    position_->setSelectedIndex(target);
    finish();
  });
}

// The first line of the next ang (delta 1) or the last line of the previous one (delta -1); at
// the scripture's first and last angs there is none, and nothing moves.
void ReadingActions::crossAng(const QVariantList& shown, int delta) {
  const int ang = position_->selectedAng() + delta;
  // A step up from ang 1 gives 0 and ends here; a step past the last ang ends in openAng when no
  // lines are found.
  if (ang < 1) return finish();
  openAng(ang, shown, [delta](const QVariantList& angLines) {
    // For an empty ang this gives 0 forwards and -1 backwards, and openAng rejects both.
    return delta > 0 ? 0 : static_cast<int>(angLines.size()) - 1;
  });
}

// Looks up ang and selects the line that pick finds in it, unless the pane's lines changed from
// before meanwhile; nothing moves when the ang has no such line.
void ReadingActions::openAng(int ang, const QVariantList& before,
                             std::function<int(const QVariantList&)> pick) {
  QPointer<ReadingActions> self(this);
  data_->linesOfAng(
      QString::number(ang),
      [self, before, pick = std::move(pick)](const LineList& found) {
        if (!self) return;
        const QVariantList angLines = toVariantList(found);
        const int index = pick(angLines);
        if (index < 0 || index >= angLines.size() || !self->linesStill(before))
          return self->finish();
        self->selectInAng(angLines, index);
      },
      [self](const QString&) {
        if (self) self->finish();
      },
      position_->source());
}

// Another ang becomes the pane's list with the line at index selected; the lines already shown
// keep their marks, since the shabad goes on.
void ReadingActions::selectInAng(const QVariantList& angLines, int index) {
  const LineRef line = lineAt(angLines, index);
  const QVariantList before = lines();
  position_->setIsScrollable(false);
  slide_->setAnnouncementText(QString());
  slide_->setLineNo(number(line.id()));
  fetchSlideLines(line, [this, before, angLines, index, line] {
    if (!linesStill(before)) return finish();
    // The list is replaced before the index is set, since the index counts in the new list.
    position_->setShabadLines(angLines);
    position_->setSelectedIndex(index);
    position_->markShownKeepingMarks(line);
    position_->setAng(number(line.ang()), number(line.id()));
    finish();
  });
}

// Selects the line at the index that pick finds in the shown lines when the job runs, as a click
// on it would; nothing when it finds none.
void ReadingActions::jumpTo(std::function<int(const QVariantList&)> pick) {
  if (!position_ || position_->shabadLines().isNull()) return;
  if (position_->selectedAng() == 0 && !baniMode()) return;
  enqueue([this, pick = std::move(pick)] {
    // Read when the job runs, so a jump starts from where the jobs queued before it ended. The
    // mode is asked again below for the same reason.
    const QVariantList shown = lines();
    const int index = pick(shown);
    if (index < 0 || index >= shown.size()) return finish();
    if (baniMode())
      runBaniClick(shown, index);
    else
      runAngClick(shown, index);
  });
}

void ReadingActions::selectEdge(bool last) {
  jumpTo(
      [last](const QVariantList& shown) { return last ? static_cast<int>(shown.size()) - 1 : 0; });
}

void ReadingActions::jumpToLetter(const QString& key) {
  // An upper-case key was typed with Shift: the upper layer of the Gurmukhi keyboard (D ਧ).
  const bool shifted = key.size() == 1 && key[0].isUpper();
  const std::string letter = shifted ? KeyTables::gurmukhiOfShiftedKey(key[0].unicode())
                                     : KeyTables::gurmukhiOfLatin(key.toUpper().toStdString());
  jumpTo([this, letter](const QVariantList& shown) {
    const QVariant selected = position_->selectedIndex();
    const int from = selected.isNull() ? -1 : selected.toInt();
    const int size = static_cast<int>(shown.size());
    // Searches from the line after the selected one, wraps round and tries the selected line last:
    // with 5 lines and index 3 the order is 4, 0, 1, 2, 3. With nothing selected, from is -1 and
    // the search begins at 0.
    for (int step = 1; step <= size; ++step) {
      const int index = (from + step + size) % size;
      const std::string name = lineAt(shown, index).name().toString().toStdString();
      if (SearchText::startsWithLetter(name, letter)) return index;
    }
    return -1;
  });
}

void ReadingActions::stepShabad(bool next) {
  if (!position_ || position_->shabadLines().isNull()) return;
  // A composition is loaded whole, so the neighbouring shabad is found in the shown list; in ang
  // mode it may stand on another ang, so the data is asked.
  if (baniMode()) {
    jumpTo([this, next](const QVariantList& shown) {
      const QVariant selected = position_->selectedIndex();
      if (selected.isNull() || !selected.isValid()) return -1;
      const auto start = neighbourShabadStart(toAngList(shown), selected.toInt(), next);
      return start ? static_cast<int>(*start) : -1;
    });
  } else if (position_->selectedAng() != 0) {
    enqueue([this, next] { runShabadStep(next); });
  }
}

void ReadingActions::runShabadStep(bool next) {
  const QVariantList shown = lines();
  const QString id = QString::number(position_->selectedId());
  // The mode is checked again because an earlier job may have changed it. The selected line must
  // also be among the shown lines.
  if (position_->selectedAng() == 0 || indexOfId(shown, id) < 0) return finish();
  QPointer<ReadingActions> self(this);
  data_->neighbourShabad(
      id, next,
      [self, shown](const LineList& found) {
        if (!self) return;
        if (found.empty() || !self->linesStill(shown)) return self->finish();
        // Goes on inside the same job; selectFound leads to the finish() that ends it.
        self->selectFound(shown, LineRef(found.front()));
      },
      [self](const QString&) {
        if (self) self->finish();
      });
}

// Selects line (ang mode) as a click would when it stands among the shown lines; a line of
// another ang brings its ang.
void ReadingActions::selectFound(const QVariantList& shown, const LineRef& line) {
  const QString id = line.id().toString();
  const int index = indexOfId(shown, id);
  if (index >= 0) return runAngClick(shown, index);
  openAng(number(line.ang()), shown,
          [id](const QVariantList& angLines) { return indexOfId(angLines, id); });
}

// Toggles between the home line, the first of the shown lines, and the place left for it. With
// home 100 and the slide on 104, followed by 105, the first press keeps 105 and goes to 100, and
// the next goes to 105. The kept line is used once; at home without one, nothing happens.
void ReadingActions::smartSpace() {
  if (!position_ || position_->selectedAng() == 0) return;
  const auto home = position_->shownLines().value(0).value<LineRef>();
  if (!home.valid()) return;
  if (number(home.id()) != position_->selectedId()) {
    // Taken before the jump home is queued, because that job replaces the slide's lines.
    resumeLine_ = lineAfterTheSlide();
    goToLine(home);
  } else if (resumeLine_.valid()) {
    goToLine(std::exchange(resumeLine_, LineRef()));
  }
}

// The line after the one on the slide (on the next ang when the slide's line ends its ang); the
// line itself at the end of the scripture.
LineRef ReadingActions::lineAfterTheSlide() const {
  const QVariantList shown = slide_->slideLines().toList();
  const auto current = shown.value(0).value<LineRef>();
  // When the slide does not hold the selected line, its next line says nothing about where to
  // resume, so none is kept.
  if (!current.valid() || number(current.id()) != position_->selectedId()) return LineRef();
  const auto next = shown.value(1).value<LineRef>();
  return next.valid() ? next : current;
}

void ReadingActions::goToLine(const LineRef& line) {
  enqueue([this, line] {
    if (position_->selectedAng() == 0) return finish();
    selectFound(lines(), line);
  });
}

void ReadingActions::scrollToSelected() {
  // This scroll is not queued: while a job runs it is skipped, and a job that starts later cancels
  // it.
  if (busy_ || !position_ || !position_->isScrollable()) return;
  const QVariantList shown = lines();
  if (shown.isEmpty()) return;
  const QString selectedId = QString::number(position_->selectedId());
  const int index = indexOfId(shown, selectedId);
  if (baniMode()) {
    // A selected line that is not in the composition falls back to the first line.
    const int target = index < 0 ? 0 : index;
    animateTo(target, kSelectedScrollMs, Easing::InOutCubic, [] {});
    position_->setSelectedIndex(target);
    return;
  }
  if (index < 0) return;
  animateTo(index, kSelectedScrollMs, Easing::InOutCubic, [this, shown, index, selectedId] {
    // The scroll takes a second, in which the list or the selection may have changed; index would
    // then be out of date. Otherwise the index is set and further automatic scrolling is turned
    // off.
    if (!linesStill(shown) || QString::number(position_->selectedId()) != selectedId) return;
    position_->setSelectedIndex(index);
    position_->setIsScrollable(false);
  });
}
