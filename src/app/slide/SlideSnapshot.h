#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/slide/SlidePalette.h"

// What the slide shows at one moment, as one value: the kind of slide, its texts (the translation
// already in the chosen language), which rows show, the size of each row on the slide and on the
// single display, the alignment, the colours and the background. Views only draw it.
struct SlideSnapshot {
  Q_GADGET
  QML_VALUE_TYPE(slideSnapshot)
  Q_PROPERTY(bool blank READ blank)
  Q_PROPERTY(bool announcing READ announcing)
  Q_PROPERTY(bool showingLine READ showingLine)
  Q_PROPERTY(QString announcement MEMBER announcement)
  Q_PROPERTY(QString gurbani MEMBER gurbani)
  Q_PROPERTY(QString place MEMBER place)
  Q_PROPERTY(QString translation MEMBER translation)
  Q_PROPERTY(QString english MEMBER english)
  Q_PROPERTY(QString punjabi MEMBER punjabi)
  Q_PROPERTY(QString roman MEMBER roman)
  Q_PROPERTY(QString nextLine MEMBER nextLine)
  Q_PROPERTY(bool translationVisible MEMBER translationVisible)
  Q_PROPERTY(bool englishVisible MEMBER englishVisible)
  Q_PROPERTY(bool punjabiVisible MEMBER punjabiVisible)
  Q_PROPERTY(bool romanVisible MEMBER romanVisible)
  Q_PROPERTY(bool nextLineVisible MEMBER nextLineVisible)
  Q_PROPERTY(double announcementSize MEMBER announcementSize)
  Q_PROPERTY(double gurbaniSize MEMBER gurbaniSize)
  Q_PROPERTY(double translationSize MEMBER translationSize)
  Q_PROPERTY(double punjabiSize MEMBER punjabiSize)
  Q_PROPERTY(double romanSize MEMBER romanSize)
  Q_PROPERTY(double quickGurbaniSize MEMBER quickGurbaniSize)
  Q_PROPERTY(double quickTranslationSize MEMBER quickTranslationSize)
  Q_PROPERTY(double quickPunjabiSize MEMBER quickPunjabiSize)
  Q_PROPERTY(double quickRomanSize MEMBER quickRomanSize)
  Q_PROPERTY(bool alignLeft MEMBER alignLeft)
  Q_PROPERTY(QString background MEMBER background)
  Q_PROPERTY(QString gurbaniPauses MEMBER gurbaniPauses)
  Q_PROPERTY(QString nextLinePauses MEMBER nextLinePauses)
  Q_PROPERTY(int pauseStyle MEMBER pauseStyle)
  Q_PROPERTY(bool larivaar MEMBER larivaar)
  Q_PROPERTY(bool larivaarAssist MEMBER larivaarAssist)

 public:
  enum class Kind { Blank, Announcement, Line };
  // How the pauses of recitation are marked on the Gurmukhi lines.
  enum PauseStyle { NoPauses, ColouredWord, GradientBand };

  bool blank() const { return kind == Kind::Blank; }
  bool announcing() const { return kind == Kind::Announcement; }
  bool showingLine() const { return kind == Kind::Line; }

  bool operator==(const SlideSnapshot&) const = default;

  Kind kind = Kind::Blank;
  QString announcement;
  QString gurbani;
  // Where the line stands, as the shabad pane's header names it: "Ang 9", "Japji Sahib, pauri 5";
  // "" on a slide without a line.
  QString place;
  QString translation;
  // The English translation whatever the chosen language: the single display shows it.
  QString english;
  QString punjabi;
  QString roman;
  QString nextLine;
  bool translationVisible = false;
  bool englishVisible = false;
  bool punjabiVisible = false;
  bool romanVisible = false;
  bool nextLineVisible = false;
  double announcementSize = 0;
  double gurbaniSize = 0;
  double translationSize = 0;
  double punjabiSize = 0;
  double romanSize = 0;
  double quickGurbaniSize = 0;
  double quickTranslationSize = 0;
  double quickPunjabiSize = 0;
  double quickRomanSize = 0;
  bool alignLeft = false;
  SlidePalette palette;
  // The picture behind the rows, "" for the palette's plain background.
  QString background;
  // The pauses of the line and of the next line, as the data writes them ("5; 9, 14.").
  QString gurbaniPauses;
  QString nextLinePauses;
  int pauseStyle = NoPauses;
  // The Gurmukhi lines with their words joined, and every other word in the text colour.
  bool larivaar = false;
  bool larivaarAssist = false;
};
