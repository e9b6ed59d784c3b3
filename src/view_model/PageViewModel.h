#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include "data/localData/async/AngDataRef.h"
#include "view_model/History.h"

// The user's searching: the search field's text, the query, its script, the chosen search modes,
// the chosen sources and the history of opened lines and banis.
class PageViewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString textController READ textController NOTIFY changed)
  Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
  Q_PROPERTY(keyboardLanguage keyboardLang READ keyboardLang NOTIFY changed)
  Q_PROPERTY(int selectedCheckBox READ selectedCheckBox NOTIFY changed)
  Q_PROPERTY(int engSelectedCheckBox READ engSelectedCheckBox NOTIFY changed)
  // The sources searched: "" Sri Guru Granth Sahib (at every start), "all", or a source's key.
  Q_PROPERTY(QString source READ source NOTIFY changed)
  // The history as the screens list it: a list model, newest first.
  Q_PROPERTY(History* history READ history CONSTANT)
  // The history's entries oldest first, as one list.
  Q_PROPERTY(QVariantList historyList READ historyList NOTIFY changed)
  Q_PROPERTY(QVariantList engCheckBoxList READ engCheckBoxList NOTIFY changed)
  Q_PROPERTY(QVariantList checkBoxList READ checkBoxList NOTIFY changed)
  Q_PROPERTY(QStringList punjabiDigits READ punjabiDigits CONSTANT)
  Q_PROPERTY(QStringList englishDigits READ englishDigits CONSTANT)

 public:
  enum keyboardLanguage { English, Punjabi };
  Q_ENUM(keyboardLanguage)

  explicit PageViewModel(QObject* parent = nullptr);

  QString textController() const { return textController_; }
  QString searchText() const { return searchText_; }
  keyboardLanguage keyboardLang() const { return keyboardLang_; }
  int selectedCheckBox() const { return selectedCheckBox_; }
  int engSelectedCheckBox() const { return engSelectedCheckBox_; }
  QString source() const { return source_; }
  History* history() const { return history_; }
  QVariantList historyList() const { return history_->entriesOldestFirst(); }
  QVariantList engCheckBoxList() const { return engCheckBoxList_; }
  QVariantList checkBoxList() const { return checkBoxList_; }
  QStringList punjabiDigits() const;
  QStringList englishDigits() const;

  Q_INVOKABLE void setTextController(const QString& text);
  Q_INVOKABLE void Search(const QString& text);
  Q_INVOKABLE void setKeyboardLang(int language);
  Q_INVOKABLE void CheckBoxSelect(bool value, int index);
  Q_INVOKABLE void engCheckboxSelect(bool value, int index);
  Q_INVOKABLE void setSource(const QString& source);
  Q_INVOKABLE void setHistoryAng(const AngDataRef& entry);
  Q_INVOKABLE void clearHistory();
  Q_INVOKABLE void increasenumber();
  Q_INVOKABLE void decreasenumber();
  Q_INVOKABLE void increasePunjabiNumber();
  Q_INVOKABLE void decreasePunjabiNumber();

  // A history entry for a bani: "id" and "ang" "b-<catalogueId>", "name" the bani's Gurmukhi
  // name, "english" its token, "" for line, firstLetters, pageType, roman, punjabi, ang_punjabi.
  Q_INVOKABLE AngDataRef makeBaniEntry(int catalogueId, const QString& name,
                                       const QString& token) const;
  // Records lineId as the last line shown in the first bani entry whose "english" is token. The
  // entry is replaced by a new record (records are shared and never changed). Only the history
  // notifies (its row), not this model.
  Q_INVOKABLE void setBaniHistoryLine(const QString& token, const QString& lineId);

 signals:
  void changed();

 private:
  // Both the query and the field's text, then notify.
  void setQuery(const QString& text);

  QString textController_;
  QString searchText_;
  keyboardLanguage keyboardLang_ = Punjabi;
  int selectedCheckBox_ = 1;
  int engSelectedCheckBox_ = 1;
  QString source_;
  History* history_;
  QVariantList engCheckBoxList_;
  QVariantList checkBoxList_;
};

// The keyboard languages for QML: KeyboardLanguage.English and KeyboardLanguage.Punjabi. The
// model itself is the context property PageViewModel, so its enumeration gets this own name.
namespace KeyboardLanguage {
Q_NAMESPACE
QML_ELEMENT
enum Value { English = PageViewModel::English, Punjabi = PageViewModel::Punjabi };
Q_ENUM_NS(Value)
}  // namespace KeyboardLanguage
