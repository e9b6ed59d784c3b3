#include "app/desk/DeskActions.h"
#include "app/platform/EngineObjects.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <optional>

#include "app/ceremonies/CeremonyOptions.h"
#include "app/data/DataFacade.h"
#include "app/desk/Overlays.h"
#include "app/platform/Logging.h"
#include "app/reading/LastReading.h"
#include "app/reading/ReadingPosition.h"
#include "app/search/SearchState.h"
#include "app/slide/SlideContent.h"
#include "core/catalogue/Catalogue.h"
#include "core/gurmukhi/GurmukhiAscii.h"

namespace {

const QString kAnandSahib = QStringLiteral("Anand Sahib (Bhog)");
const QString kMoolMantr = QStringLiteral("Mool Mantr");
const QString kWaheguru = QStringLiteral("ਵਾਹਿਗੁਰੂ");
const QString kBlank = QStringLiteral("Blank");
const QString kMoolMantrText =
    QStringLiteral("ੴ ਸਤਿ ਨਾਮੁ ਕਰਤਾ ਪੁਰਖੁ ਨਿਰਭਉ ਨਿਰਵੈਰੁ ਅਕਾਲ ਮੂਰਤਿ ਅਜੂਨੀ ਸੈਭੰ ਗੁਰ ਪ੍ਰਸਾਦਿ ॥");
// The composition that closes a service: the six pauris and salok of Anand Sahib.
constexpr int kBhogCatalogueId = 107;
// The Laavan, read at Anand Karaj.
constexpr int kLaavanCatalogueId = 11;

// An entry the catalogue always holds.
const CatalogueEntry& catalogueEntry(int id) {
  return *Catalogue::byId(id);
}

QString text(const QVariant& field) {
  return field.isNull() ? QString() : field.toString();
}

std::optional<int> number(const QString& value) {
  bool ok = false;
  const int result = value.toInt(&ok);
  return ok ? std::optional<int>(result) : std::nullopt;
}

}  // namespace

DeskActions::DeskActions(Models models, QObject* parent) : QObject(parent), m_(models) {
  connect(m_.data, &DataFacade::changed, this, &DeskActions::runPending);
  connect(m_.data, &DataFacade::changed, this, &DeskActions::baniProblemsChanged);
  reopenLastReading();
}

DeskActions* DeskActions::create(QQmlEngine* engine, QJSEngine*) {
  return new DeskActions({engineModel<SearchState>(engine), engineModel<ReadingPosition>(engine),
                          engineModel<SlideContent>(engine), engineModel<Overlays>(engine),
                          engineModel<DataFacade>(engine), keptForEngine<LastReading>(engine),
                          engineModel<CeremonyOptions>(engine)});
}

QStringList DeskActions::viewText() const {
  return {kAnandSahib, kMoolMantr, kWaheguru, kBlank};
}

QVariantMap DeskActions::baniProblems() const {
  QVariantMap problems = m_.data->baniErrors();
  for (QVariant& problem : problems) {
    problem = QStringLiteral("Could not be loaded: ") + problem.toString();
  }
  return problems;
}

// ---- opening banis and history entries

void DeskActions::chooseBani(const QVariantMap& entry) {
  whenBanisLoaded([this, entry] { openBani(entry); });
}

void DeskActions::andBhog() {
  whenBanisLoaded([this] { openAnand({}); });
}

void DeskActions::reopen(const LineRef& entry) {
  if (!entry.valid()) return;
  if (text(entry.id()).contains(QLatin1Char('b')))
    whenBanisLoaded([this, entry] { reopenBani(currentEntry(entry), Reopen::OnSlide); });
  else
    reopenLine(entry, Reopen::OnSlide);
}

void DeskActions::showRandomShabad() {
  whenLoaded([this] { return m_.data->scriptureLoaded(); },
             [this] {
               const LinePtr start = m_.data->snapshot()->randomShabadStart(randomShabad_);
               if (!start) {
                 qCWarning(lcApp) << "the scripture holds no shabad to choose at random";
                 return;
               }
               reopenLine(LineRef(start), Reopen::InPaneOnly);
             });
}

