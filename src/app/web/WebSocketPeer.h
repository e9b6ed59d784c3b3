#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include "app/web/ClientFrames.h"

class QTcpSocket;

// One WebSocket that a page or a controller holds open, once the server has answered its
// handshake: the client's frames read strictly (ClientFrames), a ping answered, a close answered
// and the connection ended, and the server's messages written. It lives as long as its
// connection, as the connection's child; closed tells the server it is going.
class WebSocketPeer : public QObject {
  Q_OBJECT

 public:
  WebSocketPeer(QTcpSocket* socket, qint64 maxMessageBytes);

  // The answer to a handshake whose client key is clientKey.
  static QByteArray handshakeReply(const QByteArray& clientKey);

  QHostAddress peerAddress() const;
  // What the client has not read yet of what was sent to it.
  qint64 bytesToWrite() const;
  void sendText(const QString& text);
  // Sends a close frame with code and reason, and ends the connection once it is written.
  void close(quint16 code, const QByteArray& reason);
  // Ends the connection at once.
  void abort();

 signals:
  void textReceived(const QString& text);
  void binaryReceived();
  void closed();

 private:
  void readArrived();
  void take(const ClientFrames::Message& message);

  QTcpSocket* socket_;
  ClientFrames frames_;
  bool closing_ = false;
};
