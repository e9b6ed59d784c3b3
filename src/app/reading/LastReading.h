#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class ReadingPosition;

// Where the reader was when the app ended, to take it up again at the next start: the open
// composition or ang and its selected line, and whether that run ended with a quit. The settings
// store keeps both. A run that ends in a crash or a power loss never sets the quit mark, so the
// next start knows the hall was looking at the line and shows it again at once; after a quit the
// line is only selected and the slide waits for the operator.
class LastReading : public QObject {
  Q_OBJECT

 public:
  // A line to open again: of a composition (its token), or, without one, the line of Sri Guru
  // Granth Sahib or another source with that id, on its ang.
  struct Place {
    QString composition;
    int line = 0;

    bool operator==(const Place&) const = default;
  };

  explicit LastReading(ReadingPosition* reading, QObject* parent = nullptr);

  // The place open now; while nothing is open, the place still waiting to be reopened.
  std::optional<Place> place() const;
  std::optional<Place> placeToReopen() const { return placeToReopen_; }
  // The place read from the settings file, to be reopened once the data is in.
  void setPlaceToReopen(std::optional<Place> place);
  // The reopen has run (or will not): place() no longer falls back to it.
  void forgetPlaceToReopen();

  // The mark as the settings file holds it: set from the quit until the next start.
  bool quitMark() const { return quitMark_; }
  // The mark read from the settings file: whether the run before this one ended with a quit.
  void setQuitMark(bool quit);
  bool lastRunQuit() const { return lastRunQuit_; }
  // This run has begun: the mark is cleared, so that a crash from now on leaves it cleared.
  void beginRun();
  // The app quits: the mark is set. Call before the store's last save.
  void markQuit();

 signals:
  // The place or the mark changed.
  void changed();

 private:
  QPointer<ReadingPosition> reading_;
  std::optional<Place> placeToReopen_;
  bool quitMark_ = false;
  bool lastRunQuit_ = false;
};
