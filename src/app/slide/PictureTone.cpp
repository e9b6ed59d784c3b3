/*
 * Answers brightness queries from a cache keyed by picture name. A miss starts a worker decode and
 * returns nullopt; the finished result is cached before measured() fires, so a caller asks again
 * on that signal.
 */
#include "app/slide/PictureTone.h"

#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include "app/platform/Async.h"
#include "app/slide/SlidePalette.h"

namespace {

// The measure is of the whole picture's tone; a copy this wide holds it.
constexpr int kSampleWidth = 64;

}  // namespace

PictureTone::PictureTone(Locate locate, QObject* parent)
    : QObject(parent), locate_(std::move(locate)) {}

std::optional<double> PictureTone::luminanceOf(const QString& picture) {
  if (const auto known = luminances_.constFind(picture); known != luminances_.cend()) {
    return *known;
  }
  // Repeated asks during a decode stop here, so one picture never has two workers running.
  if (measuring_.contains(picture)) return std::nullopt;
  measuring_.insert(picture);
  const QString path = readablePath(locate_(picture));
  // The worker gets only a copied path and a static function, so it touches no members.
  whenFinished(this, QtConcurrent::run([path] { return measure(path); }),
               [this, picture](double luminance) {
                 measuring_.remove(picture);
                 luminances_.insert(picture, luminance);
                 emit measured();
               });
  return std::nullopt;
}

QString PictureTone::readablePath(const QUrl& url) {
  if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

double PictureTone::measure(const QString& path) {
  if (path.isEmpty()) return 1;
  QImageReader reader(path);
  const QSize size = reader.size();
  if (size.width() > kSampleWidth) {
    // The box is 64 x 256: 4000 x 3000 decodes at 64 x 48, and 1000 x 8000 at 32 x 256.
    reader.setScaledSize(size.scaled(kSampleWidth, kSampleWidth * 4, Qt::KeepAspectRatio));
  }
  return meanLuminance(reader.read());
}
