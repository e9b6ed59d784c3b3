#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/slide/PictureTone.h"
#include "app/slide/SlideLayout.h"
#include "app/slide/SlidePalette.h"
#include "support/SlideDesk.h"
#include "tests.h"

namespace {

// The colours read as text on a palette.
QList<std::pair<QString, QColor>> textColours(const SlidePalette& palette) {
  return {{"gurbani", palette.gurbani},
          {"next line", palette.nextLine},
          {"text", palette.text},
          {"main pause", palette.pauseColour(VishraamKind::Main)},
          {"medium pause", palette.pauseColour(VishraamKind::Medium)},
          {"light pause", palette.pauseColour(VishraamKind::Light)}};
}

// An opaque grey of the given relative luminance.
QColor greyOfLuminance(double luminance) {
  int low = 0;
  int high = 255;
  while (low < high) {
    const int middle = (low + high) / 2;
    (relativeLuminance(QColor(middle, middle, middle)) < luminance ? low = middle + 1
                                                                   : high = middle);
  }
  return QColor(low, low, low);
}

// layer drawn over ground, as the renderer blends them.
QColor blended(const QColor& layer, const QColor& ground) {
  const double a = layer.alphaF();
  return QColor::fromRgbF(float(a * layer.redF() + (1 - a) * ground.redF()),
                          float(a * layer.greenF() + (1 - a) * ground.greenF()),
                          float(a * layer.blueF() + (1 - a) * ground.blueF()));
}

QString writePicture(const QTemporaryDir& dir, const QString& name, const QColor& colour) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(colour);
  const QString path = dir.filePath(name);
  if (!image.save(path)) return {};
  return path;
}

}  // namespace

class SlidePaletteTest : public QObject {
  Q_OBJECT

