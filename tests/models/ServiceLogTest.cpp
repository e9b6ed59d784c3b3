/*
 * Checks the CSV log of lines shown on the slide: how a record is quoted, when a row is added,
 * what its source column says, and which file it goes to. Most tests build a LogDesk, turn the
 * collecting of statistics on, put lines on the slide and compare the whole file with the expected
 * bytes. Time comes from a variable that the test sets, which makes the time column and the file's
 * date predictable.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/feed/ServiceLog.h"
#include "app/reading/ReadingPosition.h"
#include "support/SlideDesk.h"
#include "tests.h"

namespace {

// Expected at the start of each day's file. The rows below follow this column order, and an empty
// place shows as two commas in a row.
const QByteArray kHeader = "time,source,place,line id,Gurmukhi\r\n";

// A line of Sri Guru Granth Sahib (or of source) with id and Gurmukhi text.
LineRef lineOf(const std::string& id, const std::string& text, OptionalText source = {}) {
  LineRecord line;
  line.id = id;
  line.name = text;
  line.source = std::move(source);
  return LineRef(std::make_shared<const LineRecord>(std::move(line)));
}

// Puts a single line on the slide, setting its number before its content. The id must be numeric,
// because toInt turns other text into 0.
void show(SlideDesk& desk, const LineRef& line) {
  desk.slide.setLineNo(line.id().toInt());
  desk.slide.setSlideLines(QVariantList{QVariant::fromValue(line)});
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  // The marker text keeps a file that cannot be opened apart from an empty one when a comparison
  // fails.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The desk with a service log into a folder that does not exist yet, on a clock the test sets.
struct LogDesk {
  // Member order matters: folder is built from dir, and log takes pointers into desk. Destruction
  // runs backwards, so log goes before the desk it points to, and the temporary directory goes
  // last.
  QTemporaryDir dir;
  QString folder = dir.filePath("log");
  QDateTime now{QDate(2026, 12, 18), QTime(10, 15, 0)};
  SlideDesk desk;
  // The clock reads now at each call, so a test moves time by assigning to it. The lambda holds
  // this object's address, so a LogDesk must stay where it was built.
  ServiceLog log{&desk.current, &desk.preferences, folder, [this] { return now; }};
};

}  // namespace

class ServiceLogTest : public QObject {
  Q_OBJECT

 private slots:
  void csvRecord_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("plain") << QStringList{"10:15:00", "ਸਤਿ ਨਾਮੁ"}
                           << QByteArray("10:15:00,ਸਤਿ ਨਾਮੁ\r\n");
    // A field with a comma or a quote is wrapped in quotes and its inner quotes are doubled. The
    // three quotes at the end of the first field are the doubled inner one and the closing one;
    // the plain 8 stays bare.
    QTest::newRow("a comma and a quote")
        << QStringList{"ਸਤਿ, \"ਨਾਮੁ\"", "8"} << QByteArray("\"ਸਤਿ, \"\"ਨਾਮੁ\"\"\",8\r\n");
    // A line break also calls for quotes, and an empty last field still leaves its comma before
    // the record's end.
    QTest::newRow("a line break") << QStringList{"a\nb", ""} << QByteArray("\"a\nb\",\r\n");
  }

  void csvRecord() {
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, record);
    QCOMPARE(ServiceLog::csvRecord(fields), record);
  }

  // A line that comes onto the slide is a row; a change of look is not; the same line put up
  // again after another is a new row.
  void linesAreAppended() {
    LogDesk d;
    d.desk.preferences.setCollectStatistics(true);
    const LineRef quoted = lineOf("8", "ਸਤਿ, \"ਨਾਮੁ\"");
    show(d.desk, quoted);
    d.desk.look.setTextAlignLeft(true);
    d.now = d.now.addSecs(30);
    show(d.desk, lineOf("9", "ਕਰਤਾ ਪੁਰਖੁ"));
    d.now = d.now.addSecs(30);
    show(d.desk, quoted);
    QCOMPARE(contentOf(d.log.fileOf(QDate(2026, 12, 18))),
             kHeader + "10:15:00,Sri Guru Granth Sahib,,8,\"ਸਤਿ, \"\"ਨਾਮੁ\"\"\"\r\n" +
                 "10:15:30,Sri Guru Granth Sahib,,9,ਕਰਤਾ ਪੁਰਖੁ\r\n" +
                 "10:16:00,Sri Guru Granth Sahib,,8,\"ਸਤਿ, \"\"ਨਾਮੁ\"\"\"\r\n");
    QCOMPARE(d.log.problem(), QString());
  }

  // The source column: the open composition's name, else the line's source.
  void sourceOfRow_data() {
    QTest::addColumn<QString>("composition");
    QTest::addColumn<QString>("lineSource");
    QTest::addColumn<QString>("source");
    QTest::newRow("scripture") << ""
                               << ""
                               << "Sri Guru Granth Sahib";
    QTest::newRow("another source") << ""
                                    << "vaaran"
                                    << "vaaran";
    // The composition is set by its key, japji, but the row must show its title.
    QTest::newRow("a composition") << "japji"
                                   << ""
                                   << "Japji Sahib";
  }

  void sourceOfRow() {
    QFETCH(QString, composition);
    QFETCH(QString, lineSource);
    QFETCH(QString, source);
    LogDesk d;
    ReadingPosition reading;
    reading.setBanisName(composition);
    d.desk.current.setPlaces(&reading);
    d.desk.preferences.setCollectStatistics(true);
    show(d.desk,
         lineOf("3", "ਸੋਚੈ", lineSource.isEmpty() ? OptionalText() : lineSource.toStdString()));
    // Splitting at the line feed leaves the header at index 0 and the row at index 1, with its
    // carriage return still attached. If nothing was written, value gives an empty array, and the
    // comparison fails without reading past the end.
    const QList<QByteArray> rows = contentOf(d.log.fileOf(d.now.date())).split('\n');
    QCOMPARE(rows.value(1), QByteArray("10:15:00," + source.toUtf8() + ",,3,ਸੋਚੈ\r"));
  }

  void nothingIsWrittenWhileOff() {
    LogDesk d;
    d.desk.open(8);
    d.desk.open(9);
    // Looks for the folder and not just a file: while collecting is off, not even the folder may
    // be made.
    QVERIFY(!QFileInfo::exists(d.folder));
  }

  void aNewDayStartsANewFile() {
    LogDesk d;
    d.desk.preferences.setCollectStatistics(true);
    // The two lines are 15 seconds apart but on either side of midnight. The clock's date picks
    // the file, and the second file gets a header of its own.
    d.now = QDateTime(QDate(2026, 12, 18), QTime(23, 59, 50));
    d.desk.open(8);
    d.now = QDateTime(QDate(2026, 12, 19), QTime(0, 0, 5));
    d.desk.open(9);
    QCOMPARE(contentOf(d.log.fileOf(QDate(2026, 12, 18))),
             kHeader + "23:59:50,Sri Guru Granth Sahib,,8,ਪੰਗਤੀ 8\r\n");
    QCOMPARE(contentOf(d.log.fileOf(QDate(2026, 12, 19))),
             kHeader + "00:00:05,Sri Guru Granth Sahib,,9,ਪੰਗਤੀ 9\r\n");
    QCOMPARE(QFileInfo(d.log.fileOf(QDate(2026, 12, 19))).fileName(), "2026-12-19.csv");
  }

  // A folder that cannot be made: the problem is told, and the next line once it can be is
  // written.
  void aFailedWriteIsReported() {
    LogDesk d;
    // A plain file with the folder's name stands in the way, so the folder cannot be created.
    QFile blocker(d.folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    d.desk.preferences.setCollectStatistics(true);
    d.desk.open(8);
    QVERIFY2(d.log.problem().contains(d.folder), qPrintable(d.log.problem()));

    QVERIFY(blocker.remove());
    d.desk.open(9);
    QCOMPARE(d.log.problem(), QString());
    QCOMPARE(contentOf(d.log.fileOf(d.now.date())),
             kHeader + "10:15:00,Sri Guru Granth Sahib,,9,ਪੰਗਤੀ 9\r\n");
  }
};

// Hands the test out as a QObject, since its class is known only in this source file.
std::unique_ptr<QObject> makeServiceLogTest() {
  return std::make_unique<ServiceLogTest>();
}

#include "ServiceLogTest.moc"
