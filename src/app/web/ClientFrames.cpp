/*
 * Turns the raw bytes of a WebSocket client into whole messages, and builds the frames and the
 * handshake answer that go back. feed() gathers bytes in pending_ and has readFrame() cut frames
 * off its front; readFrame() checks the head, unmasks the payload and hands it to take(). take()
 * joins fragments across calls and appends finished messages to messages_. The first refusal ends
 * parsing for good, while messages completed before it stay in messages_.
 */
#include "app/web/ClientFrames.h"

#include <QCryptographicHash>
#include <QStringDecoder>
#include <QtEndian>
#include <utility>

namespace {

constexpr int kContinuation = 0x0;
constexpr int kText = 0x1;
constexpr int kBinary = 0x2;
constexpr int kClose = 0x8;
constexpr int kPing = 0x9;
constexpr int kPong = 0xA;
// Control frames carry at most this much, in one frame.
constexpr qsizetype kMaxControlBytes = 125;

using Refusal = ClientFrames::Refusal;

Refusal protocolError(const char* reason) {
  return {ClientFrames::kProtocolError, QByteArray(reason)};
}

bool validUtf8(const QByteArray& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() does its work only when converted to a QString, so hasError() would have nothing to
  // report without this unused value. Stateless makes a character cut off at the end an error.
  const QString decoded = decoder.decode(text);
  return !decoder.hasError();
}

int opcodeOf(ClientFrames::Kind kind) {
  switch (kind) {
    case ClientFrames::Kind::Text:
      return kText;
    case ClientFrames::Kind::Binary:
      return kBinary;
    case ClientFrames::Kind::Ping:
      return kPing;
    case ClientFrames::Kind::Pong:
      return kPong;
    case ClientFrames::Kind::Close:
      break;
  }
  return kClose;
}

}  // namespace

std::optional<Refusal> ClientFrames::feed(QByteArrayView bytes) {
  // A refusal is returned once; later bytes are dropped and give nullopt, just like good input.
  if (refused_) return std::nullopt;
  pending_.append(bytes);
  qsizetype used = 0;
  while (true) {
    qsizetype frameBytes = 0;
    if (auto refusal = readFrame(QByteArrayView(pending_).sliced(used), &frameBytes)) {
      refused_ = true;
      pending_.clear();
      return refusal;
    }
    // Zero can only mean "wait for more bytes", since the shortest whole frame is 6 bytes: two of
    // head and four of mask.
    if (frameBytes == 0) break;
    used += frameBytes;
  }
  pending_.remove(0, used);
  return std::nullopt;
}

// Reads the frame at the start of bytes: its size in used, or 0 while it is not whole.
std::optional<Refusal> ClientFrames::readFrame(QByteArrayView bytes, qsizetype* used) {
  *used = 0;
  if (bytes.size() < 2) return std::nullopt;
  const auto first = quint8(bytes[0]);
  const auto second = quint8(bytes[1]);
  const bool final = first & 0x80;
  const int opcode = first & 0x0F;
  if (first & 0x70) return protocolError("Reserved bits are set");
  if (!(second & 0x80)) return protocolError("A client frame must be masked");
  const bool control = opcode >= kClose;
  if (opcode != kContinuation && opcode != kText && opcode != kBinary && opcode != kClose &&
      opcode != kPing && opcode != kPong)
    return protocolError("Unknown opcode");
  if (control && !final) return protocolError("A control frame is fragmented");

  quint64 length = second & 0x7F;
  qsizetype headBytes = 2;
  if (length == 126 || length == 127) {
    const qsizetype extra = length == 126 ? 2 : 8;
    if (bytes.size() < 2 + extra) return std::nullopt;
    const auto* at = reinterpret_cast<const uchar*>(bytes.data() + 2);
    // For example, a 7-bit length of 126 followed by 0x01 0x00 means 256 bytes.
    length = extra == 2 ? qFromBigEndian<quint16>(at) : qFromBigEndian<quint64>(at);
    const quint64 least = extra == 2 ? 126 : 0x10000;
    // 200 sent in the 8-byte form is refused here. Refusing the top bit also keeps the sums below
    // from wrapping round.
    if (length < least || length >> 63) return protocolError("A length is not in its least form");
    headBytes += extra;
  }
  if (control && length > quint64(kMaxControlBytes))
    return protocolError("A control frame is too long");
  // Judged from the head alone, before the payload is buffered, and over all fragments of the
  // message together.
  if (!control && quint64(fragments_.size()) + length > quint64(maxMessageBytes_))
    return Refusal{kTooBig, QByteArrayLiteral("The message is too large")};
  headBytes += 4;
  if (quint64(bytes.size()) < quint64(headBytes) + length) return std::nullopt;

  // A copy, so unmasking leaves pending_ as it was.
  QByteArray payload = bytes.sliced(headBytes, qsizetype(length)).toByteArray();
  const char* mask = bytes.data() + headBytes - 4;
  for (qsizetype i = 0; i < payload.size(); ++i) payload[i] = char(payload[i] ^ mask[i % 4]);
  *used = headBytes + qsizetype(length);
  return take(opcode, final, std::move(payload));
}

