#pragma once

// The slide's colours, chosen for contrast. On a plain background they come from the colour
// scheme the operator picked (Light, Dark, High Contrast, Low Light); on a picture they follow
// its brightness, light text on a dark picture and dark text on a light one, each glyph outlined
// in the opposite tone, with an optional dimming layer behind the rows.

#include <QColor>
#include <QImage>
#include <array>

#include "core/scripture/Vishraams.h"

enum class ColourScheme { Light, Dark, HighContrast, LowLight };

struct SlidePalette {
  // The plain background; a picture, when chosen, covers it.
  QColor background;
  QColor gurbani;
  // The next line: dimmer than the Gurbani line, still legible.
  QColor nextLine;
  // The translation, teeka and transliteration rows.
  QColor text;
  // The word before a pause, by its kind (main, medium, light).
  std::array<QColor, 3> pauses;
  // An outline around each glyph, or invalid for none.
  QColor outline;
  // A layer behind the block of rows, or invalid for none.
  QColor backdrop;

  QColor pauseColour(VishraamKind kind) const { return pauses[std::size_t(kind)]; }
  bool operator==(const SlidePalette&) const = default;
};

SlidePalette schemePalette(ColourScheme scheme);
// The palette over a picture whose mean relative luminance is pictureLuminance (0 black to 1
// white); dimmed adds a layer behind the rows.
SlidePalette picturePalette(double pictureLuminance, bool dimmed);

// WCAG 2 relative luminance and contrast ratio (1 to 21) of opaque colours.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& first, const QColor& second);
// The mean relative luminance of image's pixels (alpha ignored); 1 for a null image.
double meanLuminance(const QImage& image);
