/*
 * Builds the four navigation items with the first marked, as selectedNavId_ expects, and tells
 * listeners after a setter has stored its values.
 */
#include "app/desk/SlideControls.h"

#include "app/desk/OptionItems.h"

SlideControls::SlideControls(QObject* parent)
    : QObject(parent),
      navItemList_{
          optionItem(1, true, "History", "alarm"), optionItem(2, false, "Insert", "laptop"),
          optionItem(3, false, "Others", "more_horiz"), optionItem(4, false, "Lists", "list")} {}

void SlideControls::setExpanded(bool expanded, double height) {
  expanded_ = expanded;
  containerHeight_ = height;
  emit changed();
}

void SlideControls::selectNavItem(int index) {
  // A refused index leaves the id alone, so list and id still agree.
  if (!selectOption(navItemList_, index, true)) return;
  selectedNavId_ = optionId(navItemList_, index);
  emit changed();
}

void SlideControls::setGurbaniLang(bool gurmukhi) {
  gurbaniLang_ = gurmukhi;
  emit changed();
}
