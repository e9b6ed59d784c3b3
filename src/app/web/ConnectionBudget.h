#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>

// The connections the browser output holds at once, shared out so that no guest can take them
// all: each network peer (an IPv4 address, or an IPv6 /64, since a guest picks addresses inside
// its own prefix freely) holds a few, network peers together leave a share free for this
// computer, and this computer's pages (a stream overlay) can always connect.
class ConnectionBudget {
 public:
  struct Shares {
    int total = 512;
    // Slots only this computer's peers may take.
    int loopbackReserve = 64;
    int perNetworkPeer = 16;
    int perLoopbackPeer = 64;
  };

  explicit ConnectionBudget(Shares shares) : shares_(shares) {}

  // Takes a slot for peer, or false when it may not have another.
  bool admit(const QHostAddress& peer);
  void release(const QHostAddress& peer);
  int open() const { return all_; }

  // The peer a connection counts against.
  static QByteArray peerKey(const QHostAddress& peer);

 private:
  const Shares shares_;
  int all_ = 0;
  int network_ = 0;
  QHash<QByteArray, int> perPeer_;
};
