/*
 * Keeps the search field's text and the query as two strings: setFieldText and searchFor set one
 * each, while the ang steppers set both through setQuery. Changes of the model's own values go out
 * through the one changed() signal, which does not tell a listener which value changed. The ang
 * steppers work from the query, not the field; the Punjabi pair turns it into Latin digits to
 * count and back into Gurmukhi digits to store.
 */
#include "app/search/SearchState.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/desk/OptionItems.h"
#include "app/platform/Logging.h"
#include "core/gurmukhi/KeyTables.h"

namespace {

// The whole text as a decimal integer (an optional minus sign, then digits only).
std::optional<long long> parseWholeNumber(const QString& text) {
  const std::string digits = text.toStdString();
  long long number = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, number);
  // The stop check refuses text that only begins as a number: from_chars alone would take "12a" as
  // 12. A number too large for long long sets error and is refused as well.
  if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// Gurmukhi letters have no case, so toUpper affects only Latin letters mixed into the text.
QString toLatin(const QString& text) {
  return QString::fromStdString(KeyTables::latinOfGurmukhi(text.toUpper().toStdString()));
}

QString toGurmukhiDigits(long long number) {
  return QString::fromStdString(KeyTables::gurmukhiOfLatin(std::to_string(number)));
}

}  // namespace

// The option marked true in each list has id 1, the value gurmukhiMode_ and englishMode_ start
// with. A different default has to be changed in both places.
SearchState::SearchState(QObject* parent)
    : QObject(parent),
      history_(new History(this)),
      englishModes_{optionItem(1, true, "Full Word(s)"),
                    optionItem(2, false, "First Letter (Anywhere)")},
      gurmukhiModes_{optionItem(1, true, "First Letter (Start)"),
                     optionItem(2, false, "First Letter (Anywhere)"),
                     optionItem(3, false, "Full Word(s)")} {}

QStringList SearchState::punjabiDigits() const {
  return {"੦", "੧", "੨", "੩", "੪", "੫", "੬", "੭", "੮", "੯"};
}

QStringList SearchState::englishDigits() const {
  return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

// Leaves the query alone, so no new search text is set by this call. Notifies even when the text
// is the same.
void SearchState::setFieldText(const QString& text) {
  fieldText_ = text;
  emit changed();
}

void SearchState::searchFor(const QString& text) {
  searchText_ = text;
  emit changed();
}

// Takes a plain int from QML: whatever is not English becomes Punjabi, so 7 is stored as Punjabi
// and never as a value outside the enumeration.
void SearchState::setKeyboardLang(int language) {
  keyboardLang_ = language == English ? English : Punjabi;
  emit changed();
}

// The stored mode is the option's id, not its index: index 2 of this list has id 3. When
// selectOption returns false, the mode stays and nothing is notified.
void SearchState::selectGurmukhiMode(bool value, int index) {
  if (!selectOption(gurmukhiModes_, index, value)) return;
  gurmukhiMode_ = optionId(gurmukhiModes_, index);
  emit changed();
}

void SearchState::selectEnglishMode(bool value, int index) {
  if (!selectOption(englishModes_, index, value)) return;
  englishMode_ = optionId(englishModes_, index);
  emit changed();
}

void SearchState::setSource(const QString& source) {
  if (source_ == source) return;
  source_ = source;
  emit changed();
}

void SearchState::addToHistory(const LineRef& entry) {
  if (!entry.valid()) {
    qCWarning(lcModels) << "addToHistory: no record given";
    return;
  }
  history_->add(entry);
  // historyList is read from the history but notifies through this signal, so it has to follow the
  // add.
  emit changed();
}

void SearchState::clearHistory() {
  history_->clear();
  emit changed();
}

void SearchState::setQuery(const QString& text) {
  searchText_ = text;
  fieldText_ = text;
  emit changed();
}

void SearchState::incrementAngQuery() {
  const auto number = parseWholeNumber(searchText_);
  if (!number) {
    qCWarning(lcModels) << "incrementAngQuery: not a whole number:" << searchText_;
    return;
  }
  setQuery(QString::number(*number + 1));
}

void SearchState::decrementAngQuery() {
  const auto number = parseWholeNumber(searchText_);
  if (!number) {
    qCWarning(lcModels) << "decrementAngQuery: not a whole number:" << searchText_;
    return;
  }
  if (*number > 1) {
    setQuery(QString::number(*number - 1));
  } else {
    // At 1 or below, the query and the field's text both stay as they are; only the signal goes
    // out.
    emit changed();
  }
}

void SearchState::incrementPunjabiAngQuery() {
  const auto number = parseWholeNumber(toLatin(searchText_));
  if (!number) {
    qCWarning(lcModels) << "incrementPunjabiAngQuery: not a whole number:" << searchText_;
    return;
  }
  setQuery(toGurmukhiDigits(*number + 1));
}

void SearchState::decrementPunjabiAngQuery() {
  const auto number = parseWholeNumber(toLatin(searchText_));
  if (!number) {
    qCWarning(lcModels) << "decrementPunjabiAngQuery: not a whole number:" << searchText_;
    return;
  }
  // From ੨ this gives ੧. At 1 or below the number is kept but still goes through setQuery, so the
  // field's text becomes the query too, which decrementAngQuery does not do.
  setQuery(toGurmukhiDigits(*number > 1 ? *number - 1 : *number));
}

LineRef SearchState::makeBaniEntry(int catalogueId, const QString& name,
                                   const QString& token) const {
  const std::string id = "b-" + std::to_string(catalogueId);
  LineRecord entry;
  entry.id = id;
  entry.ang = id;
  entry.name = name.toStdString();
  entry.english = token.toStdString();
  entry.line = entry.firstLetters = entry.pageType = entry.roman = entry.punjabi =
      entry.ang_punjabi = std::string();
  return LineRef(std::make_shared<const LineRecord>(std::move(entry)));
}

void SearchState::setBaniHistoryLine(const QString& token, const QString& lineId) {
  history_->setCompositionLine(token, lineId);
}
