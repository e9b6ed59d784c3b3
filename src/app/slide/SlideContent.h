#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// What the slide shows (its line, the next line, or an announcement), which rows are visible,
// and the font size of each row on the slide and in the quick tools. Each property notifies on
// its own signal (the sizes, which move together, on sizesChanged), so that a screen rebuilds only
// for what it shows; changed follows every change of a kept value, for the settings store.
// slideLines is assigned directly by the handlers: it emits slideLinesAssigned only.
class SlideContent : public QObject {
  Q_OBJECT
  Q_PROPERTY(int lineNo READ lineNo NOTIFY lineNoChanged)
  Q_PROPERTY(double quickToolsHeight READ quickToolsHeight NOTIFY quickToolsChanged)
  Q_PROPERTY(bool quickToolsExpanded READ quickToolsExpanded NOTIFY quickToolsChanged)
  Q_PROPERTY(double announcementFontSize READ announcementFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double gurbaniFontSize READ gurbaniFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double quickGurbaniFontSize READ quickGurbaniFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double translationFontSize READ translationFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double quickTranslationFontSize READ quickTranslationFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double punjabiFontSize READ punjabiFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double quickPunjabiFontSize READ quickPunjabiFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double romanFontSize READ romanFontSize NOTIFY sizesChanged)
  Q_PROPERTY(double quickRomanFontSize READ quickRomanFontSize NOTIFY sizesChanged)
  Q_PROPERTY(bool nextLineVisible READ nextLineVisible NOTIFY nextLineVisibleChanged)
  Q_PROPERTY(QVariant slideLines READ slideLines WRITE setSlideLines NOTIFY slideLinesAssigned)
  Q_PROPERTY(QString announcementText READ announcementText NOTIFY announcementTextChanged)
  Q_PROPERTY(bool translationVisible READ translationVisible NOTIFY translationVisibleChanged)
  Q_PROPERTY(bool punjabiVisible READ punjabiVisible NOTIFY punjabiVisibleChanged)
  Q_PROPERTY(bool romanVisible READ romanVisible NOTIFY romanVisibleChanged)
  Q_PROPERTY(QVariantList sliderPositions READ sliderPositions NOTIFY sizesChanged)

 public:
  // The rows whose two sizes the quick tools' minus and plus move together.
  enum class QuickRow { Gurbani, Translation, Punjabi, Roman };

  using QObject::QObject;

  int lineNo() const { return lineNo_; }
  double quickToolsHeight() const { return quickToolsHeight_; }
  bool quickToolsExpanded() const { return quickToolsExpanded_; }
  double announcementFontSize() const { return announcementFontSize_; }
  double gurbaniFontSize() const { return gurbaniFontSize_; }
  double quickGurbaniFontSize() const { return quickGurbaniFontSize_; }
  double translationFontSize() const { return translationFontSize_; }
  double quickTranslationFontSize() const { return quickTranslationFontSize_; }
  double punjabiFontSize() const { return punjabiFontSize_; }
  double quickPunjabiFontSize() const { return quickPunjabiFontSize_; }
  double romanFontSize() const { return romanFontSize_; }
  double quickRomanFontSize() const { return quickRomanFontSize_; }
  bool nextLineVisible() const { return nextLineVisible_; }
  // [the line on the slide, the line after it] as LineRef, or null.
  QVariant slideLines() const { return slideLines_; }
  QString announcementText() const { return announcementText_; }
  bool translationVisible() const { return translationVisible_; }
  bool punjabiVisible() const { return punjabiVisible_; }
  bool romanVisible() const { return romanVisible_; }

  // Direct assignment: stores the list and emits slideLinesAssigned.
  void setSlideLines(const QVariant& lines);

  // Whether moving both sizes of row by delta keeps each within its bounds (see the .cpp); a
  // size already past a bound may still move back towards it.
  bool canStep(QuickRow row, double delta) const;
  // Moves both sizes of row by delta and notifies; does nothing when canStep is false.
  void step(QuickRow row, double delta);

  // The font sliders of the slide layout settings, in the order they show. A slider's position
  // (0 to 20) is its row's size on the slide less the slider's offset: the size is the one value
  // of both, so that a size the quick tools change moves its slider too.
  enum class Slider { Gurbani, Translation, Transliteration, Teeka, Announcement };
  static constexpr int kSliderCount = 5;
  double sliderPosition(Slider slider) const;
  // Sets the slider's row to the size its position gives, and notifies.
  void setSliderPosition(Slider slider, double position);
  // The positions of every slider, in their order.
  QVariantList sliderPositions() const;

