/*
 * Checks how a version's changes are read out of a Debian-style changelog and when the list of
 * changes opens by itself. WhatsNew gets the preferences, the running version and the changelog
 * text; decideAtStart() then weighs the first start, the limit switch and the version last seen,
 * and close() records the running version as seen. The preferences therefore have to be set before
 * decideAtStart() is called. The last test covers which JSON values are accepted as a kept
 * version.
 */
#include <QTest>

#include "app/settings/Preferences.h"
#include "app/store/KeptValue.h"
#include "app/whatsnew/WhatsNew.h"
#include "tests.h"

namespace {

// Two entries, newest first, with an item that wraps onto an indented second line, so the reader
// has to join wrapped lines and stop at the end of an entry.
const QString kChangelog = QStringLiteral(
    "tarvik (0.3.0) unstable; urgency=medium\n"
    "\n"
    "  * Auto Play moves the live line on every \"Delay\" seconds; any key\n"
    "    pauses it.\n"
    "  * Lists.\n"
    "\n"
    " -- Tarvik developers <m@t.invalid>  Fri, 18 Dec 2026 00:00:00 +0000\n"
    "\n"
    "tarvik (0.2.0) unstable; urgency=medium\n"
    "\n"
    "  * First package.\n"
    "\n"
    " -- Tarvik developers <m@t.invalid>  Tue, 15 Dec 2026 00:00:00 +0000\n");

}  // namespace

class WhatsNewTest : public QObject {
  Q_OBJECT

 private slots:
  void readsOneVersionsEntry_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("changes");
    // The line break and the indent of the wrapped item become a single space.
    QTest::newRow("newest, an item over two lines")
        << "0.3.0"
        << QStringList{
               "Auto Play moves the live line on every \"Delay\" seconds; any key pauses it.",
               "Lists."};
    QTest::newRow("older") << "0.2.0" << QStringList{"First package."};
    QTest::newRow("not in it") << "0.9.0" << QStringList{};
    // The version has to match as a whole: 0.3 must not find the entry of 0.3.0.
    QTest::newRow("a prefix of a version") << "0.3" << QStringList{};
  }
  void readsOneVersionsEntry() {
    QFETCH(QString, version);
    QFETCH(QStringList, changes);
    QCOMPARE(changelogEntry(kChangelog, version).changes, changes);
  }

  // The version is fixed at 0.1.0, so the built-in changelog has to keep its entry for it even as
  // newer ones are added.
  void builtInChangelogHasThisVersion() {
    const QString changelog = WhatsNew::builtInChangelog();
    QVERIFY(!changelog.isEmpty());
    Preferences preferences;
    WhatsNew whatsNew(&preferences, "0.1.0", changelog);
    QVERIFY(!whatsNew.changes().isEmpty());
  }

  // When it shows at start: never on a first start; on an upgrade; at every start with the
  // limit off; not again for a version seen with the limit on.
  void showsAtStartAsTheSwitchSays_data() {
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<bool>("shown");
    // The limit is off here, which alone would show the list; the first start wins over it.
    QTest::newRow("first start") << true << false << "" << false;
    QTest::newRow("upgrade, limit on") << false << true << "0.2.0" << true;
    QTest::newRow("upgrade from before it was kept") << false << true << "" << true;
    QTest::newRow("seen, limit on") << false << true << "0.3.0" << false;
    QTest::newRow("seen, limit off") << false << false << "0.3.0" << true;
  }
  void showsAtStartAsTheSwitchSays() {
    QFETCH(bool, firstStart);
    QFETCH(bool, limit);
    QFETCH(QString, seen);
    QFETCH(bool, shown);
    Preferences preferences;
    preferences.setLimitChangelog(limit);
    preferences.setChangelogSeenVersion(seen);
    WhatsNew whatsNew(&preferences, "0.3.0", kChangelog);
    whatsNew.decideAtStart(firstStart);
    QCOMPARE(whatsNew.shown(), shown);
    // A first start records the version without waiting for close(), so the next start does not
    // take it for an upgrade.
    if (firstStart) QCOMPARE(preferences.changelogSeenVersion(), QString("0.3.0"));
    // Also called in rows where nothing was shown: closing still has to leave the version
    // recorded.
    whatsNew.close();
    QVERIFY(!whatsNew.shown());
    QCOMPARE(preferences.changelogSeenVersion(), QString("0.3.0"));
    // Asking for the list opens it even though this version has just been recorded as seen.
    whatsNew.show();
    QVERIFY(whatsNew.shown());
  }

  void keptVersionIsOnlyAVersion_data() {
    QTest::addColumn<QJsonValue>("json");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("version") << QJsonValue("0.2.0") << true;
    QTest::newRow("none") << QJsonValue("") << true;
    QTest::newRow("words") << QJsonValue("new") << false;
    QTest::newRow("path") << QJsonValue("../0.2") << false;
    QTest::newRow("number") << QJsonValue(2) << false;
  }
  // Only accepted or not is compared, so the different ways of being turned down count alike.
  void keptVersionIsOnlyAVersion() {
    QFETCH(QJsonValue, json);
    QFETCH(bool, accepted);
    QCOMPARE(Kept::check(Kept::versionShape(), json).verdict == Kept::Verdict::Accepted, accepted);
  }
};

std::unique_ptr<QObject> makeWhatsNewTest() {
  return std::make_unique<WhatsNewTest>();
}

#include "WhatsNewTest.moc"
