// Qt Quick Test entry: every test file gets a fresh engine with the ten state models, the data
// facade on a small fixture data folder, and TestHelper for what QML tests cannot do alone.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest>

#include "app/data/DataFacade.h"
#include "app/root/AppRoot.h"
#include "app/store/KeptValues.h"
#include "app/store/SettingsStore.h"

extern void qml_register_types_Tarvik();

namespace {

// Helpers that QML tests reach as the context property "TestHelper".
class TestHelper : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString documentsDir READ documentsDir CONSTANT)
  Q_PROPERTY(bool realDataAvailable READ realDataAvailable CONSTANT)

 public:
  TestHelper(DataFacade* data, QString documentsDir, QObject* parent)
      : QObject(parent), data_(data), documentsDir_(std::move(documentsDir)) {}

  QString documentsDir() const { return documentsDir_; }
  bool realDataAvailable() const {
    return QFile::exists(QStringLiteral(TARVIK_REAL_JSONS_DIR "/varsel.json"));
  }

  // Types text (any script) into the item that has the focus in window, as one key event with
  // that text; QtTest's keyClick cannot send non-Latin characters.
  Q_INVOKABLE void sendText(QQuickWindow* window, const QString& text) {
    for (const QChar ch : text)
      QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }

  // Writes a picture of one colour, width x height, in format ("JPEG", "PNG") into the
  // documents folder under name; returns its full path.
  Q_INVOKABLE QString writeImage(const QString& name, int width, int height,
                                 const QString& format) const {
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    const QString path = QDir(documentsDir_).filePath(name);
    if (!picture.save(path, qPrintable(format))) qWarning() << "could not write" << path;
    return path;
  }

  // Writes text into the documents folder under name (a path in it; its folders are made);
  // returns its full path.
  Q_INVOKABLE QString writeText(const QString& name, const QString& text) const {
    const QString path = QDir(documentsDir_).filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
      qWarning() << "could not write" << path;
    return path;
  }

  // Reloads the facade from the real built data instead of the fixture.
  Q_INVOKABLE void useRealData() { useJsonsDir(QStringLiteral(TARVIK_REAL_JSONS_DIR)); }
  // Reloads the facade from the data folder dir (one that a test wrote).
  Q_INVOKABLE void useJsonsDir(const QString& dir) {
    data_->setJsonsDir(dir);
    data_->load();
  }

 private:
  DataFacade* data_;
  QString documentsDir_;
};

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() {
    qml_register_types_Tarvik();
    App::loadGurmukhiFont();
    App::useNativeTextRendering();
  }

  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QString::fromLatin1(App::kImportPath));
    const QString documents = documents_.path();
    const AppModels models =
        App::createModels(engine, [documents]() -> std::optional<QString> { return documents; });
    App::keepModels(engine, models);
    // Fresh: the screens' reset works on the models, and no test reads or writes a file.
    auto* store = new SettingsStore(Kept::keptValues(models), QString(), engine);
    store->restore();
    App::keepSettingsStore(engine, store);
    auto* data = new DataFacade(engine);
    data->setJsonsDir(QStringLiteral(TARVIK_VIEW_FIXTURE_DIR));
    data->load();
    App::keepDataFacade(engine, data);
    engine->rootContext()->setContextProperty(QStringLiteral("TestHelper"),
                                              new TestHelper(data, documents, engine));
  }

 private:
  QTemporaryDir documents_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(view_tests, Setup)

#include "ViewTestSetup.moc"
