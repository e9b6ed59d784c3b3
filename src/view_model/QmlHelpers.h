#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

// The letter tables for QML, as KeywordsData.textSelect(text) and .punjabiToEnglish(text).
class KeywordsDataQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(KeywordsData)
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE QString textSelect(const QString& text) const;
  Q_INVOKABLE QString punjabiToEnglish(const QString& text) const;
};

// The bani catalogue for QML, as CommonList.AllBanis() and so on: lists of maps with "id",
// "token", "name", "nameUni", "transliteration" and, where present, "transliterations".
class CommonListQml : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(CommonList)
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE QVariantList AllBanis() const;
  Q_INVOKABLE QVariantList nitnemBanisList() const;
  Q_INVOKABLE QVariantList popularbanisList() const;
  // The catalogue's entries whose names match what was typed, closest first (BaniFinder).
  Q_INVOKABLE QVariantList findBanis(const QString& typed) const;
};
