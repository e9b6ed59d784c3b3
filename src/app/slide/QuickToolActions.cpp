#include "app/slide/QuickToolActions.h"

#include <optional>

#include "app/platform/EngineObjects.h"

namespace {

// The heights of the collapsed panel: its arrow alone on the slide pane, else its title.
constexpr double kPanelArrowHeight = 25;
constexpr double kPanelTitleHeight = 30;

}  // namespace

QuickToolActions::QuickToolActions(SlideContent* slide, QObject* parent)
    : QObject(parent), slide_(slide) {}

QuickToolActions* QuickToolActions::create(QQmlEngine* engine, QJSEngine*) {
  return new QuickToolActions(engineModel<SlideContent>(engine));
}

namespace {

// What a minus or plus press does: the row it resizes and by how much.
struct SizeStep {
  SlideContent::QuickRow row;
  double delta;
};

// The step of a minus or plus button; nullopt for an eye button.
std::optional<SizeStep> sizeStep(int button) {
  using Row = SlideContent::QuickRow;
  switch (button) {
    case QuickToolActions::GurbaniMinus:
      return SizeStep{Row::Gurbani, -1};
    case QuickToolActions::GurbaniPlus:
      return SizeStep{Row::Gurbani, 1};
    case QuickToolActions::TranslationMinus:
      return SizeStep{Row::Translation, -1};
    case QuickToolActions::TranslationPlus:
      return SizeStep{Row::Translation, 1};
    case QuickToolActions::PunjabiMinus:
      return SizeStep{Row::Punjabi, -1};
    case QuickToolActions::PunjabiPlus:
      return SizeStep{Row::Punjabi, 1};
    case QuickToolActions::RomanMinus:
      return SizeStep{Row::Roman, -1};
    case QuickToolActions::RomanPlus:
      return SizeStep{Row::Roman, 1};
    default:
      return std::nullopt;
  }
}

}  // namespace

bool QuickToolActions::quickToolActs(int button) const {
  const std::optional<SizeStep> step = sizeStep(button);
  return quickToolAllowed(button) && (!step || slide_->canStep(step->row, step->delta));
}

// Whether the button acts in the present state of the slide, its size bounds aside.
bool QuickToolActions::quickToolAllowed(int button) const {
  const bool lineShown = slide_->lineNo() != 0;
  switch (button) {
    case GurbaniMinus:
    case GurbaniPlus:
    case TranslationEye:
    case PunjabiEye:
    case RomanEye:
      return lineShown;
    case TranslationPlus:
      return slide_->translationVisible();
    case PunjabiPlus:
      return slide_->punjabiVisible();
    case RomanPlus:
      return slide_->romanVisible();
    case TranslationMinus:
    case PunjabiMinus:
    case RomanMinus:
      return true;
    default:
      return false;
  }
}

void QuickToolActions::pressQuickTool(int button) {
  if (!quickToolActs(button)) return;
  SlideContent& s = *slide_;
  if (const std::optional<SizeStep> step = sizeStep(button)) {
    s.step(step->row, step->delta);
    return;
  }
  switch (button) {
    case TranslationEye:
      s.setTranslationVisible(!s.translationVisible());
      break;
    case PunjabiEye:
      s.setPunjabiVisible(!s.punjabiVisible());
      break;
    case RomanEye:
      s.setRomanVisible(!s.romanVisible());
      break;
    default:
      break;
  }
}

void QuickToolActions::toggleQuickTools(int control, int view, double windowHeight) {
  if (!slide_->quickToolsExpanded()) {
    slide_->setQuickTools(true, windowHeight);
    return;
  }
  const bool arrowOnSlidePane = control == Arrow && view == SlidePane;
  slide_->setQuickTools(false, arrowOnSlidePane ? kPanelArrowHeight : kPanelTitleHeight);
}
