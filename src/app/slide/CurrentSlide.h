#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include "app/slide/SlideSnapshot.h"
#include "app/slide/SlideSpacing.h"

class Preferences;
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
class CurrentSlide : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(SlideSnapshot snapshot READ snapshot NOTIFY snapshotChanged)
  Q_PROPERTY(SlideSnapshot sample READ sample NOTIFY sampleChanged)
  // The spacing of the rows (see SlideSpacing): of a wide view and of a narrow one.
  Q_PROPERTY(QVariantMap wideSpacing READ wideSpacing CONSTANT)
  Q_PROPERTY(QVariantMap narrowSpacing READ narrowSpacing CONSTANT)

 public:
  struct Models {
    SlideContent* slide;
    SlideLook* look;
    Preferences* preferences;
  };

  explicit CurrentSlide(Models models, QObject* parent = nullptr);
  // The slide of the screens loaded into engine, made before they load so that the browser
  // output reads the same one; the screens reach it as the singleton CurrentSlide.
  static CurrentSlide* makeFor(QQmlEngine* engine, Models models, QObject* parent);
  // The singleton: the one made for engine, or else a new one on the engine's models.
  static CurrentSlide* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  SlideSnapshot snapshot() const { return snapshot_; }
  SlideSnapshot sample() const { return sample_; }
  static QVariantMap wideSpacing() { return kWideSpacing.toMap(); }
  static QVariantMap narrowSpacing() { return kNarrowSpacing.toMap(); }

 signals:
  void snapshotChanged();
  void sampleChanged();

 private:
  void update();
  // Keeps next in held and emits changed, unless it equals what held has.
  void publish(SlideSnapshot& held, SlideSnapshot next, void (CurrentSlide::*changed)());
  // The lines to show: those assigned when they name lineNo, else the ones shown so far.
  QVariantList linesToShow() const;
  SlideSnapshot build(const QVariantList& lines) const;
  SlideSnapshot buildSample() const;
  // A snapshot of kind with the present sizes, alignment, colours and background.
  SlideSnapshot withLook(SlideSnapshot::Kind kind) const;

  Models m_;
  QVariantList shownLines_;
  SlideSnapshot snapshot_;
  SlideSnapshot sample_;
};
