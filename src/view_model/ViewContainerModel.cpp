/*
 * Keeps the state of a container view: whether it is expanded, its height, its selected navigation
 * entry and its language flag. Changes are announced through the single signal changed.
 */
#include "view_model/ViewContainerModel.h"

#include "view_model/OptionItems.h"

ViewContainerModel::ViewContainerModel(QObject* parent)
    : QObject(parent),
      navItemList_{optionItem(1, true, "History", "alarm"),
                   optionItem(2, false, "Insert", "laptop"),
                   optionItem(3, false, "Others", "more_horiz")} {}

void ViewContainerModel::setExpanded(bool expanded, double height) {
  expanded_ = expanded;
  containerHeight_ = height;
  emit changed();
}

void ViewContainerModel::navItemListSelect(int index) {
  // When selectOption returns false, the selected id stays and nothing is emitted.
  if (!selectOption(navItemList_, index, true)) return;
  selectedNavId_ = optionId(navItemList_, index);
  emit changed();
}

void ViewContainerModel::setGurbaniLang(bool gurmukhi) {
  gurbaniLang_ = gurmukhi;
  emit changed();
}
