// The browser output's server. The one file that uses Qt HTTP Server (a technical preview in
// Qt 6.4, whose WebSocket upgrade changes in later versions): the bounded connections, the
// handling of each request and the upgrade to a WebSocket on the same port.
#include "app/web/WebServer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtHttpServer/QAbstractHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>
#include <functional>

#include "app/platform/Logging.h"
#include "app/settings/Assets.h"
#include "app/slide/CurrentSlide.h"
#include "app/slide/PictureTone.h"
#include "app/web/ConnectionBudget.h"
#include "app/web/RequestStream.h"
#include "app/web/SlideJson.h"
#include "app/web/WebSocketPeer.h"

namespace {

const QByteArray kSessionCookie = QByteArrayLiteral("tarvik-session");
// A controller's session is its own: a viewing page's never controls.
const QByteArray kControlCookie = QByteArrayLiteral("tarvik-control");
const QString kControlSocketPath = QStringLiteral("/control/ws");
// A controller's commands are small; a larger message ends its connection.
constexpr qint64 kMaxCommandBytes = 4096;
// Commands a controller may send at once, and how many it regains a second.
constexpr double kCommandBurst = 20;
constexpr double kCommandsPerSecond = 20;
const QString kCodeParameter = QStringLiteral("code");
const QString kWebSocketPath = QStringLiteral("/ws");
// A background larger than this is not served (the screens decode theirs scaled down).
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;
// Pages send nothing; anything larger than this from one ends its connection.
constexpr qint64 kMaxIncomingBytes = 1024;
// The close code of a connection ended for what its peer did or may no longer do.
constexpr quint16 kPolicyViolation = 1008;

struct Page {
  const char* path;
  const char* resource;
  const char* type;
};

const Page kPages[] = {
    {"/", ":/tarvik/web/slide.html", "text/html; charset=utf-8"},
    {"/overlay", ":/tarvik/web/overlay.html", "text/html; charset=utf-8"},
    {"/page.js", ":/tarvik/web/page.js", "text/javascript; charset=utf-8"},
    {"/page.css", ":/tarvik/web/page.css", "text/css; charset=utf-8"},
    {"/fonts/gurmukhi-regular.ttf", ":/tarvik/web/NotoSansGurmukhi-Regular.ttf", "font/ttf"},
    {"/fonts/gurmukhi-bold.ttf", ":/tarvik/web/NotoSansGurmukhi-Bold.ttf", "font/ttf"},
    {"/control", ":/tarvik/web/control.html", "text/html; charset=utf-8"},
    {"/control.js", ":/tarvik/web/control.js", "text/javascript; charset=utf-8"},
    {"/control.css", ":/tarvik/web/control.css", "text/css; charset=utf-8"},
};

// The controller's page and socket are let in by the control code; the fonts by either.
bool isControlPath(const QString& path) {
  return path == QLatin1String("/control") || path == QLatin1String("/control.js") ||
         path == QLatin1String("/control.css") || path == kControlSocketPath;
}

bool isFontPath(const QString& path) {
  return path.startsWith(QLatin1String("/fonts/"));
}

// Sent with every reply: the pages load nothing from elsewhere, and the code in an address is
// never passed on.
const QList<QPair<QByteArray, QByteArray>> kCommonHeaders{
    {"Cache-Control", "no-store"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"Content-Security-Policy",
     "default-src 'self'; img-src 'self'; style-src 'self'; font-src 'self'; "
     "connect-src 'self'; form-action 'self'"},
};

// The page that asks a device for the code, with why it asks.
QByteArray codeForm(const QByteArray& message, bool control) {
  const QByteArray digits = control ? "8" : "6";
  return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Tarvik</title>"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"></head><body>"
         "<p role=\"status\">" +
         message + "</p><form method=\"get\"><label>Type the " +
         (control ? "eight-digit control code" : "six-digit code") +
         " shown in Tarvik's App Settings <input name=\"code\" inputmode=\"numeric\" "
         "pattern=\"[0-9]{" +
         digits + "}\" autofocus></label> <button>" + (control ? "Control" : "Show the slide") +
         "</button></form></body></html>";
}

struct Refusal {
  int status;
  // What the page's script reads from /text, and what the form says.
  const char* access;
  QByteArray message;
};

Refusal refusalOf(const WebAccess::Result& result) {
  switch (result.verdict) {
    case WebAccess::Verdict::NeedsCode:
      return {403, "needsCode", "This page needs the code."};
    case WebAccess::Verdict::Refused:
      return {403, "wrongCode", "That code is wrong."};
    case WebAccess::Verdict::Wait:
      return {429, "wait",
              "Too many wrong codes were tried on this network: wait " +
                  QByteArray::number(result.retryAfterSeconds) + " s and try again."};
    case WebAccess::Verdict::CodeChanged:
      return {403, "codeChanged", "The code has changed: enter the new code"};
    case WebAccess::Verdict::Disconnected:
      return {403, "disconnected", "Disconnected at the desk: enter the code to control again"};
    case WebAccess::Verdict::NetworkOff:
    case WebAccess::Verdict::Allowed:
      break;
  }
  return {403, "networkOff", "Other devices are not allowed."};
}

// A refusal as the asking page reads it: JSON for the slide's script, else the code form.
WebReply refusalReply(const WebRequest& request, const WebAccess::Result& result, bool control) {
  const Refusal refusal = refusalOf(result);
  WebReply reply;
  reply.status = refusal.status;
  if (request.url.path() == QLatin1String("/text")) {
    reply.type = "application/json; charset=utf-8";
    reply.body = QJsonDocument(QJsonObject{{"access", QString::fromLatin1(refusal.access)},
                                           {"message", QString::fromUtf8(refusal.message)}})
                     .toJson(QJsonDocument::Compact);
  } else if (result.verdict == WebAccess::Verdict::NetworkOff) {
    reply.type = "text/plain; charset=utf-8";
    reply.body = "Forbidden: other devices are not allowed\n";
  } else {
    reply.type = "text/html; charset=utf-8";
    reply.body = codeForm(refusal.message, control);
  }
  if (result.verdict == WebAccess::Verdict::Wait)
    reply.headers.emplaceBack("Retry-After", QByteArray::number(result.retryAfterSeconds));
  return reply;
}

WebReply textReply(int status, const QByteArray& text) {
  return {status, "text/plain; charset=utf-8", text + '\n', {}};
}

// The value of the cookie named name in a Cookie header, "" when absent.
QString cookieValue(const QByteArray& header, const QByteArray& name) {
  for (const QByteArray& pair : header.split(';')) {
    const qsizetype equals = pair.indexOf('=');
    if (equals > 0 && pair.left(equals).trimmed() == name) {
      return QString::fromLatin1(pair.mid(equals + 1).trimmed());
    }
  }
  return QString();
}

bool isUpgrade(const WebRequest& request) {
  return request.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

// A request from a page of another site (a WebSocket is not bound to its page's site) names
// that site as its origin.
bool fromOwnPage(const WebRequest& request) {
  const QByteArray origin = request.header("origin");
  return origin.isEmpty() || origin == "http://" + request.header("host");
}

WebRequest webRequestOf(const RequestStream::Head& head, const QHostAddress& peer) {
  WebRequest web;
  web.get = head.method == "GET";
  web.url = QUrl::fromEncoded(head.target);
  web.headers = head.headers;
  web.bodySize = head.bodyLength;
  web.peer = peer;
  return web;
}

// Takes a connection whose first request asks for a WebSocket.
using Upgrader = std::function<void(QTcpSocket*, const WebRequest&)>;

// Judges a connection's requests before the server reads them (RequestStream), answers and
// closes one that breaks the rules, closes one whose request grows past the bound or is not done
// in time (an idle kept-alive connection too), and closes it after a reply when its request asked
// for that (HTTP/1.0, Connection: close). A request for a WebSocket never reaches the HTTP
// library (whose WebSocket takes unmasked frames): the guard hands it to the upgrader, and the
// connection is the app's from then on. It holds the connection's slot in the budget while it
// lives.
class ConnectionGuard : public QObject {
 public:
  ConnectionGuard(QTcpSocket* socket, const SlideWebServer::Limits& limits,
                  std::shared_ptr<ConnectionBudget> budget, Upgrader upgrader)
      : QObject(socket),
        socket_(socket),
        limits_(limits),
        budget_(std::move(budget)),
        upgrader_(std::move(upgrader)),
        peer_(socket->peerAddress()),
        stream_(limits.requestBytes) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, socket, &QTcpSocket::abort);
    // Connected before the server's own reading, which takes every byte that has arrived.
    connect(socket, &QTcpSocket::readyRead, this, &ConnectionGuard::judgeArrived);
    deadline_.start(limits_.requestTimeoutMs);
  }
  ~ConnectionGuard() override { budget_->release(peer_); }

