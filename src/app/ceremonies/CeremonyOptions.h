#pragma once

// The ceremonies' options and the reading rule they set. Each ceremony opens its reading (the
// desk's actions do that); the options say how: the Akhand Paath's close reads the Raagmala after
// the Mundavani and its salok, or leaves it out, in which case Down and auto play stop before it.
// The data holds no English explanations of the Laavan, so that option is shown as absent.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app/data/LineRef.h"

class DataFacade;

class CeremonyOptions : public QObject {
  Q_OBJECT
  // The Raagmala is read at the close of the Paath (on at first).
  Q_PROPERTY(bool raagmala READ raagmala WRITE setRaagmala NOTIFY changed)
  // English explanations between the Laavan: the data has none.
  Q_PROPERTY(bool explanationsInData READ explanationsInData CONSTANT)

 public:
  enum Ceremony { AnandKaraj, AnandSahib, AkhandPaath };
  Q_ENUM(Ceremony)

  // The composition whose shabad in the scripture is the Raagmala.
  static constexpr const char* kRaagmalaToken = "raagmala";
  // The Paath's close opens at this line of the Raagmala's ang.
  static constexpr const char* kMundavaniOpening = "ਮੁੰਦਾਵਣੀ";

  explicit CeremonyOptions(QObject* parent = nullptr) : QObject(parent) {}

  void setData(DataFacade* data) { data_ = data; }
  bool raagmala() const { return raagmala_; }
  void setRaagmala(bool on);
  bool explanationsInData() const { return false; }

  // A step from one line to the next does not go on into the Raagmala while it is left out.
  bool stopsBefore(const LineRef& from, const LineRef& to) const;
  // The line the Paath's close opens at: the Mundavani on the Raagmala's ang, else that ang's
  // first line; invalid while the data is not loaded.
  LineRef paathCloseLine() const;

 signals:
  void changed();

 private:
  LineRef raagmalaStart() const;

  DataFacade* data_ = nullptr;
  bool raagmala_ = true;
};
