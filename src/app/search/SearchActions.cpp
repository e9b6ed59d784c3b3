/*
 * Turns typing, key presses and choices of the search screen into changes of SearchState, and the
 * state's changes into searches. The handlers write the field and the search text;
 * SearchState::changed then leads to searchIfChanged, which asks DataFacade for the hits of a new
 * query. The answer arrives in a callback and passes through setHits to the HitList that the rows
 * read, together with the query and the kind of match that their marks need. A serial number drops
 * answers to queries that are no longer current.
 */
#include "app/search/SearchActions.h"
#include "app/platform/EngineObjects.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>

#include "app/latency/LatencyLog.h"
#include "app/platform/Logging.h"
#include "core/gurmukhi/GurmukhiAscii.h"
#include "core/gurmukhi/KeyTables.h"

namespace {

const QString kBackspace = QStringLiteral("\u2190");
const QString kSpaceKey = QStringLiteral("-");
// The letters of the keyboard's fourth row; a click there first maps the field to Gurmukhi.
const QString kRowFourKeys = QStringLiteral("\u0A2F\u0A30\u0A32\u0A35\u0A5C\u0A59");

QString toGurmukhi(const QString& text) {
  return QString::fromStdString(KeyTables::gurmukhiOfLatin(text.toStdString()));
}

QString toLatin(const QString& text) {
  return QString::fromStdString(KeyTables::latinOfGurmukhi(text.toStdString()));
}

// What a key of the Latin keyboard types into the Gurmukhi field; "" when it types nothing there.
QString textOfKey(int key, Qt::KeyboardModifiers modifiers) {
  // The result is null here, which fieldAfterKey passes on and typeGurmukhiKey reports as false,
  // so shortcuts type nothing into the field.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  if (modifiers & Qt::ShiftModifier) {
    return QString::fromStdString(KeyTables::gurmukhiOfShiftedKey(static_cast<char32_t>(key)));
  }
  const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
  const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
  // Qt's codes for A to Z and 0 to 9 equal their ASCII codes, so the W key gives the text W, in
  // upper case even without Shift.
  return letter || digit ? QString(QChar(key)) : QString();
}

// Whether the key types what the scripture's font encoding types for it, so that it joins the
// text before it as the encoding joins it: w types ਾ as the encoding does; u types dulainkar
// where the encoding has aunkar, and joins nothing.
bool typesAsEncoded(int key, Qt::KeyboardModifiers modifiers, const QString& gurmukhi) {
  if (modifiers & Qt::ShiftModifier) return true;
  if (key < Qt::Key_A || key > Qt::Key_Z) return false;
  const auto lowerCase = static_cast<char32_t>(U'a' + (key - Qt::Key_A));
  return QString::fromStdString(KeyTables::gurmukhiOfEncodedKey(lowerCase)) == gurmukhi;
}

bool isRowFour(const QString& key) {
  return key.isEmpty() || key == kBackspace || key == kSpaceKey ||
         (key.size() == 1 && kRowFourKeys.contains(key));
}

}  // namespace

SearchActions::SearchActions(SearchState* search, OnScreenKeyboard* keyboard, DataFacade* data,
                             QObject* parent)
    : QObject(parent),
      search_(search),
      keyboard_(keyboard),
      data_(data),
      hitList_(new HitList(this)) {
  // An answer within 250 ms stops the timer, so a quick search does not raise the searching flag.
  searchingDelay_.setSingleShot(true);
  searchingDelay_.setInterval(250);
  connect(&searchingDelay_, &QTimer::timeout, this, [this] { setSearching(true); });
  if (search_) connect(search_, &SearchState::changed, this, &SearchActions::searchIfChanged);
  if (data_) connect(data_, &DataFacade::changed, this, &SearchActions::sourcesChanged);
  searchIfChanged();
}

