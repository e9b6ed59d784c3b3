#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// How bright each background picture is: its mean relative luminance, measured once per picture
// on a small decoded copy in a worker (a camera photo takes a while to decode), so that the slide
// can set light text on a dark picture and dark text on a light one.
class PictureTone : public QObject {
  Q_OBJECT

 public:
  // Where the picture of a name is (Assets::url): a resource or a file URL, empty when refused.
  using Locate = std::function<QUrl(const QString&)>;

  explicit PictureTone(Locate locate, QObject* parent = nullptr);

  // The luminance of picture once measured; nullopt until then. Asking starts the measuring, and
  // measured() tells when it is done.
  std::optional<double> luminanceOf(const QString& picture);
  // The file a picture URL names, readable by QImageReader ("" for none).
  static QString readablePath(const QUrl& url);
  // The mean luminance of the picture at path, 1 (white) when it cannot be read.
  static double measure(const QString& path);

 signals:
  void measured();

 private:
  Locate locate_;
  QHash<QString, double> luminances_;
  QSet<QString> measuring_;
};
