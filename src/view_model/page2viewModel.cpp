/*
 * Stores what the slide and its quick tools show.
 */
#include "view_model/page2viewModel.h"

#include <algorithm>

void page2viewModel::setSlideLines(const QVariant& lines) {
  // An invalid QVariant would reach QML as undefined, so it is replaced by null, the value
  // slideLines also starts with.
  slideLines_ = lines.isValid() ? lines : QVariant::fromValue(nullptr);
}

void page2viewModel::setQuickTools(bool expanded, double height) {
  quickToolsExpanded_ = expanded;
  quickToolsHeight_ = height;
  emit changed();
}

void page2viewModel::step(double& slideSize, double& quickSize, double delta) {
  slideSize = std::max(slideSize + delta, kMinimumFontSize);
  quickSize = std::max(quickSize + delta, kMinimumFontSize);
  emit changed();
}
