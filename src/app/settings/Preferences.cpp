/*
 * Keeps the operator's choices as the names shown in the lists and works out from them which
 * fields of a line record to read. The name tables here tie each displayed name to its field, so a
 * list and its lookup cannot drift apart. Setters end in the one changed() signal; some skip it
 * when nothing changes, while a language or pause source refused for want of data still sends it.
 */
#include "app/settings/Preferences.h"

#include "app/desk/OptionItems.h"

namespace {

// The translation languages in the order the drop-down lists them, with the field of a line
// record that holds each.
struct Language {
  QString name;
  QString field;
};

// Built on first use and never altered afterwards, so the pointers that languageNamed returns into
// it stay valid.
const std::vector<Language>& languages() {
  static const std::vector<Language> list{{"English", "english"}, {"Spanish", "spanish"},
                                          {"French", "french"},   {"Gujarati", "gujarati"},
                                          {"Arabic", "arabic"},   {"Odia", "odia"},
                                          {"Telugu", "telugu"}};
  return list;
}

// The match is exact, including case; an unknown name gives null, which callers must test.
const Language* languageNamed(const QString& name) {
  for (const Language& language : languages()) {
    if (language.name == name) return &language;
  }
  return nullptr;
}

}  // namespace

Preferences::Preferences(QObject* parent)
    : QObject(parent),
      settingsSectionList_{optionItem(1, true, "Slide Layout"),
                           optionItem(2, false, "Bani & Languages"),
                           optionItem(3, false, "App Settings")} {}

QStringList Preferences::vishraamOptionList() const {
  return {"Gradient Background", "Colored Word", "Gradient BackGround"};
}

QStringList Preferences::languageList() const {
  QStringList names;
  for (const Language& language : languages()) names.append(language.name);
  return names;
}

// Has the same order and length as languageList, so an index into one fits the other. Only the
// title carries the note; chooseLanguage expects the plain name.
QStringList Preferences::languageTitles() const {
  QStringList titles;
  for (const Language& language : languages()) {
    titles.append(hasText(language.field) ? language.name
                                          : language.name + QStringLiteral(" (not in the data)"));
  }
  return titles;
}

// No choice and a name outside the table both fall back to the English field.
QString Preferences::translationField() const {
  const Language* chosen =
      chosenLanguage_.isNull() ? nullptr : languageNamed(chosenLanguage_.toString());
  return chosen ? chosen->field : QStringLiteral("english");
}

void Preferences::setFieldsWithText(const QStringList& fields) {
  // Before the first call fieldsWithText_ holds no list, which differs even from an empty one. A
  // first call with no fields is therefore stored, and hasText is false for every field from then
  // on.
  if (fieldsWithText_ == fields) return;
  fieldsWithText_ = fields;
  emit changed();
}

// Until setFieldsWithText has been called, every field counts as having text, so no language is
// marked or refused before the data is known.
bool Preferences::hasText(const QString& field) const {
  return !fieldsWithText_ || fieldsWithText_->contains(field);
}

void Preferences::chooseLanguage(const QString& value) {
  const Language* language = languageNamed(value);
  // A listed language without text is not stored, but changed() still goes out so that a view
  // showing the refused pick can read the old choice again. A name outside the table passes this
  // test and is stored; translationField then answers "english".
  if (language && !hasText(language->field)) {
    emit changed();
    return;
  }
  store(chosenLanguage_, value);
}

QStringList Preferences::transliterationList() const {
  return {"English", "Devnagari", "Shahmukhi"};
}

// The field is spelled "devanagari" though the choice is "Devnagari", so the name cannot simply be
// lower-cased. "English", no choice and any other value give "roman".
QString Preferences::transliterationField() const {
  const QString chosen = chosenTransliteration_.toString();
  if (chosen == QLatin1String("Devnagari")) return QStringLiteral("devanagari");
  if (chosen == QLatin1String("Shahmukhi")) return QStringLiteral("shahmukhi");
  return QStringLiteral("roman");
}

