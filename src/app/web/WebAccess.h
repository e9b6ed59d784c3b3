#pragma once

#include <QHash>
#include <QHostAddress>
#include <QString>

// Who may read the browser output. Peers on this computer always may. Peers on the network may
// only while other devices are allowed, and only with the session's six-digit code; a peer that
// gives too many wrong codes is refused until a new code is made.
class WebAccess {
 public:
  enum class Verdict { Allowed, NeedsCode, Refused };

  // Wrong codes a network peer may give before it is refused for the rest of the session.
  static constexpr int kWrongCodeLimit = 10;

  // Network peers may read with code from now on; an empty code keeps them out.
  void allowNetwork(const QString& code);
  void loopbackOnly();
  bool networkAllowed() const { return !code_.isEmpty(); }

  // The verdict for a request from peer that gave code (from the address or the cookie).
  Verdict check(const QHostAddress& peer, const QString& code);

  static bool isLoopback(const QHostAddress& peer);
  // Whether a request's Host header names this computer by an address or as localhost; a
  // page of some other site that resolves its own name to this computer names that site.
  static bool isDirectHost(const QString& host);
  // A new random code of six digits.
  static QString newCode();

 private:
  QString code_;
  QHash<QHostAddress, int> wrongCodes_;
};