SearchActions* SearchActions::create(QQmlEngine* engine, QJSEngine*) {
  // The models are looked up here once, so they have to be on the engine before QML first uses
  // this singleton. The engine owns the returned object.
  return new SearchActions(engineModel<SearchState>(engine), engineModel<OnScreenKeyboard>(engine),
                           engineModel<DataFacade>(engine));
}

namespace {

// How the hits of a route matched their query: in the line, or in its translation.
std::pair<HitMarks::Match, HitMarks::Match> matchOf(const SearchRoute& route) {
  using HitMarks::Match;
  // The first of the pair is for the line's name, the second for its English. A Punjabi route in
  // mode 1 gives FirstWords and None; an English one in mode 2 gives None and Start. Other kinds
  // get no marks.
  if (route.kind == SearchKind::Punjabi) {
    const Match name = route.mode == 1   ? Match::FirstWords
                       : route.mode == 2 ? Match::Start
                                         : Match::Anywhere;
    return {name, Match::None};
  }
  if (route.kind == SearchKind::English)
    return {Match::None, route.mode == 2 ? Match::Start : Match::Anywhere};
  return {Match::None, Match::None};
}

}  // namespace

// Answers, failures and a cleared query all end here. Hits without a value mean that there is no
// list, which hits() gives to QML as null; an empty set of hits is still a list, with no rows.
void SearchActions::setHits(std::optional<Hits> hits, const QString& query,
                            const SearchRoute& route, const QString& failure) {
  hitsQuery_ = query;
  failure_ = failure;
  std::tie(nameMatch_, englishMatch_) = matchOf(route);
  // The rows the reset makes mark the hits with the query they answer.
  hitList_->reset(std::move(hits));
  setSearching(false);
  emit hitsChanged();
  LatencyLog::contentChanged(query);
}

void SearchActions::setSearching(bool searching) {
  // The timer stops even if the flag is already false: an answer after 100 ms would otherwise be
  // followed by the flag going up at 250 ms, with nothing left to lower it.
  if (!searching) searchingDelay_.stop();
  if (searching_ == searching) return;
  searching_ = searching;
  emit searchingChanged();
}

QVariant SearchActions::hits() const {
  const auto& hits = hitList_->hits();
  return hits ? QVariant(toVariantList(hits->all())) : QVariant::fromValue(nullptr);
}

LineRef SearchActions::hitAt(int index) const {
  const auto& hits = hitList_->hits();
  if (!hits || index < 0 || static_cast<std::size_t>(index) >= hits->size()) return {};
  return LineRef(hits->at(static_cast<std::size_t>(index)));
}

QString SearchActions::markedName(const LineRef& hit) const {
  // Marks with the query the rows answer, not with the text now in the field, so the rows stay
  // consistent while a newer search is under way.
  return HitMarks::marked(hit.name().toString(), hitsQuery_, nameMatch_);
}

QString SearchActions::markedEnglish(const LineRef& hit) const {
  return HitMarks::marked(hit.english().toString(), hitsQuery_, englishMatch_);
}

QString SearchActions::placeOf(const LineRef& hit) const {
  if (!data_ || !hit.valid()) return {};
  return QString::fromStdString(::placeOf(*hit.record(), data_->snapshot()->sources()));
}

namespace {

QVariantMap sourceChoice(const QString& key, const QString& title, bool enabled = true) {
  return QVariantMap{{"key", key}, {"title", title}, {"enabled", enabled}};
}

}  // namespace

bool SearchActions::sourcesReady() const {
  return data_ && data_->sourcesLoaded() && data_->sourcesError().isEmpty();
}

QVariantList SearchActions::sourceChoices() const {
  // This choice has the empty key, the one key that chooseSource accepts before the sources are
  // loaded.
  QVariantList choices{sourceChoice(QString(), QStringLiteral("Sri Guru Granth Sahib"))};
  if (!sourcesReady()) {
    const bool failed = data_ && !data_->sourcesError().isEmpty();
    choices.append(sourceChoice(QStringLiteral("all"),
                                failed ? QStringLiteral("All sources (not loaded)")
                                       : QStringLiteral("All sources (loading)"),
                                false));
    return choices;
  }
  choices.append(sourceChoice(QStringLiteral("all"), QStringLiteral("All sources")));
  for (const QVariant& source : data_->sources()) {
    const QVariantMap info = source.toMap();
    choices.append(sourceChoice(info.value("key").toString(), info.value("english").toString()));
  }
  return choices;
}