void DeskActions::showInPane(const LineRef& line) {
  if (line.valid()) reopenLine(line, Reopen::InPaneOnly);
}

void DeskActions::launchCeremony(int ceremony) {
  switch (ceremony) {
    case CeremonyOptions::AnandKaraj:
      return whenBanisLoaded([this] { openLaavan(); });
    case CeremonyOptions::AnandSahib:
      return andBhog();
    case CeremonyOptions::AkhandPaath:
      if (!m_.ceremonies) return;
      return whenLoaded([this] { return m_.data->scriptureLoaded() && m_.data->banisLoaded(); },
                        [this] { openPaathClose(); });
    default:
      qCWarning(lcApp) << "no ceremony" << ceremony;
  }
}

// A composition's last line is recorded in the history without a notification, so a history row
// may still hold the entry as it was before: the history's own record of that id holds the line.
LineRef DeskActions::currentEntry(const LineRef& entry) const {
  const LineRef current = m_.search->history()->entryWithId(text(entry.id()));
  return current.valid() ? current : entry;
}

QString DeskActions::historyLabel(const LineRef& entry) const {
  const QString id = text(entry.id());
  if (id.contains(QLatin1Char('b'))) return {};
  // A line of another source is named by its place; the scripture's by its id alone.
  const std::string place = entry.valid() && entry.record()->source
                                ? placeOf(*entry.record(), m_.data->snapshot()->sources())
                                : std::string();
  const QString prefix =
      place.empty() ? QString() : QString::fromStdString(place) + QStringLiteral(" \u00B7 ");
  return prefix + id + QStringLiteral(". ");
}

void DeskActions::openBani(const QVariantMap& entry) {
  openComposition(entry.value(QStringLiteral("id")).toInt(),
                  entry.value(QStringLiteral("nameUni")).toString(),
                  entry.value(QStringLiteral("token")).toString(),
                  [this] { m_.overlays->dismissCompositions(); });
}

void DeskActions::openAnand(std::function<void()> then) {
  const CatalogueEntry& bhog = catalogueEntry(kBhogCatalogueId);
  openComposition(kBhogCatalogueId, QString::fromStdString(bhog.nameUni),
                  QString::fromStdString(bhog.token), std::move(then));
}

void DeskActions::openLaavan() {
  const CatalogueEntry& laavan = catalogueEntry(kLaavanCatalogueId);
  openComposition(kLaavanCatalogueId, QString::fromStdString(laavan.nameUni),
                  QString::fromStdString(laavan.token), {});
}

// The Paath's close opens as a hit does: on the slide, in the history, its ang in the pane.
void DeskActions::openPaathClose() {
  const LineRef line = m_.ceremonies->paathCloseLine();
  if (!line.valid()) {
    qCWarning(lcApp) << "the data holds no Raagmala, so the Paath's close cannot be found";
    return;
  }
  m_.search->addToHistory(line);
  reopenLine(line, Reopen::OnSlide);
}

// Opens a composition at its first line and adds it to the history; then runs before the shabad
// pane is told.
void DeskActions::openComposition(int id, const QString& name, const QString& token,
                                  std::function<void()> then) {
  fetch({QStringLiteral("1"), token, 0},
        [=, this](const QVariant& slideLines, const QVariant& shabadLines) {
          m_.reading->setSelectedIndex(0);
          m_.reading->setAng(0, 1);
          m_.slide->setLineNo(1);
          m_.reading->setBanisName(token);
          markShown(slideLines);
          m_.slide->setSlideLines(slideLines);
          m_.search->addToHistory(m_.search->makeBaniEntry(id, name, token));
          if (then) then();
          showShabad(shabadLines);
        });
}

void DeskActions::reopenBani(const LineRef& entry, Reopen how) {
  const QString stored = text(entry.line());
  const QString lineId = stored.isEmpty() ? QStringLiteral("1") : stored;
  const std::optional<int> line = number(lineId);
  if (!line) {
    qCWarning(lcApp) << "history entry" << text(entry.id()) << "has no line number:" << lineId;
    return;
  }
  const QString token = text(entry.english());
  fetch({lineId, token, 0},
        [this, line = *line, token, how](const QVariant& slideLines, const QVariant& shabadLines) {
          m_.reading->setIsScrollable(true);
          m_.reading->setAng(0, line);
          if (how == Reopen::OnSlide) m_.slide->setLineNo(line);
          m_.reading->setBanisName(token);
          markShown(slideLines);
          if (how == Reopen::OnSlide) m_.slide->setSlideLines(slideLines);
          showShabad(shabadLines);
        });
}

