/*
 * Keeps the query and the search field's text as two strings, beside the search options, the
 * source and the history. setTextController() and Search() change one string each, while
 * setQuery() changes both, and the four stepping methods use it to keep field and query alike.
 * They read the query as a whole number; if it is none, they log a warning and leave everything as
 * it was. The Gurmukhi pair converts the digits to Latin before the sum and back after it. History
 * calls are passed on to a child object.
 */
#include "view_model/PageViewModel.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/Logging.h"
#include "utilis/KeywordsData.h"
#include "view_model/OptionItems.h"

namespace {

// The whole text as a decimal integer (an optional minus sign, then digits only).
std::optional<long long> parseWholeNumber(const QString& text) {
  const std::string digits = text.toStdString();
  long long number = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, number);
  // The number must use up the whole text: "12" gives 12, "12a" stops at the a, "+12" and " 12"
  // fail at the first character, and a value too large for long long reports an error.
  if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

QString toLatin(const QString& text) {
  return QString::fromStdString(KeywordsData::punjabiToEnglish(text.toUpper().toStdString()));
}

QString toGurmukhiDigits(long long number) {
  return QString::fromStdString(KeywordsData::textSelect(std::to_string(number)));
}

}  // namespace

// Option 1 starts switched on in both lists, which matches the initial 1 of selectedCheckBox_ and
// engSelectedCheckBox_; change them together. The history has this object as parent and is deleted
// with it.
PageViewModel::PageViewModel(QObject* parent)
    : QObject(parent),
      history_(new History(this)),
      engCheckBoxList_{optionItem(1, true, "Full Word(s)"),
                       optionItem(2, false, "First Letter (Anywhere)")},
      checkBoxList_{optionItem(1, true, "First Letter (Start)"),
                    optionItem(2, false, "First Letter (Anywhere)"),
                    optionItem(3, false, "Full Word(s)")} {}

// Each digit stands at the index of its value, in step with englishDigits().
QStringList PageViewModel::punjabiDigits() const {
  return {"੦", "੧", "੨", "੩", "੪", "੫", "੬", "੭", "੮", "੯"};
}

QStringList PageViewModel::englishDigits() const {
  return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

void PageViewModel::setTextController(const QString& text) {
  textController_ = text;
  emit changed();
}

void PageViewModel::Search(const QString& text) {
  searchText_ = text;
  emit changed();
}

void PageViewModel::setKeyboardLang(int language) {
  // QML passes a plain int; whatever is not English becomes Punjabi, so the member holds no value
  // outside the enumeration.
  keyboardLang_ = language == English ? English : Punjabi;
  emit changed();
}

void PageViewModel::CheckBoxSelect(bool value, int index) {
  // On false the chosen id stays and nobody is notified. Otherwise the option's id is stored, not
  // its index in the list.
  if (!selectOption(checkBoxList_, index, value)) return;
  selectedCheckBox_ = optionId(checkBoxList_, index);
  emit changed();
}

void PageViewModel::engCheckboxSelect(bool value, int index) {
  if (!selectOption(engCheckBoxList_, index, value)) return;
  engSelectedCheckBox_ = optionId(engCheckBoxList_, index);
  emit changed();
}

void PageViewModel::setSource(const QString& source) {
  // Unlike the text setters, this one stays silent when the value is the same.
  if (source_ == source) return;
  source_ = source;
  emit changed();
}

void PageViewModel::setHistoryAng(const AngDataRef& entry) {
  if (!entry.valid()) {
    qCWarning(lcModels) << "setHistoryAng: no record given";
    return;
  }
  history_->add(entry);
  emit changed();
}

void PageViewModel::clearHistory() {
  history_->clear();
  emit changed();
}

// Both strings are set before the single signal, so no watcher sees one new and the other old.
void PageViewModel::setQuery(const QString& text) {
  searchText_ = text;
  textController_ = text;
  emit changed();
}

void PageViewModel::increasenumber() {
  const auto number = parseWholeNumber(searchText_);
  if (!number) {
    qCWarning(lcModels) << "increasenumber: not a whole number:" << searchText_;
    return;
  }
  setQuery(QString::number(*number + 1));
}

void PageViewModel::decreasenumber() {
  const auto number = parseWholeNumber(searchText_);
  if (!number) {
    qCWarning(lcModels) << "decreasenumber: not a whole number:" << searchText_;
    return;
  }
  // Steps down no further than 1: "5" becomes "4", while "1", "0" and "-3" stay. In that case the
  // signal is still sent, but the field's text is not brought in line with the query.
  if (*number > 1) {
    setQuery(QString::number(*number - 1));
  } else {
    emit changed();
  }
}

void PageViewModel::increasePunjabiNumber() {
  const auto number = parseWholeNumber(toLatin(searchText_));
  if (!number) {
    qCWarning(lcModels) << "increasePunjabiNumber: not a whole number:" << searchText_;
    return;
  }
  // A query of ੯ is read as 9 and set as ੧੦.
  setQuery(toGurmukhiDigits(*number + 1));
}

void PageViewModel::decreasePunjabiNumber() {
  const auto number = parseWholeNumber(toLatin(searchText_));
  if (!number) {
    qCWarning(lcModels) << "decreasePunjabiNumber: not a whole number:" << searchText_;
    return;
  }
  // At 1 or below the number is written back unchanged, and going through setQuery() also copies
  // it to the field, which decreasenumber() does not do.
  setQuery(toGurmukhiDigits(*number > 1 ? *number - 1 : *number));
}

AngDataRef PageViewModel::makeBaniEntry(int catalogueId, const QString& name,
                                        const QString& token) const {
  // Catalogue id 7 gives "b-7"; the prefix keeps it apart from an id that is a bare number.
  const std::string id = "b-" + std::to_string(catalogueId);
  AngData entry;
  entry.id = id;
  entry.ang = id;
  entry.name = name.toStdString();
  entry.english = token.toStdString();
  entry.line = entry.firstLetters = entry.pageType = entry.roman = entry.punjabi =
      entry.ang_punjabi = std::string();
  // The finished record is moved into a shared const object, so holders of the reference share one
  // record that they cannot alter through it.
  return AngDataRef(std::make_shared<const AngData>(std::move(entry)));
}

void PageViewModel::setBaniHistoryLine(const QString& token, const QString& lineId) {
  history_->setCompositionLine(token, lineId);
}
