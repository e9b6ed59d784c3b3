#pragma once

// What the operator is told about the settings file, in plain words: one line for the app
// settings (where the settings are saved, or what is wrong with them now) and a short notice the
// first time each kind of trouble occurs in a run, however often it recurs (a save retried on a
// full disk). The settings store reports the troubles; the screens only show the texts.

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class StoreStatus : public QObject {
  Q_OBJECT
  // Where the settings are saved, or every trouble in force.
  Q_PROPERTY(QString line READ line NOTIFY changed)
  // The troubles seen for the first time, not dismissed and not over; empty: no notice.
  Q_PROPERTY(QString notice READ notice NOTIFY changed)
  // True while a trouble is in force.
  Q_PROPERTY(bool troubled READ troubled NOTIFY changed)

 public:
  // The kinds of trouble, each told once a run. Those of saving end when a save goes through.
  enum class Trouble {
    FileUnusable,
    FilePartlyUsed,
    FileNotKeptAside,
    DiskFull,
    FolderReadOnly,
    NotSaved
  };

  // filePath empty: nothing is saved in this run.
  explicit StoreStatus(QString filePath, QObject* parent = nullptr);

  QString line() const;
  QString notice() const { return wordsOf(notice_, QLatin1Char('\n')); }
  bool troubled() const { return !inForce_.isEmpty(); }

  // The trouble now in force, told in words; another trouble of saving ends. True when it was
  // not in force already (the caller logs it then).
  bool report(Trouble trouble, const QString& words);
  // A save went through: the troubles of saving end, on the line and in the notice. True when
  // one was in force.
  bool saved();

  Q_INVOKABLE void dismissNotice();

 signals:
  void changed();

 private:
  struct InForce {
    Trouble trouble;
    QString words;
  };

  static bool isSaving(Trouble trouble);
  static QString wordsOf(const QList<InForce>& troubles, QChar separator);
  qsizetype endSaving();

  QString filePath_;
  QList<InForce> inForce_;
  QSet<Trouble> told_;
  QList<InForce> notice_;
};
