#include <QFile>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "app/quickslides/OwnSlides.h"
#include "app/root/AppRoot.h"
#include "app/store/KeptValues.h"
#include "app/store/SettingsStore.h"
#include "tests.h"

namespace {

const QString kPanjPyare = QStringLiteral(
    "ਭਾਈ ਦਇਆ ਸਿੰਘ ਜੀ\nਭਾਈ ਧਰਮ ਸਿੰਘ ਜੀ\nਭਾਈ ਹਿੰਮਤ ਸਿੰਘ ਜੀ\n"
    "ਭਾਈ ਮੋਹਕਮ ਸਿੰਘ ਜੀ\nਭਾਈ ਸਾਹਿਬ ਸਿੰਘ ਜੀ");
const QString kMataJi = QStringLiteral("ਧੰਨ ਧੰਨ ਮਾਤਾ ਸਾਹਿਬ ਕੌਰ ਜੀ");

// A text far longer than a slide's name, over many lines.
QString longText() {
  QString text;
  for (int line = 1; line <= 200; ++line)
    text += QStringLiteral("Line %1 of the evening's programme, read aloud\n").arg(line);
  return text.trimmed();
}

OwnSlides* threeSlides(OwnSlides& slides) {
  slides.setTexts({"A", "B", "C"});
  return &slides;
}

// The models and the settings store of one run of the app, kept in path.
struct Run {
  explicit Run(const QString& path)
      : models(App::createModels(&owner, [] { return std::optional<QString>(); })),
        store(Kept::keptValues(models), path) {
    store.restore();
  }

  QObject owner;
  AppModels models;
  SettingsStore store;
};

}  // namespace

class OwnSlidesTest : public QObject {
  Q_OBJECT

 private slots:
  // Each change notifies once; a blank text, a slide that is not there or a move to where the
  // slide stands changes nothing and notifies nobody.
  void operations_data() {
    addOperationColumns<OwnSlides>();
    const auto row = [](const char* name, Operation<OwnSlides> operation, QStringList texts,
                        int notifications, QString removed = {}) {
      QTest::newRow(name) << operation
                          << QVariantMap{{"texts", texts},
                                         {"canUndoRemove", !removed.isEmpty()},
                                         {"removedName", removed}}
                          << notifications;
    };
    row(
        "add at the end, spaces around left out",
        [](OwnSlides& s) { threeSlides(s)->add("  " + kMataJi + "\n"); }, {"A", "B", "C", kMataJi},
        2);
    row(
        "add a blank text", [](OwnSlides& s) { QVERIFY(!threeSlides(s)->add(" \n\t ")); },
        {"A", "B", "C"}, 1);
    row(
        "add a long text whole", [](OwnSlides& s) { s.add(longText()); }, {longText()}, 1);
    row(
        "edit", [](OwnSlides& s) { QVERIFY(threeSlides(s)->edit(1, kPanjPyare)); },
        {"A", kPanjPyare, "C"}, 2);
    row(
        "edit to a blank text", [](OwnSlides& s) { QVERIFY(!threeSlides(s)->edit(1, "   ")); },
        {"A", "B", "C"}, 1);
    row(
        "edit a slide not there", [](OwnSlides& s) { QVERIFY(!threeSlides(s)->edit(3, "D")); },
        {"A", "B", "C"}, 1);
    row(
        "move down", [](OwnSlides& s) { threeSlides(s)->move(0, 2); }, {"B", "C", "A"}, 2);
    row(
        "move up", [](OwnSlides& s) { threeSlides(s)->move(2, 1); }, {"A", "C", "B"}, 2);
    row(
        "move past the end", [](OwnSlides& s) { threeSlides(s)->move(2, 3); }, {"A", "B", "C"}, 1);
    row(
        "remove, then it can be put back", [](OwnSlides& s) { threeSlides(s)->remove(1); },
        {"A", "C"}, 2, "B");
    row(
        "remove and put back in its place",
        [](OwnSlides& s) {
          threeSlides(s)->remove(1);
          s.undoRemove();
        },
        {"A", "B", "C"}, 3);
    row(
        "a later change forgets the removed slide",
        [](OwnSlides& s) {
          threeSlides(s)->remove(0);
          s.add("D");
          s.undoRemove();
        },
        {"B", "C", "D"}, 3);
    row(
        "remove a slide not there", [](OwnSlides& s) { threeSlides(s)->remove(-1); },
        {"A", "B", "C"}, 1);
    row(
        "kept texts, blank ones left out",
        [](OwnSlides& s) {
          s.setTexts({"A", " ", "", "B"});
        },
        {"A", "B"}, 1);
  }
  void operations() { runOperationRow<OwnSlides>(); }

  // A slide's name is its first line, cut short when longer; the name of a removed slide too.
  void names() {
    OwnSlides slides;
    slides.setTexts({kMataJi, kPanjPyare, longText()});
    QCOMPARE(slides.names(),
             QStringList({kMataJi, QStringLiteral("ਭਾਈ ਦਇਆ ਸਿੰਘ ਜੀ…"),
                          QStringLiteral("Line 1 of the evening's programme, read…")}));
    slides.remove(2);
    QCOMPARE(slides.removedName(), QStringLiteral("Line 1 of the evening's programme, read…"));
  }

  // The slides, long and short, in their order, are there again after a restart; a file whose
  // list holds anything but texts leaves the list empty.
  void keptAcrossARestart() {
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.json");
    {
      Run before(path);
      before.models.ownSlides->add(kPanjPyare);
      before.models.ownSlides->add(longText());
      before.models.ownSlides->add(kMataJi);
      before.models.ownSlides->move(2, 0);
      before.store.flush();
    }
    Run after(path);
    QCOMPARE(after.models.ownSlides->texts(), QStringList({kMataJi, kPanjPyare, longText()}));

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"slides.own": ["A", 2]})");
    file.close();
    Run refused(path);
    QCOMPARE(refused.models.ownSlides->texts(), QStringList());
  }
};

std::unique_ptr<QObject> makeOwnSlidesTest() {
  return std::make_unique<OwnSlidesTest>();
}

#include "OwnSlidesTest.moc"
