/*
 * Splits a connection's bytes into request heads and bodies and judges each head before anything
 * acts on it. feed hands the unread part of its view to feedHead or feedBody according to state_,
 * and each returns how many bytes it used, so one view may hold several requests and one head may
 * span several views. pending_ carries an unfinished head between calls, while checkHead keeps no
 * state. Bytes must come in stream order and once each, since offset_ and bodyLeft_ are counted
 * from them.
 */
#include "app/web/RequestStream.h"

#include <QList>
#include <utility>

namespace {

// Bytes of 128 and above fail whether char is signed or not: as negative values they are below 32,
// as positive ones above 127.
bool isTokenChar(char c) {
  static const QByteArray kSeparators = QByteArrayLiteral("()<>@,;:\\\"/[]?={} \t");
  return c > 32 && c < 127 && !kSeparators.contains(c);
}

bool isToken(QByteArrayView text) {
  if (text.isEmpty()) return false;
  for (char c : text)
    if (!isTokenChar(c)) return false;
  return true;
}

// Digits only, so "+5" and "-1" give nothing; at most 15 of them, so toLongLong cannot overflow.
std::optional<qint64> contentLength(const QByteArray& value) {
  if (value.isEmpty() || value.size() > 15) return std::nullopt;
  for (char c : value)
    if (c < '0' || c > '9') return std::nullopt;
  return value.toLongLong();
}

// An absolute-form target names this server only when its authority is the Host header's.
bool absoluteTargetForHost(const QByteArray& target, const QByteArray& host) {
  const QByteArray scheme = QByteArrayLiteral("http://");
  if (!target.startsWith(scheme)) return false;
  const qsizetype pathStart = target.indexOf('/', scheme.size());
  const QByteArray authority =
      target.mid(scheme.size(), pathStart < 0 ? -1 : pathStart - scheme.size());
  return !host.isEmpty() && authority.compare(host, Qt::CaseInsensitive) == 0;
}

using Refusal = RequestStream::Refusal;

Refusal refused(int status, const char* reason) {
  return {status, QByteArray(reason)};
}

}  // namespace