void SearchActions::chooseSource(const QString& key) {
  if (!search_ || (!key.isEmpty() && !sourcesReady())) return;
  search_->setSource(key);
}

QString SearchActions::failureMessage(const QString& error) const {
  if (!data_->loadError().isEmpty()) {
    return QStringLiteral("The scripture could not be loaded: ") + data_->loadError();
  }
  return QStringLiteral("The search failed: ") + error;
}

void SearchActions::searchIfChanged() {
  if (!search_ || !data_) return;
  const Query query{search_->searchText(), static_cast<int>(search_->keyboardLang()),
                    search_->gurmukhiMode(), search_->englishMode(), search_->source()};
  // A change signal that leaves all five parts of the query as they were starts no search.
  if (query == lastQuery_) return;
  lastQuery_ = query;
  // Raised before the exit for empty text, so that clearing the query also outdates a search under
  // way. If serials 4 and 5 are both pending, only the answer to 5 is shown, whichever comes
  // first.
  const quint64 serial = ++querySerial_;
  if (query.text.isEmpty()) {
    setHits(std::nullopt, query.text, {});
    return;
  }
  const auto language = english() ? keyboardLanguage::English : keyboardLanguage::Punjabi;
  const SearchRoute route =
      routeSearch(language, query.text.toStdString(), query.mode, query.englishMode);
  // An answer may come after this object is gone; the pointer is then null and latest gives false.
  QPointer<SearchActions> self(this);
  // An answer to a query the operator has since changed (or cleared) is dropped before it
  // reaches the list.
  const auto latest = [self, serial] { return self && self->querySerial_ == serial; };
  // Started before the request, so that an answer given within the call still finds the timer to
  // stop. The old hits stay in the list until the new answer comes.
  searchingDelay_.start();
  data_->findHits(
      route, query.text,
      [self, latest, text = query.text, route](const std::optional<Hits>& found) {
        if (latest()) self->setHits(found, text, route);
      },
      [self, latest, text = query.text, route](const QString& error) {
        if (latest()) self->setHits(std::nullopt, text, route, self->failureMessage(error));
      },
      query.source);
}

bool SearchActions::english() const {
  return search_->keyboardLang() == SearchState::English;
}

void SearchActions::setField(const QString& text) {
  if (search_->fieldText() != text) search_->setFieldText(text);
}

QString SearchActions::typeGurmukhi(const QString& fieldText) {
  if (!search_) return fieldText;
  const QString mapped = toGurmukhi(fieldText.toUpper());
  setField(mapped);
  search_->searchFor(mapped);
  return mapped;
}

QString SearchActions::fieldAfterKey(int key, Qt::KeyboardModifiers modifiers,
                                     const QString& beforeCaret, const QString& afterCaret) {
  const QString typed = textOfKey(key, modifiers);
  if (typed.isEmpty()) return {};
  const QString gurmukhi = toGurmukhi(typed.toUpper());
  // For the w key the typed W maps to ਾ, the encoding agrees, and the vowel is joined to the text
  // before the caret. For u the two differ, so a plain U is appended and mapped with the whole
  // field below. The text after the caret takes no part in the joining.
  const QString before = typesAsEncoded(key, modifiers, gurmukhi)
                             ? QString::fromStdString(joinTypedVowel(beforeCaret.toStdString(),
                                                                     gurmukhi.toStdString()))
                             : beforeCaret + typed;
  return toGurmukhi((before + afterCaret).toUpper());
}

