#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class CurrentSlide;
class Preferences;
class QJSEngine;
class QQmlEngine;

// The service log, kept on this computer only: while Preferences::collectStatistics is on,
// every line that comes onto the slide is appended as a row to the day's CSV file
// (<folder>/2026-12-18.csv, RFC 4180, a header row first): the time, the source or composition
// it is from, its place, its id and its Gurmukhi. A line put up again after another slide is a
// new row; the same line staying up while the look changes is not.
class ServiceLog : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString folder READ folder CONSTANT)
  // Why the last row could not be written; "" once one is.
  Q_PROPERTY(QString problem READ problem NOTIFY changed)

 public:
  using Clock = std::function<QDateTime()>;

  static inline const QStringList kColumns{QStringLiteral("time"), QStringLiteral("source"),
                                           QStringLiteral("place"), QStringLiteral("line id"),
                                           QStringLiteral("Gurmukhi")};

  ServiceLog(CurrentSlide* slide, const Preferences* preferences, QString folder = defaultFolder(),
             Clock clock = now, QObject* parent = nullptr);
  static ServiceLog* makeFor(QQmlEngine* engine, CurrentSlide* slide,
                             const Preferences* preferences, QObject* parent);
  static ServiceLog* create(QQmlEngine* engine, QJSEngine* scriptEngine);
  static QString defaultFolder();
  static QDateTime now() { return QDateTime::currentDateTime(); }
  // fields as one CSV record, each quoted when it holds a comma, a quote or a line break (its
  // quotes doubled), ended by CR LF.
  static QByteArray csvRecord(const QStringList& fields);
  // The file of the rows of date.
  QString fileOf(QDate date) const;

  QString folder() const { return folder_; }
  QString problem() const { return problem_; }
  Q_INVOKABLE void openFolder() const;

 signals:
  void changed();

 private:
  void noteSlide();
  QStringList rowOfShownLine(const QDateTime& time) const;
  void append(const QDateTime& time, const QStringList& row);
  // Appends bytes to path, a header first into a new file; why it failed, "" when it did not.
  static QString appendTo(const QString& path, QByteArray bytes);
  void setProblem(const QString& problem);

  CurrentSlide* slide_;
  const Preferences* preferences_;
  QString folder_;
  Clock clock_;
  // The line on the slide (its source, composition and id), "" while none is.
  QString shownKey_;
  QString problem_;
};
