/*
 * Keeps the state QML binds to for the slide pane, with one changed signal shared by the five
 * properties, so a single emit makes bindings on any of them read again. The properties are
 * read-only; changes go through the invokable setters.
 */
#pragma once

#include <QObject>
#include <QVariantList>

// The slide control pane: its bottom drawer, its navigation and its announcement script switch.
class SlideControls : public QObject {
  Q_OBJECT
  Q_PROPERTY(double containerHeight READ containerHeight NOTIFY changed)
  Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
  Q_PROPERTY(int selectedNavId READ selectedNavId NOTIFY changed)
  Q_PROPERTY(bool gurbaniLang READ gurbaniLang NOTIFY changed)
  Q_PROPERTY(QVariantList navItemList READ navItemList NOTIFY changed)

 public:
  explicit SlideControls(QObject* parent = nullptr);

  double containerHeight() const { return containerHeight_; }
  bool expanded() const { return expanded_; }
  int selectedNavId() const { return selectedNavId_; }
  bool gurbaniLang() const { return gurbaniLang_; }
  QVariantList navItemList() const { return navItemList_; }

  Q_INVOKABLE void setExpanded(bool expanded, double height);
  Q_INVOKABLE void selectNavItem(int index);
  Q_INVOKABLE void setGurbaniLang(bool gurmukhi);

 signals:
  void changed();

 private:
  // Stands until the first setExpanded, which replaces height and drawer state together.
  double containerHeight_ = 120;
  bool expanded_ = true;
  int selectedNavId_ = 1;
  bool gurbaniLang_ = false;
  // Carries its own selected mark, which must name the same item as selectedNavId_.
  QVariantList navItemList_;
};