bool SearchActions::typeGurmukhiKey(int key, int modifiers, const QString& beforeCaret,
                                    const QString& afterCaret) {
  const QString field =
      fieldAfterKey(key, Qt::KeyboardModifiers(modifiers), beforeCaret, afterCaret);
  // A null field, as opposed to an empty one, means that the key types nothing; false then tells
  // the caller that the key was not used.
  if (!search_ || field.isNull()) return false;
  typeGurmukhi(field);
  return true;
}

void SearchActions::typeEnglish(const QString& fieldText) {
  if (!search_) return;
  setField(fieldText);
  search_->searchFor(fieldText);
}

void SearchActions::chooseLanguage(int language) {
  if (!search_) return;
  // Set first, because english() below reads it. The text is then converted to the new script and
  // searched again; if the switch itself started a search, the serial drops its answer.
  search_->setKeyboardLang(language);
  if (english()) {
    if (keyboard_) keyboard_->setKeyboardVisible(false);
    setField(toLatin(search_->fieldText().toUpper()));
  } else {
    setField(toGurmukhi(search_->fieldText().toUpper()));
  }
  search_->searchFor(search_->fieldText());
}

void SearchActions::chooseLanguageInTab(int language) {
  if (!search_) return;
  if (language != SearchState::English) {
    search_->setKeyboardLang(language);
    return;
  }
  // Unlike chooseLanguage, nothing here converts the text, so English is taken only while there is
  // no search text; another language is taken at once.
  if (!search_->searchText().isEmpty()) return;
  search_->setKeyboardLang(language);
  if (keyboard_) keyboard_->setKeyboardVisible(false);
}

QVariantList SearchActions::currentModes() const {
  return english() ? search_->englishModes() : search_->gurmukhiModes();
}

void SearchActions::chooseMode(int index) {
  if (!search_) return;
  const QVariantList modes = currentModes();
  if (index < 0 || index >= modes.size()) return;
  // The entry whose value is true is the mode in use, and choosing it again changes nothing.
  if (modes[index].toMap().value(QStringLiteral("value")).toBool()) return;
  if (english())
    search_->selectEnglishMode(true, index);
  else
    search_->selectGurmukhiMode(true, index);
}

void SearchActions::chooseModeByTitle(const QString& title) {
  if (!search_) return;
  const QVariantList modes = currentModes();
  for (qsizetype i = 0; i < modes.size(); ++i) {
    if (modes[i].toMap().value(QStringLiteral("title")).toString() == title) {
      chooseMode(static_cast<int>(i));
      return;
    }
  }
}

void SearchActions::toggleKeyboard() {
  if (keyboard_) keyboard_->setKeyboardVisible(!keyboard_->keyboardVisible());
}

void SearchActions::pressKey(const QString& key) {
  if (!search_) return;
  const QString query = search_->fieldText();
  if (isRowFour(key)) setField(toGurmukhi(query));
  if (key == kBackspace) {
    // chopped needs a text of at least one character, hence both checks. The field is read again
    // below because it may just have been rewritten in Gurmukhi.
    if (!query.isEmpty()) search_->searchFor(query.chopped(1));
    const QString field = search_->fieldText();
    if (!field.isEmpty()) search_->setFieldText(field.chopped(1));
    return;
  }
  const QString typed = query + (key == kSpaceKey ? QStringLiteral(" ") : key);
  search_->setFieldText(typed);
  search_->searchFor(typed);
}

bool SearchActions::startsWithAngDigit() const {
  const QString text = search_->searchText();
  if (text.isEmpty()) return false;
  const QStringList digits = english() ? search_->englishDigits() : search_->punjabiDigits();
  // Only the first character is compared with the digits of the current language, so the rest of
  // the text need not be a number.
  return digits.contains(text.left(1));
}

void SearchActions::nextAng() {
  if (!search_ || !startsWithAngDigit()) return;
  if (english())
    search_->incrementAngQuery();
  else
    search_->incrementPunjabiAngQuery();
}

void SearchActions::previousAng() {
  if (!search_ || !startsWithAngDigit()) return;
  if (english())
    search_->decrementAngQuery();
  else
    search_->decrementPunjabiAngQuery();
}