  void requestAnswered() {
    received_ = 0;
    if (!closeAfter_.isEmpty() && closeAfter_.takeFirst()) {
      socket_->disconnectFromHost();
      return;
    }
    deadline_.start(limits_.requestTimeoutMs);
  }

 private:
  void judgeArrived() {
    const QByteArray arrived = socket_->peek(socket_->bytesAvailable());
    received_ += arrived.size();
    if (received_ > limits_.requestBytes) return shut({0, "Request too large"});
    if (const auto refusal = stream_.feed(arrived)) return shut(*refusal);
    for (const RequestStream::Head& head : stream_.takeHeads()) {
      if (head.upgrade) return upgrade(head);
      ++requests_;
      closeAfter_.append(head.closeAfter);
    }
  }

  // Browsers open each WebSocket on a connection of its own, so the HTTP library has read
  // nothing of this connection but the upgrade's head (in a transaction, while it came in
  // pieces): the head is taken back from it, and what follows the head is the WebSocket's.
  void upgrade(const RequestStream::Head& head) {
    if (requests_ > 0) return shut({400, "A WebSocket opens on a connection of its own"});
    if (head.version != "HTTP/1.1") return shut({400, "A WebSocket needs HTTP/1.1"});
    disconnect(socket_, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket_->isTransactionStarted()) socket_->rollbackTransaction();
    socket_->read(head.endOffset);
    deadline_.stop();
    upgrader_(socket_, webRequestOf(head, peer_));
  }

