#pragma once

// Control from a phone or tablet: the commands of the /control page carried out on the
// operator's desk as the desk's own controls carry them out (a hit opened, a line stepped or
// shown, a fixed slide, an announcement, a composition, the output's black screen), and the
// desk's state as the controllers show it. This folder owns the commands and their refusals;
// the server (web/) owns who may send them.

#include <QPointer>
#include <QTimer>

#include "app/web/ControlChannel.h"

class DataFacade;
class DeskActions;
class ReadingActions;
class ReadingPosition;
class SlideContent;
class SlideOutput;

class RemoteDesk : public ControlChannel {
  Q_OBJECT

 public:
  struct Desk {
    ReadingActions* reading;
    DeskActions* desk;
    ReadingPosition* position;
    SlideContent* slide;
    DataFacade* data;
    // The congregation output, whose black screen a controller sets; null where there is none.
    SlideOutput* output = nullptr;
  };

  // Hits a search sends back at most; the page lists them as buttons.
  static constexpr int kMaxHits = 40;
  static constexpr int kMaxAnnouncement = 500;

  explicit RemoteDesk(Desk desk, QObject* parent = nullptr);

  QJsonObject state() const override;
  QJsonObject catalogue() const override;
  void apply(const QJsonObject& command, Answer answer) override;

 private:
  void search(const QJsonObject& command, const Answer& answer);
  QJsonObject typeKey(const QJsonObject& command) const;
  QJsonObject openLine(const QJsonObject& command);
  QJsonObject showLine(const QJsonObject& command);
  QJsonObject showFixed(const QJsonObject& command);
  QJsonObject announce(const QJsonObject& command);
  QJsonObject openBani(const QJsonObject& command);
  QJsonObject setBlack(const QJsonObject& command);
  void changedSoon();

  Desk d_;
  // The desk's models change several times in one step: the controllers hear of it once, in the
  // same turn of the event loop.
  QTimer coalesce_;
};
