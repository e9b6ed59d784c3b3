// The reading handlers' step order and in-flight policy, and the resolution of image names.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/data/DataFacade.h"
#include "app/reading/ReadingActions.h"
#include "app/settings/Assets.h"
#include "app/settings/BackgroundImages.h"

// Drives ReadingActions against data loaded from a fixture folder and checks what its steps leave
// in the reading position and the slide; a separate table checks which image names Assets turns
// into URLs. Qt Test runs init and cleanup around each test function and each data row, so the
// objects behind the pointers are fresh every time. The handlers finish their work through the
// event loop, so a test first opens a hit and waits until busy() clears, then presses arrows and
// waits again before comparing. Expected ids, indexes and list sizes are literals that must match
// the fixture.
class ReadingHandlersTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void hitClickNotifiesInStepOrder();
  void everyPressCountsAndHeldKeysLeaveNoBacklog();
  void paneGoneDuringAScrollLeavesNoStepWaiting();
  void arrowsStopAtTheEnds_data();
  void arrowsStopAtTheEnds();
  void arrowsFollowTheShabadOntoTheNeighbouringAng();
  void assetUrls_data();
  void assetUrls();

 private:
  LineList ang(const QString& number);
  void openHitAndSettle(const LineRef& hit);

  DataFacade* data_ = nullptr;
  SearchState* search_ = nullptr;
  ReadingPosition* position_ = nullptr;
  SlideContent* slide_ = nullptr;
  ReadingActions* actions_ = nullptr;
};

void ReadingHandlersTest::init() {
  data_ = new DataFacade(this);
  // The folder is a compile-time macro. Changing its data shifts the literals below: ang 1 holds
  // ids 1 to 4, ang 2 starts at id 5, and ang 10 has three lines with id 9 in the middle.
  data_->setJsonsDir(QStringLiteral(TARVIK_VIEW_FIXTURE_DIR));
  data_->load();
  QTRY_VERIFY_WITH_TIMEOUT(data_->scriptureLoaded(), 5000);
  search_ = new SearchState(this);
  position_ = new ReadingPosition(this);
  slide_ = new SlideContent(this);
  actions_ = new ReadingActions(search_, position_, slide_, data_, this);
}

// Deletes in reverse order of creation, so the actions go before the objects they were given. The
// parent, this, outlives each test, so without these deletes the objects would pile up until the
// end; deleting a child also removes it from its parent.
void ReadingHandlersTest::cleanup() {
  delete actions_;
  delete slide_;
  delete position_;
  delete search_;
  delete data_;
}

LineList ReadingHandlersTest::ang(const QString& number) {
  // The optional tells "no answer yet" from an answer that is an empty list.
  std::optional<LineList> lines;
  data_->linesOfAng(number, [&lines](const LineList& found) { lines = found; });
  // QTRY_VERIFY returns without a value when it fails, which a function returning LineList can't
  // do. The lambda takes that return; the failure is still recorded and the caller gets an empty
  // list.
  [&] { QTRY_VERIFY_WITH_TIMEOUT(lines.has_value(), 5000); }();
  return lines.value_or(LineList{});
}

void ReadingHandlersTest::openHitAndSettle(const LineRef& hit) {
  actions_->openHit(hit);
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
}

void ReadingHandlersTest::hitClickNotifiesInStepOrder() {
  QStringList order;
  connect(position_, &ReadingPosition::changed, this, [&] { order << "position"; });
  connect(slide_, &SlideContent::changed, this, [&] { order << "slide"; });
  connect(search_, &SearchState::changed, this, [&] { order << "history"; });
  QSignalSpy focus(position_->focusNode(), &FocusNode::focusRequested);
  const LineList lines = ang(QStringLiteral("10"));
  QCOMPARE(lines.size(), size_t(3));

  openHitAndSettle(LineRef(lines[1]));

  // The list is compared whole, so an added, missing or swapped notification fails here, even if
  // the final state checked below is right.
  QCOMPARE(order, QStringList({"position", "slide", "slide", "position", "history", "position",
                               "position"}));
  QCOMPARE(focus.size(), 1);
  QCOMPARE(slide_->lineNo(), 9);
  QCOMPARE(toAngList(slide_->slideLines().toList()).size(), size_t(2));
  QCOMPARE(position_->selectedAng(), 10);
  QCOMPARE(position_->selectedId(), 9);
  QCOMPARE(position_->selectedIndex().toInt(), 1);
  QVERIFY(position_->isScrollable());
}