  // Nobody reads this connection again: what arrived is dropped unread by the server, the
  // refusal answered when it has a status, and the connection closed.
  void shut(const RequestStream::Refusal& refusal) {
    disconnect(socket_, &QTcpSocket::readyRead, nullptr, nullptr);
    socket_->readAll();
    if (refusal.status == 0) {
      socket_->abort();
      return;
    }
    qCDebug(lcWeb) << "refused a request from" << peer_.toString() << ":" << refusal.reason;
    const QByteArray body = refusal.reason + '\n';
    socket_->write("HTTP/1.1 " + QByteArray::number(refusal.status) + ' ' + refusal.reason +
                   "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                   QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket_->disconnectFromHost();
  }

  QTcpSocket* socket_;
  const SlideWebServer::Limits limits_;
  const std::shared_ptr<ConnectionBudget> budget_;
  const Upgrader upgrader_;
  const QHostAddress peer_;
  RequestStream stream_;
  QTimer deadline_;
  qint64 received_ = 0;
  // Requests that passed on this connection.
  int requests_ = 0;
  QList<bool> closeAfter_;
};

ConnectionGuard* guardOf(const QTcpSocket* socket) {
  for (QObject* child : socket->children()) {
    if (auto* guard = dynamic_cast<ConnectionGuard*>(child)) return guard;
  }
  return nullptr;
}

// A TCP server whose connections are guarded and shared out by the budget.
class GuardedTcpServer : public QTcpServer {
 public:
  GuardedTcpServer(const SlideWebServer::Limits& limits, std::shared_ptr<ConnectionBudget> budget,
                   Upgrader upgrader, QObject* parent)
      : QTcpServer(parent),
        limits_(limits),
        budget_(std::move(budget)),
        upgrader_(std::move(upgrader)) {}

 protected:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor) || !budget_->admit(socket->peerAddress())) {
      socket->abort();
      socket->deleteLater();
      return;
    }
    new ConnectionGuard(socket, limits_, budget_, upgrader_);
    addPendingConnection(socket);
  }

 private:
  const SlideWebServer::Limits limits_;
  const std::shared_ptr<ConnectionBudget> budget_;
  const Upgrader upgrader_;
};

