// The settings overlay's handlers on real models, with a temporary documents folder.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/desk/Overlays.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/Workspace.h"
#include "app/settings/BackgroundImages.h"
#include "app/settings/Preferences.h"
#include "app/settings/SettingsActions.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"

namespace {

// Writes a small picture in the given format; returns its path.
QString writeImage(const QString& path, const char* format) {
  // The pixels are filled before saving because a new QImage starts out uninitialised.
  // Format_RGB32 has no alpha, so the same picture can be written as JPEG, BMP or PNG.
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  // This helper returns a value, so QVERIFY, which returns without one, cannot be used here.
  // qFatal stops the run instead of letting a test go on without its picture.
  if (!image.save(path, format)) qFatal("could not write %s", qPrintable(path));
  return path;
}

// Reduces a list of paths to bare file names, sorted so that a comparison does not depend on the
// order of the listing. A null variant also gives an empty list, so a test that must tell "not
// read yet" from "empty folder" asks isNull() itself.
QStringList fileNames(const QVariant& list) {
  QStringList names;
  for (const QVariant& entry : list.toList()) names << QFileInfo(entry.toString()).fileName();
  names.sort();
  return names;
}

}  // namespace

// Calls the handlers of SettingsActions and then reads the models they were given, so a test sees
// what a handler changed and what it left alone.
class SettingsActionsTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this before each test function and each data row, so no row sees settings or files
  // left by another. actions_ comes last because it is handed plain pointers to the models made
  // above it.
  void init() {
    documents_ = std::make_unique<QTemporaryDir>();
    outside_ = std::make_unique<QTemporaryDir>();
    // The path is copied so that the callback below holds its own string and does not reach back
    // into documents_, which the next init() replaces.
    const QString folder = documents_->path();
    slide_ = std::make_unique<SlideContent>();
    look_ = std::make_unique<SlideLook>();
    preferences_ = std::make_unique<Preferences>();
    singleDisplay_ = std::make_unique<SingleDisplayTabs>();
    images_ =
        std::make_unique<BackgroundImages>([folder]() -> std::optional<QString> { return folder; });
    workspace_ = std::make_unique<Workspace>();
    overlays_ = std::make_unique<Overlays>();
    actions_ = std::make_unique<SettingsActions>(
        SettingsActions::Models{slide_.get(), look_.get(), preferences_.get(), singleDisplay_.get(),
                                images_.get(), workspace_.get(), overlays_.get()});
  }

  // Five sliders at three positions make fifteen rows. The expected size is the position plus the
  // slider's offset: Bani at 9.99 gives 9.99 + 15 = 24.99, Announcements at 20 gives 38.
  void sliderSetsSizeAndPosition_data() {
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("size");
    const struct {
      const char* name;
      SettingsActions::FontSlider slider;
      double offset;
    } rows[] = {{"Bani", SettingsActions::Bani, 15},
                {"Translation", SettingsActions::Translation, 12},
                {"Transliteration", SettingsActions::Transliteration, 13},
                {"Punjabi Teeka", SettingsActions::PunjabiTeeka, 13},
                {"Announcements", SettingsActions::Announcements, 18}};
    for (const auto& row : rows)
      for (const double position : {0.0, 9.99, 20.0})
        QTest::addRow("%s at %g", row.name, position)
            << int(row.slider) << position << position + row.offset;
  }

  void sliderSetsSizeAndPosition() {
    QFETCH(int, slider);
    QFETCH(double, position);
    QFETCH(double, size);
    actions_->moveSlider(slider, position);
    // The array is indexed by the slider number, so its order has to follow
    // SettingsActions::FontSlider: Transliteration is read from romanFontSize() and PunjabiTeeka
    // from punjabiFontSize().
    const double sizes[] = {slide_->gurbaniFontSize(), slide_->translationFontSize(),
                            slide_->romanFontSize(), slide_->punjabiFontSize(),
                            slide_->announcementFontSize()};
    QCOMPARE(sizes[slider], size);
    // The cast needs both enums to number the sliders alike. QCOMPARE allows doubles a tiny
    // relative difference, which sums such as 9.99 + 15 may need, but at position 0 the result has
    // to be exactly 0.
    QCOMPARE(slide_->sliderPosition(SlideContent::Slider(slider)), position);
  }

  void sliderOverridesQuickToolsButLeavesQuickSize() {
    for (int press = 0; press < 3; ++press) slide_->increaseGurbani();
    QCOMPARE(slide_->gurbaniFontSize(), 31.0);
    // Position 9 sets the size outright to 9 + 15 = 24. Were it added to the presses, the size
    // would not come out at 24. The quick size, a separate value, still reads 41 afterwards.
    actions_->moveSlider(SettingsActions::Bani, 9);
    QCOMPARE(slide_->gurbaniFontSize(), 24.0);
    QCOMPARE(slide_->quickGurbaniFontSize(), 41.0);
  }

  void unknownSliderChangesNothing() {
    QSignalSpy slideSpy(slide_.get(), &SlideContent::changed);
    QSignalSpy lookSpy(look_.get(), &SlideLook::changed);
    // The sliders are numbered 0 to 4, so 5 and -1 are the nearest numbers outside on either side.
    actions_->moveSlider(5, 3);
    actions_->moveSlider(-1, 3);
    // Neither count can be negative, so a sum of 0 means that both models stayed silent.
    QCOMPARE(slideSpy.count() + lookSpy.count(), 0);
  }

  void vishraamPanelOpensAndCloses() {
    // One call has to move two values together, the setting and its panel. The height follows the
    // panel: 170 while open, 50 once closed.
    actions_->setShowVishraams(true);
    QVERIFY(preferences_->vishraamsShown());
    QVERIFY(preferences_->vishraamPanelOpen());
    QCOMPARE(preferences_->vishraamPanelHeight(), 170.0);
    actions_->setShowVishraams(false);
    QVERIFY(!preferences_->vishraamsShown());
    QVERIFY(!preferences_->vishraamPanelOpen());
    QCOMPARE(preferences_->vishraamPanelHeight(), 50.0);
  }

  void autoPlayPanelTakesASixthOfTheWindow() {
    // The second argument is the window height: 900 / 6 = 150. On closing, the same 900 is passed,
    // but the panel goes back to the fixed height of 50.
    actions_->setAutoPlay(true, 900);
    QVERIFY(preferences_->autoPlayOn());
    QCOMPARE(preferences_->autoPlayPanelHeight(), 150.0);
    // The delay is changed while auto play is on, so that the last check can tell a kept delay
    // from one put back to its default.
    preferences_->setAutoPlayDelay(12.7);
    actions_->setAutoPlay(false, 900);
    QVERIFY(!preferences_->autoPlayOn());
    QVERIFY(!preferences_->autoPlayPanelOpen());
    QCOMPARE(preferences_->autoPlayPanelHeight(), 50.0);
    QCOMPARE(preferences_->autoPlayDelay(), 12.7);
  }

  // Each switch sets what its label names to its own state, whatever that was before: on shows,
  // off hides, and the same state twice stays. The tray's switch leaves the side bar alone.
  void switchesShowWhatTheyName_data() {
    QTest::addColumn<bool>("tray");
    QTest::addColumn<QList<bool>>("states");
    for (const bool tray : {false, true}) {
      const char* name = tray ? "Shortcut Tray" : "Quick Tools";
      // Both targets start out shown, so a first state of off is a real change. The rows that
      // repeat a state would fail for a handler that flips the value instead of setting it.
      QTest::addRow("%s off, on", name) << tray << QList<bool>{false, true};
      QTest::addRow("%s off twice", name) << tray << QList<bool>{false, false};
      QTest::addRow("%s on while shown", name) << tray << QList<bool>{true, true};
      QTest::addRow("%s off, on, off", name) << tray << QList<bool>{false, true, false};
    }
  }

  void switchesShowWhatTheyName() {
    QFETCH(bool, tray);
    QFETCH(QList<bool>, states);
    // The rows rest on this starting point; "on while shown" would test something else if the
    // target began hidden.
    QVERIFY(look_->quickToolsShown());
    QVERIFY(singleDisplay_->display());
    for (const bool on : states) {
      if (tray)
        actions_->setShortcutTray(on);
      else
        actions_->setQuickTools(on);
      QCOMPARE(tray ? singleDisplay_->display() : look_->quickToolsShown(), on);
      // The switch not under test has to leave its own target shown, which would catch the two
      // handlers being crossed.
      QVERIFY(tray ? look_->quickToolsShown() : singleDisplay_->display());
      QVERIFY(workspace_->sideBarVisible());
    }
  }

  void chooseBackgroundClosesTheOverlay() {
    // The overlay is opened first; otherwise the check that it is closed would pass without the
    // handler doing a thing.
    overlays_->setSettingsOpen(true);
    actions_->chooseBackground(QStringLiteral("assets/images/6.jpg"));
    QVERIFY(!overlays_->settingsOpen());
    QCOMPARE(look_->backgroundImage(), QStringLiteral("assets/images/6.jpg"));
  }

  void toggleSettingsClosesCeremoniesFirst() {
    // With ceremonies open, a single toggle closes them and opens the settings. The second toggle
    // then finds the settings open and closes them.
    overlays_->setCeremoniesOpen(true);
    actions_->toggleSettings();
    QVERIFY(!overlays_->ceremoniesOpen());
    QVERIFY(overlays_->settingsOpen());
    actions_->toggleSettings();
    QVERIFY(!overlays_->settingsOpen());
  }

  void addedJpegIsStoredUnderADateTimeNameAndDecodes() {
    const QString jpeg = writeImage(outside_->filePath("photo.jpg"), "JPEG");
    actions_->addImage(QUrl::fromLocalFile(jpeg));
    // The picture reaches the list some time after addImage returns, so the test polls with the
    // event loop running until one entry is there.
    QTRY_COMPARE(fileNames(images_->fileList()).size(), 1);
    const QStringList names = fileNames(images_->fileList());
    QCOMPARE(names.size(), 1);
    // The pattern wants date, T, time to the millisecond and .png, anchored at both ends, so that
    // a counter or the picked name in the stored name would fail.
    static const QRegularExpression dateTimeName(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}\.png$)"));
    QVERIFY2(dateTimeName.match(names.first()).hasMatch(), qPrintable(names.first()));
    const QString stored = documents_->filePath(names.first());
    QVERIFY(actions_->isImage(stored));
    // The stored file ends in .png yet holds the JPEG's bytes unchanged. Its name therefore says
    // nothing about its format, and isImage has to go by content.
    QFile original(jpeg), copy(stored);
    QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), original.readAll());
  }

  // A file that cannot be shown is refused with a message and nothing is copied; a camera-sized
  // photo, past the image allocation limit at full size, is added.
  void addKeepsOnlyWhatCanBeShown_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("added");
    QTest::newRow("text") << QByteArray("text") << false;
    QTest::newRow("empty file") << QByteArray("empty") << false;
    QTest::newRow("png signature, then garbage") << QByteArray("broken") << false;
    QTest::newRow("8000 x 6000 jpeg") << QByteArray("large") << true;
  }

  void addKeepsOnlyWhatCanBeShown() {
    QFETCH(QByteArray, kind);
    QFETCH(bool, added);
    const QString picked = outside_->filePath("picked.jpg");
    if (kind == "large") {
      // At 3 bytes a pixel, 8000 x 6000 takes 144,000,000 bytes, about 137 MiB, more than the 128
      // MB QImageReader allows by default. Checking such a photo by decoding it at full size would
      // refuse it.
      QImage photo(8000, 6000, QImage::Format_RGB888);
      photo.fill(Qt::darkCyan);
      QVERIFY(photo.save(picked, "JPEG"));
    } else {
      QFile file(picked);
      // Opening for writing already creates the file, so the "empty" row needs no write.
      QVERIFY(file.open(QIODevice::WriteOnly));
      if (kind == "text") file.write("not a picture\n");
      // The eight signature bytes are those of a real PNG and the 64 that follow are not, so a
      // check of the signature alone would let this file through.
      if (kind == "broken") file.write(QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(64, 'x'));
    }
    QSignalSpy spy(images_.get(), &BackgroundImages::changed);
    actions_->addImage(QUrl::fromLocalFile(picked));
    // wait() counts signals that arrive while it runs the event loop, so changed has to come after
    // addImage has returned, for a refused file as much as for an added one.
    QVERIFY(spy.wait(10000));
    QCOMPARE(fileNames(images_->fileList()).size(), added ? 1 : 0);
    QCOMPARE(images_->imageMessage().isEmpty(), added);
    QVERIFY(added || images_->imageMessage().contains("picked.jpg"));
  }

  void cancelledDialogChangesNothing() {
    actions_->addImage(QUrl());
    // A null list means the folder has not been read. After refreshFileList the list is valid but
    // empty, which shows that the cancelled dialog copied nothing.
    QVERIFY(images_->fileList().isNull());
    images_->refreshFileList();
    QTRY_VERIFY(!images_->fileList().isNull());
    QCOMPARE(images_->fileList().toList().size(), 0);
  }

  void deleteRemovesOnlyEntriesOfTheFolder_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("entry of the folder") << QStringLiteral("inside") << true;
    QTest::newRow("file outside") << QStringLiteral("outside") << false;
    QTest::newRow("climbing out with ..") << QStringLiteral("dotdot") << false;
  }

  void deleteRemovesOnlyEntriesOfTheFolder() {
    QFETCH(QString, target);
    QFETCH(bool, deleted);
    const QString inside = writeImage(documents_->filePath("a.png"), "PNG");
    const QString outside = writeImage(outside_->filePath("keep.png"), "PNG");
    // This path starts with the documents folder and still ends at keep.png in the other one,
    // since both temporary folders share a parent. Comparing the beginning of the text would take
    // it for an entry of the folder.
    const QString climbing =
        documents_->path() + "/../" + QDir(outside_->path()).dirName() + "/keep.png";
    const QString path = target == "inside" ? inside : target == "outside" ? outside : climbing;
    // Deleting takes two steps: the request names the path, the confirmation acts on it.
    images_->requestDelete(path);
    images_->confirmDelete();
    QTRY_VERIFY(!images_->fileList().isNull());
    QCOMPARE(!QFile::exists(path), deleted);
    // Where the target was refused, a.png has to be listed still, so a refusal must not delete
    // some other entry in its place.
    QCOMPARE(fileNames(images_->fileList()),
             deleted ? QStringList() : QStringList{QStringLiteral("a.png")});
  }

  void isImageJudgesByContent_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("image");
    QTest::newRow("jpeg named png") << QByteArray("JPEG") << "x.png" << true;
    QTest::newRow("bmp named png") << QByteArray("BMP") << "x.png" << true;
    QTest::newRow("text named png") << QByteArray() << "x.png" << false;
    QTest::newRow("text named txt") << QByteArray() << "notes.txt" << false;
    QTest::newRow("folder") << QByteArray("dir") << "sub" << false;
    QTest::newRow("missing") << QByteArray("none") << "gone.png" << false;
  }

  void isImageJudgesByContent() {
    // The column says how the path is made: an image format to write, "dir" for a folder, "none"
    // for nothing at all, and empty for a text file.
    QFETCH(QByteArray, format);
    QFETCH(QString, name);
    QFETCH(bool, image);
    const QString path = documents_->filePath(name);
    if (format == "dir") {
      QVERIFY(QDir(documents_->path()).mkdir(name));
    } else if (format.isEmpty()) {
      QFile text(path);
      QVERIFY(text.open(QIODevice::WriteOnly));
      text.write("not a picture\n");
    } else if (format != "none") {
      writeImage(path, format.constData());
    }
    QCOMPARE(actions_->isImage(path), image);
  }

 private:
  std::unique_ptr<Overlays> overlays_;
  std::unique_ptr<QTemporaryDir> documents_;
  std::unique_ptr<QTemporaryDir> outside_;
  std::unique_ptr<SlideContent> slide_;
  std::unique_ptr<SlideLook> look_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<SingleDisplayTabs> singleDisplay_;
  std::unique_ptr<BackgroundImages> images_;
  std::unique_ptr<Workspace> workspace_;
  // Declared last and so destroyed first, while the models it points to still exist.
  std::unique_ptr<SettingsActions> actions_;
};

extern void qml_register_types_Tarvik();

// QTEST_MAIN leaves no place for the registration call between the application and the tests, so
// main is written out. The test object is made after the application and is therefore destroyed
// before it.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  qml_register_types_Tarvik();
  SettingsActionsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SettingsActionsTest.moc"
