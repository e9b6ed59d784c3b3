#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include "app/data/LineRef.h"
#include "app/reading/History.h"

// The user's searching: the search field's text, the query, its script, the chosen search modes,
// the chosen sources and the history of opened lines and banis.
class SearchState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString fieldText READ fieldText NOTIFY changed)
  Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
  Q_PROPERTY(keyboardLanguage keyboardLang READ keyboardLang NOTIFY changed)
  Q_PROPERTY(int gurmukhiMode READ gurmukhiMode NOTIFY changed)
  Q_PROPERTY(int englishMode READ englishMode NOTIFY changed)
  // The sources searched: "" Sri Guru Granth Sahib (at every start), "all", or a source's key.
  Q_PROPERTY(QString source READ source NOTIFY changed)
  // The history as the screens list it: a list model, newest first.
  Q_PROPERTY(History* history READ history CONSTANT)
  // The history's entries oldest first, as one list.
  Q_PROPERTY(QVariantList historyList READ historyList NOTIFY changed)
  Q_PROPERTY(QVariantList englishModes READ englishModes NOTIFY changed)
  Q_PROPERTY(QVariantList gurmukhiModes READ gurmukhiModes NOTIFY changed)
  Q_PROPERTY(QStringList punjabiDigits READ punjabiDigits CONSTANT)
  Q_PROPERTY(QStringList englishDigits READ englishDigits CONSTANT)

 public:
  enum keyboardLanguage { English, Punjabi };
  Q_ENUM(keyboardLanguage)

  explicit SearchState(QObject* parent = nullptr);

  QString fieldText() const { return fieldText_; }
  QString searchText() const { return searchText_; }
  keyboardLanguage keyboardLang() const { return keyboardLang_; }
  int gurmukhiMode() const { return gurmukhiMode_; }
  int englishMode() const { return englishMode_; }
  QString source() const { return source_; }
  History* history() const { return history_; }
  QVariantList historyList() const { return history_->entriesOldestFirst(); }
  QVariantList englishModes() const { return englishModes_; }
  QVariantList gurmukhiModes() const { return gurmukhiModes_; }
  QStringList punjabiDigits() const;
  QStringList englishDigits() const;

  Q_INVOKABLE void setFieldText(const QString& text);
  Q_INVOKABLE void searchFor(const QString& text);
  Q_INVOKABLE void setKeyboardLang(int language);
  Q_INVOKABLE void selectGurmukhiMode(bool value, int index);
  Q_INVOKABLE void selectEnglishMode(bool value, int index);
  Q_INVOKABLE void setSource(const QString& source);
  Q_INVOKABLE void addToHistory(const LineRef& entry);
  Q_INVOKABLE void clearHistory();
  Q_INVOKABLE void incrementAngQuery();
  Q_INVOKABLE void decrementAngQuery();
  Q_INVOKABLE void incrementPunjabiAngQuery();
  Q_INVOKABLE void decrementPunjabiAngQuery();

  // A history entry for a bani: "id" and "ang" "b-<catalogueId>", "name" the bani's Gurmukhi
  // name, "english" its token, "" for line, firstLetters, pageType, roman, punjabi, ang_punjabi.
  Q_INVOKABLE LineRef makeBaniEntry(int catalogueId, const QString& name,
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

  QString fieldText_;
  QString searchText_;
  keyboardLanguage keyboardLang_ = Punjabi;
  int gurmukhiMode_ = 1;
  int englishMode_ = 1;
  QString source_;
  History* history_;
  QVariantList englishModes_;
  QVariantList gurmukhiModes_;
};

// The keyboard languages for QML: KeyboardLanguage.English and KeyboardLanguage.Punjabi. QML
// reaches the model itself as the singleton SearchState (see ModelSingletons.h), so its
// enumeration gets this own name.
namespace KeyboardLanguage {
Q_NAMESPACE
QML_ELEMENT
enum Value { English = SearchState::English, Punjabi = SearchState::Punjabi };
Q_ENUM_NS(Value)
}  // namespace KeyboardLanguage