WebRequest webRequestOf(const QHttpServerRequest& request, const QTcpSocket* socket) {
  WebRequest web;
  web.get = request.method() == QHttpServerRequest::Method::Get;
  web.url = request.url();
  web.headers = request.headers();
  web.bodySize = request.body().size();
  web.peer = socket->peerAddress();
  return web;
}

}  // namespace

QByteArray WebRequest::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return QByteArray();
}

// Hands every request to the SlideWebServer and writes its reply, or drops the connection.
// Requests for a WebSocket never come here (ConnectionGuard takes them).
class PageServer : public QAbstractHttpServer {
 public:
  explicit PageServer(SlideWebServer* owner) : owner_(owner) {}

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    const SlideWebServer::Answer answer = owner_->answer(webRequestOf(request, socket));
    if (answer.action != SlideWebServer::Action::Reply) {
      socket->abort();
      return true;
    }
    write(request, socket, answer.reply);
    if (ConnectionGuard* guard = guardOf(socket)) guard->requestAnswered();
    return true;
  }

  // Never called: every request is handled.
  void missingHandler(const QHttpServerRequest&, QTcpSocket* socket) override { socket->abort(); }

 private:
  static void write(const QHttpServerRequest& request, QTcpSocket* socket, const WebReply& reply) {
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", reply.type);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    for (const auto& [name, value] : kCommonHeaders) responder.writeHeader(name, value);
    for (const auto& [name, value] : reply.headers) responder.writeHeader(name, value);
    responder.writeBody(reply.body);
  }

  SlideWebServer* owner_;
};

SlideWebServer::SlideWebServer(CurrentSlide* slide, Assets* assets, Limits limits, QObject* parent)
    : QObject(parent), slide_(slide), assets_(assets), limits_(limits) {
  // Blacked out, the pages keep the empty slide they have.
  connect(slide_, &CurrentSlide::snapshotChanged, this, [this] {
    if (!blackedOut_) pushSlide();
  });
  connect(slide_, &CurrentSlide::layoutChanged, this, [this] {
    if (!blackedOut_) pushSlide();
  });
  heartbeat_.setInterval(kHeartbeatMs);
  connect(&heartbeat_, &QTimer::timeout, this, [this] { send(QString()); });
  heartbeat_.start();
}

SlideWebServer::~SlideWebServer() {
  // The pages go before the server that holds their connections.
  close();
}

quint16 SlideWebServer::listen(quint16 port, bool network, int tries) {
  close();
  for (int i = 0; i < tries && port + i <= 0xFFFF; ++i) {
    if (listenOn(port == 0 ? 0 : quint16(port + i), network)) return port_;
  }
  return 0;
}

bool SlideWebServer::listenOn(quint16 port, bool network) {
  server_ = std::make_unique<PageServer>(this);
  budget_ = std::make_shared<ConnectionBudget>(
      ConnectionBudget::Shares{limits_.connections, limits_.loopbackReserve, limits_.perNetworkPeer,
                               limits_.perLoopbackPeer});
  QTcpServer* first =
      network ? bindTo(QHostAddress::Any, port) : bindTo(QHostAddress::LocalHost, port);
  if (!first && network) first = bindTo(QHostAddress::AnyIPv4, port);
  if (!first) {
    server_.reset();
    return false;
  }
  port_ = first->serverPort();
  // Where the computer has no IPv6 loopback, 127.0.0.1 alone serves.
  if (!network) bindTo(QHostAddress::LocalHostIPv6, port_);
  return true;
}

QTcpServer* SlideWebServer::bindTo(const QHostAddress& address, quint16 port) {
  const auto upgrader = [this](QTcpSocket* socket, const WebRequest& request) {
    takeUpgrade(socket, request);
  };
  auto* tcp = new GuardedTcpServer(limits_, budget_, upgrader, server_.get());
  if (!tcp->listen(address, port)) {
    delete tcp;
    return nullptr;
  }
  server_->bind(tcp);
  return tcp;
}

