#include "app/slide/SlidePalette.h"

#include <cmath>

namespace {

// The Gurbani line's blue, the app's own colour of the scripture on a light ground.
const QColor kGurbaniBlue(0x22, 0x53, 0x98);

// Below this luminance white text has more contrast than black (the two ratios meet here).
constexpr double kDarkPictureLimit = 0.179;

double linearChannel(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

SlidePalette lightPalette() {
  return {Qt::white,
          kGurbaniBlue,
          QColor(0x54, 0x73, 0xAA),
          Qt::black,
          {QColor(0xB0, 0x3A, 0x2E), QColor(0x8A, 0x5A, 0x00), QColor(0x2E, 0x7D, 0x32)},
          {},
          {}};
}

SlidePalette darkPalette() {
  return {QColor(0x12, 0x12, 0x12),
          QColor(0x8A, 0xB4, 0xF8),
          QColor(0x8C, 0x9B, 0xB3),
          QColor(0xED, 0xED, 0xED),
          {QColor(0xFF, 0x8A, 0x80), QColor(0xFF, 0xCC, 0x80), QColor(0xA5, 0xD6, 0xA7)},
          {},
          {}};
}

// Yellow and white on black: every row far past the 7:1 of the strictest level.
SlidePalette highContrastPalette() {
  return {Qt::black,
          QColor(0xFF, 0xFF, 0x00),
          QColor(0xC8, 0xC8, 0x00),
          Qt::white,
          {QColor(0xFF, 0x6E, 0x6E), QColor(0xFF, 0xD7, 0x40), QColor(0x69, 0xF0, 0xAE)},
          {},
          {}};
}

// For a dark hall: black, with warm, dim text that still reads at 4.5:1 and does not glare.
SlidePalette lowLightPalette() {
  return {Qt::black,
          QColor(0xA8, 0x83, 0x4A),
          QColor(0x85, 0x74, 0x58),
          QColor(0x8A, 0x8A, 0x8A),
          {QColor(0xC0, 0x70, 0x68), QColor(0xB0, 0x8A, 0x40), QColor(0x6F, 0xA0, 0x70)},
          {},
          {}};
}

}  // namespace

SlidePalette schemePalette(ColourScheme scheme) {
  switch (scheme) {
    case ColourScheme::Dark:
      return darkPalette();
    case ColourScheme::HighContrast:
      return highContrastPalette();
    case ColourScheme::LowLight:
      return lowLightPalette();
    case ColourScheme::Light:
      break;
  }
  return lightPalette();
}

// On a picture the colours are pushed further from the middle than on a plain ground: a picture
// is never even, and the text must hold against its darkest and lightest parts.
SlidePalette picturePalette(double pictureLuminance, bool dimmed) {
  if (pictureLuminance < kDarkPictureLimit) {
    return {Qt::black,
            QColor(0xFF, 0xE0, 0x8A),
            QColor(0xD8, 0xD8, 0xD8),
            Qt::white,
            {QColor(0xFF, 0xB3, 0xAB), QColor(0xFF, 0xE0, 0xA0), QColor(0xC8, 0xF5, 0xC8)},
            QColor(0, 0, 0, 220),
            dimmed ? QColor(0, 0, 0, 140) : QColor()};
  }
  return {Qt::white,
          QColor(0x16, 0x3A, 0x70),
          QColor(0x2A, 0x3C, 0x5E),
          Qt::black,
          {QColor(0x7A, 0x1A, 0x12), QColor(0x57, 0x38, 0x00), QColor(0x15, 0x4A, 0x18)},
          QColor(255, 255, 255, 220),
          dimmed ? QColor(255, 255, 255, 160) : QColor()};
}

double relativeLuminance(const QColor& colour) {
  return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
         0.0722 * linearChannel(colour.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
  const double a = relativeLuminance(first);
  const double b = relativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double meanLuminance(const QImage& image) {
  if (image.isNull()) return 1;
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) sum += relativeLuminance(QColor(line[x]));
  }
  return sum / (double(pixels.width()) * pixels.height());
}
