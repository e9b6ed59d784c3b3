#include "app/web/AddressQrCode.h"

#include <qrencode.h>

#include <QUrl>
#include <memory>

namespace {

// The light margin around the code that readers need, in modules.
constexpr int kQuietZone = 4;

}  // namespace

QImage qrCodeImage(const QString& text, int moduleSize) {
  const QByteArray data = text.toUtf8();
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(data.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!code || moduleSize < 1) return QImage();
  const int modules = code->width + 2 * kQuietZone;
  QImage image(modules * moduleSize, modules * moduleSize, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      // The lowest bit of each module is set for a dark one.
      if ((code->data[y * code->width + x] & 1) == 0) continue;
      for (int dy = 0; dy < moduleSize; ++dy) {
        uchar* line = image.scanLine((y + kQuietZone) * moduleSize + dy);
        std::fill_n(line + (x + kQuietZone) * moduleSize, moduleSize, uchar(0));
      }
    }
  }
  return image;
}

AddressQrCode::AddressQrCode() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage AddressQrCode::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const QString text = QUrl::fromPercentEncoding(id.toUtf8());
  QImage image = qrCodeImage(text, 1);
  if (!image.isNull() && requestedSize.width() > 0) {
    // Whole pixels per module keep the modules square and sharp.
    const int moduleSize = std::max(1, requestedSize.width() / image.width());
    image = qrCodeImage(text, moduleSize);
  }
  if (size) *size = image.size();
  return image;
}
