#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The frames a browser sends on a WebSocket, read strictly as a server must: every frame masked,
// no reserved bits (no extension is agreed), known opcodes only, control frames short and whole,
// fragments in order, text in valid UTF-8, and no message past the bound. Qt WebSockets 6.4
// takes unmasked client frames; this reader takes the socket's bytes in its place.
class ClientFrames {
 public:
  // A client's pong is read and dropped; only the server sends one.
  enum class Kind { Text, Binary, Ping, Pong, Close };
  struct Message {
    Kind kind;
    QByteArray payload;
  };
  // Why the stream is refused: the close code to send (RFC 6455, 7.4.1) and a reason.
  struct Refusal {
    quint16 closeCode;
    QByteArray reason;
  };

  static constexpr quint16 kProtocolError = 1002;
  static constexpr quint16 kInvalidText = 1007;
  static constexpr quint16 kTooBig = 1009;

  explicit ClientFrames(qint64 maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

  // Reads bytes as they arrive; a refusal ends the stream (later bytes are not read).
  std::optional<Refusal> feed(QByteArrayView bytes);
  // The whole messages read since the last call, in order.
  QList<Message> takeMessages() { return std::exchange(messages_, {}); }

  // A frame from the server: never masked, never fragmented.
  static QByteArray serverFrame(Kind kind, QByteArrayView payload);
  // The Sec-WebSocket-Accept value that answers a client's Sec-WebSocket-Key.
  static QByteArray acceptKey(const QByteArray& clientKey);
  // A Sec-WebSocket-Key as a client must send it: 16 bytes in base64.
  static bool validClientKey(const QByteArray& clientKey);

 private:
  std::optional<Refusal> readFrame(QByteArrayView bytes, qsizetype* used);
  std::optional<Refusal> take(int opcode, bool final, QByteArray payload);

  const qint64 maxMessageBytes_;
  bool refused_ = false;
  QByteArray pending_;
  // A fragmented message being gathered: its opcode (0 when none) and its bytes so far.
  int fragmentedOpcode_ = 0;
  QByteArray fragments_;
  QList<Message> messages_;
};
