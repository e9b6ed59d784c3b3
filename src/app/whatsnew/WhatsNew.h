#pragma once

// "What's new": the changes of this version, read from the package's changelog (built into the
// app), shown at start when the operator has not seen them (or at every start when "Only see
// changelog once per version" is off) and from About at any time. This folder owns reading the
// changelog and when to show it.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

class Preferences;
class QJSEngine;
class QQmlEngine;

// One version's entry of a Debian changelog: "tarvik (0.2.0) unstable; ..." then "  * item"
// lines (an item may go on over indented lines) up to the " -- maintainer  date" line.
struct ChangelogEntry {
  QString version;
  QStringList changes;
};

// The entry of version in the changelog's text; an empty entry when it has none.
ChangelogEntry changelogEntry(const QString& changelog, const QString& version);

class WhatsNew : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QStringList changes READ changes CONSTANT)

 public:
  // version: the app's; changelog: the package's changelog text.
  WhatsNew(Preferences* preferences, QString version, const QString& changelog,
           QObject* parent = nullptr);
  static WhatsNew* create(QQmlEngine* engine, QJSEngine* scriptEngine);
  // The changelog built into the app.
  static QString builtInChangelog();

  bool shown() const { return shown_; }
  QString title() const { return QStringLiteral("What's new in Tarvik ") + version_; }
  QStringList changes() const { return entry_.changes; }

  // At start, once the kept settings are in: shows the changes unless the operator asked to see
  // them once per version and has seen this version's. A first start ever shows nothing (nothing
  // is new to a new user) but counts as seen.
  void decideAtStart(bool firstStart);
  Q_INVOKABLE void show();
  // Closed by the operator: this version's changes count as seen.
  Q_INVOKABLE void close();

 signals:
  void changed();

 private:
  void setShown(bool shown);

  Preferences* preferences_;
  QString version_;
  ChangelogEntry entry_;
  bool shown_ = false;
};
