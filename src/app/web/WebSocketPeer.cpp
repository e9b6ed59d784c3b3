/*
 * Carries one WebSocket over a connected TCP socket: arriving bytes go through frames_, and the
 * messages it yields become signals or are answered on the spot. Both directions share closing_;
 * once it is set, no more text is sent and arriving bytes are thrown away. The object is the
 * socket's child, so the socket's deletion after disconnecting deletes it too.
 */
#include "app/web/WebSocketPeer.h"

#include <QTcpSocket>

#include "app/platform/Logging.h"

WebSocketPeer::WebSocketPeer(QTcpSocket* socket, qint64 maxMessageBytes)
    : QObject(socket), socket_(socket), frames_(maxMessageBytes) {
  connect(socket_, &QTcpSocket::readyRead, this, &WebSocketPeer::readArrived);
  connect(socket_, &QTcpSocket::disconnected, this, &WebSocketPeer::closed);
  connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
  // Frames a client sent right behind its handshake are read as soon as the loop runs.
  if (socket_->bytesAvailable() > 0)
    QMetaObject::invokeMethod(this, &WebSocketPeer::readArrived, Qt::QueuedConnection);
}

QByteArray WebSocketPeer::handshakeReply(const QByteArray& clientKey) {
  return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Accept: " +
         ClientFrames::acceptKey(clientKey) + "\r\n\r\n";
}

QHostAddress WebSocketPeer::peerAddress() const {
  return socket_->peerAddress();
}

qint64 WebSocketPeer::bytesToWrite() const {
  return socket_->bytesToWrite();
}

void WebSocketPeer::sendText(const QString& text) {
  if (closing_) return;
  socket_->write(ClientFrames::serverFrame(ClientFrames::Kind::Text, text.toUtf8()));
}

void WebSocketPeer::close(quint16 code, const QByteArray& reason) {
  if (closing_) return;
  closing_ = true;
  // The code goes high byte first, as WebSocket requires: 1000 is 0x03E8, sent as 03 E8.
  const char codeBytes[2] = {char(code >> 8), char(code & 0xFF)};
  // A control frame's payload is at most 125 bytes, so the 2 of the code leave 123 for the reason.
  socket_->write(ClientFrames::serverFrame(ClientFrames::Kind::Close,
                                           QByteArray(codeBytes, 2) + reason.left(123)));
  socket_->disconnectFromHost();
}

void WebSocketPeer::abort() {
  // Set first because abort() can emit disconnected before it returns, and a slot that then calls
  // sendText or close must find it set.
  closing_ = true;
  socket_->abort();
}

void WebSocketPeer::readArrived() {
  if (closing_) {
    socket_->readAll();
    return;
  }
  if (const auto refusal = frames_.feed(socket_->readAll())) {
    qCDebug(lcWeb) << "closed a WebSocket of" << peerAddress().toString() << ":" << refusal->reason;
    return close(refusal->closeCode, refusal->reason);
  }
  for (const ClientFrames::Message& message : frames_.takeMessages()) {
    // An earlier message of this batch, or a slot it ran, may have begun closing; the rest is
    // dropped.
    if (closing_) break;
    take(message);
  }
}

void WebSocketPeer::take(const ClientFrames::Message& message) {
  switch (message.kind) {
    case ClientFrames::Kind::Text:
      emit textReceived(QString::fromUtf8(message.payload));
      break;
    case ClientFrames::Kind::Binary:
      emit binaryReceived();
      break;
    case ClientFrames::Kind::Pong:
      break;
    case ClientFrames::Kind::Ping:
      socket_->write(ClientFrames::serverFrame(ClientFrames::Kind::Pong, message.payload));
      break;
    case ClientFrames::Kind::Close:
      // The client's close is answered with its own code, and the connection ends.
      closing_ = true;
      // The first two bytes are the code; a Close without payload gets an empty one back.
      socket_->write(ClientFrames::serverFrame(ClientFrames::Kind::Close, message.payload.left(2)));
      socket_->disconnectFromHost();
      break;
  }
}
