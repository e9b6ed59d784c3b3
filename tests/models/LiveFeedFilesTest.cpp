#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/feed/LiveFeedFiles.h"
#include "support/SlideDesk.h"
#include "tests.h"

namespace {

using Step = std::function<void(SlideDesk&)>;
using Texts = QMap<QString, QString>;

const QStringList kFiles{"gurbani.txt", "translation.txt", "transliteration.txt", "teeka.txt",
                         "next.txt"};

// The texts of every file, with the rest of them as rest (by default empty).
Texts texts(const Texts& some, const QString& rest = QString()) {
  Texts all;
  for (const QString& name : kFiles) all.insert(name, some.value(name, rest));
  return all;
}

Texts readBack(const QString& folder) {
  Texts read;
  for (const QString& name : kFiles) {
    QFile file(QDir(folder).filePath(name));
    read.insert(name, file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                     : QStringLiteral("<missing>"));
  }
  return read;
}

// Which file each name is now: a file replaced whole is a new file.
QMap<QString, ino_t> identities(const QString& folder) {
  QMap<QString, ino_t> nodes;
  for (const QString& name : kFiles) {
    struct stat status {};
    ::stat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &status);
    nodes.insert(name, status.st_ino);
  }
  return nodes;
}

// Lets the files' queued write run.
void settle() {
  QCoreApplication::processEvents();
}

// The desk with its live feed into a folder that does not exist yet.
struct FeedDesk {
  QTemporaryDir dir;
  QString folder = dir.filePath("stream/live");
  SlideDesk desk;
  LiveFeedFiles feed{&desk.current, &desk.preferences, folder};
};

}  // namespace

class LiveFeedFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: what the slide shows before the switch goes on, what changes after, and the
  // files' texts then.
  void filesFollowTheSlide_data() {
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("after");
    QTest::addColumn<Texts>("expected");
    const Step nothing = [](SlideDesk&) {};
    const Step on8 = [](SlideDesk& d) { d.open(8); };
    const Texts line8 = texts({{"gurbani.txt", "ਪੰਗਤੀ 8"},
                               {"translation.txt", "English 8"},
                               {"transliteration.txt", "pangati 8"},
                               {"teeka.txt", "ਟੀਕਾ 8"}});

    QTest::newRow("switched on over a line") << on8 << nothing << line8;
    QTest::newRow("a line opened") << nothing << on8 << line8;
    QTest::newRow("rows hidden, the next line shown") << on8 << Step([](SlideDesk& d) {
      d.slide.setTranslationVisible(false);
      d.slide.setPunjabiVisible(false);
      d.slide.setRomanVisible(false);
      d.slide.setNextLineVisible(true);
    }) << texts({{"gurbani.txt", "ਪੰਗਤੀ 8"}, {"next.txt", "ਪੰਗਤੀ 9"}});
    QTest::newRow("an announcement")
        << on8 << Step([](SlideDesk& d) { d.slide.setAnnouncementText("Langar is served"); })
        << texts({{"gurbani.txt", "Langar is served"}});
    QTest::newRow("the blank slide")
        << on8 << Step([](SlideDesk& d) { d.slide.clearLineNo(); }) << texts({});
    QTest::newRow("switched on over the blank slide") << nothing << nothing << texts({});
  }

  void filesFollowTheSlide() {
    QFETCH(Step, before);
    QFETCH(Step, after);
    QFETCH(Texts, expected);
    FeedDesk d;
    before(d.desk);
    settle();
    QCOMPARE(readBack(d.folder), texts({}, "<missing>"));
    d.desk.preferences.setLiveFeedFiles(true);
    after(d.desk);
    settle();
    QCOMPARE(readBack(d.folder), expected);
    QVERIFY(!d.feed.troubled());
    QVERIFY(d.feed.state().contains(QDir::toNativeSeparators(d.folder)));
  }

  // A change of look leaves every file as it was; a step replaces only the files whose texts
  // changed.
  void onlyChangedTextsAreWritten() {
    FeedDesk d;
    d.desk.preferences.setLiveFeedFiles(true);
    d.desk.open(8);
    settle();
    const auto written = identities(d.folder);
    QSignalSpy slideChanged(&d.desk.current, &CurrentSlide::snapshotChanged);
    d.desk.look.setTextAlignLeft(true);
    settle();
    QCOMPARE(slideChanged.count(), 1);
    QCOMPARE(identities(d.folder), written);

    d.desk.open(9);
    settle();
    const auto stepped = identities(d.folder);
    QCOMPARE(stepped["next.txt"], written["next.txt"]);
    for (const char* name : {"gurbani.txt", "translation.txt", "transliteration.txt", "teeka.txt"})
      QVERIFY2(stepped[name] != written[name], name);
  }

  // A folder under a file cannot be made: the state says so, the switch stays on, and another
  // folder takes the files.
  void unwritableFolderIsReported() {
    FeedDesk d;
    QFile blocker(d.dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    d.feed.setFolder(blocker.fileName() + "/live");
    d.desk.preferences.setLiveFeedFiles(true);
    d.desk.open(8);
    settle();
    QVERIFY(d.feed.troubled());
    QVERIFY2(d.feed.state().startsWith("Live feed files not written in "),
             qPrintable(d.feed.state()));

    d.feed.setFolder(d.folder);
    settle();
    QVERIFY(!d.feed.troubled());
    QCOMPARE(readBack(d.folder).value("gurbani.txt"), "ਪੰਗਤੀ 8");
  }
};

std::unique_ptr<QObject> makeLiveFeedFilesTest() {
  return std::make_unique<LiveFeedFilesTest>();
}

#include "LiveFeedFilesTest.moc"
