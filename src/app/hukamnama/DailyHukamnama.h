#pragma once

// The daily hukamnama, entered by hand: the app fetches nothing, so the operator types the day's
// ang once and picks its shabad; it is kept for that day and opens from the Others tab as
// "Hukamnama of <date>". This folder owns the entry, the day it holds for and its choices.

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

#include "app/data/LineRef.h"

class DataFacade;
class QJSEngine;
class QQmlEngine;

class DailyHukamnama : public QObject {
  Q_OBJECT
  // The hukamnama kept for today; false on a new day.
  Q_PROPERTY(bool enteredToday READ enteredToday NOTIFY changed)
  // "Hukamnama of 18 December 2026", or "" while none is entered today.
  Q_PROPERTY(QString label READ label NOTIFY changed)
  // The shabads of the ang last looked for, each a LineRef of its first line on that ang.
  Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
  // Why the ang last looked for gave no shabad; "" when it did.
  Q_PROPERTY(QString problem READ problem NOTIFY choicesChanged)

 public:
  using Today = std::function<QDate()>;
  static constexpr int kLastAng = 1430;

  // today: the date now (tests give their own).
  explicit DailyHukamnama(QObject* parent = nullptr, Today today = &QDate::currentDate);

  void setData(DataFacade* data) { data_ = data; }
  bool enteredToday() const;
  QString label() const;
  QVariantList choices() const { return choices_; }
  QString problem() const { return problem_; }

  // Looks up the shabads on ang (as typed: "695"), into choices or problem; when only one shabad
  // is on it, chooses that one.
  Q_INVOKABLE void findAng(const QString& ang);
  // Keeps choice (one of choices) as today's hukamnama and tells chosen.
  Q_INVOKABLE void choose(const LineRef& choice);
  // Today's hukamnama's line, looked up again; an invalid one when none is entered today or its
  // line is not in the loaded data.
  Q_INVOKABLE LineRef todaysLine() const;

  // Kept across restarts: the day ("2026-12-18") and the line's id.
  QString day() const { return day_; }
  void setDay(const QString& day);
  QString lineId() const { return lineId_; }
  void setLineId(const QString& id);

 signals:
  void changed();
  void choicesChanged();
  // Today's hukamnama was chosen: its line, to open.
  void chosen(const LineRef& line);

 private:
  void setChoices(QVariantList choices, QString problem);

  DataFacade* data_ = nullptr;
  Today today_;
  QString day_;
  QString lineId_;
  QVariantList choices_;
  QString problem_;
};
