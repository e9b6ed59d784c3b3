#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "app/slide/SlideSnapshot.h"
#include "app/web/ControlChannel.h"
#include "app/web/WebAccess.h"

class Assets;
class ConnectionBudget;
class CurrentSlide;
class PageServer;
class QTcpServer;
class QTcpSocket;
class WebSocketPeer;

// One request as the server judges it.
struct WebRequest {
  bool get = true;
  QUrl url;
  QList<QPair<QByteArray, QByteArray>> headers;
  qint64 bodySize = 0;
  QHostAddress peer;

  // The value of the header named name (any case), "" when absent.
  QByteArray header(const QByteArray& name) const;
};

// Bounds of a request and of the pages served at once.
struct WebLimits {
  qint64 requestBytes = 16 * 1024;
  int headers = 64;
  // A request must arrive in this time, and a kept-alive connection closes when idle as long.
  int requestTimeoutMs = 5000;
  // Connections at once, shared out as ConnectionBudget says.
  int connections = 512;
  int loopbackReserve = 64;
  int perNetworkPeer = 16;
  int perLoopbackPeer = 64;
  int pages = 256;
  // A page whose unread pushes pile up past this has stopped reading: it is closed (it
  // reconnects and gets the slide at once when it reads again).
  qint64 backlogBytes = 1024 * 1024;
};

// A reply to one request: its status, content type, body and further headers.
struct WebReply {
  int status = 200;
  QByteArray type;
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;
};

// The HTTP and WebSocket server of the browser output, on one port: the pages and their fonts
// from the app's resources, the slide as JSON at /text, the slide's background at /background
// and, at /ws, a WebSocket that gets the slide at once and again at every change.
//
// It only reads: nothing a browser sends changes the app. Requests are bounded in size, header
// count and time; only GET is served; a path that is not one of the fixed routes gets 404, and
// no path from a request reaches the file system.
class SlideWebServer : public QObject {
  Q_OBJECT

 public:
  using Limits = WebLimits;
  // Pages hear from the server at least this often, so a page can tell a lost connection.
  static constexpr int kHeartbeatMs = 10000;

  SlideWebServer(CurrentSlide* slide, Assets* assets, Limits limits = {},
                 QObject* parent = nullptr);
  ~SlideWebServer() override;

  // Listens on port on this computer only (127.0.0.1 and ::1), or on every address when
  // network is set. When port is taken the next ones are tried, tries in all; port 0 takes a
  // free one. Returns the port listened on, 0 when none could be had.
  quint16 listen(quint16 port, bool network, int tries = 1);
  // Stops listening and closes every connection.
  void close();
  quint16 port() const { return port_; }
  bool listening() const { return port_ != 0; }
  int pageCount() const { return int(pages_.size()); }
  // The connections held now, of every kind.
  int openConnections() const;
  WebAccess& access() { return access_; }
  // Who may control: this computer always, other devices with the control code.
  WebAccess& controlAccess() { return controlAccess_; }
  // What controllers act on; without it /control/ws takes no controller.
  void setControl(ControlChannel* control);
  int controllerCount() const { return int(controllers_.size()); }
  // The addresses of the devices that control, each once.
  QStringList controllerPeers() const;
  // Closes the controllers of peer (as controllerPeers names it) and ends their sessions.
  void disconnectController(const QString& peer);
  // Blacked out, every page and /text get an empty slide, and the full page draws black.
  void setBlackedOut(bool black);

  // What the server answers to a request: a reply, the upgrade to a WebSocket, or dropping the
  // connection (an upgrade it does not allow). Tests call it directly to play a network peer.
  enum class Action { Reply, Upgrade, Drop };
  struct Answer {
    Action action = Action::Reply;
    WebReply reply;
    // The session the request was let in with ("" on this computer).
    QByteArray session = {};
  };
  Answer answer(const WebRequest& request);

 signals:
  void pageCountChanged();
  void controllersChanged();

 private:
  Answer route(const WebRequest& request, bool upgrade);
  Answer withSession(const WebRequest& request, const QByteArray& cookie,
                     const QByteArray& session);
  void takeUpgrade(QTcpSocket* socket, const WebRequest& request);
  void addController(WebSocketPeer* socket, const QByteArray& session);
  void removeController(WebSocketPeer* socket);
  void takeCommand(WebSocketPeer* socket, const QString& message);
  void tell(WebSocketPeer* socket, const QJsonObject& message);
  void pushState();
  static QString peerName(const QHostAddress& peer);
  bool listenOn(quint16 port, bool network);
  QTcpServer* bindTo(const QHostAddress& address, quint16 port);
  void addPage(WebSocketPeer* page);
  void removePage(WebSocketPeer* page);
  void pushSlide();
  void send(const QString& message);
  // The current slide, or an empty one while blacked out.
  SlideSnapshot shownSlide() const;
  QString slideMessage() const;
  QString backgroundAddress() const;
  WebReply background();
  WebReply resource(const QString& path) const;

  CurrentSlide* slide_;
  Assets* assets_;
  const Limits limits_;
  WebAccess access_;
  std::shared_ptr<ConnectionBudget> budget_;
  std::unique_ptr<PageServer> server_;
  quint16 port_ = 0;
  bool blackedOut_ = false;
  // The last slide message sent to every page.
  QString lastPushed_;
  QList<WebSocketPeer*> pages_;
  // A controller's connection, the session it came in with and its budget of commands.
  struct Controller {
    WebSocketPeer* socket;
    QByteArray session;
    double commands;
    qint64 refilledAt;
    bool spend();
  };
  QList<Controller> controllers_;
  QPointer<ControlChannel> control_;
  WebAccess controlAccess_;
  QJsonObject lastState_;
  QTimer heartbeat_;
  // The background last served, by the address it resolved to.
  QString backgroundSource_;
  WebReply backgroundReply_;
};
