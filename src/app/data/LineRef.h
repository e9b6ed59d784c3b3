#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QVariant>
#include <QVariantList>

#include <vector>

#include "core/scripture/LineRecord.h"
#include "core/scripture/Vishraams.h"

// A line record as QML sees it, the data facade's own value type: a cheap value that shares the
// immutable LineRecord. Every field reads as a string when the record holds a value for it and as
// null otherwise.
class LineRef {
  Q_GADGET
  QML_VALUE_TYPE(lineRef)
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
  Q_PROPERTY(QVariant vishraams READ vishraams CONSTANT)
  Q_PROPERTY(QVariant devanagari READ devanagari CONSTANT)
  Q_PROPERTY(QVariant shahmukhi READ shahmukhi CONSTANT)
  Q_PROPERTY(QVariant english_manmohan READ english_manmohan CONSTANT)
  Q_PROPERTY(QVariant punjabi_manmohan READ punjabi_manmohan CONSTANT)
  Q_PROPERTY(QVariant punjabi_fareedkot READ punjabi_fareedkot CONSTANT)

 public:
  LineRef() = default;
  explicit LineRef(LinePtr record) : record_(std::move(record)) {}

  const LinePtr& record() const { return record_; }
  bool valid() const { return record_ != nullptr; }

  QVariant id() const { return field(&LineRecord::id); }
  QVariant ang() const { return field(&LineRecord::ang); }
  QVariant name() const { return field(&LineRecord::name); }
  QVariant line() const { return field(&LineRecord::line); }
  QVariant english() const { return field(&LineRecord::english); }
  QVariant firstLetters() const { return field(&LineRecord::firstLetters); }
  QVariant pageType() const { return field(&LineRecord::pageType); }
  QVariant roman() const { return field(&LineRecord::roman); }
  QVariant punjabi() const { return field(&LineRecord::punjabi); }
  QVariant arabic() const { return field(&LineRecord::arabic); }
  QVariant odia() const { return field(&LineRecord::odia); }
  QVariant telugu() const { return field(&LineRecord::telugu); }
  QVariant ang_punjabi() const { return field(&LineRecord::ang_punjabi); }
  QVariant french() const { return field(&LineRecord::french); }
  QVariant gujarati() const { return field(&LineRecord::gujarati); }
  QVariant line_punjabi() const { return field(&LineRecord::line_punjabi); }
  QVariant spanish() const { return field(&LineRecord::spanish); }
  QVariant shabadId() const { return field(&LineRecord::shabadId); }
  QVariant source() const { return field(&LineRecord::source); }
  QVariant vishraams() const { return field(&LineRecord::vishraams); }
  QVariant devanagari() const { return field(&LineRecord::devanagari); }
  QVariant shahmukhi() const { return field(&LineRecord::shahmukhi); }
  QVariant english_manmohan() const { return field(&LineRecord::english_manmohan); }
  QVariant punjabi_manmohan() const { return field(&LineRecord::punjabi_manmohan); }
  QVariant punjabi_fareedkot() const { return field(&LineRecord::punjabi_fareedkot); }

  // The line's pauses, by word of its name; none for a line without any (or no record).
  std::vector<Vishraam> vishraamList() const;

  bool operator==(const LineRef& other) const { return record_ == other.record_; }

 private:
  QVariant field(OptionalText LineRecord::*member) const;

  LinePtr record_;
};

// A QVariantList of LineRef, one per record, sharing the records.
QVariantList toVariantList(const LineList& records);
// The records of a QVariantList of LineRef; entries that are no record are skipped.
LineList toAngList(const QVariantList& list);
// The record held by a QVariant, or null when it holds no LineRef.
LinePtr recordOf(const QVariant& value);
// The index of the first line with this id in a QVariantList of LineRef; -1 when none has it.
int indexOfId(const QVariantList& lines, const QString& id);