int SlideWebServer::openConnections() const {
  return budget_ ? budget_->open() : 0;
}

void SlideWebServer::close() {
  for (const Controller& controller : std::exchange(controllers_, {})) {
    controller.socket->disconnect(this);
    controller.socket->abort();
  }
  const QList<WebSocketPeer*> pages = std::exchange(pages_, {});
  for (WebSocketPeer* page : pages) {
    page->disconnect(this);
    page->abort();
  }
  server_.reset();
  port_ = 0;
  if (!pages.isEmpty()) emit pageCountChanged();
}

SlideWebServer::Answer SlideWebServer::answer(const WebRequest& request) {
  const bool upgrade = isUpgrade(request);
  const auto refuse = [upgrade](WebReply reply) {
    return upgrade ? Answer{Action::Drop, {}} : Answer{Action::Reply, std::move(reply)};
  };
  if (!request.get) {
    WebReply reply = textReply(405, "Only GET is served");
    reply.headers.emplaceBack("Allow", "GET");
    return refuse(reply);
  }
  if (request.headers.size() > limits_.headers) return refuse(textReply(431, "Too many headers"));
  if (request.bodySize > 0) return refuse(textReply(413, "A request carries no body"));
  if (!WebAccess::isDirectHost(QString::fromLatin1(request.header("host"))) ||
      !fromOwnPage(request)) {
    return refuse(textReply(403, "Forbidden"));
  }
  const QString path = request.url.path();
  if (isFontPath(path) && !upgrade) return route(request, upgrade);
  const bool control = isControlPath(path);
  const QByteArray cookie = control ? kControlCookie : kSessionCookie;
  const QString code = QUrlQuery(request.url).queryItemValue(kCodeParameter);
  const QByteArray session = cookieValue(request.header("cookie"), cookie).toLatin1();
  const WebAccess::Result access =
      (control ? controlAccess_ : access_).check(request.peer, code, session);
  if (access.verdict != WebAccess::Verdict::Allowed)
    return refuse(refusalReply(request, access, control));
  if (!access.newSession.isEmpty() && !upgrade)
    return withSession(request, cookie, access.newSession);
  Answer answer = route(request, upgrade);
  answer.session = access.newSession.isEmpty() ? session : access.newSession;
  return answer;
}

// A right code in the address: the device gets a session in a cookie and the same address
// without the code, so that a reload never sends a code that may have changed since.
SlideWebServer::Answer SlideWebServer::withSession(const WebRequest& request,
                                                   const QByteArray& cookie,
                                                   const QByteArray& session) {
  QUrl address;
  address.setPath(request.url.path());
  QUrlQuery query(request.url);
  query.removeAllQueryItems(kCodeParameter);
  address.setQuery(query);
  WebReply reply = textReply(303, "See Other");
  reply.headers.emplaceBack("Location", address.toEncoded());
  reply.headers.emplaceBack("Set-Cookie",
                            cookie + '=' + session + "; Path=/; HttpOnly; SameSite=Strict");
  return {Action::Reply, reply};
}

SlideWebServer::Answer SlideWebServer::route(const WebRequest& request, bool upgrade) {
  const QString path = request.url.path();
  if (path == kControlSocketPath && upgrade && control_) return {Action::Upgrade, {}};
  if (path == kWebSocketPath) {
    if (upgrade) return {Action::Upgrade, {}};
    WebReply reply = textReply(426, "Upgrade Required");
    reply.headers.emplaceBack("Upgrade", "websocket");
    return {Action::Reply, reply};
  }
  if (upgrade) return {Action::Drop, {}};
  if (path == QLatin1String("/text")) {
    return {Action::Reply,
            {200,
             "application/json; charset=utf-8",
             QJsonDocument(slideAsText(shownSlide())).toJson(QJsonDocument::Compact),
             {}}};
  }
  if (path == QLatin1String("/background")) return {Action::Reply, background()};
  return {Action::Reply, resource(path)};
}

WebReply SlideWebServer::resource(const QString& path) const {
  for (const Page& page : kPages) {
    if (path != QLatin1String(page.path)) continue;
    QFile file(QString::fromLatin1(page.resource));
    if (!file.open(QIODevice::ReadOnly)) break;
    return {200, page.type, file.readAll(), {}};
  }
  return textReply(404, "Not found");
}

