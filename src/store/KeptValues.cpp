/*
 * Lists what the program remembers between runs and how each item is turned into JSON and back. A
 * Value couples a key with a function that reads the model, one that judges stored JSON and
 * applies it, the model concerned and its change signals. Plain settings are built by value() from
 * a range or type rule; the background, history, reading place and output display bring their own
 * functions, since their JSON needs closer checks. The order of the list matters, because some
 * setters also change what a later entry holds. The entries keep raw pointers, so the models must
 * outlive them.
 */
#include "store/KeptValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <limits>
#include <optional>

#include "output/SlideOutput.h"
#include "platform/Logging.h"
#include "view_model/CustombooksModel.h"
#include "view_model/DropdownModel.h"
#include "view_model/LastReading.h"
#include "view_model/MyModel.h"
#include "view_model/NewbooksModel.h"
#include "view_model/PageViewModel.h"
#include "view_model/SettingsActions.h"
#include "view_model/ViewSingleModel.h"
#include "view_model/page2viewModel.h"
#include "web/BrowserOutput.h"

namespace Kept {

namespace {

using Row = page2viewModel::QuickRow;

// The font and delay sliders run from 0 to 20.
const Number kSlider{0, 20};
// The height the main window opens at, for the auto play block restored open.
constexpr double kStartWindowHeight = 800;

// The model has one setter for its four slide rows, so the row is captured and passed along with
// the size. The bounds are asked for once, while the list is built, and checked against the stored
// number before the setter runs.
Value slideSize(QString key, page2viewModel* slide, Row row,
                double (page2viewModel::*get)() const) {
  const page2viewModel::Bounds bounds = page2viewModel::slideBounds(row);
  return value(std::move(key), Number{bounds.low, bounds.high}, slide, get,
               [row](page2viewModel* model, double size) { model->setSlideSize(row, size); });
}

// Works as slideSize does, but with the bounds and the setter of the quick sizes. The two ranges
// are looked up separately, so one can change without the other.
Value quickSize(QString key, page2viewModel* slide, Row row,
                double (page2viewModel::*get)() const) {
  const page2viewModel::Bounds bounds = page2viewModel::quickBounds(row);
  return value(std::move(key), Number{bounds.low, bounds.high}, slide, get,
               [row](page2viewModel* model, double size) { model->setQuickSize(row, size); });
}

// A drop-down choice of DropdownModel: a text of its list, or none.
Value choice(QString key, DropdownModel* dropdown, QStringList choices,
             QVariant (DropdownModel::*get)() const, void (DropdownModel::*choose)(const QString&),
             DropdownModel::Choice which) {
  return value(std::move(key), OneOf{std::move(choices)}, dropdown, get,
               [choose, which](DropdownModel* model, const QVariant& text) {
                 // A null stands for no choice. Passing it to choose would turn it into an empty
                 // text, so it goes to clearChoice, which needs to be told which list is meant;
                 // that is why the caller gives both a setter and a Choice.
                 if (text.isNull())
                   model->clearChoice(which);
                 else
                   (model->*choose)(text.toString());
               });
}

// An option list's item chosen by its "id" (ids run from 1 in list order).
Whole idsOf(const QVariantList& list) {
  // A list of five items allows the ids 1 to 5. The setters that take a list index subtract 1, so
  // id 1 selects index 0.
  return {1, int(list.size())};
}

// ---- the background: a built-in picture by its asset name, a user image by its file name in
// the documents folder.

const QString kBuiltInPrefix = QStringLiteral("assets/images/");

// Stored names are joined to a folder, so a name with a path in it must not get through: "a.png"
// passes, while "../a.png", "b/a.png" and ".." do not.
bool isBareFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The prefix tells the two kinds of picture apart. A malformed name or an unknown built-in picture
// is refused. A well-formed user image whose file has gone counts as accepted, with a warning, and
// leaves the model's background untouched, since the setting itself was valid.
Verdict writeBackground(MyModel* look, const CustombooksModel* books, const QJsonValue& json) {
  const QString name = json.toString();
  if (!json.isString()) return Verdict::Refused;
  if (name.startsWith(kBuiltInPrefix)) {
    const QString file = name.mid(kBuiltInPrefix.size());
    // Built-in pictures live in the program's resources: "assets/images/a.jpg" is looked up as
    // ":/tarvik/assets/images/a.jpg". The part after the prefix must be a bare name, so subfolders
    // are refused.
    if (!isBareFileName(file) || !QFile::exists(QStringLiteral(":/tarvik/") + name))
      return Verdict::Refused;
    look->doSomething(name);
    return Verdict::Accepted;
  }
  if (!isBareFileName(name)) return Verdict::Refused;
  // The folder may be unavailable. The path then stays empty, and the test below treats the image
  // as missing.
  const std::optional<QString> folder = books->documentsFolder();
  const QString path = folder ? QDir(*folder).filePath(name) : QString();
  if (!folder || !QFileInfo(path).isFile()) {
    qCWarning(lcStore) << "the background image" << name
                       << "is no longer in the documents folder; the default background is shown";
    return Verdict::Accepted;
  }
  look->doSomething(path);
  return Verdict::Accepted;
}

Value background(MyModel* look, const CustombooksModel* books) {
  return {QStringLiteral("slide.background"),
          [look] {
            const QString path = look->backgroundImage();
            // A user image loses its folder here, so "/docs/a.png" is kept as "a.png" and is found
            // again if the documents folder has another path at the next start. writeBackground
            // joins the two again.
            return QJsonValue(path.startsWith(kBuiltInPrefix) ? path : QFileInfo(path).fileName());
          },
          [look, books](const QJsonValue& json) { return writeBackground(look, books, json); },
          look, QList<QMetaMethod>{QMetaMethod::fromSignal(&MyModel::changed)}};
}

// ---- the history: the newest entries, each an object of the record's texts (null: absent).

struct HistoryField {
  QString key;
  OptionalText AngData::*field;
};

// Built once, on first use. firstLetters is put in by hand because kAngDataKeys, which holds the
// keys of the data files, lacks it; that makes 19 fields. Reading and writing both go through this
// table, so a key added to kAngDataKeys is kept in the history without a change here.
const QList<HistoryField>& historyFields() {
  static const QList<HistoryField> fields = [] {
    QList<HistoryField> list{{QStringLiteral("firstLetters"), &AngData::firstLetters}};
    for (const AngDataKey& key : kAngDataKeys)
      list.append({QString::fromUtf8(key.key.data(), qsizetype(key.key.size())), key.field});
    return list;
  }();
  return fields;
}

QJsonObject entryToJson(const AngData& record) {
  QJsonObject entry;
  for (const HistoryField& field : historyFields()) {
    const OptionalText& text = record.*field.field;
    // An absent field gets no key at all, which keeps the entries short; entryFromJson takes a
    // missing key and a null alike as absent.
    if (text) entry.insert(field.key, QString::fromUtf8(text->data(), qsizetype(text->size())));
  }
  return entry;
}

// The record of an entry: an object of known keys with texts or nulls, with an "id" text.
AngDataPtr entryFromJson(const QJsonValue& json) {
  if (!json.isObject()) return nullptr;
  const QJsonObject object = json.toObject();
  // Tested apart from the loop, which would let a missing or null id pass as an absent field.
  if (!object.value(QStringLiteral("id")).isString()) return nullptr;
  AngData record;
  qsizetype known = 0;
  for (const HistoryField& field : historyFields()) {
    const QJsonValue text = object.value(field.key);
    // Undefined means that the object lacks the key. Such a field is not counted, so that the
    // count can be compared with the object's size.
    if (text.isUndefined()) continue;
    ++known;
    if (text.isString())
      record.*field.field = text.toString().toStdString();
    else if (!text.isNull())
      return nullptr;
  }
  // A difference means there is a key the table does not know. An object with "id", "line" and "x"
  // counts 2 known keys out of 3 and is refused.
  if (known != object.size()) return nullptr;
  return std::make_shared<const AngData>(std::move(record));
}

QJsonValue readHistory(const History* history) {
  QJsonArray entries;
  // The oldest entry comes first, and writeHistory adds in that same order, so the newest is again
  // the last one added.
  for (const QVariant& item : history->entriesOldestFirst()) {
    if (const AngDataPtr record = recordOf(item)) entries.append(entryToJson(*record));
  }
  return entries;
}

// Entries that are not records are left out, and so are all but the newest History::kLimit.
Verdict writeHistory(History* history, const QJsonValue& json) {
  if (!json.isArray()) return Verdict::Refused;
  const QJsonArray entries = json.toArray();
  // The surplus is cut from the front, where the oldest entries are: with kLimit + 3 entries first
  // is 3, and the entries 0 to 2 are skipped. With kLimit or fewer it is 0.
  const qsizetype first = std::max<qsizetype>(0, entries.size() - History::kLimit);
  bool whole = first == 0;
  // Cleared after the array test, so a refused value leaves the history as it was. Without the
  // clearing, the restored entries would be added to those already there.
  history->clear();
  for (qsizetype i = first; i < entries.size(); ++i) {
    const AngDataPtr record = entryFromJson(entries[i]);
    if (record)
      history->add(AngDataRef(record));
    else
      whole = false;
  }
  // Clamped reports that something was left out, either surplus entries or ones that were no
  // record; the rest has been restored all the same.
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
  // The key is left out for a scripture line, because placeFromJson tells the two kinds apart by
  // the number of keys: {"line": 12} against {"line": 12, "composition": "x"}.
  if (!place->composition.isEmpty()) json.insert(QStringLiteral("composition"), place->composition);
  return json;
}

// Exactly the keys of one kind of place: a positive whole "line", and a composition's token.
std::optional<LastReading::Place> placeFromJson(const QJsonObject& json) {
  const Checked<int> line = check(Whole{1, std::numeric_limits<int>::max()}, json.value("line"));
  // An adjusted number would name a different line, so a verdict other than Accepted drops the
  // place altogether.
  if (line.verdict != Verdict::Accepted) return std::nullopt;
  // The line has already been found, so a size of 1 means it is the sole key.
  if (json.size() == 1) return LastReading::Place{{}, line.value};
  const QJsonValue composition = json.value(QStringLiteral("composition"));
  // With two keys the second must be the composition. An empty token is refused, since an empty
  // composition in a Place means that the line is not from a composition.
  if (json.size() != 2 || !composition.isString() || composition.toString().isEmpty())
    return std::nullopt;
  return LastReading::Place{composition.toString(), line.value};
}

Verdict writePlace(LastReading* last, const QJsonValue& json) {
  // Null is a valid value here, not a failure: it says that there is nothing to reopen.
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

// Reading and writing go to different members: place() tells where the reader is now, while a
// stored place is handed over as the one to reopen. The quit mark is kept under a key of its own
// beside it.
QList<Value> lastReading(LastReading* last) {
  return {{QStringLiteral("reading.last"), [last] { return placeToJson(last->place()); },
           [last](const QJsonValue& json) { return writePlace(last, json); }, last,
           QList<QMetaMethod>{QMetaMethod::fromSignal(&LastReading::changed)}},
          value("reading.quit", Flag{}, last, &LastReading::quitMark, &LastReading::setQuitMark)};
}

// ---- the output display: Automatic, Off or a display by its name, which need not be connected
// now (the output goes there when it is).

// Longer than any display name a system gives.
constexpr qsizetype kDisplayNameLimit = 256;

// Stored text is tested by its form alone: 1 to 256 UTF-16 units without control characters such
// as a line break. It cannot be compared with the connected displays, as the one named may be
// absent.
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

// The models for page, slide, look, dropdown, newbooks and single must exist, and several are
// already called while the list is built, to get their option lists. The output, lastReading and
// browser members may be null; their values are then left out.
QList<Value> keptValues(const AppModels& m) {
  using D = DropdownModel;
  using P = page2viewModel;
  using N = NewbooksModel;
  using S = ViewSingleModel;
  using Choice = D::Choice;
  using Search = PageViewModel;
  auto* const slide = m.slide;
  auto* const look = m.look;
  auto* const dropdown = m.dropdown;
  // The sliders first: the sizes kept after them may differ from what their positions give.
  QList<Value> values{
      value("sliders.bani", kSlider, look, &MyModel::value1, &MyModel::dovalue1),
      value("sliders.translation", kSlider, look, &MyModel::value2, &MyModel::dovalue2),
      value("sliders.transliteration", kSlider, look, &MyModel::value3, &MyModel::dovalue3),
      value("sliders.punjabiTeeka", kSlider, look, &MyModel::value4, &MyModel::dovalue4),
      // Only this slider sets the announcement's size.
      value("sliders.announcements", kSlider, look, &MyModel::value5,
            [slide](MyModel* model, double position) {
              // The slider's position belongs to MyModel and the text size to the slide model.
              // Both are set, so that the restored size fits the position shown.
              slide->incrementAnnouncementFont(position);
              model->dovalue5(position);
            }),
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
      value("slide.punjabiVisible", Flag{}, slide, &P::punjabiVisible, &P::setpunjabiVisible),
      value("slide.romanVisible", Flag{}, slide, &P::romanVisible, &P::setromanVisible),
      value("slide.nextLine", Flag{}, slide, &P::nextLineVisible, &P::setNextLineVisible),
      value("slide.leftAlign", Flag{}, look, &MyModel::textAlignLeft,
            [dropdown](MyModel* model, bool left) {
              // The alignment is held twice, as the slide's setting and as the switch on the
              // settings screen. The value is read from MyModel, so both must be written together
              // or they would disagree after a restart.
              model->doTextalign(left);
              dropdown->doalignswitch(left);
            }),
      background(look, m.books),
      choice("settings.baniLength", dropdown, dropdown->baniLengthList(), &D::selectedItem,
             &D::doselectedItem, Choice::BaniLength),
      choice("settings.translationLanguage", dropdown, dropdown->languageList(), &D::selectedLang,
             &D::doselectedlang, Choice::Language),
      choice("settings.transliterationLanguage", dropdown, dropdown->transliterationList(),
             &D::selectedLiteration, &D::doselectliteration, Choice::Literation),
      value("vishraam.show", Flag{}, dropdown, &D::leftSwitch,
            [](D* model, bool on) {
              // The block under the switch is given its height along with the switch; otherwise a
              // restored switch would be on above a block that is still collapsed.
              model->setQuickTools(on, on ? SettingsActions::kVishraamOpenHeight
                                          : SettingsActions::kCollapsedHeight);
              model->doleftswitch(on);
            }),
      choice("vishraam.option", dropdown, dropdown->vishraamOptionList(), &D::visOption,
             &D::dovisOptions, Choice::VishraamOption),
      choice("vishraam.source", dropdown, dropdown->vishraamSourceList(), &D::visSource,
             &D::dovisSource, Choice::VishraamSource),
      value("autoPlay.on", Flag{}, dropdown, &D::autoSwitch,
            [](D* model, bool on) {
              // The open height depends on the window's height, but MyApp::build restores the
              // settings before it loads the window, so the fixed starting height of 800 is used.
              model->setQuickTools1(on, on ? SettingsActions::autoPlayOpenHeight(kStartWindowHeight)
                                           : SettingsActions::kCollapsedHeight);
              model->doautoswitch(on);
            }),
      value("autoPlay.delay", kSlider, dropdown, &D::autoValue, &D::autovalue),
      value("app.quickTools", Flag{}, dropdown, &D::quickSwitch,
            [look](D* model, bool on) {
              // The tools flag in MyModel and the switch in DropdownModel describe one setting and
              // have to change together.
              look->doTools(on);
              model->doquickswitch(on);
            }),
      value("app.shortcutTray", Flag{}, dropdown, &D::shortcutSwitch, &D::doshortcutswitch),
      value("app.liveFeedTextFiles", Flag{}, dropdown, &D::liveSwitch, &D::doliveswitch),
      value("app.limitChangelog", Flag{}, dropdown, &D::limitsSwitch, &D::dolimits),
      value("app.collectStatistics", Flag{}, dropdown, &D::collectSwitch, &D::docollect),
      value("workspace.tab", Whole{0, 1}, m.newbooks, &N::workspaceTab, &N::setWorkspaceTab),
      value("workspace.sideBar", Flag{}, m.newbooks, &N::sideBarVisible, &N::setSideBarVisible),
      value("workspace.panelOpen", Flag{}, m.single, &S::display,
            [](S* model, bool open) { model->setDisplay(open, 0); }),
      value("workspace.panelTab", idsOf(m.single->displayList()), m.single, &S::selectedTabId,
            [](S* model, int id) { model->displayListSelect(id - 1); }),
      value(
          "search.language", Whole{Search::English, Search::Punjabi}, m.page,
          [](Search* model) { return int(model->keyboardLang()); }, &Search::setKeyboardLang),
      value("search.gurmukhiMode", idsOf(m.page->checkBoxList()), m.page, &Search::selectedCheckBox,
            [](Search* model, int id) { model->CheckBoxSelect(true, id - 1); }),
      value("search.englishMode", idsOf(m.page->engCheckBoxList()), m.page,
            &Search::engSelectedCheckBox,
            [](Search* model, int id) { model->engCheckboxSelect(true, id - 1); }),
      history(m.page->history()),
  };
  // These values come after the plain settings, which are thus in place when the output, the
  // reading place and the browser output are restored.
  if (m.output) values.append(outputDisplay(m.output));
  if (m.lastReading) values.append(lastReading(m.lastReading));
  // The kept port starts at 1024, as lower ports usually need special rights on Unix-like systems.
  // The command line's --web-port has the wider range from 0, where 0 asks for a free port.
  if (auto* const web = m.browser) {
    using B = BrowserOutput;
    // The switch last: the server starts once, on the kept port.
    values.append(
        {value("browser.port", Whole{1024, 65535}, web, &B::port, &B::setPort),
         value("browser.allowNetwork", Flag{}, web, &B::allowNetwork, &B::setAllowNetwork),
         value("browser.on", Flag{}, web, &B::enabled, &B::setEnabled)});
  }
  return values;
}

}  // namespace Kept
