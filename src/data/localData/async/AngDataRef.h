#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QVariant>
#include <QVariantList>

#include "model/AngData.h"

// A line record as QML sees it, the data facade's own value type: a cheap value that shares the
// immutable AngData. Every field reads as a string when the record holds a value for it and as
// null otherwise.
class AngDataRef {
  Q_GADGET
  QML_VALUE_TYPE(angData)
  Q_PROPERTY(bool valid READ valid CONSTANT)
  Q_PROPERTY(QVariant id READ id CONSTANT)
  Q_PROPERTY(QVariant ang READ ang CONSTANT)
  Q_PROPERTY(QVariant name READ name CONSTANT)
  Q_PROPERTY(QVariant line READ line CONSTANT)
  Q_PROPERTY(QVariant english READ english CONSTANT)
  Q_PROPERTY(QVariant firstLetters READ firstLetters CONSTANT)
  Q_PROPERTY(QVariant pageType READ pageType CONSTANT)
  Q_PROPERTY(QVariant roman READ roman CONSTANT)
  Q_PROPERTY(QVariant punjabi READ punjabi CONSTANT)
  Q_PROPERTY(QVariant arabic READ arabic CONSTANT)
  Q_PROPERTY(QVariant odia READ odia CONSTANT)
  Q_PROPERTY(QVariant telugu READ telugu CONSTANT)
  Q_PROPERTY(QVariant ang_punjabi READ ang_punjabi CONSTANT)
  Q_PROPERTY(QVariant french READ french CONSTANT)
  Q_PROPERTY(QVariant gujarati READ gujarati CONSTANT)
  Q_PROPERTY(QVariant line_punjabi READ line_punjabi CONSTANT)
  Q_PROPERTY(QVariant spanish READ spanish CONSTANT)
  Q_PROPERTY(QVariant shabadId READ shabadId CONSTANT)
  Q_PROPERTY(QVariant source READ source CONSTANT)

 public:
  AngDataRef() = default;
  explicit AngDataRef(AngDataPtr record) : record_(std::move(record)) {}

  const AngDataPtr& record() const { return record_; }
  bool valid() const { return record_ != nullptr; }

  QVariant id() const { return field(&AngData::id); }
  QVariant ang() const { return field(&AngData::ang); }
  QVariant name() const { return field(&AngData::name); }
  QVariant line() const { return field(&AngData::line); }
  QVariant english() const { return field(&AngData::english); }
  QVariant firstLetters() const { return field(&AngData::firstLetters); }
  QVariant pageType() const { return field(&AngData::pageType); }
  QVariant roman() const { return field(&AngData::roman); }
  QVariant punjabi() const { return field(&AngData::punjabi); }
  QVariant arabic() const { return field(&AngData::arabic); }
  QVariant odia() const { return field(&AngData::odia); }
  QVariant telugu() const { return field(&AngData::telugu); }
  QVariant ang_punjabi() const { return field(&AngData::ang_punjabi); }
  QVariant french() const { return field(&AngData::french); }
  QVariant gujarati() const { return field(&AngData::gujarati); }
  QVariant line_punjabi() const { return field(&AngData::line_punjabi); }
  QVariant spanish() const { return field(&AngData::spanish); }
  QVariant shabadId() const { return field(&AngData::shabadId); }
  QVariant source() const { return field(&AngData::source); }

  bool operator==(const AngDataRef& other) const { return record_ == other.record_; }

 private:
  QVariant field(OptionalText AngData::*member) const;

  AngDataPtr record_;
};

// A QVariantList of AngDataRef, one per record, sharing the records.
QVariantList toVariantList(const AngList& records);
// The records of a QVariantList of AngDataRef; entries that are no record are skipped.
AngList toAngList(const QVariantList& list);
// The record held by a QVariant, or null when it holds no AngDataRef.
AngDataPtr recordOf(const QVariant& value);