  // The sizes a row may take on the slide and on the single display.
  struct Bounds {
    double low;
    double high;
  };
  static Bounds slideBounds(QuickRow row) { return sizesOf(row).slideBounds; }
  static Bounds quickBounds(QuickRow row) { return sizesOf(row).quickBounds; }
  // Sets one size of row outright, within its bounds, and notifies (restoring a kept size).
  void setSlideSize(QuickRow row, double size);
  void setQuickSize(QuickRow row, double size);

  Q_INVOKABLE void increaseGurbani() { step(QuickRow::Gurbani, 1); }
  Q_INVOKABLE void decreaseGurbani() { step(QuickRow::Gurbani, -1); }
  Q_INVOKABLE void increaseTranslation() { step(QuickRow::Translation, 1); }
  Q_INVOKABLE void decreaseTranslation() { step(QuickRow::Translation, -1); }
  Q_INVOKABLE void increasePunjabi() { step(QuickRow::Punjabi, 1); }
  Q_INVOKABLE void decreasePunjabi() { step(QuickRow::Punjabi, -1); }
  Q_INVOKABLE void increaseRoman() { step(QuickRow::Roman, 1); }
  Q_INVOKABLE void decreaseRoman() { step(QuickRow::Roman, -1); }

  Q_INVOKABLE void setTranslationVisible(bool visible) {
    store(translationVisible_, visible, &SlideContent::translationVisibleChanged);
  }
  Q_INVOKABLE void setPunjabiVisible(bool visible) {
    store(punjabiVisible_, visible, &SlideContent::punjabiVisibleChanged);
  }
  Q_INVOKABLE void setRomanVisible(bool visible) {
    store(romanVisible_, visible, &SlideContent::romanVisibleChanged);
  }
  Q_INVOKABLE void setQuickTools(bool expanded, double height);
  Q_INVOKABLE void setLineNo(int lineNo) { store(lineNo_, lineNo, &SlideContent::lineNoChanged); }
  Q_INVOKABLE void clearLineNo() { store(lineNo_, 0, &SlideContent::lineNoChanged); }
  Q_INVOKABLE void setAnnouncementText(const QString& text) {
    store(announcementText_, text, &SlideContent::announcementTextChanged);
  }
  Q_INVOKABLE void setNextLineVisible(bool visible) {
    store(nextLineVisible_, visible, &SlideContent::nextLineVisibleChanged);
  }

 signals:
  void changed();
  void lineNoChanged();
  void quickToolsChanged();
  void sizesChanged();
  void nextLineVisibleChanged();
  void slideLinesAssigned();
  void announcementTextChanged();
  void translationVisibleChanged();
  void punjabiVisibleChanged();
  void romanVisibleChanged();

 private:
  // A row's size on the slide (and the settings preview) and on the single display, each with
  // its bounds.
  struct RowSizes {
    double SlideContent::*slide;
    Bounds slideBounds;
    double SlideContent::*quick;
    Bounds quickBounds;
  };
  static const RowSizes& sizesOf(QuickRow row);
  // The slide size a slider moves, and its position's offset from that size.
  struct SliderSize {
    double SlideContent::*size;
    double offset;
  };
  static const SliderSize& sliderSizeOf(Slider slider);

  template <class T>
  void store(T& field, const T& value, void (SlideContent::*notify)()) {
    field = value;
    emit(this->*notify)();
    emit changed();
  }

  int lineNo_ = 0;
  double quickToolsHeight_ = 25;
  bool quickToolsExpanded_ = false;
  double announcementFontSize_ = 25;
  double gurbaniFontSize_ = 28;
  double quickGurbaniFontSize_ = 38;
  double translationFontSize_ = 17;
  double quickTranslationFontSize_ = 22;
  double punjabiFontSize_ = 17;
  double quickPunjabiFontSize_ = 27;
  double romanFontSize_ = 17;
  double quickRomanFontSize_ = 26;
  bool nextLineVisible_ = false;
  QVariant slideLines_ = QVariant::fromValue(nullptr);
  QString announcementText_;
  bool translationVisible_ = true;
  bool punjabiVisible_ = true;
  bool romanVisible_ = true;
};
