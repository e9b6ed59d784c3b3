#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include "app/data/DataFacade.h"
#include "app/search/HitList.h"
#include "app/search/HitMarks.h"
#include "app/search/OnScreenKeyboard.h"
#include "app/search/SearchState.h"

class QJSEngine;
class QQmlEngine;

// The handlers of the search panes, the on-screen Gurmukhi keyboard and the results list, and
// the hits of the query. One search serves every results list on screen: it runs again when the
// query, its script or the chosen search mode changes, never for other changes of the models.
class SearchActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // The last list of hits, or null before the first outcome of a query and after a search that
  // gave no list or failed.
  Q_PROPERTY(QVariant hits READ hits NOTIFY hitsChanged)
  // The same hits as a list model (role "hit"), empty when hits is null; hitCount its rows;
  // hitsListed whether hits is a list.
  Q_PROPERTY(HitList* hitList READ hitList CONSTANT)
  Q_PROPERTY(int hitCount READ hitCount NOTIFY hitsChanged)
  Q_PROPERTY(bool hitsListed READ hitsListed NOTIFY hitsChanged)
  // The latest query's search has gone on for a quarter of a second without an answer: the
  // list shows a busy mark then, and never for the quick answers, where it would only flicker.
  Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
  // The query text that hits answers.
  Q_PROPERTY(QString hitsQuery READ hitsQuery NOTIFY hitsChanged)
  // Why the search of hitsQuery gave no hits, for the operator; empty unless it failed.
  Q_PROPERTY(QString failure READ failure NOTIFY hitsChanged)
  // The hits answer an English query: each shows its translation with the matched words marked.
  Q_PROPERTY(bool englishHits READ englishHits NOTIFY hitsChanged)
  // The choices of the source drop-down: maps of key ("" Sri Guru Granth Sahib, "all", a
  // source's key), title and enabled. Until the other sources are loaded: Sri Guru Granth Sahib
  // and "All sources (loading)", disabled.
  Q_PROPERTY(QVariantList sourceChoices READ sourceChoices NOTIFY sourcesChanged)

 public:
  SearchActions(SearchState* search, OnScreenKeyboard* keyboard, DataFacade* data,
                QObject* parent = nullptr);
  static SearchActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Made on each read: the screens read hitList.
  QVariant hits() const;
  HitList* hitList() const { return hitList_; }
  int hitCount() const { return hitList_->rowCount(); }
  bool hitsListed() const { return hitList_->hits().has_value(); }
  bool searching() const { return searching_; }
  // The hit at index of hits, or an empty record when there is none.
  Q_INVOKABLE LineRef hitAt(int index) const;
  QString hitsQuery() const { return hitsQuery_; }
  QString failure() const { return failure_; }
  bool englishHits() const { return englishMatch_ != HitMarks::Match::None; }
  // A hit's line and its translation as styled text, with what matched the query marked.
  Q_INVOKABLE QString markedName(const LineRef& hit) const;
  Q_INVOKABLE QString markedEnglish(const LineRef& hit) const;
  // Where a hit of another source stands ("Vaaran 11, 3", "Dasam Granth, Panna 128"); "" for a
  // line of Sri Guru Granth Sahib.
  Q_INVOKABLE QString placeOf(const LineRef& hit) const;
  QVariantList sourceChoices() const;
  // The source drop-down: search the sources of that choice's key; nothing while the other
  // sources are not loaded.
  Q_INVOKABLE void chooseSource(const QString& key);

  // An edit of the Gurmukhi field: its text upper-cased and mapped to Gurmukhi becomes the field's
  // text and the query. Returns the mapped text.
  Q_INVOKABLE QString typeGurmukhi(const QString& fieldText);
  // A key pressed in the Gurmukhi field, taken by the key and Shift so that Caps Lock changes
  // nothing: with Shift it types the upper layer of the scripture's font encoding (D ਧ), without
  // it the key's capital, which typeGurmukhi maps (D ਦ). What it types, put between beforeCaret
  // and afterCaret, goes through typeGurmukhi; a vowel sign that the key types as the encoding
  // does joins its carrier as in the encoding (ਅ then ਾ: ਆ). Returns false, doing nothing, for a
  // key that types neither or one held with Ctrl, Alt or Meta.
  Q_INVOKABLE bool typeGurmukhiKey(int key, int modifiers, const QString& beforeCaret,
                                   const QString& afterCaret);
  // The Gurmukhi field's text after that key, as typeGurmukhiKey types it; a null text for a key
  // that types nothing there. Other fields that map keys as the desk does (a controller's) use it.
  static QString fieldAfterKey(int key, Qt::KeyboardModifiers modifiers, const QString& beforeCaret,
                               const QString& afterCaret);
  // An edit of the English field: the text as typed becomes the field's text and the query.
  Q_INVOKABLE void typeEnglish(const QString& fieldText);
  // The language radio buttons of the search pane: switch, convert the field's text and search.
  Q_INVOKABLE void chooseLanguage(int language);
  // The language radio buttons of the search tab: "English" only while the query is empty, and
  // neither converts the text.
  Q_INVOKABLE void chooseLanguageInTab(int language);
  // The search-mode tile at index of the current script's modes; nothing when already chosen.
  Q_INVOKABLE void chooseMode(int index);
  // The search-mode drop-down: the first mode of the current script with that title.
  Q_INVOKABLE void chooseModeByTitle(const QString& title);
  Q_INVOKABLE void toggleKeyboard();
  // A key of the on-screen Gurmukhi keyboard: a letter, "-", "←" or "" (a blank key).
  Q_INVOKABLE void pressKey(const QString& key);
  // The arrows of the results list: next and previous ang of an ang-number query.
  Q_INVOKABLE void nextAng();
  Q_INVOKABLE void previousAng();

 signals:
  void hitsChanged();
  void searchingChanged();
  void sourcesChanged();

 private:
  struct Query {
    QString text;
    int language = 0;
    int mode = 0;
    int englishMode = 0;
    QString source;
    bool operator==(const Query&) const = default;
  };

  void searchIfChanged();
  void setHits(std::optional<Hits> hits, const QString& query, const SearchRoute& route,
               const QString& failure = {});
  QString failureMessage(const QString& error) const;
  QVariantList currentModes() const;
  bool english() const;
  bool sourcesReady() const;
  bool startsWithAngDigit() const;
  void setField(const QString& text);
  void setSearching(bool searching);

  QPointer<SearchState> search_;
  QPointer<OnScreenKeyboard> keyboard_;
  QPointer<DataFacade> data_;
  HitMarks::Match nameMatch_ = HitMarks::Match::None;
  HitMarks::Match englishMatch_ = HitMarks::Match::None;
  Query lastQuery_;
  // Counts the queries: only the answer to the latest one is shown.
  quint64 querySerial_ = 0;
  QTimer searchingDelay_;
  bool searching_ = false;
  HitList* hitList_;
  QString hitsQuery_;
  QString failure_;
};
