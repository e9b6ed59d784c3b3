#include "app/slide/SlideContent.h"

#include <algorithm>
#include <array>

void SlideContent::setSlideLines(const QVariant& lines) {
  slideLines_ = lines.isValid() ? lines : QVariant::fromValue(nullptr);
  emit slideLinesAssigned();
}

void SlideContent::setQuickTools(bool expanded, double height) {
  quickToolsExpanded_ = expanded;
  quickToolsHeight_ = height;
  emit quickToolsChanged();
  emit changed();
}

// Floors: the fixed sizes each view draws a row at in a window 1000 wide or narrower, the
// smallest it ever shows. Ceilings: the largest size at which a long text of the row (longer
// than nine in ten of the scripture's lines), alone on the slide, still fits without scrolling
// in a 1280 x 800 window: a row of about 546 x 281 on the slide, 1130 x 720 on the single
// display; rounded down to a multiple of 4. Both enclose the settings sliders' ranges (Bani 15-35,
// the others 12-33).
const SlideContent::RowSizes& SlideContent::sizesOf(QuickRow row) {
  using M = SlideContent;
  static constexpr std::array<RowSizes, 4> kRows{{
      {&M::gurbaniFontSize_, {12, 68}, &M::quickGurbaniFontSize_, {12, 140}},
      {&M::translationFontSize_, {10, 36}, &M::quickTranslationFontSize_, {15, 84}},
      {&M::punjabiFontSize_, {10, 40}, &M::quickPunjabiFontSize_, {15, 92}},
      {&M::romanFontSize_, {10, 44}, &M::quickRomanFontSize_, {15, 112}},
  }};
  return kRows[std::size_t(row)];
}

bool SlideContent::canStep(QuickRow row, double delta) const {
  const RowSizes& sizes = sizesOf(row);
  const auto stays = [delta](double size, Bounds bounds) {
    return delta < 0 ? size + delta >= bounds.low : size + delta <= bounds.high;
  };
  return stays(this->*sizes.slide, sizes.slideBounds) &&
         stays(this->*sizes.quick, sizes.quickBounds);
}

void SlideContent::step(QuickRow row, double delta) {
  if (!canStep(row, delta)) return;
  const RowSizes& sizes = sizesOf(row);
  this->*sizes.slide += delta;
  this->*sizes.quick += delta;
  emit sizesChanged();
  emit changed();
}

void SlideContent::setSlideSize(QuickRow row, double size) {
  const RowSizes& sizes = sizesOf(row);
  store(this->*sizes.slide, std::clamp(size, sizes.slideBounds.low, sizes.slideBounds.high),
        &SlideContent::sizesChanged);
}

void SlideContent::setQuickSize(QuickRow row, double size) {
  const RowSizes& sizes = sizesOf(row);
  store(this->*sizes.quick, std::clamp(size, sizes.quickBounds.low, sizes.quickBounds.high),
        &SlideContent::sizesChanged);
}

const SlideContent::SliderSize& SlideContent::sliderSizeOf(Slider slider) {
  using M = SlideContent;
  static constexpr std::array<SliderSize, kSliderCount> kSliders{{
      {&M::gurbaniFontSize_, 15},
      {&M::translationFontSize_, 12},
      {&M::romanFontSize_, 13},
      {&M::punjabiFontSize_, 13},
      {&M::announcementFontSize_, 18},
  }};
  return kSliders[std::size_t(slider)];
}

double SlideContent::sliderPosition(Slider slider) const {
  const SliderSize& row = sliderSizeOf(slider);
  return this->*row.size - row.offset;
}

void SlideContent::setSliderPosition(Slider slider, double position) {
  const SliderSize& row = sliderSizeOf(slider);
  store(this->*row.size, position + row.offset, &SlideContent::sizesChanged);
}

QVariantList SlideContent::sliderPositions() const {
  QVariantList positions;
  for (int slider = 0; slider < kSliderCount; ++slider)
    positions.append(sliderPosition(Slider(slider)));
  return positions;
}
