#pragma once

#include <QObject>
#include <QVariantList>

// The tabbed layout: whether its content shows, the chosen tab, its announcement script switch.
class SingleDisplayTabs : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool display READ display NOTIFY changed)
  Q_PROPERTY(int selectedTabId READ selectedTabId NOTIFY changed)
  Q_PROPERTY(bool gurbaniLang READ gurbaniLang NOTIFY changed)
  Q_PROPERTY(QVariantList displayList READ displayList NOTIFY changed)

 public:
  explicit SingleDisplayTabs(QObject* parent = nullptr);

  bool display() const { return display_; }
  int selectedTabId() const { return selectedTabId_; }
  bool gurbaniLang() const { return gurbaniLang_; }
  QVariantList displayList() const { return displayList_; }

  // The height is accepted for the callers' symmetry with the other panels and not used.
  Q_INVOKABLE void setDisplay(bool display, double height);
  Q_INVOKABLE void selectTab(int index);
  Q_INVOKABLE void setGurbaniLang(bool gurmukhi);

 signals:
  void changed();

 private:
  bool display_ = true;
  int selectedTabId_ = 1;
  bool gurbaniLang_ = false;
  QVariantList displayList_;
};
