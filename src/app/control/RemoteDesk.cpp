/*
 * Carries out a controller's JSON commands on the operator's desk and reports the desk's state
 * back as JSON. apply() picks a handler by the command's "do" value; the handler checks its
 * arguments, calls the desk's own action objects and returns a result, {"done": true} or
 * {"refused": reason}. Searches with text are the exception: their hits reach the answer callback
 * after the call has returned. In the other direction, the models' change signals pass through
 * changedSoon() and a zero-length timer to stateChanged. The objects in d_ are borrowed pointers,
 * and output is the one that may be null.
 */
#include "app/control/RemoteDesk.h"

#include <QJsonArray>
#include <QVariantMap>

#include "app/data/DataFacade.h"
#include "app/data/LineRef.h"
#include "app/desk/DeskActions.h"
#include "app/output/SlideOutput.h"
#include "app/reading/ReadingActions.h"
#include "app/reading/ReadingPosition.h"
#include "app/search/SearchActions.h"
#include "app/slide/SlideContent.h"
#include "core/catalogue/Catalogue.h"
#include "core/library/ScriptureData.h"

namespace {

QJsonObject refused(const QString& why) {
  return {{"refused", why}};
}

const QJsonObject kDone{{"done", true}};
// The desk's first search modes: first letters from the start of a line, and full English words.
constexpr int kFirstLettersFromTheStart = 1;
// Both modes are 1, but they go into different parameters of routeSearch(), so one can change
// without the other.
constexpr int kFullEnglishWords = 1;

QString idOf(const LineRef& line) {
  return line.id().toString();
}

// The Qt key and Shift that type character on a Latin keyboard: a capital is typed with Shift,
// as a phone's keyboard types it.
std::pair<int, Qt::KeyboardModifiers> keyOf(QChar character) {
  // Qt numbers its letter and digit keys in ASCII order, so an offset finds the key: 'c' is 2 past
  // 'a' and gives Key_A + 2, which is Key_C.
  const char16_t c = character.unicode();
  if (c >= u'a' && c <= u'z') return {Qt::Key_A + (c - u'a'), Qt::NoModifier};
  if (c >= u'A' && c <= u'Z') return {Qt::Key_A + (c - u'A'), Qt::ShiftModifier};
  if (c >= u'0' && c <= u'9') return {Qt::Key_0 + (c - u'0'), Qt::NoModifier};
  // A symbol is what its key types with Shift.
  return {int(c), Qt::ShiftModifier};
}

}  // namespace

// A single shot with interval 0 fires when control is back in the event loop, so a burst of model
// signals ends in one stateChanged. The output is connected only where there is one.
RemoteDesk::RemoteDesk(Desk desk, QObject* parent) : ControlChannel(parent), d_(desk) {
  coalesce_.setSingleShot(true);
  coalesce_.setInterval(0);
  connect(&coalesce_, &QTimer::timeout, this, &ControlChannel::stateChanged);
  connect(d_.position, &ReadingPosition::changed, this, &RemoteDesk::changedSoon);
  connect(d_.slide, &SlideContent::lineNoChanged, this, &RemoteDesk::changedSoon);
  connect(d_.slide, &SlideContent::slideLinesAssigned, this, &RemoteDesk::changedSoon);
  connect(d_.slide, &SlideContent::announcementTextChanged, this, &RemoteDesk::changedSoon);
  if (d_.output)
    connect(d_.output, &SlideOutput::blackedOutChanged, this, &RemoteDesk::changedSoon);
}

void RemoteDesk::changedSoon() {
  // A shot still pending fires after this change too, so it already covers it.
  if (!coalesce_.isActive()) coalesce_.start();
}

// The shabad pane's lines with the live one marked, what is on the slide and where it stands.
QJsonObject RemoteDesk::state() const {
  const QVariantList slideLines = d_.slide->slideLines().toList();
  const QString announcement = d_.slide->announcementText();
  // An announcement outranks the lines: while one is up, no line is live. Otherwise the slide's
  // first line counts as the live one, even when the slide holds several.
  const LineRef live = announcement.isEmpty() && !slideLines.isEmpty()
                           ? slideLines.first().value<LineRef>()
                           : LineRef();
  QJsonArray lines;
  for (const QVariant& item : d_.position->shabadLines().toList()) {
    const LineRef line = item.value<LineRef>();
    // live.valid() is tested first so that without a live line nothing is marked, whatever idOf()
    // gives for an invalid reference.
    lines.append(QJsonObject{{"id", idOf(line)},
                             {"text", line.name().toString()},
                             {"live", live.valid() && idOf(line) == idOf(live)}});
  }
  // toInt() on a null variant gives 0, which would name the first line, so no selection is sent as
  // -1.
  const QVariant selected = d_.position->selectedIndex();
  return {{"title", d_.position->placeLabel()},
          {"lines", lines},
          {"selected", selected.isValid() && !selected.isNull() ? selected.toInt() : -1},
          {"live", live.valid() ? live.name().toString() : announcement},
          {"announcing", !announcement.isEmpty()},
          {"black", d_.output && d_.output->blackedOut()}};
}