namespace {

// A translator's name and the field of a line record that holds its texts.
struct Translator {
  QString name;
  QString field;
};

// The first entry is the default that fieldsOf falls back on, so the order matters here and in
// teekaTranslators.
const QList<Translator>& englishTranslators() {
  static const QList<Translator> translators{
      {QStringLiteral("Dr. Sant Singh Khalsa"), QStringLiteral("english")},
      {QStringLiteral("Bhai Manmohan Singh"), QStringLiteral("english_manmohan")}};
  return translators;
}

const QList<Translator>& teekaTranslators() {
  static const QList<Translator> translators{
      {QStringLiteral("Prof. Sahib Singh"), QStringLiteral("punjabi")},
      {QStringLiteral("Fareedkot Teeka"), QStringLiteral("punjabi_fareedkot")},
      {QStringLiteral("Bhai Manmohan Singh"), QStringLiteral("punjabi_manmohan")}};
  return translators;
}

QStringList namesOf(const QList<Translator>& translators) {
  QStringList names;
  for (const Translator& translator : translators) names.append(translator.name);
  return names;
}

// The chosen translator's field, then the default's.
QStringList fieldsOf(const QList<Translator>& translators, const QString& chosen) {
  QStringList fields;
  for (const Translator& translator : translators) {
    if (translator.name == chosen) fields.append(translator.field);
  }
  // Choosing "Fareedkot Teeka" gives punjabi_fareedkot, then punjabi. The default itself, or an
  // unknown name, gives punjabi alone, as the test keeps it from being listed twice. The list is
  // never empty.
  if (!fields.contains(translators.first().field)) fields.append(translators.first().field);
  return fields;
}

}  // namespace

QStringList Preferences::englishTranslatorList() const {
  return namesOf(englishTranslators());
}

QStringList Preferences::teekaTranslatorList() const {
  return namesOf(teekaTranslators());
}

QStringList Preferences::englishFields() const {
  return fieldsOf(englishTranslators(), englishTranslator_);
}

QStringList Preferences::teekaFields() const {
  return fieldsOf(teekaTranslators(), teekaTranslator_);
}

void Preferences::chooseEnglishTranslator(const QString& name) {
  // An unknown name is dropped without a signal, so the earlier choice stands.
  if (!englishTranslatorList().contains(name)) return;
  englishTranslator_ = name;
  emit changed();
}

void Preferences::setChangelogSeenVersion(const QString& version) {
  if (version == changelogSeenVersion_) return;
  changelogSeenVersion_ = version;
  emit changed();
}

void Preferences::chooseTeekaTranslator(const QString& name) {
  if (!teekaTranslatorList().contains(name)) return;
  teekaTranslator_ = name;
  emit changed();
}

QStringList Preferences::vishraamSourceList() const {
  return {kDataVishraamSource, "STTM 2", "iGurbani", "bani DB Living"};
}

// Follows the order of vishraamSourceList, so the indexes agree; the note is not part of the value
// that chooseVishraamSource compares.
QStringList Preferences::vishraamSourceTitles() const {
  QStringList titles;
  for (const QString& source : vishraamSourceList()) {
    titles.append(source == kDataVishraamSource ? source
                                                : source + QStringLiteral(" (not in the data)"));
  }
  return titles;
}

void Preferences::chooseVishraamSource(const QString& value) {
  // The data holds one source's pauses: another cannot be shown.
  if (value != kDataVishraamSource) {
    // Nothing was stored, but the signal lets a view drop the refused pick, as in chooseLanguage.
    emit changed();
    return;
  }
  store(chosenVishraamSource_, value);
}

// Both values are set before the one signal, so a listener never sees the new state with the old
// height.
void Preferences::setVishraamPanel(bool open, double height) {
  vishraamPanelOpen_ = open;
  vishraamPanelHeight_ = height;
  emit changed();
}

void Preferences::setAutoPlayPanel(bool open, double height) {
  autoPlayPanelOpen_ = open;
  autoPlayPanelHeight_ = height;
  emit changed();
}

void Preferences::selectSettingsSection(int index) {
  if (!selectOption(settingsSectionList_, index, true)) return;
  emit changed();
}

void Preferences::clearChoice(Choice choice) {
  // The value of choice is the index into this table, so its order must match the enumerators of
  // Choice. Reordering one without the other would clear the wrong setting, and a new enumerator
  // needs its own entry.
  QVariant* const fields[] = {&chosenTransliteration_, &chosenVishraamOption_,
                              &chosenVishraamSource_, &chosenLanguage_};
  *fields[int(choice)] = QVariant::fromValue(nullptr);
  emit changed();
}

// The overloads take the member by reference, so one call both sets it and notifies, even when the
// value is unchanged.
void Preferences::store(bool& field, bool value) {
  field = value;
  emit changed();
}

void Preferences::store(double& field, double value) {
  field = value;
  emit changed();
}

void Preferences::store(QVariant& field, const QString& value) {
  field = value;
  emit changed();
}
