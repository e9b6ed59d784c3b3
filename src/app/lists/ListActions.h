#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include "app/data/LineRef.h"

class DataFacade;
class PreparedLists;
class QJSEngine;
class QQmlEngine;
class ReadingPosition;
class SearchState;

// What the operator does with the prepared lists: adds a search hit's shabad, the shabad pane's
// shabad or composition, or a catalogue composition to the chosen list; opens an item; exports
// and imports a list.
//
// An item opened from the list makes the list the one being followed. PageDown on the last line
// of a shabad (or of a composition) then offers the list's next item, "Next in list: <name>",
// and moves nothing; PageDown again (or the offer's own button) opens it. The offer is withdrawn
// as soon as the selected line or the lists change, so an offer left standing never opens
// something the operator no longer means.
class ListActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // "Next in list: <name>" while an item is offered, else empty.
  Q_PROPERTY(QString offer READ offer NOTIFY offerChanged)
  // What the last export or import came to, for the operator.
  Q_PROPERTY(QString message READ message NOTIFY messageChanged)

 public:
  struct Models {
    PreparedLists* lists;
    ReadingPosition* reading;
    SearchState* search;
    DataFacade* data;
  };

  explicit ListActions(Models models, QObject* parent = nullptr);
  static ListActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  QString offer() const { return offer_; }
  QString message() const { return message_; }

  // A line's shabad, from its first line (the line itself where it belongs to no shabad).
  Q_INVOKABLE void addLine(const LineRef& line);
  // What the shabad pane holds: its composition, or the selected line's shabad.
  Q_INVOKABLE void addOpenShabad();
  // A catalogue entry, a map with "id", "token" and "nameUni" as the compositions overlay has it.
  Q_INVOKABLE void addComposition(const QVariantMap& entry);
  // Opens the chosen list's item at row as a history row opens (openRequested).
  Q_INVOKABLE void openItem(int row);
  // An item's words: a shabad's first line and its place ("<line> · Ang 9"), a composition's
  // name.
  Q_INVOKABLE QString itemLabel(const LineRef& entry) const;
  // PageDown (next) or PageUp: true when the list takes the key (it offers or opens the next
  // item); false leaves the key to the shabad step.
  Q_INVOKABLE bool shabadStep(bool next);
  Q_INVOKABLE void withdrawOffer();
  Q_INVOKABLE void exportList(const QUrl& file);
  Q_INVOKABLE void importList(const QUrl& file);

 signals:
  // The screens open entry as they open a history row.
  void openRequested(const LineRef& entry);
  void offerChanged();
  void messageChanged();

 private:
  LineRef shabadStart(const LineRef& line) const;
  LineRef compositionEntry(const QString& token) const;
  LineRef knownEntry(const QString& id) const;
  bool atShabadEnd() const;
  bool lastOfItsShabad(const LineRef& line) const;
  QVariant readingPlace() const;
  void followReading();
  void tell(const QString& message);

  Models m_;
  QString offer_;
  QString message_;
  int offered_ = -1;
  QVariant offeredAt_;
};
