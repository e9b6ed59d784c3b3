// What the results list marks in a hit: the words whose first letters were typed, the start of
// the line, or every place the query stands, with the rest of the text escaped.
#include <QTest>

#include "app/search/HitMarks.h"
#include "tests.h"

namespace {

using HitMarks::Match;

// The text with each marked range in [brackets], so that a case reads at a glance.
QString bracketed(const QString& text, const QString& query, Match how) {
  QString out = text;
  const auto found = HitMarks::ranges(text, query, how);
  for (auto it = found.crbegin(); it != found.crend(); ++it) {
    out.insert(it->second, QLatin1Char(']'));
    out.insert(it->first, QLatin1Char('['));
  }
  return out;
}

}  // namespace

class HitMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void ranges_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<Match>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first letters: one word each")
        << "ਸਕਲ ਕਲਾ ਕਰਿ ਥਾਪਿਆ ॥"
        << "ਸਕ" << Match::FirstWords << "[ਸਕਲ] [ਕਲਾ] ਕਰਿ ਥਾਪਿਆ ॥";
    QTest::newRow("first letters: more than the words")
        << "ਸਚੁ ਨਾਮੁ"
        << "ਸਨਕ" << Match::FirstWords << "[ਸਚੁ] [ਨਾਮੁ]";
    QTest::newRow("start of the line") << "ਸਚੁ ਕਰਤਾ ਸੋ ਕਰੇ ॥"
                                       << "ਸਚੁ ਕ" << Match::Start << "[ਸਚੁ ਕ]ਰਤਾ ਸੋ ਕਰੇ ॥";
    QTest::newRow("start that does not match") << "ਸਚੁ"
                                               << "ਕ" << Match::Start << "ਸਚੁ";
    QTest::newRow("anywhere, every place, any case")
        << "God is One. The One God."
        << "one" << Match::Anywhere << "God is [One]. The [One] God.";
    QTest::newRow("english start") << "God is One."
                                   << "GOD" << Match::Start << "[God] is One.";
    QTest::newRow("empty query") << "God"
                                 << "" << Match::Anywhere << "God";
    QTest::newRow("an ang search marks nothing") << "God"
                                                 << "God" << Match::None << "God";
  }

  void ranges() {
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(Match, how);
    QFETCH(QString, expected);
    QCOMPARE(bracketed(text, query, how), expected);
  }

  // Markup in a translation stays text: only the marks are markup.
  void escapesTheText() {
    QCOMPARE(HitMarks::marked("<b>Lord</b> & God", "god", Match::Anywhere),
             QString("&lt;b&gt;Lord&lt;/b&gt; &amp; <b><font color=\"#FE3E26\">God</font></b>"));
  }
};

std::unique_ptr<QObject> makeHitMarksTest() {
  return std::make_unique<HitMarksTest>();
}

#include "HitMarksTest.moc"
