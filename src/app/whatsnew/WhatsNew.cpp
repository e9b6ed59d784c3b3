/*
 * Picks one version's items out of a Debian changelog and decides whether the operator sees them
 * at start. The text is parsed once, in the constructor, so title and items stay fixed and only
 * shown_ changes afterwards. decideAtStart and show open the notice through setShown; close also
 * records the version in Preferences, where the next decideAtStart looks for it.
 */
#include "app/whatsnew/WhatsNew.h"

#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>

#include "TarvikVersion.h"
#include "app/platform/EngineObjects.h"
#include "app/settings/Preferences.h"

namespace {

// Item lines begin with a space, so the \S+ at the line's start keeps them from passing as
// headings.
const QRegularExpression& headingLine() {
  static const QRegularExpression heading(QStringLiteral("^\\S+ \\(([^)]+)\\)"));
  return heading;
}

}  // namespace

ChangelogEntry changelogEntry(const QString& changelog, const QString& version) {
  ChangelogEntry entry;
  bool inEntry = false;
  for (const QString& line : changelog.split(u'\n')) {
    const auto heading = headingLine().match(line);
    if (heading.hasMatch()) {
      if (inEntry) break;
      inEntry = heading.captured(1) == version;
      if (inEntry) entry.version = version;
    } else if (!inEntry || line.startsWith(QStringLiteral(" --"))) {
      continue;
    } else if (line.trimmed().startsWith(u'*')) {
      entry.changes.append(line.trimmed().mid(1).trimmed());
    } else if (!line.trimmed().isEmpty() && !entry.changes.isEmpty()) {
      // An indented line goes on with the last item; text before the first item has nothing to
      // join and is dropped.
      entry.changes.last() += u' ' + line.trimmed();
    }
  }
  return entry;
}

// version_ must stay declared before entry_: the parameter has been moved from by then, so the
// parser reads the member.
WhatsNew::WhatsNew(Preferences* preferences, QString version, const QString& changelog,
                   QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      version_(std::move(version)),
      entry_(changelogEntry(changelog, version_)) {}

WhatsNew* WhatsNew::create(QQmlEngine* engine, QJSEngine*) {
  if (auto* made = keptForEngine<WhatsNew>(engine)) return made;
  return new WhatsNew(engineModel<Preferences>(engine), QStringLiteral(TARVIK_VERSION),
                      builtInChangelog());
}

QString WhatsNew::builtInChangelog() {
  QFile file(QStringLiteral(":/tarvik/changelog"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void WhatsNew::decideAtStart(bool firstStart) {
  if (!preferences_ || entry_.changes.isEmpty()) return;
  if (firstStart) return preferences_->setChangelogSeenVersion(version_);
  const bool seen = preferences_->changelogSeenVersion() == version_;
  // With this version seen and the limit on, nothing opens; another seen version, or the limit
  // off, opens the notice.
  if (!seen || !preferences_->limitChangelog()) show();
}

void WhatsNew::show() {
  setShown(true);
}

void WhatsNew::close() {
  if (preferences_) preferences_->setChangelogSeenVersion(version_);
  setShown(false);
}

void WhatsNew::setShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  emit changed();
}