// Every press counts and none waits for the pane's scroll (the pane attached here never reports
// a scroll finished); the repeats of a held key are dropped while a step is under way, so the line
// stops where the key is let go.
void ReadingHandlersTest::everyPressCountsAndHeldKeysLeaveNoBacklog() {
  openHitAndSettle(LineRef(ang(QStringLiteral("1"))[0]));
  actions_->attachPane();
  QList<int> scrolledTo;
  connect(actions_, &ReadingActions::scrollRequested, this,
          [&](int, int index, int duration, ReadingActions::Easing easing) {
            // A failing QCOMPARE leaves only this lambda, before the index is appended, so the
            // scrolledTo comparison fails as well.
            QCOMPARE(duration, 50);
            QCOMPARE(easing, ReadingActions::Linear);
            scrolledTo << index;
          });

  // The three presses come without a return to the event loop in between. From index 0 they must
  // still give scrolls to 1, 2 and 3 and end on id 4.
  for (int press = 0; press < 3; ++press) actions_->step(true);
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  QCOMPARE(scrolledTo, (QList<int>{1, 2, 3}));
  QCOMPARE(position_->selectedIndex().toInt(), 3);
  QCOMPARE(position_->selectedId(), 4);
  QCOMPARE(slide_->lineNo(), 4);

  // One press and two repeats in a row move one line, from id 4 to id 5, not to 7. That line is
  // already on ang 2, so the rule is checked across an ang change.
  actions_->step(true);
  actions_->step(true, true);
  actions_->step(true, true);
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  QCOMPARE(position_->selectedId(), 5);

  // With nothing under way a repeat does count: id 5 becomes 6.
  actions_->step(true, true);
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  QCOMPARE(position_->selectedId(), 6);
  QCOMPARE(slide_->lineNo(), 6);
}

// A pane that asked for scrolls and then went (a panel tab left) must not leave the next step
// waiting for a scroll that no pane will finish: the arrows would be dead from then on.
void ReadingHandlersTest::paneGoneDuringAScrollLeavesNoStepWaiting() {
  const LineList lines = ang(QStringLiteral("1"));
  openHitAndSettle(LineRef(lines[0]));
  actions_->attachPane();
  QList<int> tokens;
  connect(actions_, &ReadingActions::scrollRequested, this,
          [&](int token, int, int, ReadingActions::Easing) { tokens << token; });
  actions_->addFunction();
  // Compared without waiting, so the scroll must be requested before addFunction returns.
  QCOMPARE(tokens.size(), 1);
  actions_->detachPane();
  // The finish report arrives after the pane has gone, and the step must still settle on id 2.
  actions_->scrollFinished(tokens.last());
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  QCOMPARE(position_->selectedId(), 2);

  actions_->addFunction();
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  // Still one token: with no pane attached the second step asks for no scroll, yet it reaches id
  // 3.
  QCOMPARE(tokens.size(), 1);
  QCOMPARE(position_->selectedId(), 3);
  QCOMPARE(slide_->lineNo(), 3);
}

void ReadingHandlersTest::arrowsStopAtTheEnds_data() {
  QTest::addColumn<QString>("angNumber");
  QTest::addColumn<int>("hit");
  QTest::addColumn<bool>("down");
  QTest::newRow("down on the last line of the last ang") << "2" << 2 << true;
  QTest::newRow("up on the first line of ang 1") << "1" << 0 << false;
}

void ReadingHandlersTest::arrowsStopAtTheEnds() {
  QFETCH(QString, angNumber);
  QFETCH(int, hit);
  QFETCH(bool, down);
  const LineList lines = ang(angNumber);
  openHitAndSettle(LineRef(lines[static_cast<size_t>(hit)]));
  // Created after the hit has settled, so the slide changes from opening it aren't counted and
  // zero means the arrow changed nothing.
  QSignalSpy slideChanges(slide_, &SlideContent::changed);
  if (down)
    actions_->addFunction();
  else
    actions_->subFunction();
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  QCOMPARE(slideChanges.size(), 0);
  QCOMPARE(position_->selectedIndex().toInt(), hit);
  QCOMPARE(position_->selectedAng(), angNumber.toInt());
}

