#include "view_model/DropdownModel.h"

#include "view_model/OptionItems.h"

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
  return {"English", "French", "Gujarati", "Arabic", "Odia", "Telugu"};
}

QStringList DropdownModel::transliterationList() const {
  return {"English", "Devnagari"};
}

QStringList DropdownModel::vishraamSourceList() const {
  return {"STTM 2", "iGurbani", "bani DB Living"};
}

void DropdownModel::setQuickTools(bool open, double height) {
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
