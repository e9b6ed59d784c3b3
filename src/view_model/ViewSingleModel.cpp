/*
 * Keeps the single view's display flag, selected tab and language flag, announcing changes through
 * one shared signal.
 */
#include "view_model/ViewSingleModel.h"

#include "view_model/OptionItems.h"

ViewSingleModel::ViewSingleModel(QObject* parent)
    : QObject(parent),
      displayList_{
          optionItem(1, true, "Search", "search"), optionItem(2, false, "History", "alarm"),
          optionItem(3, false, "History", "radio_button_checked"),
          optionItem(4, false, "Insert", "laptop"), optionItem(5, false, "Others", "more_horiz")} {}

void ViewSingleModel::setDisplay(bool display, double) {
  display_ = display;
  emit changed();
}

void ViewSingleModel::displayListSelect(int index) {
  if (!selectOption(displayList_, index, true)) return;
  // The id is taken from the list because labels are not unique: entries 2 and 3 are both called
  // History.
  selectedTabId_ = optionId(displayList_, index);
  emit changed();
}

void ViewSingleModel::setGurbaniLang(bool gurmukhi) {
  gurbaniLang_ = gurmukhi;
  emit changed();
}