// Down on an ang's last line goes on to the first line of the next ang, and Up on its first line
// back to the last line of the previous one; the lines shown on the way keep their marks.
void ReadingHandlersTest::arrowsFollowTheShabadOntoTheNeighbouringAng() {
  const auto ids = [](const QVariant& list) {
    QStringList found;
    for (const QVariant& item : list.toList()) found << item.value<LineRef>().id().toString();
    return found;
  };
  openHitAndSettle(LineRef(ang(QStringLiteral("1"))[3]));
  actions_->addFunction();
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  QCOMPARE(position_->selectedAng(), 2);
  QCOMPARE(position_->selectedId(), 5);
  QCOMPARE(position_->selectedIndex().toInt(), 0);
  // The list now holds ang 2's lines alone, while shownLines below keeps id 4 from ang 1.
  QCOMPARE(ids(position_->shabadLines()), (QStringList{"5", "6", "7"}));
  QCOMPARE(slide_->lineNo(), 5);
  QCOMPARE(ids(slide_->slideLines()), (QStringList{"5", "6"}));
  QCOMPARE(ids(position_->shownLines()), (QStringList{"4", "5"}));

  actions_->subFunction();
  QTRY_VERIFY_WITH_TIMEOUT(!actions_->busy(), 5000);
  QCOMPARE(position_->selectedAng(), 1);
  QCOMPARE(position_->selectedId(), 4);
  QCOMPARE(position_->selectedIndex().toInt(), 3);
  QCOMPARE(ids(position_->shabadLines()), (QStringList{"1", "2", "3", "4"}));
  QCOMPARE(slide_->lineNo(), 4);
  // Going back appends id 4 again: shown lines are kept in order of visit, duplicates included.
  QCOMPARE(ids(position_->shownLines()), (QStringList{"4", "5", "4"}));
}

void ReadingHandlersTest::assetUrls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("expected");
  QTest::newRow("built-in") << "assets/images/white.jpg"
                            << "qrc:/tarvik/assets/images/white.jpg";
  // The name starts with the built-in folder yet must give an empty URL, so a matching prefix
  // isn't enough.
  QTest::newRow("built-in climbing out") << "assets/images/../secret.png"
                                         << "";
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("relative") << "white.jpg"
                            << "";
  // The temporary folder isn't known when the rows are built, so placeholders stand in for it and
  // assetUrls fills them in both columns.
  QTest::newRow("user image") << "<documents>/2026-01-01.png"
                              << "file://<documents>/2026-01-01.png";
  QTest::newRow("missing user image") << "<documents>/gone.png"
                                      << "";
  QTest::newRow("outside the documents folder") << "<outside>/other.png"
                                                << "";
  QTest::newRow("climbing out of the documents folder") << "<documents>/../other.png"
                                                        << "";
}

void ReadingHandlersTest::assetUrls() {
  QFETCH(QString, name);
  QFETCH(QString, expected);
  QTemporaryDir root;
  const QString documents = root.filePath(QStringLiteral("documents"));
  QVERIFY(QDir().mkpath(documents));
  // other.png really exists beside the documents folder, so the rows naming it are refused for
  // where it lies, not because it is absent. gone.png is never created.
  for (const QString& file : {documents + "/2026-01-01.png", root.filePath("other.png")}) {
    QFile image(file);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write("png");
  }
  BackgroundImages files([documents]() -> std::optional<QString> { return documents; });
  const Assets assets(&files);
  // Takes its text by value because QString::replace edits in place.
  const auto fill = [&](QString text) {
    return text.replace("<documents>", documents).replace("<outside>", root.path());
  };
  QCOMPARE(assets.url(fill(name)).toString(), fill(expected));
}

QTEST_MAIN(ReadingHandlersTest)
#include "ReadingHandlersTest.moc"