void DeskActions::reopenLine(const LineRef& entry, Reopen how) {
  const std::optional<int> ang = number(text(entry.ang()));
  const std::optional<int> id = number(text(entry.id()));
  if (!ang || !id) {
    qCWarning(lcApp) << "history entry without a numeric ang and id:" << text(entry.id());
    return;
  }
  const QString source = text(entry.source());
  fetch({QString::number(*id), QString(), *ang, source},
        [this, entry, ang = *ang, id = *id, source, how](const QVariant& slideLines,
                                                         const QVariant& shabadLines) {
          m_.reading->setIsScrollable(true);
          m_.reading->setSource(source);
          m_.reading->setAng(ang, id);
          if (how == Reopen::OnSlide) {
            m_.slide->setAnnouncementText(QString());
            m_.slide->setLineNo(id);
          }
          m_.reading->setBanisName(QString());
          if (how == Reopen::OnSlide) {
            m_.reading->markShown(entry);
            m_.slide->setSlideLines(slideLines);
          } else {
            // Only selected, the line starts the marks over: the home line of what is read next.
            m_.reading->startMarks(entry);
          }
          selectIn(shabadLines, id);
          showShabad(shabadLines);
        });
}

void DeskActions::whenBanisLoaded(std::function<void()> step) {
  if (!m_.data->banisLoaded())
    qCInfo(lcApp) << "the bani files are still loading; the choice opens once they are loaded";
  whenLoaded([this] { return m_.data->banisLoaded(); }, std::move(step));
}

// Runs step once loaded() holds, at once or when the data facade has loaded more; a later
// request, or a fetch, takes its place.
void DeskActions::whenLoaded(std::function<bool()> loaded, std::function<void()> step) {
  if (loaded()) {
    pending_ = {};
    step();
    return;
  }
  pending_ = {std::move(loaded), std::move(step)};
}

void DeskActions::runPending() {
  if (!pending_.step || !pending_.loaded()) return;
  std::exchange(pending_, {}).step();
}

// ---- the reading open when the app last ended

void DeskActions::reopenLastReading() {
  const std::optional<LastReading::Place> place =
      m_.lastReading ? m_.lastReading->placeToReopen() : std::nullopt;
  if (!place) return;
  auto loaded = [this, inComposition = !place->composition.isEmpty()] {
    return inComposition ? m_.data->banisLoaded() : m_.data->sourcesLoaded();
  };
  whenLoaded(loaded, [this, place = *place] {
    m_.lastReading->forgetPlaceToReopen();
    if (readingOpen()) return;
    auto missing = [place] {
      qCWarning(lcApp).noquote() << "line" << place.line << "of"
                                 << (place.composition.isEmpty() ? "the scripture"
                                                                 : place.composition)
                                 << "was open when the app last ended but is not in the data;"
                                 << "nothing is reopened";
    };
    m_.data->lineWithNext(
        QString::number(place.line), place.composition,
        [this, place, missing](const LineList& found) {
          if (found.empty()) return missing();
          reopenFound(place, found.front());
        },
        [missing](const QString&) { missing(); });
  });
}

// line: the line looked up for the place open when the app last ended.
void DeskActions::reopenFound(const LastReading::Place& place, const LinePtr& line) {
  if (readingOpen()) return;
  const Reopen how = m_.lastReading->lastRunQuit() ? Reopen::InPaneOnly : Reopen::OnSlide;
  if (place.composition.isEmpty()) return reopenLine(LineRef(line), how);
  LineRecord entry;
  entry.english = place.composition.toStdString();
  entry.line = line->id;
  reopenBani(LineRef(std::make_shared<const LineRecord>(std::move(entry))), how);
}

