#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

// A QR code of a text, so that a phone's camera opens the browser output's address. Served to
// the screens as image://tarvikqr/<the text, percent-encoded>.
QImage qrCodeImage(const QString& text, int moduleSize);

class AddressQrCode : public QQuickImageProvider {
 public:
  static constexpr const char* kProviderId = "tarvikqr";

  AddressQrCode();
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
