/*
 * Counts open connections in total, over the network and for each peer key, and refuses one that
 * would pass a limit that applies to it. Every admit that returned true must be paired with one
 * release of the same address, because the counters are found again from it.
 */
#include "app/web/ConnectionBudget.h"

#include "app/web/WebAccess.h"

QByteArray ConnectionBudget::peerKey(const QHostAddress& peer) {
  const QHostAddress address = WebAccess::unmapped(peer);
  if (address.protocol() == QAbstractSocket::IPv4Protocol) return address.toString().toLatin1();
  const Q_IPV6ADDR ipv6 = address.toIPv6Address();
  // The /64 prefix: the first eight bytes.
  return QByteArray(reinterpret_cast<const char*>(ipv6.c), 8).toHex();
}

bool ConnectionBudget::admit(const QHostAddress& peer) {
  const bool loopback = WebAccess::isLoopback(peer);
  const QByteArray key = peerKey(peer);
  const int perPeer = loopback ? shares_.perLoopbackPeer : shares_.perNetworkPeer;
  if (all_ >= shares_.total || perPeer_.value(key) >= perPeer) return false;
  // With the default shares network peers together stop at 512 - 64 = 448 connections.
  if (!loopback && network_ >= shares_.total - shares_.loopbackReserve) return false;
  ++all_;
  if (!loopback) ++network_;
  ++perPeer_[key];
  return true;
}

void ConnectionBudget::release(const QHostAddress& peer) {
  const QByteArray key = peerKey(peer);
  auto held = perPeer_.find(key);
  if (held == perPeer_.end()) return;
  if (--*held == 0) perPeer_.erase(held);
  --all_;
  if (!WebAccess::isLoopback(peer)) --network_;
}
