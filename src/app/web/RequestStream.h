#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <optional>

// What a peer sends to the browser output, checked before the HTTP library reads it. Qt HTTP
// Server (a technical preview in Qt 6.4) is lax: it takes a body framed by both Content-Length
// and chunked coding, reads a second Content-Length as a new request, serves absolute-form
// targets for any host, looks at the first of several Host headers and answers any HTTP version
// as 1.1. This check is strict where it is not: every request head is judged whole before the
// library sees its last byte, and bodies are skipped by their one Content-Length. After an
// upgrade to a WebSocket the stream is the WebSocket's, and the check stands down.
class RequestStream {
 public:
  // A request head that passed, as the connection needs it.
  struct Head {
    // HTTP/1.0 without keep-alive, or Connection: close: the connection ends after the reply.
    bool closeAfter = false;
    // Upgrade: websocket: the WebSocket's frames follow it.
    bool upgrade = false;
    qint64 bodyLength = 0;
    QByteArray method;
    QByteArray target;
    QByteArray version;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Where the head ends in the stream, counted from the stream's first byte.
    qint64 endOffset = 0;
  };
  // Why the stream is refused: an HTTP status to answer with (0: close without an answer).
  struct Refusal {
    int status = 400;
    QByteArray reason;
  };

  explicit RequestStream(qint64 maxHeadBytes) : maxHeadBytes_(maxHeadBytes) {}

  // Reads bytes as they arrive; a refusal ends the stream (later bytes are not read).
  std::optional<Refusal> feed(QByteArrayView bytes);
  // The heads that passed since the last call, in order.
  QList<Head> takeHeads() { return std::exchange(heads_, {}); }
  bool upgraded() const { return state_ == State::Upgraded; }

  // Whether a comma-separated header value lists token (any case).
  static bool listsToken(const QByteArray& value, const char* token);
  // Judges one request head (the request line and the header lines, without the empty line).
  static std::optional<Refusal> checkHead(QByteArrayView head, Head* passed);

 private:
  enum class State { Head, Body, Upgraded, Refused };

  qsizetype feedHead(QByteArrayView bytes, std::optional<Refusal>* refusal);
  qsizetype feedBody(QByteArrayView bytes);

  const qint64 maxHeadBytes_;
  State state_ = State::Head;
  QByteArray pending_;
  qint64 bodyLeft_ = 0;
  // Bytes of the stream read before the current feed's view.
  qint64 offset_ = 0;
  QList<Head> heads_;
};
