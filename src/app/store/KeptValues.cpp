#include "app/store/KeptValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <limits>
#include <optional>

#include "app/ceremonies/CeremonyOptions.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/Workspace.h"
#include "app/feed/LiveFeedFiles.h"
#include "app/hukamnama/DailyHukamnama.h"
#include "app/output/SlideOutput.h"
#include "app/platform/Logging.h"
#include "app/quickslides/OwnSlides.h"
#include "app/reading/LastReading.h"
#include "app/search/SearchState.h"
#include "app/settings/BackgroundImages.h"
#include "app/settings/Preferences.h"
#include "app/settings/SettingsActions.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"
#include "app/store/EntryJson.h"
#include "app/web/BrowserOutput.h"

namespace Kept {

namespace {

using Row = SlideContent::QuickRow;
using Slider = SlideContent::Slider;

// The font and delay sliders run from 0 to 20.
const Number kSlider{0, 20};
// The height the main window opens at, for the auto play block restored open.
constexpr double kStartWindowHeight = 800;

Value slideSize(QString key, SlideContent* slide, Row row, double (SlideContent::*get)() const) {
  const SlideContent::Bounds bounds = SlideContent::slideBounds(row);
  return value(std::move(key), Number{bounds.low, bounds.high}, slide, get,
               [row](SlideContent* model, double size) { model->setSlideSize(row, size); });
}

Value quickSize(QString key, SlideContent* slide, Row row, double (SlideContent::*get)() const) {
  const SlideContent::Bounds bounds = SlideContent::quickBounds(row);
  return value(std::move(key), Number{bounds.low, bounds.high}, slide, get,
               [row](SlideContent* model, double size) { model->setQuickSize(row, size); });
}

// A font slider's position, the size of its row less the slider's offset. A size the quick tools
// moved past the slider's range is kept as the range's end, and exactly by its own size key.
Value slider(QString key, SlideContent* slide, Slider which) {
  return value(
      std::move(key), kSlider, slide,
      [which](SlideContent* model) {
        return std::clamp(model->sliderPosition(which), kSlider.low, kSlider.high);
      },
      [which](SlideContent* model, double position) { model->setSliderPosition(which, position); });
}

// A drop-down choice of Preferences: a text of its list, or none.
Value choice(QString key, Preferences* preferences, QStringList choices,
             QVariant (Preferences::*get)() const, void (Preferences::*choose)(const QString&),
             Preferences::Choice which) {
  return value(std::move(key), OneOf{std::move(choices)}, preferences, get,
               [choose, which](Preferences* model, const QVariant& text) {
                 if (text.isNull())
                   model->clearChoice(which);
                 else
                   (model->*choose)(text.toString());
               });
}

// An option list's item chosen by its "id" (ids run from 1 in list order).
Whole idsOf(const QVariantList& list) {
  return {1, int(list.size())};
}

// ---- the background: a built-in picture by its asset name, a user image by its file name in
// the documents folder.

const QString kBuiltInPrefix = QStringLiteral("assets/images/");

bool isBareFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

Verdict writeBackground(SlideLook* look, const BackgroundImages* images, const QJsonValue& json) {
  const QString name = json.toString();
  if (!json.isString()) return Verdict::Refused;
  if (name.startsWith(kBuiltInPrefix)) {
    const QString file = name.mid(kBuiltInPrefix.size());
    if (!isBareFileName(file) || !QFile::exists(QStringLiteral(":/tarvik/") + name))
      return Verdict::Refused;
    look->setBackgroundImage(name);
    return Verdict::Accepted;
  }
  if (!isBareFileName(name)) return Verdict::Refused;
  const std::optional<QString> folder = images->documentsFolder();
  const QString path = folder ? QDir(*folder).filePath(name) : QString();
  if (!folder || !QFileInfo(path).isFile()) {
    qCWarning(lcStore) << "the background image" << name
                       << "is no longer in the documents folder; the default background is shown";
    return Verdict::Accepted;
  }
  look->setBackgroundImage(path);
  return Verdict::Accepted;
}

Value background(SlideLook* look, const BackgroundImages* images) {
  return {QStringLiteral("slide.background"),
          [look] {
            const QString path = look->backgroundImage();
            return QJsonValue(path.startsWith(kBuiltInPrefix) ? path : QFileInfo(path).fileName());
          },
          [look, images](const QJsonValue& json) { return writeBackground(look, images, json); },
          look, QList<QMetaMethod>{QMetaMethod::fromSignal(&SlideLook::changed)}};
}

// ---- the history: the newest entries, each an object of the record's texts (null: absent).

QJsonValue readHistory(const History* history) {
  QJsonArray entries;
  for (const QVariant& item : history->entriesOldestFirst()) {
    if (const LinePtr record = recordOf(item)) entries.append(entryToJson(*record));
  }
  return entries;
}

// Entries that are not records are left out, and so are all but the newest History::kLimit.
Verdict writeHistory(History* history, const QJsonValue& json) {
  if (!json.isArray()) return Verdict::Refused;
  const QJsonArray entries = json.toArray();
  const qsizetype first = std::max<qsizetype>(0, entries.size() - History::kLimit);
  bool whole = first == 0;
  history->clear();
  for (qsizetype i = first; i < entries.size(); ++i) {
    const LinePtr record = entryFromJson(entries[i]);
    if (record)
      history->add(LineRef(record));
    else
      whole = false;
  }
  return whole ? Verdict::Accepted : Verdict::Clamped;
}

Value history(History* entries) {
  return {QStringLiteral("history"), [entries] { return readHistory(entries); },
          [entries](const QJsonValue& json) { return writeHistory(entries, json); }, entries,
          QList<QMetaMethod>{QMetaMethod::fromSignal(&History::changed)}};
}

// ---- where the reader was, to be reopened at the next start: null, or the line of a
// composition ({"composition": token, "line": id}), or of Sri Guru Granth Sahib or another
// source ({"line": id}).

QJsonValue placeToJson(const std::optional<LastReading::Place>& place) {
  if (!place) return QJsonValue::Null;
  QJsonObject json{{QStringLiteral("line"), place->line}};
  if (!place->composition.isEmpty()) json.insert(QStringLiteral("composition"), place->composition);
  return json;
}

// Exactly the keys of one kind of place: a positive whole "line", and a composition's token.
std::optional<LastReading::Place> placeFromJson(const QJsonObject& json) {
  const Checked<int> line = check(Whole{1, std::numeric_limits<int>::max()}, json.value("line"));
  if (line.verdict != Verdict::Accepted) return std::nullopt;
  if (json.size() == 1) return LastReading::Place{{}, line.value};
  const QJsonValue composition = json.value(QStringLiteral("composition"));
  if (json.size() != 2 || !composition.isString() || composition.toString().isEmpty())
    return std::nullopt;
  return LastReading::Place{composition.toString(), line.value};
}

Verdict writePlace(LastReading* last, const QJsonValue& json) {
  if (json.isNull()) {
    last->setPlaceToReopen(std::nullopt);
    return Verdict::Accepted;
  }
  const std::optional<LastReading::Place> place =
      json.isObject() ? placeFromJson(json.toObject()) : std::nullopt;
  if (!place) return Verdict::Refused;
  last->setPlaceToReopen(place);
  return Verdict::Accepted;
}

QList<Value> lastReading(LastReading* last) {
  return {{QStringLiteral("reading.last"), [last] { return placeToJson(last->place()); },
           [last](const QJsonValue& json) { return writePlace(last, json); }, last,
           QList<QMetaMethod>{QMetaMethod::fromSignal(&LastReading::changed)}},
          value("reading.quit", Flag{}, last, &LastReading::quitMark, &LastReading::setQuitMark)};
}

// ---- the output display: Automatic, All other displays, Off or a display by its name, which
// need not be connected now (the output goes there when it is).

// Longer than any display name a system gives.
constexpr qsizetype kDisplayNameLimit = 256;

bool isDisplayName(const QString& name) {
  return !name.isEmpty() && name.size() <= kDisplayNameLimit &&
         std::none_of(name.begin(), name.end(),
                      [](QChar c) { return c.category() == QChar::Other_Control; });
}

Value outputDisplay(SlideOutput* output) {
  return {QStringLiteral("output.display"), [output] { return QJsonValue(output->choice()); },
          [output](const QJsonValue& json) {
            if (!json.isString() || !isDisplayName(json.toString())) return Verdict::Refused;
            output->setChoice(json.toString());
            return Verdict::Accepted;
          },
          output, QList<QMetaMethod>{QMetaMethod::fromSignal(&SlideOutput::choiceChanged)}};
}

}  // namespace

// The bani length was a choice the data could not act on: it holds one length of each
// composition. The shortcut tray's switch shows the single display's panel, which is kept as
// workspace.panelOpen.
QStringList retiredKeys() {
  return {QStringLiteral("settings.baniLength"), QStringLiteral("app.shortcutTray")};
}

QList<Value> keptValues(const AppModels& m) {
  using D = Preferences;
  using P = SlideContent;
  using N = Workspace;
  using S = SingleDisplayTabs;
  using Choice = D::Choice;
  using Search = SearchState;
  auto* const slide = m.slide;
  auto* const look = m.look;
  auto* const preferences = m.preferences;
  // The sliders first: the sizes kept after them may differ from what their positions give.
  QList<Value> values{
      slider("sliders.bani", slide, Slider::Gurbani),
      slider("sliders.translation", slide, Slider::Translation),
      slider("sliders.transliteration", slide, Slider::Transliteration),
      slider("sliders.punjabiTeeka", slide, Slider::Teeka),
      // Only this slider sets the announcement's size.
      slider("sliders.announcements", slide, Slider::Announcement),
      slideSize("slide.gurbaniSize", slide, Row::Gurbani, &P::gurbaniFontSize),
      slideSize("slide.translationSize", slide, Row::Translation, &P::translationFontSize),
      slideSize("slide.punjabiSize", slide, Row::Punjabi, &P::punjabiFontSize),
      slideSize("slide.romanSize", slide, Row::Roman, &P::romanFontSize),
      quickSize("quick.gurbaniSize", slide, Row::Gurbani, &P::quickGurbaniFontSize),
      quickSize("quick.translationSize", slide, Row::Translation, &P::quickTranslationFontSize),
      quickSize("quick.punjabiSize", slide, Row::Punjabi, &P::quickPunjabiFontSize),
      quickSize("quick.romanSize", slide, Row::Roman, &P::quickRomanFontSize),
      value("slide.translationVisible", Flag{}, slide, &P::translationVisible,
            &P::setTranslationVisible),
      value("slide.punjabiVisible", Flag{}, slide, &P::punjabiVisible, &P::setPunjabiVisible),
      value("slide.romanVisible", Flag{}, slide, &P::romanVisible, &P::setRomanVisible),
      value("slide.nextLine", Flag{}, slide, &P::nextLineVisible, &P::setNextLineVisible),
      value("slide.leftAlign", Flag{}, look, &SlideLook::textAlignLeft,
            &SlideLook::setTextAlignLeft),
      value("slide.safeAreaPercent", Whole{0, SlideLook::kMaxSafeAreaPercent}, look,
            &SlideLook::safeAreaPercent, &SlideLook::setSafeAreaPercent),
      value("slide.blockPlacement", Whole{SlideLook::kPlaceCentre, SlideLook::kPlaceLowerThird},
            look, &SlideLook::blockPlacement, &SlideLook::setBlockPlacement),
      value("slide.larivaar", Flag{}, look, &SlideLook::larivaar, &SlideLook::setLarivaar),
      value("slide.larivaarAssist", Flag{}, look, &SlideLook::larivaarAssist,
            &SlideLook::setLarivaarAssist),
      value("slide.colourScheme", Whole{SlideLook::kLight, SlideLook::kLowLight}, look,
            &SlideLook::colourScheme, &SlideLook::setColourScheme),
      value("slide.dimBehindText", Flag{}, look, &SlideLook::dimBehindText,
            &SlideLook::setDimBehindText),
      value("slide.placeOnOutput", Flag{}, look, &SlideLook::placeOnOutput,
            &SlideLook::setPlaceOnOutput),
      value("slide.placeInPane", Flag{}, look, &SlideLook::placeInPane, &SlideLook::setPlaceInPane),
      background(look, m.images),
      choice("settings.translationLanguage", preferences, preferences->languageList(),
             &D::chosenLanguage, &D::chooseLanguage, Choice::Language),
      choice("settings.transliterationLanguage", preferences, preferences->transliterationList(),
             &D::chosenTransliteration, &D::chooseTransliteration, Choice::Literation),
      value("settings.transliterationUnderLines", Flag{}, preferences,
            &D::transliterationUnderLines, &D::setTransliterationUnderLines),
      value("settings.englishTranslator", NameOf{preferences->englishTranslatorList()}, preferences,
            &D::englishTranslator, &D::chooseEnglishTranslator),
      value("settings.teekaTranslator", NameOf{preferences->teekaTranslatorList()}, preferences,
            &D::teekaTranslator, &D::chooseTeekaTranslator),
      value("vishraam.show", Flag{}, preferences, &D::vishraamsShown,
            [](D* model, bool on) {
              model->setVishraamPanel(on, on ? SettingsActions::kVishraamOpenHeight
                                             : SettingsActions::kCollapsedHeight);
              model->setVishraamsShown(on);
            }),
      choice("vishraam.option", preferences, preferences->vishraamOptionList(),
             &D::chosenVishraamOption, &D::chooseVishraamOption, Choice::VishraamOption),
      // An older file's choice of a source the data does not hold reads as none, unreported.
      choice("vishraam.source", preferences, preferences->vishraamSourceList(),
             &D::chosenVishraamSource, &D::chooseVishraamSource, Choice::VishraamSource),
      value("autoPlay.on", Flag{}, preferences, &D::autoPlayOn,
            [](D* model, bool on) {
              model->setAutoPlayPanel(on,
                                      on ? SettingsActions::autoPlayOpenHeight(kStartWindowHeight)
                                         : SettingsActions::kCollapsedHeight);
              model->setAutoPlayOn(on);
            }),
      value("autoPlay.delay", kSlider, preferences, &D::autoPlayDelay, &D::setAutoPlayDelay),
      // True while the quick tools are hidden, as files written before hold it.
      value(
          "app.quickTools", Flag{}, look,
          [](SlideLook* model) { return !model->quickToolsShown(); },
          [](SlideLook* model, bool hidden) { model->setQuickToolsShown(!hidden); }),
      value("app.liveFeedTextFiles", Flag{}, preferences, &D::liveFeedFiles, &D::setLiveFeedFiles),
      value("app.limitChangelog", Flag{}, preferences, &D::limitChangelog, &D::setLimitChangelog),
      value("app.changelogSeenVersion", versionShape(), preferences, &D::changelogSeenVersion,
            &D::setChangelogSeenVersion),
      value("hukamnama.day", dayShape(), m.hukamnama, &DailyHukamnama::day,
            &DailyHukamnama::setDay),
      value("hukamnama.line", lineIdShape(), m.hukamnama, &DailyHukamnama::lineId,
            &DailyHukamnama::setLineId),
      value("ceremonies.raagmala", Flag{}, m.ceremonies, &CeremonyOptions::raagmala,
            &CeremonyOptions::setRaagmala),
      value("app.collectStatistics", Flag{}, preferences, &D::collectStatistics,
            &D::setCollectStatistics),
      value("workspace.tab", Whole{0, 1}, m.workspace, &N::workspaceTab, &N::setWorkspaceTab),
      value("workspace.sideBar", Flag{}, m.workspace, &N::sideBarVisible, &N::setSideBarVisible),
      value("workspace.panelOpen", Flag{}, m.singleDisplay, &S::display,
            [](S* model, bool open) { model->setDisplay(open, 0); }),
      value("workspace.panelTab", idsOf(m.singleDisplay->displayList()), m.singleDisplay,
            &S::selectedTabId, [](S* model, int id) { model->selectTab(id - 1); }),
      value(
          "search.language", Whole{Search::English, Search::Punjabi}, m.search,
          [](Search* model) { return int(model->keyboardLang()); }, &Search::setKeyboardLang),
      value("search.gurmukhiMode", idsOf(m.search->gurmukhiModes()), m.search,
            &Search::gurmukhiMode,
            [](Search* model, int id) { model->selectGurmukhiMode(true, id - 1); }),
      value("search.englishMode", idsOf(m.search->englishModes()), m.search, &Search::englishMode,
            [](Search* model, int id) { model->selectEnglishMode(true, id - 1); }),
      history(m.search->history()),
      value("slides.own", Texts{}, m.ownSlides, &OwnSlides::texts, &OwnSlides::setTexts),
  };
  if (m.output) values.append(outputDisplay(m.output));
  if (m.lastReading) values.append(lastReading(m.lastReading));
  if (auto* const feed = m.liveFeed) {
    values.append(value("app.liveFeedFolder", Folder{}, feed, &LiveFeedFiles::folder,
                        &LiveFeedFiles::setFolder));
  }
  if (auto* const web = m.browser) {
    using B = BrowserOutput;
    // The switch last: the server starts once, on the kept port.
    values.append(
        {value("browser.port", Whole{1024, 65535}, web, &B::port, &B::setPort),
         value("browser.allowNetwork", Flag{}, web, &B::allowNetwork, &B::setAllowNetwork),
         value("browser.allowControl", Flag{}, web, &B::allowControl, &B::setAllowControl),
         value("browser.on", Flag{}, web, &B::enabled, &B::setEnabled)});
  }
  return values;
}

}  // namespace Kept