 private slots:
  // Every text colour of each scheme against its background: 4.5:1 at least (WCAG AA for body
  // text), 7:1 for High Contrast (AAA); the next line dimmer than the Gurbani line.
  void schemesKeepTheirContrast_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<double>("least");
    QTest::newRow("Light") << int(ColourScheme::Light) << 4.5;
    QTest::newRow("Dark") << int(ColourScheme::Dark) << 4.5;
    QTest::newRow("High Contrast") << int(ColourScheme::HighContrast) << 7.0;
    QTest::newRow("Low Light") << int(ColourScheme::LowLight) << 4.5;
  }
  void schemesKeepTheirContrast() {
    QFETCH(int, scheme);
    QFETCH(double, least);
    const SlidePalette palette = schemePalette(ColourScheme(scheme));
    for (const auto& [name, colour] : textColours(palette)) {
      const double ratio = contrastRatio(colour, palette.background);
      QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 at %2").arg(name).arg(ratio)));
      QCOMPARE(colour.alpha(), 255);
    }
    QVERIFY(contrastRatio(palette.nextLine, palette.background) <
            contrastRatio(palette.gurbani, palette.background));
    QVERIFY(!palette.outline.isValid());
    QVERIFY(!palette.backdrop.isValid());
  }

  // Low Light is for a dark hall: a black ground and no text near white.
  void lowLightIsDarkAndDim() {
    const SlidePalette palette = schemePalette(ColourScheme::LowLight);
    QVERIFY(relativeLuminance(palette.background) < 0.01);
    for (const auto& [name, colour] : textColours(palette)) {
      QVERIFY2(relativeLuminance(colour) < 0.4, qPrintable(name));
    }
    const SlidePalette dark = schemePalette(ColourScheme::Dark);
    QVERIFY(relativeLuminance(palette.text) < relativeLuminance(dark.text) / 2);
  }

  // On a picture the text takes the tone opposite to it, outlined in the picture's own tone. It
  // reads at 4.5:1 against an even picture of that brightness, except a mid-tone one, against
  // which no colour does; there the dimming layer makes it read.
  void picturesSetTheTextsTone_data() {
    QTest::addColumn<double>("luminance");
    QTest::addColumn<bool>("lightText");
    QTest::addColumn<bool>("readsUndimmed");
    QTest::newRow("black") << 0.0 << true << true;
    QTest::newRow("dark") << 0.06 << true << true;
    QTest::newRow("mid-tone, dark side") << 0.17 << true << false;
    QTest::newRow("mid-tone, light side") << 0.19 << false << false;
    QTest::newRow("light") << 0.45 << false << true;
    QTest::newRow("white") << 1.0 << false << true;
  }
  void picturesSetTheTextsTone() {
    QFETCH(double, luminance);
    QFETCH(bool, lightText);
    QFETCH(bool, readsUndimmed);
    const QColor picture = greyOfLuminance(luminance);
    for (const bool dimmed : {false, true}) {
      const SlidePalette palette = picturePalette(luminance, dimmed);
      QCOMPARE(relativeLuminance(palette.text) > 0.5, lightText);
      QVERIFY(palette.outline.isValid());
      QCOMPARE(relativeLuminance(palette.outline) > 0.5, !lightText);
      QCOMPARE(palette.backdrop.isValid(), dimmed);
      if (!dimmed && !readsUndimmed) continue;
      const QColor ground = dimmed ? blended(palette.backdrop, picture) : picture;
      for (const auto& [name, colour] : textColours(palette)) {
        const double ratio = contrastRatio(colour, ground);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 at %2").arg(name).arg(ratio)));
      }
    }
  }

  void meanLuminanceOfImages() {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QCOMPARE(meanLuminance(image), 1.0);
    image.fill(Qt::black);
    QCOMPARE(meanLuminance(image), 0.0);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 10; ++x) image.setPixel(x, y, qRgb(255, 255, 255));
    }
    QCOMPARE(meanLuminance(image), 0.5);
    QCOMPARE(meanLuminance(QImage()), 1.0);
  }

  // A picture is measured once, in a worker; one that cannot be read counts as light.
  void picturesAreMeasuredOnce() {
    QTemporaryDir dir;
    const QString dark = writePicture(dir, "night.png", QColor(20, 20, 40));
    const QString light = writePicture(dir, "sky.jpg", QColor(230, 240, 250));
    QVERIFY(!dark.isEmpty() && !light.isEmpty());
    int located = 0;
    PictureTone tone([&located](const QString& name) {
      ++located;
      return name == "broken" ? QUrl() : QUrl::fromLocalFile(name);
    });
    QSignalSpy measured(&tone, &PictureTone::measured);
    for (const QString& name : {dark, light, QStringLiteral("broken")}) {
      QVERIFY(!tone.luminanceOf(name));
      QVERIFY(!tone.luminanceOf(name));
    }
    QTRY_COMPARE(measured.count(), 3);
    QVERIFY(*tone.luminanceOf(dark) < 0.05);
    QVERIFY(*tone.luminanceOf(light) > 0.8);
    QCOMPARE(*tone.luminanceOf("broken"), 1.0);
    QCOMPARE(located, 3);
  }

  // The slide's palette: the scheme's on a plain background, the picture's otherwise, with the
  // dimming layer when chosen; the layout carries the ground, the outline and the layer.
  void theSlideTakesThePalette() {
    SlideDesk desk;
    desk.open(8);
    QCOMPARE(desk.current.snapshot().palette, schemePalette(ColourScheme::Light));
    QCOMPARE(desk.current.snapshot().background, QString());

    desk.look.setColourScheme(SlideLook::kLowLight);
    QCOMPARE(desk.current.snapshot().palette, schemePalette(ColourScheme::LowLight));
    QCOMPARE(desk.current.layout().background, schemePalette(ColourScheme::LowLight).background);
    QCOMPARE(desk.current.sample().palette, schemePalette(ColourScheme::LowLight));

    desk.look.setBackgroundImage("assets/images/5.jpg");
    desk.look.setDimBehindText(true);
    const SlideSnapshot onPicture = desk.current.snapshot();
    QCOMPARE(onPicture.background, QStringLiteral("assets/images/5.jpg"));
    QVERIFY(onPicture.palette.outline.isValid());
    const LaidOutSlide& laid = desk.current.layout();
    QVERIFY(laid.outline.isValid());
    QVERIFY(laid.safe.contains(laid.backdrop));
    QVERIFY(laid.backdrop.top() <= laid.rows.first().top);
    QVERIFY(laid.backdrop.bottom() >= laid.rows.last().top + laid.rows.last().height());
    const QJsonObject json = laid.toJson();
    QVERIFY(json.value("outline").isString());
    QVERIFY(json.value("backdrop").toObject().value("colour").toString().startsWith("rgba("));

    desk.look.setDimBehindText(false);
    QVERIFY(desk.current.layout().backdrop.isEmpty());
    QVERIFY(desk.current.layout().toJson().value("backdrop").isNull());

    // The "Light" tiles choose the white picture: the Light scheme's plain ground.
    desk.look.chooseBackground(SlideLook::kPlainBackground);
    QCOMPARE(desk.current.snapshot().palette, schemePalette(ColourScheme::Light));
    QCOMPARE(desk.current.snapshot().background, QString());
  }
};

std::unique_ptr<QObject> makeSlidePaletteTest() {
  return std::make_unique<SlidePaletteTest>();
}

#include "SlidePaletteTest.moc"
