#pragma once

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "app/data/LineRef.h"
#include "core/scripture/LineRecord.h"

// One operation on a model, for tables of cases.
template <class Model>
using Operation = std::function<void(Model&)>;

// Columns of an operation table: the operation, the fields it must leave (property name ->
// value) and how many notifications it sends.
template <class Model>
void addOperationColumns() {
  QTest::addColumn<Operation<Model>>("operation");
  QTest::addColumn<QVariantMap>("expected");
  QTest::addColumn<int>("notifications");
}

template <class Model>
void checkFields(const Model& model, const QVariantMap& expected) {
  for (auto field = expected.cbegin(); field != expected.cend(); ++field) {
    QCOMPARE(model.property(field.key().toUtf8().constData()), field.value());
  }
}

// Runs the current row on a model made by its default constructor (or by make).
template <class Model>
void runOperationRow(std::function<std::unique_ptr<Model>()> make = {}) {
  QFETCH(Operation<Model>, operation);
  QFETCH(QVariantMap, expected);
  QFETCH(int, notifications);
  const auto model = make ? make() : std::make_unique<Model>();
  QSignalSpy spy(model.get(), &Model::changed);
  operation(*model);
  QCOMPARE(spy.count(), notifications);
  checkFields(*model, expected);
}

inline const QVariant kNull = QVariant::fromValue(nullptr);

// A line record with the given id and ang (no value where empty is not wanted: pass nullopt).
inline LineRef lineRecord(OptionalText id, OptionalText ang) {
  LineRecord line;
  line.id = std::move(id);
  line.ang = std::move(ang);
  line.name = "ਸਤਿ ਨਾਮੁ";
  return LineRef(std::make_shared<const LineRecord>(std::move(line)));
}

// The values of one field over a list of LineRef.
inline QVariantList fieldOf(const QVariantList& records, const char* field) {
  const QMetaObject& meta = LineRef::staticMetaObject;
  const QMetaProperty property = meta.property(meta.indexOfProperty(field));
  QVariantList values;
  for (const QVariant& record : records) values.append(property.readOnGadget(record.constData()));
  return values;
}

// The "value" flags of an option list, in order.
inline QVariantList chosenFlags(const QVariantList& options) {
  QVariantList flags;
  for (const QVariant& option : options) flags.append(option.toMap().value("value"));
  return flags;
}
