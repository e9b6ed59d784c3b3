#include "app/web/WebAccess.h"

#include <QRandomGenerator>
#include <QUrl>

void WebAccess::allowNetwork(const QString& code) {
  code_ = code;
  wrongCodes_.clear();
}

void WebAccess::loopbackOnly() {
  allowNetwork(QString());
}

WebAccess::Verdict WebAccess::check(const QHostAddress& peer, const QString& code) {
  if (isLoopback(peer)) return Verdict::Allowed;
  if (!networkAllowed() || wrongCodes_.value(peer) >= kWrongCodeLimit) return Verdict::Refused;
  if (code.isEmpty()) return Verdict::NeedsCode;
  if (code == code_) return Verdict::Allowed;
  ++wrongCodes_[peer];
  return Verdict::Refused;
}

bool WebAccess::isLoopback(const QHostAddress& peer) {
  bool isIpv4 = false;
  const QHostAddress ipv4(peer.toIPv4Address(&isIpv4));
  return peer.isLoopback() || (isIpv4 && ipv4.isLoopback());
}

bool WebAccess::isDirectHost(const QString& host) {
  const QUrl url(QStringLiteral("http://") + host);
  if (!url.isValid() || !url.userInfo().isEmpty() || url.path().size() > 0) return false;
  const QString name = url.host();
  return name == QLatin1String("localhost") || !QHostAddress(name).isNull();
}

QString WebAccess::newCode() {
  return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10,
                                  QLatin1Char('0'));
}
