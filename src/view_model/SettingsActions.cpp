/*
 * Turns the choices made in the settings into calls on the view models it holds. Each action
 * passes its change straight to those models, and the branches depend on state read back from
 * them, so this class keeps no state besides the model pointers. Several actions touch two models,
 * one for the visible effect and one for the switch. The pointers are used unchecked, so the
 * models must exist and outlive this object.
 */
#include "view_model/SettingsActions.h"
#include "view_model/ContextModel.h"

#include <QImageReader>
#include <QQmlContext>
#include <QQmlEngine>
#include <array>

#include "platform/Logging.h"
#include "view_model/CustombooksModel.h"
#include "view_model/DropdownModel.h"
#include "view_model/MyModel.h"
#include "view_model/NewbooksModel.h"
#include "view_model/ViewSingleModel.h"
#include "view_model/page2viewModel.h"

namespace {

// What one font slider reads and calls.
struct SliderRow {
  // The position stored by the last move, which moveSlider compares with the new one.
  double (MyModel::*position)() const;
  void (page2viewModel::*decrement)(double);
  void (page2viewModel::*increment)(double);
  void (MyModel::*store)(double);
};

// The index is the slider number that moveSlider takes, from 0 for the Bani font to 4 for the
// announcement font, so reordering the rows would connect sliders to other fonts.
constexpr std::array<SliderRow, 5> kSliders{{
    {&MyModel::value1, &page2viewModel::decrementBaniFont, &page2viewModel::incrementBaniFont,
     &MyModel::dovalue1},
    {&MyModel::value2, &page2viewModel::decrementEngFont, &page2viewModel::incrementEngFont,
     &MyModel::dovalue2},
    {&MyModel::value3, &page2viewModel::decrementRomanFont, &page2viewModel::incrementRomanFont,
     &MyModel::dovalue3},
    {&MyModel::value4, &page2viewModel::decrementPunjabiTikaFont,
     &page2viewModel::incrementPunjabiTikaFont, &MyModel::dovalue4},
    {&MyModel::value5, &page2viewModel::decrementAnnouncementFont,
     &page2viewModel::incrementAnnouncementFont, &MyModel::dovalue5},
}};

constexpr double kTrayOpenHeight = 400;

}  // namespace

SettingsActions::SettingsActions(Models models, QObject* parent)
    : QObject(parent), models_(models) {}

// The models fill Models by position, so their order here has to follow its declaration.
SettingsActions* SettingsActions::create(QQmlEngine* engine, QJSEngine*) {
  return new SettingsActions({contextModel<page2viewModel>(engine, "page2viewModel"),
                              contextModel<MyModel>(engine, "MyModel"),
                              contextModel<DropdownModel>(engine, "DropdownModel"),
                              contextModel<ViewSingleModel>(engine, "ViewSingleModel"),
                              contextModel<CustombooksModel>(engine, "CustombooksModel"),
                              contextModel<NewbooksModel>(engine, "NewbooksModel")});
}

void SettingsActions::moveSlider(int slider, double position) {
  // Checked before the cast to size_t, which would turn a negative number into a huge index.
  if (slider < 0 || slider >= int(kSliders.size())) {
    qCWarning(lcApp) << "no font slider" << slider;
    return;
  }
  const SliderRow& row = kSliders[std::size_t(slider)];
  // Read before the new position is stored, since both comparisons need the old one. The font
  // calls take the position itself, not a difference: moving slider 0 from 10 to 12 calls
  // incrementBaniFont(12), which sets the size to 12 + 15 = 27. An unchanged position makes both
  // calls, with the same result.
  const double stored = (models_.look->*row.position)();
  if (position <= stored) (models_.slide->*row.decrement)(position);
  if (position >= stored) (models_.slide->*row.increment)(position);
  (models_.look->*row.store)(position);
}

void SettingsActions::setLeftAlign(bool on) {
  models_.look->doTextalign(!models_.look->textAlignLeft());
  models_.dropdown->doalignswitch(on);
}

// The panel opens or closes according to its own current state, while on goes only to the switch.
void SettingsActions::setShowVishraams(bool on) {
  if (models_.dropdown->vishraamPanelOpen())
    models_.dropdown->setQuickTools(false, kCollapsedHeight);
  else
    models_.dropdown->setQuickTools(true, kVishraamOpenHeight);
  models_.dropdown->doleftswitch(on);
}

void SettingsActions::setAutoPlay(bool on, double windowHeight) {
  if (models_.dropdown->autoPlayPanelOpen())
    models_.dropdown->setQuickTools1(false, kCollapsedHeight);
  else
    models_.dropdown->setQuickTools1(true, autoPlayOpenHeight(windowHeight));
  models_.dropdown->doautoswitch(on);
}

void SettingsActions::setQuickTools(bool on) {
  models_.look->doTools(!models_.look->toolsHidden());
  models_.dropdown->doquickswitch(on);
}

void SettingsActions::setShortcutTray(bool on) {
  if (models_.single->display())
    models_.single->setDisplay(false, kCollapsedHeight);
  else
    models_.single->setDisplay(true, kTrayOpenHeight);
  models_.dropdown->doshortcutswitch(on);
}

void SettingsActions::chooseBackground(const QString& path) {
  models_.books->settingExpanded(false);
  models_.look->doSomething(path);
}

void SettingsActions::toggleSettings() {
  if (models_.books->settingsOpen()) {
    models_.books->settingExpanded(false);
    return;
  }
  // The theme panel is closed before the settings open, so the two are not left open together.
  if (models_.newbooks->themeOpen()) models_.newbooks->setThemeOpen(false);
  models_.books->settingExpanded(true);
}

void SettingsActions::addImage(const QUrl& source) {
  if (source.isEmpty()) return;
  models_.books->addImage(source);
}

bool SettingsActions::isImage(const QString& path) const {
  QImageReader reader(path);
  // The format is taken from the file's content, so a PNG named photo.txt still counts as an
  // image. canRead is only a quick test, and decoding may still fail later.
  reader.setDecideFormatFromContent(true);
  return reader.canRead();
}