bool RequestStream::listsToken(const QByteArray& value, const char* token) {
  for (const QByteArray& item : value.split(','))
    if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// On a refusal passed may already hold some headers, so the caller must discard it.
std::optional<Refusal> RequestStream::checkHead(QByteArrayView head, Head* passed) {
  QList<QByteArray> lines = head.toByteArray().split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return refused(400, "No request line");
  QList<QByteArray> fields;
  for (const QByteArray& line : lines) {
    if (!line.endsWith('\r')) return refused(400, "Lines end with CR LF");
    fields.append(line.chopped(1));
  }
  const QList<QByteArray> requestLine = fields.takeFirst().split(' ');
  // Splitting at single spaces makes a doubled space an extra, empty part, which is refused here.
  if (requestLine.size() != 3 || !isToken(requestLine[0]) || requestLine[1].isEmpty())
    return refused(400, "Malformed request line");
  const QByteArray& version = requestLine[2];
  if (!version.startsWith("HTTP/")) return refused(400, "Malformed request line");
  if (version != "HTTP/1.1" && version != "HTTP/1.0")
    return refused(505, "Only HTTP/1.0 and HTTP/1.1 are served");

  QList<QByteArray> hosts;
  QList<QByteArray> lengths;
  bool chunked = false;
  QByteArray connection;
  QByteArray upgrade;
  for (const QByteArray& field : std::as_const(fields)) {
    if (field.startsWith(' ') || field.startsWith('\t'))
      return refused(400, "Folded header lines are not accepted");
    const qsizetype colon = field.indexOf(':');
    if (colon <= 0 || !isToken(QByteArrayView(field).first(colon)))
      return refused(400, "Malformed header line");
    const QByteArray name = field.left(colon).toLower();
    const QByteArray value = field.mid(colon + 1).trimmed();
    if (name == "host") hosts.append(value);
    if (name == "content-length") lengths.append(value);
    if (name == "transfer-encoding") chunked = true;
    // Several Connection headers become one list; the empty item before the first comma matches no
    // token.
    if (name == "connection") connection += ',' + value;
    if (name == "upgrade") upgrade = value;
    passed->headers.emplaceBack(field.left(colon), value);
  }
  if (hosts.size() > 1) return refused(400, "More than one Host header");
  if (hosts.isEmpty() && version == "HTTP/1.1") return refused(400, "No Host header");
  if (chunked && !lengths.isEmpty())
    return refused(400, "Both Content-Length and Transfer-Encoding");
  if (chunked) return refused(501, "Transfer-Encoding is not accepted");
  std::optional<qint64> length;
  // A repeated length passes when the numbers agree: "5" and "5" give 5, "5" and "6" are refused,
  // and so is "5, 5" in one header, for its comma.
  for (const QByteArray& value : std::as_const(lengths)) {
    const std::optional<qint64> parsed = contentLength(value);
    if (!parsed || (length && *length != *parsed))
      return refused(400, "Content-Length is malformed or given twice differently");
    length = parsed;
  }
  const QByteArray& target = requestLine[1];
  if (!target.startsWith('/') &&
      !absoluteTargetForHost(target, hosts.isEmpty() ? QByteArray() : hosts.first()))
    return refused(400, "The target names another host");

  passed->method = requestLine[0];
  passed->target = target;
  passed->version = version;
  passed->bodyLength = length.value_or(0);
  passed->upgrade = upgrade.compare("websocket", Qt::CaseInsensitive) == 0;
  passed->closeAfter = listsToken(connection, "close") ||
                       (version == "HTTP/1.0" && !listsToken(connection, "keep-alive"));
  return std::nullopt;
}

std::optional<Refusal> RequestStream::feed(QByteArrayView bytes) {
  std::optional<Refusal> refusal;
  while (!bytes.isEmpty() && !refusal && state_ != State::Refused && state_ != State::Upgraded) {
    qsizetype used = 0;
    switch (state_) {
      case State::Head:
        used = feedHead(bytes, &refusal);
        break;
      case State::Body:
        used = feedBody(bytes);
        break;
      case State::Upgraded:
      case State::Refused:
        break;
    }
    bytes = bytes.sliced(used);
    offset_ += used;
  }
  if (refusal) state_ = State::Refused;
  return refusal;
}

// Collects a head up to its empty line; the bytes after it belong to what follows.
qsizetype RequestStream::feedHead(QByteArrayView bytes, std::optional<Refusal>* refusal) {
  // Empty lines before a request line are allowed and skipped.
  if (pending_.isEmpty() && bytes.startsWith("\r\n")) return 2;
  // Bytes held from earlier views, subtracted below to turn a position in pending_ into a count
  // within this view.
  const qsizetype before = pending_.size();
  pending_.append(bytes);
  // The empty line that ends the head, with or without its CR: a head of bare line feeds is
  // judged (and refused) here rather than left to the library, which would serve it.
  const qsizetype withCr = pending_.indexOf("\n\r\n");
  const qsizetype bare = pending_.indexOf("\n\n");
  if (withCr < 0 && bare < 0) {
    if (pending_.size() > maxHeadBytes_) *refusal = Refusal{0, "Request head too large"};
    return bytes.size();
  }
  const bool crFirst = withCr >= 0 && (bare < 0 || withCr < bare);
  const qsizetype lastLineEnd = crFirst ? withCr : bare;
  // For "GET / HTTP/1.0\r\n\r\n" withCr is 15: checkHead gets the first 16 bytes, with the last
  // line's own ending, and the head ends at 18.
  const qsizetype headEnd = lastLineEnd + (crFirst ? 3 : 2);
  Head head;
  *refusal = checkHead(QByteArrayView(pending_).first(lastLineEnd + 1), &head);
  const qsizetype used = std::max<qsizetype>(0, headEnd - before);
  pending_.clear();
  if (*refusal) return bytes.size();
  // feed adds used to offset_ only after this returns, so it is added here as well.
  head.endOffset = offset_ + std::min(used, bytes.size());
  heads_.append(head);
  bodyLeft_ = head.bodyLength;
  // An upgrade wins over a body length, and feed then leaves the rest of the view unread. Without
  // a body the next byte starts another head.
  state_ = head.upgrade ? State::Upgraded : bodyLeft_ > 0 ? State::Body : State::Head;
  return std::min(used, bytes.size());
}

qsizetype RequestStream::feedBody(QByteArrayView bytes) {
  // The minimum is taken in 64 bits, as a body may be longer than qsizetype holds; the result
  // never exceeds the view.
  const qsizetype used = qsizetype(std::min<qint64>(bodyLeft_, bytes.size()));
  bodyLeft_ -= used;
  if (bodyLeft_ == 0) state_ = State::Head;
  return used;
}
