/*
 * Holds the tab list and the chosen tab's id in step: the list starts with item 1 marked, matching
 * selectedTabId_. Each setter stores its value before emitting changed, so a listener reads the
 * new one.
 */
#include "app/desk/SingleDisplayTabs.h"

#include "app/desk/OptionItems.h"

SingleDisplayTabs::SingleDisplayTabs(QObject* parent)
    : QObject(parent),
      displayList_{optionItem(1, true, "Search", "search"),
                   optionItem(2, false, "History", "alarm"),
                   optionItem(3, false, "History", "radio_button_checked"),
                   optionItem(4, false, "Insert", "laptop"),
                   optionItem(5, false, "Others", "more_horiz"),
                   optionItem(6, false, "Lists", "list")} {}

void SingleDisplayTabs::setDisplay(bool display, double) {
  display_ = display;
  emit changed();
}

void SingleDisplayTabs::selectTab(int index) {
  // On false the old id stays and no signal goes out.
  if (!selectOption(displayList_, index, true)) return;
  selectedTabId_ = optionId(displayList_, index);
  emit changed();
}

void SingleDisplayTabs::setGurbaniLang(bool gurmukhi) {
  gurbaniLang_ = gurmukhi;
  emit changed();
}
