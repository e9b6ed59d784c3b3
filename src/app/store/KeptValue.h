#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

// One value that the settings store keeps across restarts: its key in the settings file, how it
// is read from its model, how a value from the file is checked and written back, and the
// model's signals that tell it may have changed. Kept::value builds one from a kind (the values
// it accepts) and a getter and setter of its model, so that keeping a value is one line of the
// table in KeptValues.cpp.
namespace Kept {

// What checking a value from the file gave: taken as it was, moved into its range, or refused
// (the model keeps its value).
enum class Verdict { Accepted, Clamped, Refused };

struct Value {
  QString key;
  std::function<QJsonValue()> read;
  std::function<Verdict(const QJsonValue&)> write;
  QObject* source = nullptr;
  QList<QMetaMethod> notifiers;
};

// The kinds of values. A value of the wrong JSON type is refused; a number out of its range is
// clamped into it.
struct Flag {};
struct Number {
  double low;
  double high;
};
struct Whole {
  int low;
  int high;
};
// One text of choices, or null for none chosen.
struct OneOf {
  QStringList choices;
};
// One text of choices, always chosen.
struct NameOf {
  QStringList choices;
};

// A folder's absolute path.
struct Folder {};

// A list of texts.
struct Texts {};

// A text of a set form, or "" for none. form is anchored: the whole text must match it.
struct Shaped {
  QRegularExpression form;
};
// A version, "0.2.0"; a day, "2026-12-18"; a scripture line's id, "12345".
inline Shaped versionShape() {
  return {QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+){0,3}$"))};
}
inline Shaped dayShape() {
  return {QRegularExpression(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"))};
}
inline Shaped lineIdShape() {
  return {QRegularExpression(QStringLiteral("^[0-9]{1,9}$"))};
}

template <class T>
struct Checked {
  T value{};
  Verdict verdict = Verdict::Refused;
};

inline Checked<bool> check(const Flag&, const QJsonValue& json) {
  if (!json.isBool()) return {};
  return {json.toBool(), Verdict::Accepted};
}

inline Checked<double> check(const Number& range, const QJsonValue& json) {
  if (!json.isDouble() || !std::isfinite(json.toDouble())) return {};
  const double value = json.toDouble();
  const double clamped = std::clamp(value, range.low, range.high);
  return {clamped, clamped == value ? Verdict::Accepted : Verdict::Clamped};
}

inline Checked<int> check(const Whole& range, const QJsonValue& json) {
  const double value = json.toDouble();
  if (!json.isDouble() || value != std::floor(value)) return {};
  const double clamped = std::clamp(value, double(range.low), double(range.high));
  return {int(clamped), clamped == value ? Verdict::Accepted : Verdict::Clamped};
}

inline Checked<QVariant> check(const OneOf& kind, const QJsonValue& json) {
  if (json.isNull()) return {QVariant::fromValue(nullptr), Verdict::Accepted};
  if (!json.isString() || !kind.choices.contains(json.toString())) return {};
  return {json.toString(), Verdict::Accepted};
}

inline Checked<QString> check(const NameOf& kind, const QJsonValue& json) {
  if (!json.isString() || !kind.choices.contains(json.toString())) return {};
  return {json.toString(), Verdict::Accepted};
}

inline Checked<QString> check(const Folder&, const QJsonValue& json) {
  if (!json.isString() || !QDir::isAbsolutePath(json.toString())) return {};
  return {json.toString(), Verdict::Accepted};
}

inline Checked<QString> check(const Shaped& kind, const QJsonValue& json) {
  if (!json.isString()) return {};
  const QString text = json.toString();
  if (!text.isEmpty() && !kind.form.match(text).hasMatch()) return {};
  return {text, Verdict::Accepted};
}

inline Checked<QStringList> check(const Texts&, const QJsonValue& json) {
  if (!json.isArray()) return {};
  QStringList texts;
  for (const QJsonValue& item : json.toArray()) {
    if (!item.isString()) return {};
    texts.append(item.toString());
  }
  return {texts, Verdict::Accepted};
}

inline QJsonValue toJson(bool value) {
  return value;
}
inline QJsonValue toJson(double value) {
  return value;
}
inline QJsonValue toJson(int value) {
  return value;
}
inline QJsonValue toJson(const QString& text) {
  return text;
}
inline QJsonValue toJson(const QStringList& texts) {
  return QJsonArray::fromStringList(texts);
}
inline QJsonValue toJson(const QVariant& text) {
  return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text.toString());
}

// A value of model, read with get(model) and written with set(model, value). get and set are
// member functions or callables taking the model's pointer first; the model notifies through
// its changed signal.
template <class Kind, class Model, class Get, class Set>
Value value(QString key, Kind kind, Model* model, Get get, Set set) {
  return {std::move(key), [model, get] { return toJson(std::invoke(get, model)); },
          [kind = std::move(kind), model, set](const QJsonValue& json) {
            const auto checked = check(kind, json);
            if (checked.verdict != Verdict::Refused) std::invoke(set, model, checked.value);
            return checked.verdict;
          },
          model, QList<QMetaMethod>{QMetaMethod::fromSignal(&Model::changed)}};
}

}  // namespace Kept
