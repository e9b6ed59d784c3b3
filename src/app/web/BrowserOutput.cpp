/*
 * Runs the slide's web server from the stored settings and an optional port for one launch. The
 * setters store a change and call restart(), which closes the server or listens again, hands over
 * the access codes and publishes the outcome as the state text. Addresses for other devices are
 * built on request from the served port and the current codes. A launch port overrides the enabled
 * setting and the stored port until setEnabled() is called.
 */
#include "app/web/BrowserOutput.h"

#include <QNetworkInterface>
#include <QQmlEngine>

#include "app/platform/EngineObjects.h"
#include "app/platform/Logging.h"
#include "app/slide/CurrentSlide.h"

namespace {

QString addressOf(const QHostAddress& host, quint16 port) {
  const QString name = host.protocol() == QAbstractSocket::IPv6Protocol
                           ? QLatin1Char('[') + host.toString() + QLatin1Char(']')
                           : host.toString();
  return QStringLiteral("http://%1:%2/").arg(name).arg(port);
}

// This computer's addresses another device can reach: IPv4 first.
QList<QHostAddress> networkAddresses() {
  QList<QHostAddress> ipv4;
  QList<QHostAddress> ipv6;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.isLoopback() || address.isLinkLocal()) continue;
    (address.protocol() == QAbstractSocket::IPv4Protocol ? ipv4 : ipv6).append(address);
  }
  return ipv4 + ipv6;
}

}  // namespace

BrowserOutput::BrowserOutput(CurrentSlide* slide, BackgroundImages* images, QObject* parent)
    : QObject(parent), assets_(images), server_(slide, &assets_) {
  connect(&server_, &SlideWebServer::pageCountChanged, this, &BrowserOutput::pageCountChanged);
  connect(&server_, &SlideWebServer::controllersChanged, this, &BrowserOutput::controllersChanged);
  restart();
}

BrowserOutput* BrowserOutput::makeFor(QQmlEngine* engine, CurrentSlide* slide,
                                      BackgroundImages* images, QObject* parent) {
  return keepForEngine(engine, new BrowserOutput(slide, images, parent));
}

BrowserOutput* BrowserOutput::create(QQmlEngine* engine, QJSEngine*) {
  if (auto* made = keptForEngine<BrowserOutput>(engine)) return made;
  auto* slide = engine->singletonInstance<CurrentSlide*>(qmlTypeId("Tarvik", 1, 0, "CurrentSlide"));
  return new BrowserOutput(slide, engineModel<BackgroundImages>(engine));
}

void BrowserOutput::startForLaunch(quint16 port) {
  // Port 0 counts as a launch port too, since restart() takes any value from 0 up as one.
  launchPort_ = port;
  restart();
}

void BrowserOutput::setEnabled(bool enabled) {
  const bool launched = launchPort_ >= 0;
  // During a launch even an unchanged value goes on, because the call also ends the launch port's
  // override.
  if (enabled == enabled_ && !launched) return;
  enabled_ = enabled;
  launchPort_ = -1;
  restart();
}

void BrowserOutput::setPort(int port) {
  // The range keeps the cast to quint16 in restart() from wrapping: 65536 would become 0.
  if (port == port_ || port < 1 || port > 0xFFFF) return;
  port_ = port;
  restart();
}

void BrowserOutput::setAllowNetwork(bool allow) {
  if (allow == allowNetwork_) return;
  allowNetwork_ = allow;
  // A new code each time other devices are allowed: one seen before no longer opens the slide.
  code_ = allow ? WebAccess::newCode() : QString();
  restart();
}

void BrowserOutput::setAllowControl(bool allow) {
  if (allow == allowControl_) return;
  allowControl_ = allow;
  // Control has its own code, so switching it leaves the viewing code as it is.
  controlCode_ = allow ? WebAccess::newCode(kControlCodeDigits) : QString();
  restart();
}

QStringList BrowserOutput::controlAddresses() const {
  if (!allowControl_ || !running()) return {};
  QStringList list;
  for (const QHostAddress& address : networkAddresses()) {
    list.append(addressOf(address, servedPort()) + QStringLiteral("control?code=") + controlCode_);
  }
  return list;
}

QStringList BrowserOutput::addresses() const {
  if (!allowNetwork_ || !running()) return {};
  QStringList list;
  for (const QHostAddress& address : networkAddresses()) {
    list.append(addressOf(address, servedPort()) + QStringLiteral("?code=") + code_);
  }
  return list;
}

void BrowserOutput::restart() {
  const bool launched = launchPort_ >= 0;
  // Allowed control keeps the server running even when the output is disabled; allowed network
  // viewing alone does not.
  if (!enabled_ && !launched && !allowControl_) {
    server_.close();
    setState(QStringLiteral("Browser output off"));
    return;
  }
  const quint16 asked = quint16(launched ? launchPort_ : port_);
  // Either permission makes the server listen for the network, so viewing and control are then set
  // separately below. A launch port gets a single try, a stored one kPortTries.
  const quint16 served =
      server_.listen(asked, allowNetwork_ || allowControl_, launched ? 1 : kPortTries);
  if (allowNetwork_)
    server_.access().allowNetwork(code_);
  else
    server_.access().loopbackOnly();
  if (allowControl_)
    server_.controlAccess().allowNetwork(controlCode_);
  else
    server_.controlAccess().loopbackOnly();
  // launchPort_ is unchanged here, so a later restart during the launch asks for the same port
  // again.
  if (served == 0) {
    qCWarning(lcWeb) << "browser output: no free port from" << asked;
    setState(QStringLiteral("Browser output: port %1 and the next ones are taken").arg(asked));
    return;
  }
  // A free port taken for this launch stays the launch's port when the server starts again.
  if (launched) launchPort_ = served;
  const QString address = addressOf(QHostAddress(QHostAddress::LocalHost), served);
  qCInfo(lcWeb).noquote() << "browser output at" << address;
  // With 0 asked, no particular port was wanted, so none is called taken. Asking for 8080 and
  // getting 8081 adds "(port 8080 is taken)".
  const QString taken =
      asked != 0 && served != asked ? QStringLiteral(" (port %1 is taken)").arg(asked) : QString();
  setState(QStringLiteral("Browser output at %1%2").arg(address, taken));
}

void BrowserOutput::setState(const QString& state) {
  // Emitted even when the text stays the same, since a restart may have changed the codes in the
  // addresses.
  state_ = state;
  emit changed();
}
