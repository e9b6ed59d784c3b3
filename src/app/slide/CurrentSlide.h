#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include "app/data/LineRef.h"
#include "app/slide/SlideLayout.h"
#include "app/slide/SlideSnapshot.h"

class PictureTone;
class Preferences;
class ReadingPosition;
class SlideLook;
class QJSEngine;
class QQmlEngine;
class SlideContent;

// The one source of what the slide shows now. It watches the slide, look and language models
// and publishes a snapshot, telling its listeners only when the snapshot really changes.
//
// The handlers set lineNo first and assign the line it names later, once looked up. A line is
// taken only when its id is lineNo: until the named line arrives the slide keeps the line it
// shows (or stays blank), never pairing lineNo with the line before.
//
// The settings preview draws a fixed sample line with the same look: the sample snapshot.
//
// It also lays both out for the hall's display (SlideLayout): every surface draws the layout,
// scaled to its height, in a box of the hall's shape.
class CurrentSlide : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(SlideSnapshot snapshot READ snapshot NOTIFY snapshotChanged)
  Q_PROPERTY(SlideSnapshot sample READ sample NOTIFY sampleChanged)
  // The snapshot and the sample laid out (LaidOutSlide::toMap).
  Q_PROPERTY(QVariantMap layout READ layoutMap NOTIFY layoutChanged)
  Q_PROPERTY(QVariantMap sampleLayout READ sampleLayoutMap NOTIFY sampleLayoutChanged)
  // Width over height of the hall's display: the output's, or 16:9 while there is none.
  Q_PROPERTY(double hallAspect READ hallAspect NOTIFY layoutChanged)

 public:
  struct Models {
    SlideContent* slide;
    SlideLook* look;
    Preferences* preferences;
    // Measures background pictures for the text's colours; none: every picture counts as light.
    PictureTone* pictures = nullptr;
  };

  explicit CurrentSlide(Models models, QObject* parent = nullptr);
  // The slide of the screens loaded into engine, made before they load so that the browser
  // output reads the same one; the screens reach it as the singleton CurrentSlide.
  static CurrentSlide* makeFor(QQmlEngine* engine, Models models, QObject* parent);
  // The singleton: the one made for engine, or else a new one on the engine's models.
  static CurrentSlide* create(QQmlEngine* engine, QJSEngine* scriptEngine);
  // Names where the shown line stands as reading does, in the composition open when the line
  // came onto the slide; without it the slide names no place.
  void setPlaces(const ReadingPosition* reading);

  SlideSnapshot snapshot() const { return snapshot_; }
  // The record of the line the slide shows (invalid while it shows none), and the token of the
  // composition that was open when it came onto the slide ("" for none).
  LineRef shownLine() const;
  QString shownComposition() const { return shownComposition_; }
  SlideSnapshot sample() const { return sample_; }
  const LaidOutSlide& layout() const { return layout_; }
  QVariantMap layoutMap() const { return layoutMap_; }
  QVariantMap sampleLayoutMap() const { return sampleLayoutMap_; }
  double hallAspect() const { return frame_.aspect; }
  // The hall's display changed shape (an output on a display of another size).
  Q_INVOKABLE void setHallAspect(double aspect);
  // Lays out any slide, given as a map of SlideSnapshot's fields ("kind": "line" or
  // "announcement"), in the hall's present frame.
  Q_INVOKABLE QVariantMap layOutSlideOf(const QVariantMap& fields) const;

 signals:
  void snapshotChanged();
  void sampleChanged();
  void layoutChanged();
  void sampleLayoutChanged();

 private:
  void update();
  // Keeps next in held; false when it equals what held has.
  static bool adopt(SlideSnapshot& held, SlideSnapshot next);
  // The lines to show: those assigned when they name lineNo, else the ones shown so far.
  QVariantList linesToShow() const;
  SlideSnapshot build(const QVariantList& lines) const;
  SlideSnapshot buildSample() const;
  // A snapshot of kind with the present sizes, alignment, colours and background.
  SlideSnapshot withLook(SlideSnapshot::Kind kind) const;
  // The colours for the present scheme or picture.
  SlidePalette palette() const;
  // Lays the snapshot and the sample out again when they or the frame changed.
  void layOut();
  SlideFrame currentFrame() const;

  Models m_;
  QVariantList shownLines_;
  const ReadingPosition* reading_ = nullptr;
  QString shownComposition_;
  SlideSnapshot snapshot_;
  SlideSnapshot sample_;
  SlideFrame frame_;
  LaidOutSlide layout_;
  QVariantMap layoutMap_;
  QVariantMap sampleLayoutMap_;
  SlideSnapshot laidOutSample_;
  bool laidOut_ = false;
};
