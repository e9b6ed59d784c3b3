#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// How the slide looks besides its sizes: the text alignment, the background image, whether the
// quick tools show over the slide, the safe area kept clear around the rows, where the block of
// rows sits in it, larivaar, and the colours: the scheme on a plain background, and whether a
// picture is dimmed behind the rows, and where the line's place shows.
class SlideLook : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool quickToolsShown READ quickToolsShown NOTIFY changed)
  Q_PROPERTY(bool textAlignLeft READ textAlignLeft NOTIFY changed)
  Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY changed)
  // The margin on each side, in percent of the slide's width or height (0 to 10).
  Q_PROPERTY(int safeAreaPercent READ safeAreaPercent NOTIFY changed)
  // Where the block of rows sits: kPlaceCentre, kPlaceTop or kPlaceLowerThird.
  Q_PROPERTY(int blockPlacement READ blockPlacement NOTIFY changed)
  // The Gurmukhi lines drawn larivaar (words joined), with the assist colouring every other word.
  Q_PROPERTY(bool larivaar READ larivaar NOTIFY changed)
  Q_PROPERTY(bool larivaarAssist READ larivaarAssist NOTIFY changed)
  // The colour scheme of a plain background: kLight, kDark, kHighContrast or kLowLight.
  Q_PROPERTY(int colourScheme READ colourScheme NOTIFY changed)
  // No picture: the background is the scheme's plain colour.
  Q_PROPERTY(bool plainBackground READ plainBackground NOTIFY changed)
  // A dimming layer between a picture and the rows.
  Q_PROPERTY(bool dimBehindText READ dimBehindText NOTIFY changed)
  // The line's place ("Ang 9") on the output, and in the operator's slide pane.
  Q_PROPERTY(bool placeOnOutput READ placeOnOutput NOTIFY changed)
  Q_PROPERTY(bool placeInPane READ placeInPane NOTIFY changed)

 public:
  static constexpr int kPlaceCentre = 0;
  static constexpr int kPlaceTop = 1;
  static constexpr int kPlaceLowerThird = 2;
  static constexpr int kMaxSafeAreaPercent = 10;
  static constexpr int kLight = 0;
  static constexpr int kDark = 1;
  static constexpr int kHighContrast = 2;
  static constexpr int kLowLight = 3;
  // The white picture, the first background, stands for a plain one: the chosen scheme's colour.
  static inline const QString kPlainBackground = QStringLiteral("assets/images/white.jpg");

  using QObject::QObject;

  bool quickToolsShown() const { return quickToolsShown_; }
  bool textAlignLeft() const { return textAlignLeft_; }
  QString backgroundImage() const { return backgroundImage_; }
  int safeAreaPercent() const { return safeAreaPercent_; }
  int blockPlacement() const { return blockPlacement_; }
  bool larivaar() const { return larivaar_; }
  bool larivaarAssist() const { return larivaarAssist_; }
  int colourScheme() const { return colourScheme_; }
  bool plainBackground() const { return backgroundImage_ == kPlainBackground; }
  bool dimBehindText() const { return dimBehindText_; }
  bool placeOnOutput() const { return placeOnOutput_; }
  bool placeInPane() const { return placeInPane_; }

  Q_INVOKABLE void setQuickToolsShown(bool shown) { store(quickToolsShown_, shown); }
  Q_INVOKABLE void setTextAlignLeft(bool left) { store(textAlignLeft_, left); }
  Q_INVOKABLE void setBackgroundImage(const QString& path) { store(backgroundImage_, path); }
  // The operator's choice of a background: the white picture is the Light scheme's plain ground
  // (the settings' and the ceremonies' "Light" tiles), any other a picture.
  void chooseBackground(const QString& path) {
    if (path == kPlainBackground) setColourScheme(kLight);
    setBackgroundImage(path);
  }
  Q_INVOKABLE void setSafeAreaPercent(int percent) {
    store(safeAreaPercent_, qBound(0, percent, kMaxSafeAreaPercent));
  }
  Q_INVOKABLE void setLarivaar(bool on) { store(larivaar_, on); }
  Q_INVOKABLE void setLarivaarAssist(bool on) { store(larivaarAssist_, on); }
  Q_INVOKABLE void setColourScheme(int scheme) {
    store(colourScheme_, qBound(kLight, scheme, kLowLight));
  }
  Q_INVOKABLE void setDimBehindText(bool on) { store(dimBehindText_, on); }
  Q_INVOKABLE void setPlaceOnOutput(bool on) { store(placeOnOutput_, on); }
  Q_INVOKABLE void setPlaceInPane(bool on) { store(placeInPane_, on); }
  Q_INVOKABLE void setBlockPlacement(int placement) {
    store(blockPlacement_, qBound(kPlaceCentre, placement, kPlaceLowerThird));
  }

 signals:
  void changed();

 private:
  template <class T>
  void store(T& field, const T& value) {
    field = value;
    emit changed();
  }

  bool quickToolsShown_ = true;
  bool textAlignLeft_ = false;
  QString backgroundImage_ = kPlainBackground;
  int safeAreaPercent_ = 5;
  int blockPlacement_ = kPlaceCentre;
  bool larivaar_ = false;
  bool larivaarAssist_ = false;
  int colourScheme_ = kLight;
  bool dimBehindText_ = false;
  bool placeOnOutput_ = true;
  bool placeInPane_ = false;
};