WebReply SlideWebServer::background() {
  const QUrl url = assets_->url(shownSlide().background);
  if (url.isEmpty()) return textReply(404, "Not found");
  const QString path = PictureTone::readablePath(url);
  const QFileInfo info(path);
  const QString source = path + QLatin1Char('@') + info.lastModified().toString(Qt::ISODateWithMs);
  if (source == backgroundSource_) return backgroundReply_;
  QFile file(path);
  if (info.size() > kMaxPictureBytes || !file.open(QIODevice::ReadOnly)) {
    return textReply(404, "Not found");
  }
  const QByteArray bytes = file.readAll();
  const QString type = QMimeDatabase().mimeTypeForData(bytes).name();
  if (!type.startsWith(QLatin1String("image/"))) return textReply(404, "Not found");
  backgroundSource_ = source;
  backgroundReply_ = {200, type.toLatin1(), bytes, {}};
  return backgroundReply_;
}

QString SlideWebServer::backgroundAddress() const {
  const QString name = shownSlide().background;
  if (assets_->url(name).isEmpty()) return QString();
  const QByteArray version = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
  return QStringLiteral("/background?v=") + QString::fromLatin1(version.toHex().left(12));
}

QString SlideWebServer::slideMessage() const {
  const QJsonObject slide =
      slideForPages(shownSlide(), blackedOut_ ? LaidOutSlide{} : slide_->layout(),
                    backgroundAddress(), blackedOut_);
  return QString::fromUtf8(QJsonDocument(slide).toJson(QJsonDocument::Compact));
}

void SlideWebServer::setBlackedOut(bool black) {
  if (black == blackedOut_) return;
  blackedOut_ = black;
  pushSlide();
}

SlideSnapshot SlideWebServer::shownSlide() const {
  return blackedOut_ ? SlideSnapshot{} : slide_->snapshot();
}

// A request for a WebSocket: let in as any request is (answer), then a handshake as RFC 6455
// asks for it, then the room for another page. What is not let in is dropped, as the pages
// learn why from /text.
void SlideWebServer::takeUpgrade(QTcpSocket* socket, const WebRequest& request) {
  const Answer answer = this->answer(request);
  const QString path = request.url.path();
  const bool control = path == kControlSocketPath;
  const bool room = control ? control_ != nullptr : pages_.size() < limits_.pages;
  if (answer.action != Action::Upgrade || !room) {
    socket->abort();
    return;
  }
  const QByteArray key = request.header("sec-websocket-key");
  const bool handshake = RequestStream::listsToken(request.header("connection"), "upgrade") &&
                         request.header("sec-websocket-version") == "13" &&
                         ClientFrames::validClientKey(key);
  if (!handshake) {
    socket->write(
        "HTTP/1.1 400 Bad Request\r\nSec-WebSocket-Version: 13\r\nContent-Length: 0\r\n"
        "Connection: close\r\n\r\n");
    socket->disconnectFromHost();
    return;
  }
  socket->write(WebSocketPeer::handshakeReply(key));
  auto* peer = new WebSocketPeer(socket, control ? kMaxCommandBytes : kMaxIncomingBytes);
  if (control) {
    addController(peer, answer.session);
  } else {
    addPage(peer);
  }
}

void SlideWebServer::addPage(WebSocketPeer* page) {
  connect(page, &WebSocketPeer::closed, this, [this, page] { removePage(page); });
  pages_.append(page);
  page->sendText(slideMessage());
  emit pageCountChanged();
}

void SlideWebServer::setControl(ControlChannel* control) {
  control_ = control;
  if (control_) connect(control_, &ControlChannel::stateChanged, this, &SlideWebServer::pushState);
}

