#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSet>
#include <QString>
#include <functional>

// Who may read the browser output. Peers on this computer always may. Peers on the network may
// only while other devices are allowed: with the session's six-digit code once, after which
// their browser holds a session (an unguessable token in a cookie) for as long as that code
// stands.
//
// Guessing is bounded for the whole server, not per address, since a guest can make up as many
// addresses as it likes: wrong codes spend a shared budget of kWrongCodeBurst that regains one
// code every kWrongCodeRefillMs. While it is spent no code is judged at all, the right one
// included (else the guesses would still be answered), and every device is asked to wait. So
// any number of addresses together get one guess a minute, about two years for the million
// codes.
//
// A device that once had the right code and holds an old one (its session from before a new
// code, or the old code itself) is told the code has changed; that never spends the budget, so
// a TV left retrying locks nobody out.
class WebAccess {
 public:
  enum class Verdict {
    Allowed,
    NeedsCode,
    // A wrong code: it spent the budget.
    Refused,
    // The budget is spent: no code is judged until it regains one.
    Wait,
    // A session or a code that stood before the current code.
    CodeChanged,
    // Other devices are not allowed.
    NetworkOff,
    // A session the operator ended at the desk.
    Disconnected,
  };

  struct Result {
    Verdict verdict = Verdict::NeedsCode;
    // A new session for a right code, to hand to the device.
    QByteArray newSession;
    // How long a device asked to wait should wait.
    int retryAfterSeconds = 0;
  };

  using Clock = std::function<qint64()>;

  static constexpr int kWrongCodeBurst = 5;
  static constexpr qint64 kWrongCodeRefillMs = 60 * 1000;

  // clock: milliseconds on a steady clock (tests give their own).
  explicit WebAccess(Clock clock = {});

  // Network peers may read with code from now on; an empty code keeps them out. A new code
  // ends every session made with the one before.
  void allowNetwork(const QString& code);
  void loopbackOnly();
  bool networkAllowed() const { return !code_.isEmpty(); }

  // The verdict for a request from peer that gave code (from the address) and session (from its
  // cookie).
  Result check(const QHostAddress& peer, const QString& code, const QByteArray& session);

  static bool isLoopback(const QHostAddress& peer);
  // peer as the address it is: an IPv4 address that reached an IPv6 socket ("::ffff:1.2.3.4")
  // as IPv4, any other as it is.
  static QHostAddress unmapped(const QHostAddress& peer);
  // Whether a request's Host header names this computer by an address or as localhost; a
  // page of some other site that resolves its own name to this computer names that site.
  static bool isDirectHost(const QString& host);
  // Ends session: its device is told it was disconnected and needs the code again.
  void revoke(const QByteArray& session);

  // A new random code of digits digits.
  static QString newCode(int digits = 6);

 private:
  void regain();
  Result judgeCode(const QString& code);

  Clock clock_;
  QString code_;
  QSet<QString> earlierCodes_;
  QSet<QByteArray> sessions_;
  QSet<QByteArray> earlierSessions_;
  QSet<QByteArray> revoked_;
  int budget_ = kWrongCodeBurst;
  qint64 regainedAt_ = 0;
};