// Takes a whole frame: a control frame at once, data frames once their message is whole.
std::optional<Refusal> ClientFrames::take(int opcode, bool final, QByteArray payload) {
  switch (opcode) {
    case kPong:
      return std::nullopt;
    case kPing:
      // Control frames may arrive between fragments, so they leave fragments_ and
      // fragmentedOpcode_ untouched.
      messages_.append({Kind::Ping, std::move(payload)});
      return std::nullopt;
    case kClose:
      if (payload.size() == 1) return protocolError("A close frame's code is cut short");
      messages_.append({Kind::Close, std::move(payload)});
      return std::nullopt;
    case kContinuation:
      // Zero marks that no message is open; it is the continuation opcode, which never starts one.
      if (fragmentedOpcode_ == 0) return protocolError("A continuation without a message");
      break;
    default:
      if (fragmentedOpcode_ != 0) return protocolError("A new message inside a fragmented one");
      fragmentedOpcode_ = opcode;
      break;
  }
  fragments_.append(payload);
  if (!final) return std::nullopt;
  const bool text = fragmentedOpcode_ == kText;
  QByteArray message = std::exchange(fragments_, {});
  fragmentedOpcode_ = 0;
  // Checked on the joined message, because a character may be split between two fragments.
  if (text && !validUtf8(message)) return Refusal{kInvalidText, QByteArrayLiteral("Not UTF-8")};
  messages_.append({text ? Kind::Text : Kind::Binary, std::move(message)});
  return std::nullopt;
}

// Makes one final, unmasked frame with the shortest length form: 125 fits the second byte, 300
// becomes 126, 0x01, 0x2C.
QByteArray ClientFrames::serverFrame(Kind kind, QByteArrayView payload) {
  QByteArray frame;
  frame.append(char(0x80 | opcodeOf(kind)));
  const qsizetype length = payload.size();
  if (length < 126) {
    frame.append(char(length));
  } else if (length <= 0xFFFF) {
    frame.append(char(126));
    uchar size[2];
    qToBigEndian<quint16>(quint16(length), size);
    frame.append(reinterpret_cast<const char*>(size), 2);
  } else {
    frame.append(char(127));
    uchar size[8];
    qToBigEndian<quint64>(quint64(length), size);
    frame.append(reinterpret_cast<const char*>(size), 8);
  }
  frame.append(payload);
  return frame;
}

QByteArray ClientFrames::acceptKey(const QByteArray& clientKey) {
  static const QByteArray kGuid = QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
  // The key is hashed as the text received, not as its decoded bytes.
  return QCryptographicHash::hash(clientKey + kGuid, QCryptographicHash::Sha1).toBase64();
}

bool ClientFrames::validClientKey(const QByteArray& clientKey) {
  // Without the abort option, characters outside the alphabet would be skipped and a malformed key
  // could still decode to 16 bytes.
  const auto decoded =
      QByteArray::fromBase64Encoding(clientKey, QByteArray::AbortOnBase64DecodingErrors);
  return decoded && decoded.decoded.size() == 16;
}