QJsonObject RemoteDesk::catalogue() const {
  QJsonArray banis;
  for (const CatalogueEntry& entry : Catalogue::allBanis()) {
    banis.append(QJsonObject{{"id", entry.id},
                             {"name", QString::fromStdString(entry.nameUni)},
                             {"english", QString::fromStdString(entry.english)}});
  }
  // showFixed() matches against these same texts, case included, so a controller must send one
  // back unchanged.
  return {{"banis", banis}, {"fixed", QJsonArray::fromStringList(d_.desk->viewText())}};
}

void RemoteDesk::apply(const QJsonObject& command, Answer answer) {
  const QString what = command.value(QStringLiteral("do")).toString();
  // search() takes the callback itself because its hits come later; the other handlers return
  // their reply, which is answered at once.
  if (what == QLatin1String("search")) return search(command, answer);
  if (what == QLatin1String("type")) return answer(typeKey(command));
  if (what == QLatin1String("open")) return answer(openLine(command));
  if (what == QLatin1String("show")) return answer(showLine(command));
  if (what == QLatin1String("fixed")) return answer(showFixed(command));
  if (what == QLatin1String("announce")) return answer(announce(command));
  if (what == QLatin1String("bani")) return answer(openBani(command));
  if (what == QLatin1String("black")) return answer(setBlack(command));
  if (what == QLatin1String("next") || what == QLatin1String("previous")) {
    // "previous" shares this branch and passes false.
    d_.reading->step(what == QLatin1String("next"));
    return answer(kDone);
  }
  if (what == QLatin1String("home")) {
    d_.reading->smartSpace();
    return answer(kDone);
  }
  // The echoed name is cut to 40 characters, so the reply stays short however long the command
  // was.
  answer(refused(QStringLiteral("Unknown command: ") + what.left(40)));
}

// A search of Sri Guru Granth Sahib by the first letters of the words (Gurmukhi) or by English
// words, answered with its first hits: the line, its place and its id to open it by.
void RemoteDesk::search(const QJsonObject& command, const Answer& answer) {
  // Trimming comes before the cut, so leading spaces don't use up the 100 characters. A text of
  // spaces alone becomes empty and is answered with no hits, without a search.
  const QString text = command.value(QStringLiteral("text")).toString().trimmed().left(100);
  const bool english = command.value(QStringLiteral("english")).toBool();
  if (text.isEmpty()) return answer({{"hits", QJsonArray()}, {"query", text}});
  const SearchRoute route =
      routeSearch(english ? keyboardLanguage::English : keyboardLanguage::Punjabi,
                  text.toStdString(), kFirstLettersFromTheStart, kFullEnglishWords);
  // The hits can arrive after this object is gone. The QPointer is then null, and the callback
  // returns without answering.
  QPointer<RemoteDesk> self(this);
  // Answered::Every keeps this search out of the newest-only count: it doesn't cancel the desk's
  // own search, and two controllers searching at once are both answered.
  d_.data->findHits(
      route, text,
      [self, answer, text](const std::optional<Hits>& found) {
        if (!self) return;
        QJsonArray hits;
        // No list and an empty list both give 0 rows. With 55 hits, min(55, 40) gives 40, and only
        // those rows are made into records by at().
        const std::size_t shown = found ? std::min<std::size_t>(found->size(), kMaxHits) : 0;
        for (std::size_t row = 0; row < shown; ++row) {
          const LineRef hit(found->at(row));
          const QString id = idOf(hit);
          hits.append(QJsonObject{
              {"id", id},
              {"text", hit.name().toString()},
              {"place",
               QString::fromStdString(self->d_.data->snapshot()->placeOf(id.toStdString(), ""))}});
        }
        // The query goes back as it was searched, trimmed and cut, so a controller can tell which
        // of its searches this answers.
        answer({{"hits", hits}, {"query", text}});
      },
      [answer](const QString& error) { answer(refused(error)); }, {}, DataFacade::Answered::Every);
}

