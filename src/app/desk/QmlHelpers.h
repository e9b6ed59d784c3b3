#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

// The letter tables for QML, as KeyTables.gurmukhiOfLatin(text) and .latinOfGurmukhi(text).
class KeywordsDataQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(KeyTables)
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE QString gurmukhiOfLatin(const QString& text) const;
  Q_INVOKABLE QString latinOfGurmukhi(const QString& text) const;
};

// The bani catalogue for QML, as Catalogue.allBanis() and so on: lists of maps with "id",
// "token", "name", "nameUni", "transliteration" and, where present, "transliterations".
class CommonListQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Catalogue)
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE QVariantList allBanis() const;
  Q_INVOKABLE QVariantList nitnemBanis() const;
  Q_INVOKABLE QVariantList popularBanis() const;
  // The catalogue's entries whose names match what was typed, closest first (BaniFinder).
  Q_INVOKABLE QVariantList findBanis(const QString& typed) const;
};
