/*
 * Decides whether a peer may read, from its address, the code it gave and its session token. check
 * tries these in that order, and a code outranks a session when both are given. judgeCode spends
 * the budget of wrong codes that regain refills from the clock, and a right code adds a new token
 * to sessions_.
 */
#include "app/web/WebAccess.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <array>

namespace {

qint64 steadyNow() {
  static QElapsedTimer started = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return started.elapsed();
}

// 128 random bits from the system's generator, as hex.
QByteArray newSessionToken() {
  std::array<quint32, 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

}  // namespace

WebAccess::WebAccess(Clock clock) : clock_(clock ? std::move(clock) : Clock(&steadyNow)) {
  regainedAt_ = clock_();
}

void WebAccess::allowNetwork(const QString& code) {
  // Setting the same code again must not end the sessions made with it.
  if (code == code_) return;
  if (!code_.isEmpty()) earlierCodes_.insert(code_);
  earlierSessions_.unite(sessions_);
  sessions_.clear();
  code_ = code;
}

void WebAccess::loopbackOnly() {
  allowNetwork(QString());
}

WebAccess::Result WebAccess::check(const QHostAddress& peer, const QString& code,
                                   const QByteArray& session) {
  if (isLoopback(peer)) return {Verdict::Allowed, {}, 0};
  if (!networkAllowed()) return {Verdict::NetworkOff, {}, 0};
  if (!code.isEmpty()) return judgeCode(code);
  if (session.isEmpty()) return {Verdict::NeedsCode, {}, 0};
  if (sessions_.contains(session)) return {Verdict::Allowed, {}, 0};
  if (revoked_.contains(session)) return {Verdict::Disconnected, {}, 0};
  // A made-up token is as unguessable as a real one: telling it the code changed costs nothing.
  return {Verdict::CodeChanged, {}, 0};
}

WebAccess::Result WebAccess::judgeCode(const QString& code) {
  // Comes before the budget, so an old code costs nothing. A new random code may equal an earlier
  // one, and then it counts as the current one.
  if (earlierCodes_.contains(code) && code != code_) return {Verdict::CodeChanged, {}, 0};
  regain();
  if (budget_ == 0) {
    const qint64 waited = clock_() - regainedAt_;
    // Rounds up to whole seconds: after 1500 ms, (60000 - 1500 + 999) / 1000 gives 59.
    const int seconds = int((kWrongCodeRefillMs - waited + 999) / 1000);
    return {Verdict::Wait, {}, std::max(1, seconds)};
  }
  if (code == code_) {
    QByteArray session = newSessionToken();
    sessions_.insert(session);
    return {Verdict::Allowed, session, 0};
  }
  --budget_;
  return {Verdict::Refused, {}, 0};
}

// The budget regains one wrong code for every full refill period since it last did.
void WebAccess::regain() {
  const qint64 now = clock_();
  const qint64 periods = (now - regainedAt_) / kWrongCodeRefillMs;
  if (budget_ >= kWrongCodeBurst) {
    // Time spent with a full budget earns nothing: the first wrong code starts a whole period.
    regainedAt_ = now;
    return;
  }
  if (periods == 0) return;
  budget_ = int(std::min<qint64>(kWrongCodeBurst, budget_ + periods));
  // Moves on by whole periods only, so the remainder still counts: after 150 s a budget of 3
  // becomes 5 and 30 s are kept.
  regainedAt_ += periods * kWrongCodeRefillMs;
}

bool WebAccess::isLoopback(const QHostAddress& peer) {
  return unmapped(peer).isLoopback();
}

QHostAddress WebAccess::unmapped(const QHostAddress& peer) {
  bool isIpv4 = false;
  const quint32 ipv4 = peer.toIPv4Address(&isIpv4);
  return isIpv4 ? QHostAddress(ipv4) : peer;
}

bool WebAccess::isDirectHost(const QString& host) {
  const QUrl url(QStringLiteral("http://") + host);
  if (!url.isValid() || !url.userInfo().isEmpty() || url.path().size() > 0) return false;
  // The port is left out, and so are the brackets of an IPv6 address: "[::1]:1699" gives "::1".
  const QString name = url.host();
  return name == QLatin1String("localhost") || !QHostAddress(name).isNull();
}

void WebAccess::revoke(const QByteArray& session) {
  // Only a live session is remembered, so made-up tokens cannot fill revoked_.
  if (sessions_.remove(session)) revoked_.insert(session);
}

QString WebAccess::newCode(int digits) {
  QString code;
  // Built as text, digit by digit, so leading zeros stay.
  for (int i = 0; i < digits; ++i) code += QChar(u'0' + QRandomGenerator::system()->bounded(10));
  return code;
}