// Whether the shabad pane lists an ang or a composition.
bool DeskActions::readingOpen() const {
  return m_.reading->selectedAng() != 0 || !m_.reading->banisName().isEmpty();
}

// Fetches the slide's lines, then the shabad pane's, and applies both when the request is still
// the newest; a failed lookup is logged by the data layer and changes nothing.
void DeskActions::fetch(const Opening& opening, Apply apply) {
  const quint64 request = ++latestRequest_;
  pending_ = {};
  m_.data->lineWithNext(opening.lineId, opening.token, [=, this](const LineList& slide) {
    if (request != latestRequest_) return;
    if (slide.empty()) {
      qCWarning(lcApp) << "no line" << opening.lineId << "in" << opening.token;
      return;
    }
    fetchShabad(request, opening, QVariant(toVariantList(slide)), apply);
  });
}

void DeskActions::fetchShabad(quint64 request, const Opening& opening, const QVariant& slideLines,
                              Apply apply) {
  if (opening.token.isEmpty()) {
    m_.data->linesOfAng(
        QString::number(opening.ang),
        [=, this](const LineList& lines) {
          if (request == latestRequest_) apply(slideLines, QVariant(toVariantList(lines)));
        },
        {}, opening.source);
    return;
  }
  m_.data->linesOfBani(opening.token, [=, this](const std::optional<LineList>& lines) {
    if (request != latestRequest_) return;
    if (!lines) {
      qCWarning(lcApp) << "the bani" << opening.token << "has no lines";
      return;
    }
    apply(slideLines, QVariant(toVariantList(*lines)));
  });
}

// The line a composition opens at is marked as shown, like every line stepped to after it.
void DeskActions::markShown(const QVariant& slideLines) {
  const auto line = slideLines.toList().value(0).value<LineRef>();
  if (line.valid()) m_.reading->markShown(line);
}

// Names the line numbered id among the shabad pane's lines at once, so that a step taken before
// the pane has scrolled to it (or while no pane is shown) goes on from it.
void DeskActions::selectIn(const QVariant& shabadLines, int id) {
  const int index = indexOfId(shabadLines.toList(), QString::number(id));
  m_.reading->setSelectedIndex(index < 0 ? QVariant::fromValue(nullptr) : QVariant(index));
}

void DeskActions::showShabad(const QVariant& lines) {
  m_.reading->setShabadLines(lines);
  tellShabadPane();
}

// The shabad lines are assigned without a notification of their own; the pane is told once
// they are in place so that it lists them at once, and the keyboard goes back to it.
void DeskActions::tellShabadPane() {
  emit m_.reading->changed();
  m_.reading->focusNode()->requestFocus();
}

// ---- the slide control pane

void DeskActions::showFixedSlide(const QString& slideText) {
  if (slideText == kAnandSahib) {
    whenBanisLoaded([this] { openAnand([this] { m_.slide->setAnnouncementText(QString()); }); });
  } else if (slideText == kMoolMantr) {
    m_.slide->setAnnouncementText(kMoolMantrText);
  } else if (slideText == kWaheguru) {
    m_.slide->setAnnouncementText(kWaheguru);
  } else if (slideText == kBlank) {
    m_.slide->setAnnouncementText(QString());
    m_.slide->clearLineNo();
  } else {
    qCWarning(lcApp) << "no fixed slide" << slideText;
  }
}

void DeskActions::addEmptySlide() {
  m_.slide->clearLineNo();
  m_.slide->setAnnouncementText(QString());
}

void DeskActions::addWaheguruSlide() {
  m_.slide->setAnnouncementText(kWaheguru);
}

void DeskActions::addAnnouncement(const QString& announcement, bool gurmukhi) {
  m_.slide->setAnnouncementText(typedAnnouncement(announcement, gurmukhi));
}

QString DeskActions::typedAnnouncement(const QString& typed, bool gurmukhi) {
  return gurmukhi ? QString::fromStdString(placeWaitingSihari(typed.toStdString())) : typed;
}

QString DeskActions::announcementInput(const QString& previous, const QString& typed,
                                       bool gurmukhi) const {
  if (!gurmukhi) return typed;
  return QString::fromStdString(retypeEditedWords(previous.toStdString(), typed.toStdString()));
}
