#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// What the slide shows (its line, the next line, or an announcement), which rows are visible,
// and the font size of each row on the slide and in the quick tools. slideLines is assigned
// directly by the handlers and does not notify its listeners: it emits slideLinesAssigned.
class page2viewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(int lineNo READ lineNo NOTIFY changed)
  Q_PROPERTY(double quickToolsHeight READ quickToolsHeight NOTIFY changed)
  Q_PROPERTY(bool quickToolsExpanded READ quickToolsExpanded NOTIFY changed)
  Q_PROPERTY(double announcementFontSize READ announcementFontSize NOTIFY changed)
  Q_PROPERTY(double gurbaniFontSize READ gurbaniFontSize NOTIFY changed)
  Q_PROPERTY(double quickGurbaniFontSize READ quickGurbaniFontSize NOTIFY changed)
  Q_PROPERTY(double translationFontSize READ translationFontSize NOTIFY changed)
  Q_PROPERTY(double quickTranslationFontSize READ quickTranslationFontSize NOTIFY changed)
  Q_PROPERTY(double punjabiFontSize READ punjabiFontSize NOTIFY changed)
  Q_PROPERTY(double quickPunjabiFontSize READ quickPunjabiFontSize NOTIFY changed)
  Q_PROPERTY(double romanFontSize READ romanFontSize NOTIFY changed)
  Q_PROPERTY(double quickRomanFontSize READ quickRomanFontSize NOTIFY changed)
  Q_PROPERTY(bool nextLineVisible READ nextLineVisible NOTIFY changed)
  Q_PROPERTY(QVariant slideLines READ slideLines WRITE setSlideLines NOTIFY changed)
  Q_PROPERTY(QString announcementText READ announcementText NOTIFY changed)
  Q_PROPERTY(bool translationVisible READ translationVisible NOTIFY changed)
  Q_PROPERTY(bool punjabiVisible READ punjabiVisible NOTIFY changed)
  Q_PROPERTY(bool romanVisible READ romanVisible NOTIFY changed)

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
  // [the line on the slide, the line after it] as AngDataRef, or null.
  QVariant slideLines() const { return slideLines_; }
  QString announcementText() const { return announcementText_; }
  bool translationVisible() const { return translationVisible_; }
  bool punjabiVisible() const { return punjabiVisible_; }
  bool romanVisible() const { return romanVisible_; }

  // Direct assignment: stores the list, emits slideLinesAssigned but not changed.
  void setSlideLines(const QVariant& lines);

  // Whether moving both sizes of row by delta keeps each within its bounds (see the .cpp); a
  // size already past a bound may still move back towards it.
  bool canStep(QuickRow row, double delta) const;
  // Moves both sizes of row by delta and notifies; does nothing when canStep is false.
  void step(QuickRow row, double delta);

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

  Q_INVOKABLE void gurbanincrement() { step(QuickRow::Gurbani, 1); }
  Q_INVOKABLE void gurbanidecrement() { step(QuickRow::Gurbani, -1); }
  Q_INVOKABLE void engIncrement() { step(QuickRow::Translation, 1); }
  Q_INVOKABLE void engDecrement() { step(QuickRow::Translation, -1); }
  Q_INVOKABLE void punjIncrement() { step(QuickRow::Punjabi, 1); }
  Q_INVOKABLE void punjDecrement() { step(QuickRow::Punjabi, -1); }
  Q_INVOKABLE void romanIncrement() { step(QuickRow::Roman, 1); }
  Q_INVOKABLE void romanDecrement() { step(QuickRow::Roman, -1); }

  Q_INVOKABLE void incrementBaniFont(double v) { store(gurbaniFontSize_, v + 15); }
  Q_INVOKABLE void decrementBaniFont(double v) { store(gurbaniFontSize_, v + 15); }
  Q_INVOKABLE void incrementEngFont(double v) { store(translationFontSize_, v + 12); }
  Q_INVOKABLE void decrementEngFont(double v) { store(translationFontSize_, v + 12); }
  Q_INVOKABLE void incrementRomanFont(double v) { store(romanFontSize_, v + 13); }
  Q_INVOKABLE void decrementRomanFont(double v) { store(romanFontSize_, v + 13); }
  Q_INVOKABLE void incrementPunjabiTikaFont(double v) { store(punjabiFontSize_, v + 13); }
  Q_INVOKABLE void decrementPunjabiTikaFont(double v) { store(punjabiFontSize_, v + 13); }
  Q_INVOKABLE void incrementAnnouncementFont(double v) { store(announcementFontSize_, v + 18); }
  Q_INVOKABLE void decrementAnnouncementFont(double v) { store(announcementFontSize_, v + 18); }

  Q_INVOKABLE void setTranslationVisible(bool visible) { store(translationVisible_, visible); }
  Q_INVOKABLE void setpunjabiVisible(bool visible) { store(punjabiVisible_, visible); }
  Q_INVOKABLE void setromanVisible(bool visible) { store(romanVisible_, visible); }
  Q_INVOKABLE void setQuickTools(bool expanded, double height);
  Q_INVOKABLE void setLineNo(int lineNo) { store(lineNo_, lineNo); }
  Q_INVOKABLE void clearLineNo() { store(lineNo_, 0); }
  Q_INVOKABLE void setAnnouncementText(const QString& text) { store(announcementText_, text); }
  Q_INVOKABLE void setNextLineVisible(bool visible) { store(nextLineVisible_, visible); }

 signals:
  void changed();
  void slideLinesAssigned();

 private:
  // A row's size on the slide (and the settings preview) and on the single display, each with
  // its bounds.
  struct RowSizes {
    double page2viewModel::*slide;
    Bounds slideBounds;
    double page2viewModel::*quick;
    Bounds quickBounds;
  };
  static const RowSizes& sizesOf(QuickRow row);

  template <class T>
  void store(T& field, const T& value) {
    field = value;
    emit changed();
  }

  int lineNo_ = 0;
  double quickToolsHeight_ = 25;
  bool quickToolsExpanded_ = false;
  double announcementFontSize_ = 25;
  double gurbaniFontSize_ = 24;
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