// A key typed into the controller's Gurmukhi field, mapped as the desk's search field maps it.
QJsonObject RemoteDesk::typeKey(const QJsonObject& command) const {
  const QString key = command.value(QStringLiteral("key")).toString();
  // size() counts UTF-16 units: an empty key has 0 and an emoji outside the basic plane has 2, so
  // both are refused. front() below relies on this check.
  if (key.size() != 1) return refused(QStringLiteral("Type one key at a time"));
  const auto [code, modifiers] = keyOf(key.front());
  const QString field = SearchActions::fieldAfterKey(
      code, modifiers, command.value(QStringLiteral("before")).toString().left(100),
      command.value(QStringLiteral("after")).toString().left(100));
  // Only a null string is a refusal; an empty but non-null field is still a valid answer.
  if (field.isNull()) return refused(QStringLiteral("That key types nothing in Gurmukhi"));
  return {{"field", field}};
}

// A hit: its shabad opens on the desk and the line goes on the slide, as a click on it does.
QJsonObject RemoteDesk::openLine(const QJsonObject& command) {
  const QString id = command.value(QStringLiteral("line")).toString();
  const QJsonObject missing = refused(QStringLiteral("No line %1 in the data").arg(id.left(20)));
  // The snapshot is read directly because the reply must be returned from this call, while
  // DataFacade::lineWithNext() answers later.
  const auto snapshot = d_.data->snapshot();
  if (id.isEmpty() || !snapshot) return missing;
  const auto found = snapshot->lineWithNext(id.toStdString(), "");
  // A first line with another id counts as missing, so the desk opens only the line that was
  // named.
  if (!found || found->empty() || idOf(LineRef(found->front())) != id) return missing;
  d_.reading->openHit(LineRef(found->front()));
  return kDone;
}

// A line of the shabad pane, named by its place and id so that a pane changed meanwhile on the
// desk is never shown a line the controller did not mean.
QJsonObject RemoteDesk::showLine(const QJsonObject& command) {
  // A missing or non-numeric index becomes -1 and fails the range check below.
  const int index = command.value(QStringLiteral("index")).toInt(-1);
  const QString id = command.value(QStringLiteral("line")).toString();
  const QVariantList lines = d_.position->shabadLines().toList();
  // The range tests must stay ahead of lines[index]: in a shabad of 8 lines, index 8 is refused
  // before it is read.
  if (index < 0 || index >= lines.size() || idOf(lines[index].value<LineRef>()) != id)
    return refused(QStringLiteral("That line is no longer in the shabad on the desk"));
  d_.reading->clickLine(index);
  return kDone;
}

QJsonObject RemoteDesk::showFixed(const QJsonObject& command) {
  const QString slide = command.value(QStringLiteral("slide")).toString();
  if (!d_.desk->viewText().contains(slide))
    return refused(QStringLiteral("No fixed slide ") + slide.left(40));
  d_.desk->showFixedSlide(slide);
  return kDone;
}

QJsonObject RemoteDesk::announce(const QJsonObject& command) {
  const QString text = command.value(QStringLiteral("text")).toString().trimmed();
  if (text.isEmpty()) return refused(QStringLiteral("The announcement is empty"));
  // Counted after trimming, in UTF-16 units: 500 passes and 501 is refused. Longer text is refused
  // whole, not cut.
  if (text.size() > kMaxAnnouncement)
    return refused(
        QStringLiteral("An announcement holds at most %1 characters").arg(kMaxAnnouncement));
  d_.desk->addAnnouncement(text);
  return kDone;
}

QJsonObject RemoteDesk::openBani(const QJsonObject& command) {
  const int id = command.value(QStringLiteral("bani")).toInt(-1);
  const CatalogueEntry* entry = Catalogue::byId(id);
  if (!entry) return refused(QStringLiteral("No composition %1").arg(id));
  // The map is filled from the catalogue entry, so the controller supplies only the number and
  // can't pair it with another composition's token or name.
  d_.desk->chooseBani(QVariantMap{{"id", entry->id},
                                  {"token", QString::fromStdString(entry->token)},
                                  {"nameUni", QString::fromStdString(entry->nameUni)}});
  return kDone;
}

QJsonObject RemoteDesk::setBlack(const QJsonObject& command) {
  if (!d_.output) return refused(QStringLiteral("There is no congregation output"));
  // The command names the wanted state and is no toggle, so sending it twice has the same effect
  // as once. A missing "on" reads as false and lifts the black screen.
  d_.output->setBlackedOut(command.value(QStringLiteral("on")).toBool());
  return kDone;
}
