#pragma once

// The slide's texts written to files on this computer. This folder owns the live feed text files
// that streaming programs read (gurbani.txt, translation.txt, ...), the daily service log of the
// lines shown, and the folders both go into.

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <utility>

#include "app/slide/SlideSnapshot.h"

class CurrentSlide;
class Preferences;
class QJSEngine;
class QQmlEngine;

// While Preferences::liveFeedFiles is on, the live slide's rows stand in plain UTF-8 files of
// the chosen folder, one file a row: empty for a row the slide does not show, every file empty
// on a blank slide, an announcement in gurbani.txt. Each file is replaced whole, and only when
// its text changed; the writes of one event-loop turn's changes are made once, in the next.
class LiveFeedFiles : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY changed)
  Q_PROPERTY(QUrl folderUrl READ folderUrl NOTIFY changed)
  // What the files are doing, or why they cannot be written; "" while the switch is off.
  Q_PROPERTY(QString state READ state NOTIFY changed)
  Q_PROPERTY(bool troubled READ troubled NOTIFY changed)

 public:
  // A file's name and the text it holds.
  using FeedFile = std::pair<QString, QString>;

  // Writes slide's rows into folder while preferences has the switch on.
  LiveFeedFiles(CurrentSlide* slide, const Preferences* preferences,
                QString folder = defaultFolder(), QObject* parent = nullptr);
  // The files of the screens loaded into engine, made before they load so that their folder is
  // restored with the other settings; the screens reach them as the singleton.
  static LiveFeedFiles* makeFor(QQmlEngine* engine, CurrentSlide* slide,
                                const Preferences* preferences, QObject* parent);
  static LiveFeedFiles* create(QQmlEngine* engine, QJSEngine* scriptEngine);
  static QString defaultFolder();
  // The files for snapshot, in a fixed order.
  static QList<FeedFile> filesOf(const SlideSnapshot& snapshot);

  QString folder() const { return folder_; }
  // Writes every file into folder (made when missing) from now on.
  void setFolder(const QString& folder);
  QUrl folderUrl() const { return QUrl::fromLocalFile(folder_); }
  QString state() const { return state_; }
  bool troubled() const { return troubled_; }

  // The folder picked in a folder dialog.
  Q_INVOKABLE void chooseFolder(const QUrl& folder) { setFolder(folder.toLocalFile()); }
  Q_INVOKABLE void openFolder() const;

 signals:
  void changed();

 private:
  void followSwitch();
  void writeSoon();
  void writeFiles();
  // Replaces the files whose texts changed; why one could not be, "" when all were.
  QString writeChanged(const QList<FeedFile>& files);
  void setState(const QString& state, bool troubled);

  CurrentSlide* slide_;
  const Preferences* preferences_;
  QString folder_;
  bool on_ = false;
  bool writePending_ = false;
  // The text of each file as last written into folder_.
  QHash<QString, QString> written_;
  QString state_;
  bool troubled_ = false;
};