void SlideWebServer::addController(WebSocketPeer* socket, const QByteArray& session) {
  controllers_.append({socket, session, kCommandBurst, QDateTime::currentMSecsSinceEpoch()});
  connect(socket, &WebSocketPeer::closed, this, [this, socket] { removeController(socket); });
  connect(socket, &WebSocketPeer::textReceived, this,
          [this, socket](const QString& message) { takeCommand(socket, message); });
  connect(socket, &WebSocketPeer::binaryReceived, this, [this, socket] {
    tell(socket, {{"refused", "Not a command"}});
  });
  tell(socket, {{"catalogue", control_->catalogue()}, {"state", control_->state()}});
  emit controllersChanged();
}

void SlideWebServer::removeController(WebSocketPeer* socket) {
  const auto found = std::find_if(controllers_.begin(), controllers_.end(),
                                  [socket](const Controller& c) { return c.socket == socket; });
  if (found == controllers_.end()) return;
  controllers_.erase(found);
  emit controllersChanged();
}

// One command of a controller, applied in the order commands arrive; what is refused is told to
// that controller only, and changes nothing.
void SlideWebServer::takeCommand(WebSocketPeer* socket, const QString& message) {
  const auto found = std::find_if(controllers_.begin(), controllers_.end(),
                                  [socket](const Controller& c) { return c.socket == socket; });
  if (found == controllers_.end() || !control_) return;
  const QJsonObject command = QJsonDocument::fromJson(message.toUtf8()).object();
  QJsonObject reply;
  if (command.contains(QStringLiteral("seq"))) reply.insert("seq", command.value("seq"));
  if (!found->spend()) {
    reply.insert("refused", "Too many commands at once: wait a moment");
    return tell(socket, reply);
  }
  if (!command.value(QStringLiteral("do")).isString()) {
    reply.insert("refused", "Not a command");
    return tell(socket, reply);
  }
  control_->apply(command,
                  [self = QPointer(this), to = QPointer(socket), reply](QJsonObject answer) {
                    if (!self || !to) return;
                    for (auto it = reply.begin(); it != reply.end(); ++it)
                      answer.insert(it.key(), it.value());
                    self->tell(to, answer);
                  });
}

void SlideWebServer::tell(WebSocketPeer* socket, const QJsonObject& message) {
  socket->sendText(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void SlideWebServer::pushState() {
  if (!control_ || controllers_.isEmpty()) return;
  const QJsonObject state{{"state", control_->state()}};
  if (state == lastState_) return;
  lastState_ = state;
  for (const Controller& controller : std::as_const(controllers_)) tell(controller.socket, state);
}

QStringList SlideWebServer::controllerPeers() const {
  QStringList peers;
  for (const Controller& controller : controllers_) {
    const QString peer = peerName(controller.socket->peerAddress());
    if (!peers.contains(peer)) peers.append(peer);
  }
  return peers;
}

void SlideWebServer::disconnectController(const QString& peer) {
  for (const Controller& controller : QList<Controller>(controllers_)) {
    if (peerName(controller.socket->peerAddress()) != peer) continue;
    controlAccess_.revoke(controller.session);
    controller.socket->close(kPolicyViolation, "Disconnected at the desk");
  }
}

QString SlideWebServer::peerName(const QHostAddress& peer) {
  return WebAccess::unmapped(peer).toString();
}

bool SlideWebServer::Controller::spend() {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  commands = std::min(kCommandBurst, commands + (now - refilledAt) * kCommandsPerSecond / 1000.0);
  refilledAt = now;
  if (commands < 1) return false;
  commands -= 1;
  return true;
}

void SlideWebServer::removePage(WebSocketPeer* page) {
  if (!pages_.removeOne(page)) return;
  emit pageCountChanged();
}

void SlideWebServer::pushSlide() {
  // A change of the snapshot usually changes its layout too: the pages hear of it once.
  QString message = slideMessage();
  if (message == lastPushed_) return;
  lastPushed_ = message;
  send(message);
  qCDebug(lcWeb) << "slide pushed to" << pages_.size() << "pages";
}

void SlideWebServer::send(const QString& message) {
  for (WebSocketPeer* page : QList<WebSocketPeer*>(pages_)) {
    if (page->bytesToWrite() > limits_.backlogBytes) {
      qCInfo(lcWeb) << "closed a page that stopped reading:" << page->peerAddress().toString();
      page->abort();
      removePage(page);
      continue;
    }
    page->sendText(message);
  }
}
