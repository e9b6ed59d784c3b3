/*
 * Holds the choices behind the settings drop-downs and panels, with the fixed lists they offer.
 * Changes are announced through the one signal changed(), in many cases by the store overloads. A
 * translation language is kept by its name and turned into a record field by translationField,
 * while setFieldsWithText decides which languages can be chosen and how their titles read.
 */
#include "view_model/DropdownModel.h"

#include "view_model/OptionItems.h"

namespace {

// The translation languages in the order the drop-down lists them, with the field of a line
// record that holds each.
struct Language {
  QString name;
  QString field;
};

const std::vector<Language>& languages() {
  static const std::vector<Language> list{{"English", "english"}, {"Spanish", "spanish"},
                                          {"French", "french"},   {"Gujarati", "gujarati"},
                                          {"Arabic", "arabic"},   {"Odia", "odia"},
                                          {"Telugu", "telugu"}};
  return list;
}

// The match is exact, including case; an unknown name gives null.
const Language* languageNamed(const QString& name) {
  for (const Language& language : languages()) {
    if (language.name == name) return &language;
  }
  return nullptr;
}

}  // namespace

DropdownModel::DropdownModel(QObject* parent)
    : QObject(parent),
      settingsSectionList_{optionItem(1, true, "Slide Layout"),
                           optionItem(2, false, "Bani & Languages"),
                           optionItem(3, false, "App Settings")} {}

QStringList DropdownModel::baniLengthList() const {
  return {"Short", "Medium", "Long", "Extra Long"};
}

QStringList DropdownModel::vishraamOptionList() const {
  return {"Gradient Background", "Colored Word", "Gradient BackGround"};
}

QStringList DropdownModel::languageList() const {
  QStringList names;
  for (const Language& language : languages()) names.append(language.name);
  return names;
}

QStringList DropdownModel::languageTitles() const {
  QStringList titles;
  // Walks the same table as languageList, so a row has the same index in both. Without Odia text
  // its title is "Odia (not in the data)" while its name stays "Odia".
  for (const Language& language : languages()) {
    titles.append(hasText(language.field) ? language.name
                                          : language.name + QStringLiteral(" (not in the data)"));
  }
  return titles;
}

QString DropdownModel::translationField() const {
  // "French" gives "french"; no choice, or a name outside the table, falls back to "english".
  const Language* chosen =
      selectedLang_.isNull() ? nullptr : languageNamed(selectedLang_.toString());
  return chosen ? chosen->field : QStringLiteral("english");
}

void DropdownModel::setFieldsWithText(const QStringList& fields) {
  // While no list has been set, even an empty one counts as different, so the first call is
  // announced.
  if (fieldsWithText_ == fields) return;
  fieldsWithText_ = fields;
  emit changed();
}

bool DropdownModel::hasText(const QString& field) const {
  // Until the fields are known, each language counts as having text; an empty list means that none
  // has.
  return !fieldsWithText_ || fieldsWithText_->contains(field);
}

void DropdownModel::doselectedlang(const QString& value) {
  const Language* language = languageNamed(value);
  // The refused choice is not stored, but changed() is still emitted so that bindings read the
  // kept choice again. A name outside the table passes this test and is stored.
  if (language && !hasText(language->field)) {
    emit changed();
    return;
  }
  store(selectedLang_, value);
}

QStringList DropdownModel::transliterationList() const {
  return {"English", "Devnagari"};
}

QStringList DropdownModel::vishraamSourceList() const {
  return {"STTM 2", "iGurbani", "bani DB Living"};
}

void DropdownModel::setQuickTools(bool open, double height) {
  // Both fields are set before the one signal, so a listener does not see a new state with an old
  // height.
  vishraamPanelOpen_ = open;
  vishraamPanelHeight_ = height;
  emit changed();
}

void DropdownModel::setQuickTools1(bool open, double height) {
  autoPlayPanelOpen_ = open;
  autoPlayPanelHeight_ = height;
  emit changed();
}

void DropdownModel::navTextSelect(int index) {
  if (!selectOption(settingsSectionList_, index, true)) return;
  emit changed();
}

void DropdownModel::clearChoice(Choice choice) {
  // Indexed by the number of the Choice, so this order must follow the enum's, and a new choice
  // needs its field at the same place. The nullptr value makes isNull() true, which
  // translationField relies on.
  QVariant* const fields[] = {&selectedLiteration_, &selectedItem_, &visOption_, &visSource_,
                              &selectedLang_};
  *fields[int(choice)] = QVariant::fromValue(nullptr);
  emit changed();
}

// Like the other overloads, this emits even when the value is the same as before.
void DropdownModel::store(bool& field, bool value) {
  field = value;
  emit changed();
}

void DropdownModel::store(double& field, double value) {
  field = value;
  emit changed();
}

void DropdownModel::store(QVariant& field, const QString& value) {
  field = value;
  emit changed();
}
