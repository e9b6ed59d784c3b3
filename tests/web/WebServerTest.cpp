// The browser output's server, on the loopback addresses (and from another network where the
// test can make one): its pages, the slide on a WebSocket on the same port, pushes to many pages,
// the strict reading of requests and frames, the bounds on requests, connections and pages that
// stop reading, the paths it refuses, who needs the code, control, and a port already taken.
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <QWebSocket>
#include <memory>

#include "app/settings/Assets.h"
#include "app/web/BrowserOutput.h"
#include "app/web/ClientFrames.h"
#include "app/web/ConnectionBudget.h"
#include "app/web/ControlChannel.h"
#include "app/web/WebServer.h"
#include "support/SlideDesk.h"

namespace {

using Desk = SlideDesk;

// Short bounds, so that the tests of time and backlog finish quickly.
SlideWebServer::Limits testLimits() {
  SlideWebServer::Limits limits;
  limits.requestTimeoutMs = 400;
  limits.backlogBytes = 256 * 1024;
  return limits;
}

struct Response {
  int status = 0;
  QByteArray head;
  QByteArray body;
  // The server closed the connection.
  bool closed = false;

  QByteArray header(const QByteArray& name) const {
    const QRegularExpression line(QStringLiteral("\r\n%1: ([^\r]*)").arg(QString::fromLatin1(name)),
                                  QRegularExpression::CaseInsensitiveOption);
    return line.match(QString::fromLatin1(head)).captured(1).toLatin1();
  }
};

// The first response in raw, or none while it is not complete.
std::optional<Response> firstResponse(const QByteArray& raw) {
  const qsizetype end = raw.indexOf("\r\n\r\n");
  if (end < 0) return std::nullopt;
  Response response;
  response.head = raw.left(end);
  response.status = raw.mid(9, 3).toInt();
  const qsizetype length = response.header("Content-Length").toLongLong();
  if (raw.size() < end + 4 + length) return std::nullopt;
  response.body = raw.mid(end + 4, length);
  return response;
}

// Sends request on a new connection to port and waits for the reply or the connection's end.
Response exchange(quint16 port, const QByteArray& request) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  socket.write(request);
  QByteArray raw;
  bool closed = false;
  // A connection that stays open with no reply is judged by what it has sent by then.
  (void)QTest::qWaitFor(
      [&] {
        raw += socket.readAll();
        closed = socket.state() == QAbstractSocket::UnconnectedState;
        return closed || firstResponse(raw).has_value();
      },
      5000);
  Response response = firstResponse(raw).value_or(Response{});
  response.closed = closed;
  if (response.status == 0) response.head = raw;
  return response;
}

QByteArray getRequest(quint16 port, const QByteArray& target, const QByteArray& headers = {}) {
  return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" +
         headers + "\r\n";
}

const QByteArray kUpgradeHeaders =
    "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";

// A desk that records the commands it is given and whose state the test sets.
class RecordingDesk : public ControlChannel {
 public:
  QStringList commands;
  QJsonObject shown{{"live", "ਪਹਿਲੀ"}};

  QJsonObject state() const override { return shown; }
  QJsonObject catalogue() const override { return {{"fixed", QJsonArray{"Blank"}}}; }
  void apply(const QJsonObject& command, Answer answer) override {
    commands.append(command.value("do").toString() + command.value("n").toVariant().toString());
    answer({{"done", true}});
  }
  void show(const QString& live) {
    shown = {{"live", live}};
    emit stateChanged();
  }
};

// A controller on /control/ws, keeping every message it gets.
struct ControllerClient {
  QWebSocket socket;
  QList<QJsonObject> messages;

  explicit ControllerClient(quint16 port) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString& m) {
      messages.append(QJsonDocument::fromJson(m.toUtf8()).object());
    });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/control/ws").arg(port)));
  }
  void send(const QJsonObject& command) {
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(command).toJson()));
  }
  QStringList refusals() const {
    QStringList found;
    for (const QJsonObject& m : messages)
      if (m.contains("refused")) found.append(m.value("refused").toString());
    return found;
  }
};

// A page on the slide's WebSocket, keeping every message it gets.
struct PageClient {
  QWebSocket socket;
  QStringList messages;

  explicit PageClient(quint16 port) {
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString& m) {
      if (!m.isEmpty()) messages.append(m);
    });
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
  }

  QJsonObject last() const {
    return messages.isEmpty() ? QJsonObject()
                              : QJsonDocument::fromJson(messages.last().toUtf8()).object();
  }
};

WebRequest networkRequest(const QString& peer, const QByteArray& target, const QByteArray& cookie,
                          bool upgrade) {
  WebRequest request;
  request.url = QUrl(QStringLiteral("http://192.168.1.5:1699") + QString::fromLatin1(target));
  request.peer = QHostAddress(peer);
  request.headers = {{"Host", "192.168.1.5:1699"}};
  if (!cookie.isEmpty()) request.headers.emplaceBack("Cookie", cookie);
  if (upgrade) request.headers.emplaceBack("Upgrade", "websocket");
  return request;
}

// A frame as a client sends it: first is the byte of FIN, reserved bits and opcode.
QByteArray clientFrame(quint8 first, const QByteArray& payload, bool masked = true) {
  QByteArray frame(1, char(first));
  const char mask = masked ? char(0x80) : char(0);
  if (payload.size() < 126) {
    frame.append(char(mask | char(payload.size())));
  } else {
    frame.append(char(mask | 126));
    frame.append(char(payload.size() >> 8));
    frame.append(char(payload.size() & 0xFF));
  }
  const QByteArray key = masked ? QByteArray("\x12\x34\x56\x78", 4) : QByteArray();
  frame.append(key);
  QByteArray body = payload;
  for (qsizetype i = 0; masked && i < body.size(); ++i) body[i] = char(body[i] ^ key[i % 4]);
  return frame + body;
}

// A raw connection that has opened a WebSocket at path with the handshake sent in pieces.
struct RawSocket {
  QTcpSocket socket;
  QByteArray received;

  RawSocket(quint16 port, const QByteArray& path) {
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.waitForConnected(2000);
    const QByteArray head = getRequest(port, path, kUpgradeHeaders);
    for (const QByteArray& piece : {head.left(7), head.mid(7, 30), head.mid(37)}) {
      socket.write(piece);
      socket.flush();
      QTest::qWait(20);
    }
  }
  // Reads until the connection ends or timeoutMs pass; whether it ended.
  bool readToEnd(int timeoutMs = 3000) {
    return QTest::qWaitFor(
        [this] {
          received += socket.readAll();
          return socket.state() == QAbstractSocket::UnconnectedState;
        },
        timeoutMs);
  }
};

// What a device on another network does, run there by OtherNetwork: hold many unfinished
// requests from one address, open a page with the code, or guess codes from many addresses.
// Each mode prints one line of JSON.
const char kOtherDevice[] = R"PY(
import json, socket, sys, time
mode, port = sys.argv[1], int(sys.argv[2])
def ask(family, source, host, target):
    s = socket.socket(family)
    s.bind((source, 0))
    s.settimeout(3)
    started = time.monotonic()
    s.connect((host, port))
    name = "[%s]" % host if family == socket.AF_INET6 else host
    s.sendall(("GET %s HTTP/1.1\r\nHost: %s:%d\r\nConnection: close\r\n\r\n"
               % (target, name, port)).encode())
    head = s.recv(64)
    s.close()
    return head[9:12].decode(), (time.monotonic() - started) * 1000
if mode == "hold":
    source, host, count, seconds = sys.argv[3], sys.argv[4], int(sys.argv[5]), float(sys.argv[6])
    held = []
    for _ in range(count):
        s = socket.socket()
        s.bind((source, 0))
        s.setblocking(False)
        s.connect_ex((host, port))
        held.append(s)
    time.sleep(0.5)
    for s in held:
        try: s.send(b"GET / HTTP/1.1\r\n")
        except OSError: pass
    print(json.dumps({"holding": count}), flush=True)
    time.sleep(seconds)
    print(json.dumps({"done": True}), flush=True)
elif mode == "page":
    source, host, target = sys.argv[3], sys.argv[4], sys.argv[5]
    status, ms = ask(socket.AF_INET, source, host, target)
    print(json.dumps({"status": status, "ms": ms}), flush=True)
elif mode == "guess":
    prefix, host, count, seconds = sys.argv[3], sys.argv[4], int(sys.argv[5]), float(sys.argv[6])
    statuses, i, end = {}, 0, time.monotonic() + seconds
    while time.monotonic() < end:
        status, _ = ask(socket.AF_INET6, prefix + format(i % count + 1, "x"), host,
                        "/?code=%06d" % (i % 1000000))
        statuses[status] = statuses.get(status, 0) + 1
        i += 1
    print(json.dumps({"statuses": statuses, "seconds": seconds}), flush=True)
)PY";

// Another network, as a hostile guest on the hall's Wi-Fi has one: a network namespace joined to
// this one by a pair of virtual links, with two IPv4 addresses and many IPv6 addresses of one
// /64 on its side. The addresses are of the benchmarking and unique-local ranges, which no real
// network routes. Made only where the test may (as root, with ip); removed when done.
class OtherNetwork {
 public:
  static inline const QString kHere4 = QStringLiteral("198.18.77.1");
  static inline const QString kThere4 = QStringLiteral("198.18.77.2");
  static inline const QString kThereOther4 = QStringLiteral("198.18.77.3");
  static inline const QString kHere6 = QStringLiteral("fd74:7276:6b00::1");
  static inline const QString kThere6Prefix = QStringLiteral("fd74:7276:6b00::1:");

  explicit OtherNetwork(int ipv6Addresses) {
    const QString id = QString::number(QCoreApplication::applicationPid() % 1000000);
    name_ = QStringLiteral("tarvik-test-") + id;
    const QString here = QStringLiteral("tvk") + id + QLatin1Char('a');
    const QString there = QStringLiteral("tvk") + id + QLatin1Char('b');
    QStringList batch{QStringLiteral("link set lo up"),
                      QStringLiteral("addr add %1/24 dev %2").arg(kThere4, there),
                      QStringLiteral("addr add %1/24 dev %2").arg(kThereOther4, there),
                      QStringLiteral("link set %1 up").arg(there)};
    for (int i = 1; i <= ipv6Addresses; ++i)
      batch.append(QStringLiteral("addr add %1%2/64 dev %3 nodad")
                       .arg(kThere6Prefix, QString::number(i, 16), there));
    made_ = ip({"netns", "add", name_}) &&
            ip({"link", "add", here, "type", "veth", "peer", "name", there}) &&
            ip({"link", "set", there, "netns", name_}) &&
            ip({"addr", "add", kHere4 + "/24", "dev", here}) &&
            ip({"addr", "add", kHere6 + "/64", "dev", here, "nodad"}) &&
            ip({"link", "set", here, "up"}) && ipBatch(batch);
    script_.open();
    script_.write(kOtherDevice);
    script_.flush();
  }
  ~OtherNetwork() { ip({"netns", "del", name_}); }
  bool made() const { return made_; }

  // Starts the device's script in the other network.
  std::unique_ptr<QProcess> start(const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral("ip"),
                   QStringList{"netns", "exec", name_, "python3", script_.fileName()} + arguments);
    return process;
  }
  // The next line of JSON the script prints. The wait runs the event loop: the server under
  // test is in this process.
  static QJsonObject nextLine(QProcess* process, int timeoutMs) {
    (void)QTest::qWaitFor([process] { return process->canReadLine(); }, timeoutMs);
    return QJsonDocument::fromJson(process->readLine()).object();
  }

 private:
  static bool ip(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("ip"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  }
  bool ipBatch(const QStringList& commands) {
    QTemporaryFile file;
    if (!file.open()) return false;
    file.write(commands.join(QLatin1Char('\n')).toUtf8() + '\n');
    file.flush();
    return ip({"-n", name_, "-batch", file.fileName()});
  }

  QString name_;
  bool made_ = false;
  QTemporaryFile script_;
};
}  // namespace

class WebServerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Desk> desk_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<SlideWebServer> server_;
  quint16 port_ = 0;

 private slots:
  void init() {
    desk_ = std::make_unique<Desk>();
    // A picture behind the slide: the plain background is drawn as a colour, not served.
    desk_->look.setBackgroundImage(QStringLiteral("assets/images/5.jpg"));
    assets_ = std::make_unique<Assets>(nullptr);
    server_ = std::make_unique<SlideWebServer>(&desk_->current, assets_.get(), testLimits());
    port_ = server_->listen(0, false);
    QVERIFY(port_ != 0);
  }

  void cleanup() {
    server_.reset();
    assets_.reset();
    desk_.reset();
  }

  void pages_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("content");
    const QByteArray html = "text/html; charset=utf-8";
    QTest::newRow("slide") << QByteArray("/") << 200 << html << QByteArray("/page.js");
    QTest::newRow("overlay") << QByteArray("/overlay") << 200 << html << QByteArray("overlay-page");
    QTest::newRow("code ignored here")
        << QByteArray("/?code=1") << 200 << html << QByteArray("/page.js");
    QTest::newRow("script") << QByteArray("/page.js") << 200
                            << QByteArray("text/javascript; charset=utf-8")
                            << QByteArray("new WebSocket(");
    QTest::newRow("style") << QByteArray("/page.css") << 200
                           << QByteArray("text/css; charset=utf-8") << QByteArray("@font-face");
    QTest::newRow("font") << QByteArray("/fonts/gurmukhi-bold.ttf") << 200 << QByteArray("font/ttf")
                          << QByteArray();
    QTest::newRow("font regular") << QByteArray("/fonts/gurmukhi-regular.ttf") << 200
                                  << QByteArray("font/ttf") << QByteArray();
    QTest::newRow("text") << QByteArray("/text") << 200
                          << QByteArray("application/json; charset=utf-8")
                          << QByteArray("\"kind\":\"line\"");
    QTest::newRow("background") << QByteArray("/background") << 200 << QByteArray("image/jpeg")
                                << QByteArray("JFIF");
    QTest::newRow("socket path, no upgrade")
        << QByteArray("/ws") << 426 << QByteArray("text/plain; charset=utf-8")
        << QByteArray("Upgrade");
    QTest::newRow("unknown") << QByteArray("/settings") << 404
                             << QByteArray("text/plain; charset=utf-8") << QByteArray("Not found");
  }

  void pages() {
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, content);
    desk_->open(8);
    const Response response = exchange(port_, getRequest(port_, target));
    QCOMPARE(response.status, status);
    QCOMPARE(response.header("Content-Type"), type);
    QCOMPARE(response.header("X-Content-Type-Options"), QByteArray("nosniff"));
    QVERIFY(response.header("Content-Security-Policy").contains("default-src 'self'"));
    QVERIFY(!response.body.isEmpty());
    QVERIFY2(response.body.contains(content), response.body.left(200).constData());
  }

  // /text holds the slide's texts, a row the slide does not show as null.
  void textOfEachKind() {
    desk_->slide.setTranslationVisible(true);
    desk_->slide.setRomanVisible(false);
    desk_->open(8);
    QJsonObject text =
        QJsonDocument::fromJson(exchange(port_, getRequest(port_, "/text")).body).object();
    QCOMPARE(text.value("kind").toString(), QStringLiteral("line"));
    QCOMPARE(text.value("gurmukhi").toString(), QStringLiteral("ਪੰਗਤੀ 8"));
    QCOMPARE(text.value("translation").toString(), QStringLiteral("English 8"));
    QVERIFY(text.value("transliteration").isNull());

    desk_->slide.setAnnouncementText(QStringLiteral("ਸਮਾਗਮ"));
    text = QJsonDocument::fromJson(exchange(port_, getRequest(port_, "/text")).body).object();
    QCOMPARE(text.value("kind").toString(), QStringLiteral("announcement"));
    QCOMPARE(text.value("announcement").toString(), QStringLiteral("ਸਮਾਗਮ"));
    QVERIFY(text.value("gurmukhi").isNull());

    desk_->slide.setAnnouncementText(QString());
    desk_->slide.setLineNo(0);
    text = QJsonDocument::fromJson(exchange(port_, getRequest(port_, "/text")).body).object();
    QCOMPARE(text.value("kind").toString(), QStringLiteral("blank"));
  }

  // A page gets the slide as soon as it connects, on the server's own port, then every change.
  void socketGetsSlideAtOnceAndEachChange() {
    desk_->open(8);
    PageClient page(port_);
    QTRY_COMPARE(page.messages.size(), 1);
    QCOMPARE(page.last().value("gurbani").toString(), QStringLiteral("ਪੰਗਤੀ 8"));
    QVERIFY(page.last().value("background").toString().startsWith("/background?v="));
    // The page draws the app's own layout of the slide: the rows as broken and sized for the
    // output window, with their colours.
    const QJsonObject layout = page.last().value("layout").toObject();
    QCOMPARE(layout, desk_->current.layout().toJson());
    const QJsonObject gurbani = layout.value("rows").toArray().first().toObject();
    QCOMPARE(gurbani.value("name").toString(), QStringLiteral("gurbani"));
    QCOMPARE(gurbani.value("lines").toArray(), QJsonArray{QStringLiteral("ਪੰਗਤੀ 8")});
    QCOMPARE(gurbani.value("colour").toString(), QStringLiteral("rgba(22,58,112,1.000)"));

    desk_->open(9);
    QTRY_COMPARE(page.last().value("gurbani").toString(), QStringLiteral("ਪੰਗਤੀ 9"));
    desk_->slide.setAnnouncementText(QStringLiteral("ਸਮਾਗਮ"));
    QTRY_COMPARE(page.last().value("kind").toString(), QStringLiteral("announcement"));
    QCOMPARE(page.messages.size(), 3);
  }

  // Blacked out, /text and every page get the empty slide (the full page drawing black), and
  // no change of the slide reaches them; after it, the slide as it is now.
  void blackoutShowsTheEmptySlide() {
    desk_->open(8);
    PageClient page(port_);
    QTRY_COMPARE(page.messages.size(), 1);
    QCOMPARE(page.last().value("black").toBool(), false);
    server_->setBlackedOut(true);
    QTRY_COMPARE(page.messages.size(), 2);
    QCOMPARE(page.last().value("kind").toString(), QStringLiteral("blank"));
    QCOMPARE(page.last().value("black").toBool(), true);
    QCOMPARE(page.last().value("gurbani").toString(), QString());
    QCOMPARE(page.last().value("background").toString(), QString());
    const auto text = [this] {
      return QJsonDocument::fromJson(exchange(port_, getRequest(port_, "/text")).body).object();
    };
    const QJsonObject empty{{"kind", "blank"},
                            {"gurmukhi", QJsonValue::Null},
                            {"translation", QJsonValue::Null},
                            {"transliteration", QJsonValue::Null},
                            {"teeka", QJsonValue::Null},
                            {"next", QJsonValue::Null},
                            {"announcement", QJsonValue::Null}};
    QCOMPARE(text(), empty);
    QCOMPARE(exchange(port_, getRequest(port_, "/background")).status, 404);

    desk_->open(9);
    QCOMPARE(text(), empty);
    PageClient later(port_);
    QTRY_COMPARE(later.messages.size(), 1);
    QCOMPARE(later.last().value("black").toBool(), true);
    QCOMPARE(page.messages.size(), 2);

    server_->setBlackedOut(false);
    QTRY_COMPARE(page.last().value("gurbani").toString(), QStringLiteral("ਪੰਗਤੀ 9"));
    QCOMPARE(page.last().value("black").toBool(), false);
    QCOMPARE(text().value("gurmukhi").toString(), QStringLiteral("ਪੰਗਤੀ 9"));
  }

  void changeReachesFiftyPages() {
    desk_->open(8);
    std::vector<std::unique_ptr<PageClient>> pages;
    for (int i = 0; i < 50; ++i) pages.push_back(std::make_unique<PageClient>(port_));
    QTRY_COMPARE(server_->pageCount(), 50);
    const auto allShow = [&pages](const QString& gurbani) {
      return std::all_of(pages.begin(), pages.end(), [&gurbani](const auto& page) {
        return page->last().value("gurbani").toString() == gurbani;
      });
    };
    QTRY_VERIFY(allShow(QStringLiteral("ਪੰਗਤੀ 8")));
    desk_->open(9);
    QTRY_VERIFY(allShow(QStringLiteral("ਪੰਗਤੀ 9")));
  }

  // A page that stops reading is closed once its unread pushes pile up; the other page gets
  // every push meanwhile.
  void stalledPageDoesNotHoldOthers() {
    QTcpSocket stalled;
    stalled.connectToHost(QHostAddress::LocalHost, port_);
    stalled.write(getRequest(port_, "/ws", kUpgradeHeaders));
    QByteArray handshake;
    QTRY_VERIFY((handshake += stalled.readAll()).contains("\r\n\r\n"));
    QVERIFY(handshake.startsWith("HTTP/1.1 101"));
    // From now on it reads no more than one byte.
    stalled.setReadBufferSize(1);
    PageClient reader(port_);
    QTRY_COMPARE(server_->pageCount(), 2);

    int pushes = 0;
    for (; pushes < 1000 && server_->pageCount() == 2; ++pushes) {
      desk_->slide.setAnnouncementText(QString(64 * 1024, QLatin1Char('a')) +
                                       QString::number(pushes));
      QCoreApplication::processEvents();
    }
    QCOMPARE(server_->pageCount(), 1);
    const QString lastText = QString::number(pushes - 1);
    QTRY_VERIFY(reader.last().value("announcement").toString().endsWith(lastText));
    QVERIFY(reader.socket.state() == QAbstractSocket::ConnectedState);
  }

  void boundedRequests_data() {
    QTest::addColumn<QByteArray>("request");
    // 0: the connection is closed with no reply.
    QTest::addColumn<int>("status");
    const QByteArray host = "Host: 127.0.0.1\r\n";
    QByteArray manyHeaders;
    for (int i = 0; i < 80; ++i) manyHeaders += "X-" + QByteArray::number(i) + ": 1\r\n";
    QTest::newRow("oversized header")
        << "GET / HTTP/1.1\r\n" + host + "X-Big: " + QByteArray(20000, 'a') + "\r\n\r\n"
        << 0;
    QTest::newRow("oversized body")
        << "POST / HTTP/1.1\r\n" + host + "Content-Length: 100000\r\n\r\n" + QByteArray(100000, 'a')
        << 0;
    QTest::newRow("too many headers") << "GET / HTTP/1.1\r\n" + host + manyHeaders + "\r\n" << 431;
    QTest::newRow("post") << "POST /text HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\nhi"
                          << 405;
    QTest::newRow("put") << "PUT / HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\nhi" << 405;
    QTest::newRow("delete") << "DELETE /text HTTP/1.1\r\n" + host + "\r\n" << 405;
    QTest::newRow("get with a body")
        << "GET /text HTTP/1.1\r\n" + host + "Content-Length: 2\r\n\r\nhi" << 413;
    QTest::newRow("not http") << QByteArray("HELLO THERE\r\n\r\n") << 400;
    QTest::newRow("binary") << QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) << 0;
    QTest::newRow("no host") << QByteArray("GET / HTTP/1.0\r\n\r\n") << 403;
    QTest::newRow("another site's name")
        << QByteArray("GET /text HTTP/1.1\r\nHost: example.com:1699\r\n\r\n") << 403;
    QTest::newRow("socket from another site")
        << "GET /ws HTTP/1.1\r\n" + host + "Origin: http://example.com\r\n" + kUpgradeHeaders +
               "\r\n"
        << 0;
    QTest::newRow("socket on another path")
        << "GET /text HTTP/1.1\r\n" + host + kUpgradeHeaders + "\r\n"
        << 0;
  }

  void boundedRequests() {
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    const Response response = exchange(port_, request);
    QCOMPARE(response.status, status);
    if (status == 0) {
      QVERIFY(response.closed);
      QVERIFY2(!response.head.contains("HTTP/1.1 101"), response.head.constData());
    }
    QCOMPARE(server_->pageCount(), 0);
    // The server still answers.
    QCOMPARE(exchange(port_, getRequest(port_, "/text")).status, 200);
  }

  // The request line and headers are judged strictly before the library reads them.
  void strictRequests_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    const QByteArray host = "Host: 127.0.0.1\r\n";
    QTest::newRow("length and chunked")
        << "GET /text HTTP/1.1\r\n" + host +
               "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n"
        << 400;
    QTest::newRow("chunked") << "GET /text HTTP/1.1\r\n" + host +
                                    "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n"
                             << 501;
    QTest::newRow("two lengths") << "GET /text HTTP/1.1\r\n" + host +
                                        "Content-Length: 0\r\nContent-Length: 45\r\n\r\n"
                                 << 400;
    QTest::newRow("a length not a number")
        << "GET /text HTTP/1.1\r\n" + host + "Content-Length: +5\r\n\r\n"
        << 400;
    QTest::newRow("the same length twice")
        << "GET /text HTTP/1.1\r\n" + host + "Content-Length: 2\r\nContent-Length: 2\r\n\r\nhi"
        << 413;
    QTest::newRow("two hosts") << "GET /text HTTP/1.1\r\n" + host + "Host: example.com\r\n\r\n"
                               << 400;
    QTest::newRow("no host in 1.1") << QByteArray("GET /text HTTP/1.1\r\n\r\n") << 400;
    QTest::newRow("another host's target")
        << "GET http://example.com/text HTTP/1.1\r\n" + host + "\r\n"
        << 400;
    QTest::newRow("own host's target") << "GET http://127.0.0.1/text HTTP/1.1\r\n" + host + "\r\n"
                                       << 200;
    QTest::newRow("HTTP/2.0") << "GET /text HTTP/2.0\r\n" + host + "\r\n" << 505;
    QTest::newRow("HTTP/9.9") << "GET /text HTTP/9.9\r\n" + host + "\r\n" << 505;
    QTest::newRow("lower-case version") << "GET /text http/1.1\r\n" + host + "\r\n" << 400;
    QTest::newRow("two spaces") << "GET  /text HTTP/1.1\r\n" + host + "\r\n" << 400;
    QTest::newRow("folded header") << "GET /text HTTP/1.1\r\n" + host + "X-A: 1\r\n 2\r\n\r\n"
                                   << 400;
    QTest::newRow("space before the colon")
        << QByteArray("GET /text HTTP/1.1\r\nHost : 127.0.0.1\r\n\r\n") << 400;
    QTest::newRow("bare line feeds")
        << QByteArray("GET /text HTTP/1.1\nHost: 127.0.0.1\n\n") << 400;
    QTest::newRow("empty line first") << "\r\nGET /text HTTP/1.1\r\n" + host + "\r\n" << 200;
  }

  void strictRequests() {
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    const Response response = exchange(port_, request);
    QCOMPARE(response.status, status);
    // A request refused by the strict check ends its connection; the server's own refusal of
    // a body (413) keeps it.
    if (status >= 400 && status != 413)
      QVERIFY(response.closed || response.header("Connection") == "close");
    // The server still answers.
    QCOMPARE(exchange(port_, getRequest(port_, "/text")).status, 200);
  }

  // A request that arrives in pieces, and two in one piece, are judged as the requests they are.
  void requestsInPiecesAndTogether() {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port_);
    QVERIFY(socket.waitForConnected(2000));
    const QByteArray request = getRequest(port_, "/text");
    for (const QByteArray& piece : {request.left(5), request.mid(5, 20), request.mid(25)}) {
      socket.write(piece);
      socket.flush();
      QTest::qWait(50);
    }
    QByteArray replies;
    QTRY_VERIFY((replies += socket.readAll()).count("HTTP/1.1 200") == 1);
    socket.write(request + request);
    QTRY_VERIFY((replies += socket.readAll()).count("HTTP/1.1 200") == 3);
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
  }

  // HTTP/1.0 and Connection: close end the connection after the reply; a kept-alive one stays.
  void connectionCloseIsHonoured_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("closed");
    QTest::newRow("1.0") << QByteArray("GET /text HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n") << true;
    QTest::newRow("1.0 keep-alive")
        << QByteArray("GET /text HTTP/1.0\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n")
        << false;
    QTest::newRow("close") << getRequest(port_, "/text", "Connection: close\r\n") << true;
    QTest::newRow("1.1") << getRequest(port_, "/text") << false;
  }

  void connectionCloseIsHonoured() {
    QFETCH(QByteArray, request);
    QFETCH(bool, closed);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port_);
    socket.write(request);
    QByteArray reply;
    QTRY_VERIFY((reply += socket.readAll()).contains("\r\n\r\n"));
    QVERIFY(reply.startsWith("HTTP/1.1 200"));
    // Well within the idle timeout of the test's limits.
    QTest::qWait(150);
    QCOMPARE(socket.state() == QAbstractSocket::UnconnectedState, closed);
  }

  // No peer holds more than its share, network peers leave this computer's share free, and
  // an IPv6 guest counts as its /64 whatever addresses it makes up in it.
  void connectionsAreSharedOut() {
    ConnectionBudget budget(
        {.total = 40, .loopbackReserve = 8, .perNetworkPeer = 4, .perLoopbackPeer = 6});
    const QHostAddress guest(QStringLiteral("192.168.1.66"));
    int admitted = 0;
    for (int i = 0; i < 600; ++i) admitted += budget.admit(guest) ? 1 : 0;
    QCOMPARE(admitted, 4);
    for (int i = 0; i < 100; ++i) {
      const QHostAddress made(QStringLiteral("fd00:1:2:3::%1").arg(i, 0, 16));
      admitted += budget.admit(made) ? 1 : 0;
    }
    QCOMPARE(admitted, 8);
    for (int i = 0; i < 100; ++i) budget.admit(QHostAddress(QStringLiteral("192.168.2.%1").arg(i)));
    QCOMPARE(budget.open(), 32);
    QVERIFY(!budget.admit(QHostAddress(QStringLiteral("192.168.3.1"))));
    for (int i = 0; i < 6; ++i) QVERIFY(budget.admit(QHostAddress::LocalHost));
    QVERIFY(!budget.admit(QHostAddress::LocalHost));
    QVERIFY(budget.admit(QHostAddress::LocalHostIPv6));
    QVERIFY(budget.admit(QHostAddress::LocalHostIPv6));
    QVERIFY(!budget.admit(QHostAddress::LocalHostIPv6));
    budget.release(guest);
    QVERIFY(budget.admit(guest));
    QVERIFY(!budget.admit(guest));
  }

  // 600 connections that never send a whole request, from one address of this computer: a page
  // from another still gets the slide at once.
  void halfOpenConnectionsLeaveRoom() {
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < 600; ++i) {
      auto socket = std::make_unique<QTcpSocket>();
      socket->bind(QHostAddress(QStringLiteral("127.0.0.2")));
      socket->connectToHost(QHostAddress::LocalHost, port_);
      socket->write("GET / HTTP/1.1\r\n");
      flood.push_back(std::move(socket));
    }
    QTest::qWait(200);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(exchange(port_, getRequest(port_, "/text")).status, 200);
    qInfo("a page got the slide %lld ms after 600 half-open connections", timer.elapsed());
  }

  // The attacks of a guest on another network, from a real second address where the test can
  // make one: a flood of unfinished requests holds 16 connections at most and leaves a page on
  // this computer and a page with the code on the other network to connect at once; guesses from
  // a thousand IPv6 addresses are judged a few at a time for all of them together.
  void attacksFromAnotherNetwork() {
    OtherNetwork network(1000);
    if (!network.made()) QSKIP("no network namespace can be made here (needs root and ip)");
    SlideWebServer server(&desk_->current, assets_.get());
    const quint16 port = server.listen(0, true);
    QVERIFY(port != 0);
    server.access().allowNetwork(QStringLiteral("424242"));
    const QString portText = QString::number(port);

    auto flood =
        network.start({"hold", portText, OtherNetwork::kThere4, OtherNetwork::kHere4, "600", "3"});
    QCOMPARE(OtherNetwork::nextLine(flood.get(), 15000).value("holding").toInt(), 600);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(exchange(port, getRequest(port, "/text")).status, 200);
    const qint64 loopbackMs = timer.elapsed();
    auto page = network.start(
        {"page", portText, OtherNetwork::kThereOther4, OtherNetwork::kHere4, "/?code=424242"});
    QTRY_VERIFY_WITH_TIMEOUT(page->state() == QProcess::NotRunning, 10000);
    const QJsonObject opened = OtherNetwork::nextLine(page.get(), 1000);
    QCOMPARE(opened.value("status").toString(), QStringLiteral("303"));
    QVERIFY(opened.value("ms").toDouble() < 1000);
    QVERIFY(loopbackMs < 1000);
    // The most connections the server held at once while the flood went on.
    int held = 0;
    (void)QTest::qWaitFor(
        [&] {
          held = std::max(held, server.openConnections());
          return flood->canReadLine();
        },
        15000);
    QVERIFY2(held <= 16, qPrintable(QString::number(held)));
    qInfo(
        "under 600 unfinished requests from another network (%d held at most): a page here "
        "got the slide in %lld ms, a page there with the code in %.0f ms",
        held, loopbackMs, opened.value("ms").toDouble());

    auto guesser = network.start(
        {"guess", portText, OtherNetwork::kThere6Prefix, OtherNetwork::kHere6, "1000", "5"});
    QTRY_VERIFY_WITH_TIMEOUT(guesser->state() == QProcess::NotRunning, 20000);
    const QJsonObject guessed = OtherNetwork::nextLine(guesser.get(), 1000);
    const QJsonObject statuses = guessed.value("statuses").toObject();
    const int judged = statuses.value("403").toInt();
    const int turnedAway = statuses.value("429").toInt();
    QVERIFY2(judged <= WebAccess::kWrongCodeBurst + 1 && turnedAway > 100,
             QJsonDocument(guessed).toJson().constData());
    qInfo(
        "1000 IPv6 addresses guessing for 5 s from another network: %d codes judged, %d "
        "turned away",
        judged, turnedAway);
  }

  // A request that does not arrive in time is closed, and so is an idle kept-alive connection.
  void slowAndIdleConnectionsClose() {
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port_);
    slow.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, port_);
    idle.write(getRequest(port_, "/text"));
    QByteArray reply;
    QTRY_VERIFY((reply += idle.readAll()).startsWith("HTTP/1.1 200"));
    QTRY_COMPARE(slow.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(idle.state(), QAbstractSocket::UnconnectedState);
  }

  void noPathReachesFiles_data() {
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("status");
    QTest::newRow("up from the root") << QByteArray("/../../../../etc/passwd") << 404;
    QTest::newRow("encoded dots") << QByteArray("/%2e%2e/%2e%2e/%2e%2e/etc/passwd") << 404;
    QTest::newRow("up from fonts") << QByteArray("/fonts/../../../../etc/passwd") << 404;
    QTest::newRow("encoded slashes") << QByteArray("/fonts/..%2f..%2f..%2fetc%2fpasswd") << 404;
    QTest::newRow("under background") << QByteArray("/background/../../etc/passwd") << 404;
    QTest::newRow("double slash") << QByteArray("//etc/passwd") << 404;
    QTest::newRow("backslashes") << QByteArray("/..\\..\\..\\etc\\passwd") << 404;
    QTest::newRow("a resource's own name") << QByteArray("/slide.html") << 404;
    QTest::newRow("a resource path") << QByteArray("/:/tarvik/web/page.js") << 404;
    // Another authority than the Host header's (here without its port) names another host.
    QTest::newRow("absolute address") << QByteArray("http://127.0.0.1/etc/passwd") << 400;
    QTest::newRow("background ignores a path") << QByteArray("/background?file=/etc/passwd") << 200;
  }

  void noPathReachesFiles() {
    QFETCH(QByteArray, target);
    QFETCH(int, status);
    const Response response = exchange(port_, getRequest(port_, target));
    QCOMPARE(response.status, status);
    QVERIFY(!response.body.contains("root:"));
  }

  // The background is served only when the screens would show it: a built-in picture or one in
  // the documents folder, never another file the slide names.
  void backgroundOnlyFromConfinedPlaces() {
    desk_->look.setBackgroundImage(QStringLiteral("/etc/passwd"));
    QCOMPARE(exchange(port_, getRequest(port_, "/background")).status, 404);
    PageClient page(port_);
    QTRY_COMPARE(page.messages.size(), 1);
    QCOMPARE(page.last().value("background").toString(), QString());
    desk_->look.setBackgroundImage(QStringLiteral("assets/images/../../CMakeLists.txt"));
    QCOMPARE(exchange(port_, getRequest(port_, "/background")).status, 404);
  }

  // A plain background is the colour scheme's ground in the slide's layout: no picture to serve.
  void plainBackgroundIsAColour() {
    desk_->look.setColourScheme(SlideLook::kLowLight);
    desk_->look.setBackgroundImage(SlideLook::kPlainBackground);
    PageClient page(port_);
    QTRY_COMPARE(page.messages.size(), 1);
    QCOMPARE(page.last().value("background").toString(), QString());
    QCOMPARE(page.last().value("layout").toObject().value("background").toString(),
             QStringLiteral("rgba(0,0,0,1.000)"));
    QCOMPARE(exchange(port_, getRequest(port_, "/background")).status, 404);
  }

  // Peers on the network, played through the server's own judgement of a request.
  void networkPeersNeedTheCode_data() {
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("cookie");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("says");
    const int reply = int(SlideWebServer::Action::Reply);
    const int drop = int(SlideWebServer::Action::Drop);
    const QString device = QStringLiteral("192.168.1.20");
    const QByteArray madeUp = "tarvik-session=00112233445566778899aabbccddeeff";
    QTest::newRow("network not allowed")
        << false << device << QByteArray("/?code=123456") << QByteArray() << false << reply << 403
        << QByteArray("not allowed");
    QTest::newRow("no code") << true << device << QByteArray("/") << QByteArray() << false << reply
                             << 403 << QByteArray("needs the code");
    QTest::newRow("code in the address")
        << true << device << QByteArray("/overlay?code=123456") << QByteArray() << false << reply
        << 303 << QByteArray("See Other");
    QTest::newRow("wrong code") << true << device << QByteArray("/?code=654321") << QByteArray()
                                << false << reply << 403 << QByteArray("code is wrong");
    QTest::newRow("a made-up session") << true << device << QByteArray("/text") << madeUp << false
                                       << reply << 403 << QByteArray("\"access\":\"codeChanged\"");
    QTest::newRow("socket without code")
        << true << device << QByteArray("/ws") << QByteArray() << true << drop << 0 << QByteArray();
    QTest::newRow("mapped network address")
        << true << QStringLiteral("::ffff:192.168.1.20") << QByteArray("/") << QByteArray() << false
        << reply << 403 << QByteArray("needs the code");
    QTest::newRow("this computer") << true << QStringLiteral("127.0.0.1") << QByteArray("/")
                                   << QByteArray() << false << reply << 200 << QByteArray();
    QTest::newRow("this computer, IPv6") << true << QStringLiteral("::1") << QByteArray("/text")
                                         << QByteArray() << false << reply << 200 << QByteArray();
    QTest::newRow("this computer, mapped")
        << true << QStringLiteral("::ffff:127.0.0.1") << QByteArray("/") << QByteArray() << false
        << reply << 200 << QByteArray();
  }

  void networkPeersNeedTheCode() {
    QFETCH(bool, allowed);
    QFETCH(QString, peer);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, cookie);
    QFETCH(bool, upgrade);
    QFETCH(int, action);
    QFETCH(int, status);
    QFETCH(QByteArray, says);
    if (allowed) server_->access().allowNetwork(QStringLiteral("123456"));
    const SlideWebServer::Answer answer =
        server_->answer(networkRequest(peer, target, cookie, upgrade));
    QCOMPARE(int(answer.action), action);
    if (answer.action != SlideWebServer::Action::Reply) return;
    QCOMPARE(answer.reply.status, status);
    QVERIFY2(answer.reply.body.contains(says), answer.reply.body.constData());
  }

  // A right code gives the device a session and the address without the code; the session
  // serves the pages and the socket until the code changes, after which the device is told so,
  // as it is for the old code itself.
  void sessionsLastAsLongAsTheCode() {
    WebAccess& access = server_->access();
    access.allowNetwork(QStringLiteral("123456"));
    const QString device = QStringLiteral("192.168.1.20");
    const SlideWebServer::Answer opened =
        server_->answer(networkRequest(device, "/overlay?code=123456&x=1", {}, false));
    QCOMPARE(opened.reply.status, 303);
    QByteArray location;
    QByteArray cookie;
    for (const auto& [name, value] : opened.reply.headers) {
      if (name == "Location") location = value;
      if (name == "Set-Cookie") cookie = value.left(value.indexOf(';'));
    }
    QCOMPARE(location, QByteArray("/overlay?x=1"));
    QVERIFY2(QRegularExpression(QStringLiteral("^tarvik-session=[0-9a-f]{32}$"))
                 .match(QString::fromLatin1(cookie))
                 .hasMatch(),
             cookie.constData());
    QCOMPARE(server_->answer(networkRequest(device, "/overlay", cookie, false)).reply.status, 200);
    QCOMPARE(int(server_->answer(networkRequest(device, "/ws", cookie, true)).action),
             int(SlideWebServer::Action::Upgrade));

    access.allowNetwork(QStringLiteral("777777"));
    for (const QByteArray& target : {QByteArray("/text"), QByteArray("/text?code=123456")}) {
      const SlideWebServer::Answer stale = server_->answer(
          networkRequest(device, target, target.contains("code") ? "" : cookie, false));
      QCOMPARE(stale.reply.status, 403);
      QCOMPARE(QJsonDocument::fromJson(stale.reply.body).object().value("message").toString(),
               QStringLiteral("The code has changed: enter the new code"));
    }
    QCOMPARE(int(server_->answer(networkRequest(device, "/ws", cookie, true)).action),
             int(SlideWebServer::Action::Drop));
  }

  // Wrong codes from any number of addresses spend one budget; while it is spent no code is
  // judged, the right one included; an old code or session never spends it.
  void guessingIsBoundedForTheWholeServer() {
    qint64 now = 0;
    WebAccess access([&now] { return now; });
    access.allowNetwork(QStringLiteral("123456"));
    const auto guess = [&access](int address, int code) {
      const QHostAddress peer(QStringLiteral("fd00::%1").arg(address, 0, 16));
      return access.check(peer, QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0')), {});
    };
    for (int i = 0; i < WebAccess::kWrongCodeBurst; ++i)
      QCOMPARE(guess(i, i).verdict, WebAccess::Verdict::Refused);
    const WebAccess::Result waiting = guess(999, 123456);
    QCOMPARE(waiting.verdict, WebAccess::Verdict::Wait);
    QCOMPARE(waiting.retryAfterSeconds, 60);

    // A day of guessing from a thousand addresses, each trying a code every second.
    int judged = 0;
    for (now = 0; now < 24 * 3600 * 1000LL; now += 1000) {
      for (int address = 0; address < 1000; address += 100) {
        const WebAccess::Verdict verdict = guess(address, 200000 + address).verdict;
        if (verdict == WebAccess::Verdict::Refused) ++judged;
      }
    }
    // The burst was spent at the start: one code each full minute after it.
    QCOMPARE(judged, 24 * 60 - 1);
    qInfo("wrong codes judged in a day from 1000 addresses: %d (%.4f a second)", judged,
          judged / 86400.0);

    now += WebAccess::kWrongCodeRefillMs;
    const WebAccess::Result right = guess(1, 123456);
    QCOMPARE(right.verdict, WebAccess::Verdict::Allowed);
    QCOMPARE(right.newSession.size(), 32);
    QCOMPARE(access.check(QHostAddress(QStringLiteral("fd00::1")), {}, right.newSession).verdict,
             WebAccess::Verdict::Allowed);

    // An old code and a device's old session, retried without end, spend nothing.
    now += 10 * WebAccess::kWrongCodeRefillMs;
    access.allowNetwork(QStringLiteral("777777"));
    for (int i = 0; i < 100; ++i) {
      QCOMPARE(guess(7, 123456).verdict, WebAccess::Verdict::CodeChanged);
      QCOMPARE(access.check(QHostAddress(QStringLiteral("fd00::7")), {}, right.newSession).verdict,
               WebAccess::Verdict::CodeChanged);
    }
    for (int i = 0; i < WebAccess::kWrongCodeBurst; ++i)
      QCOMPARE(guess(i, 111111 + i).verdict, WebAccess::Verdict::Refused);
    QCOMPARE(guess(8, 777777).verdict, WebAccess::Verdict::Wait);
  }

  // Every controller gets the desk's catalogue and state at once and every change of the state;
  // one controller's commands are carried out in the order sent, each answered to it alone.
  void controllersShareTheDesk() {
    RecordingDesk desk;
    server_->setControl(&desk);
    ControllerClient first(port_);
    ControllerClient second(port_);
    QTRY_COMPARE(first.messages.size(), 1);
    QTRY_COMPARE(second.messages.size(), 1);
    QCOMPARE(first.messages[0].value("state").toObject().value("live").toString(),
             QStringLiteral("ਪਹਿਲੀ"));
    QVERIFY(first.messages[0].contains("catalogue"));
    QCOMPARE(server_->controllerPeers(), QStringList{"127.0.0.1"});
    for (int n = 0; n < 10; ++n) first.send({{"seq", n}, {"do", "next"}, {"n", n}});
    QTRY_COMPARE(desk.commands.size(), 10);
    QCOMPARE(desk.commands.first(), QStringLiteral("next0"));
    QCOMPARE(desk.commands.last(), QStringLiteral("next9"));
    QTRY_COMPARE(first.messages.size(), 11);
    QCOMPARE(first.messages.last().value("seq").toInt(), 9);
    desk.show(QStringLiteral("ਦੂਜੀ"));
    for (ControllerClient* controller : {&first, &second}) {
      QTRY_VERIFY(!controller->messages.isEmpty() &&
                  controller->messages.last().value("state").toObject().value("live") ==
                      QStringLiteral("ਦੂਜੀ"));
    }
    QCOMPARE(second.messages.size(), 2);
    // The server hands the desk nothing a viewing page sends.
    PageClient page(port_);
    QTRY_COMPARE(page.messages.size(), 1);
    page.socket.sendTextMessage(R"({"do":"next"})");
    server_->disconnectController(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(first.socket.state(), QAbstractSocket::UnconnectedState);
    QTRY_COMPARE(server_->controllerCount(), 0);
    QCOMPARE(desk.commands.size(), 10);
  }

  // What a controller sends wrong is refused to it alone, and reaches no desk.
  void badCommandsAreRefused_data() {
    QTest::addColumn<QList<QByteArray>>("messages");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("not JSON") << QList<QByteArray>{"next please"} << "Not a command";
    QTest::newRow("no command") << QList<QByteArray>{R"({"seq":1,"line":"5"})"} << "Not a command";
    QTest::newRow("a command not text") << QList<QByteArray>{R"({"do":7})"} << "Not a command";
    QTest::newRow("an array") << QList<QByteArray>{R"(["next"])"} << "Not a command";
    QTest::newRow("a flood") << QList<QByteArray>(30, R"({"do":"next"})")
                             << "Too many commands at once: wait a moment";
  }

  void badCommandsAreRefused() {
    QFETCH(QList<QByteArray>, messages);
    QFETCH(QString, refusal);
    RecordingDesk desk;
    server_->setControl(&desk);
    ControllerClient sender(port_);
    ControllerClient other(port_);
    QTRY_COMPARE(sender.messages.size(), 1);
    QTRY_COMPARE(other.messages.size(), 1);
    for (const QByteArray& message : messages) sender.socket.sendTextMessage(message);
    QTRY_VERIFY(sender.refusals().contains(refusal));
    const bool flood = messages.size() > 1;
    QVERIFY(flood ? desk.commands.size() < messages.size() : desk.commands.isEmpty());
    QTest::qWait(100);
    QCOMPARE(other.messages.size(), 1);
  }

  // A message past the bound ends the sender's connection; the desk never sees it.
  void oversizedCommandClosesItsController() {
    RecordingDesk desk;
    server_->setControl(&desk);
    ControllerClient sender(port_);
    QTRY_COMPARE(sender.messages.size(), 1);
    sender.send({{"do", "announce"}, {"text", QString(5000, QLatin1Char('a'))}});
    QTRY_COMPARE(sender.socket.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(desk.commands.isEmpty());
  }

  // Client frames are read strictly: what RFC 6455 forbids a client ends its connection with the
  // close code named; a frame may arrive in any pieces.
  void clientFramesAreReadStrictly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("closeCode");
    QTest::addColumn<QStringList>("messages");
    const QByteArray text = "{\"do\":\"next\"}";
    QTest::newRow("a text") << clientFrame(0x81, text) << 0 << QStringList{"text " + text};
    QTest::newRow("a text in fragments with a ping between")
        << clientFrame(0x01, "ab") + clientFrame(0x89, "p") + clientFrame(0x80, "c") << 0
        << QStringList{"ping p", "text abc"};
    QTest::newRow("a long text") << clientFrame(0x81, QByteArray(300, 'a')) << 0
                                 << QStringList{"text " + QByteArray(300, 'a')};
    QTest::newRow("a pong is dropped") << clientFrame(0x8A, "") << 0 << QStringList{};
    QTest::newRow("a close") << clientFrame(0x88, "\x03\xe8") << 0 << QStringList{"close"};
    QTest::newRow("unmasked") << clientFrame(0x81, text, false) << 1002 << QStringList{};
    QTest::newRow("a reserved bit") << clientFrame(0xC1, text) << 1002 << QStringList{};
    QTest::newRow("an unknown opcode") << clientFrame(0x83, text) << 1002 << QStringList{};
    QTest::newRow("a fragmented ping") << clientFrame(0x09, "p") << 1002 << QStringList{};
    QTest::newRow("a long ping") << clientFrame(0x89, QByteArray(126, 'p')) << 1002
                                 << QStringList{};
    QTest::newRow("a continuation alone") << clientFrame(0x80, "c") << 1002 << QStringList{};
    QTest::newRow("a text inside a fragmented one")
        << clientFrame(0x01, "a") + clientFrame(0x81, "b") << 1002 << QStringList{};
    QTest::newRow("a close cut short") << clientFrame(0x88, "\x03") << 1002 << QStringList{};
    QTest::newRow("a length not in its least form")
        << QByteArray("\x81\xfe\x00\x05\0\0\0\0hello", 13) << 1002 << QStringList{};
    QTest::newRow("too large") << clientFrame(0x81, QByteArray(5000, 'a')) << 1009 << QStringList{};
    QTest::newRow("too large in fragments")
        << clientFrame(0x01, QByteArray(3000, 'a')) + clientFrame(0x80, QByteArray(3000, 'a'))
        << 1009 << QStringList{};
    QTest::newRow("not UTF-8") << clientFrame(0x81, "\xff\xfe") << 1007 << QStringList{};
  }

  void clientFramesAreReadStrictly() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, closeCode);
    QFETCH(QStringList, messages);
    for (const qsizetype piece : {bytes.size(), qsizetype(1)}) {
      ClientFrames frames(4096);
      std::optional<ClientFrames::Refusal> refusal;
      QStringList read;
      for (qsizetype at = 0; at < bytes.size() && !refusal; at += piece) {
        refusal = frames.feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        for (const ClientFrames::Message& message : frames.takeMessages()) {
          static const char* kNames[] = {"text", "binary", "ping", "pong", "close"};
          QString line = QString::fromLatin1(kNames[int(message.kind)]);
          if (message.kind != ClientFrames::Kind::Close)
            line += QLatin1Char(' ') + QString::fromUtf8(message.payload);
          read.append(line);
        }
      }
      QCOMPARE(refusal ? int(refusal->closeCode) : 0, closeCode);
      QCOMPARE(read, messages);
    }
  }

  // The WebSocket on the wire: a handshake in pieces is answered, a command in a masked frame
  // reaches the desk, and an unmasked frame ends the connection with 1002 before the desk hears
  // of it.
  void webSocketOnTheWire() {
    RecordingDesk desk;
    server_->setControl(&desk);
    RawSocket controller(port_, "/control/ws");
    QTRY_VERIFY(controller.socket.bytesAvailable() > 0);
    controller.received = controller.socket.readAll();
    QVERIFY2(controller.received.startsWith("HTTP/1.1 101 "), controller.received.constData());
    QVERIFY(controller.received.contains("Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo="));
    QTRY_COMPARE(server_->controllerCount(), 1);
    controller.socket.write(clientFrame(0x81, R"({"do":"next","n":1})"));
    QTRY_COMPARE(desk.commands, QStringList{"next1"});
    controller.socket.write(clientFrame(0x81, R"({"do":"next","n":2})", false));
    QVERIFY(controller.readToEnd());
    QVERIFY2(controller.received.endsWith(QByteArray("\x88\x1f\x03\xea", 4) +
                                          "A client frame must be masked"),
             controller.received.toHex().constData());
    QCOMPARE(desk.commands, QStringList{"next1"});
    QTRY_COMPARE(server_->controllerCount(), 0);
  }

  // A WebSocket opens only on a connection of its own and with the handshake RFC 6455 asks for.
  void webSocketHandshakes_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    const QByteArray host = "Host: 127.0.0.1\r\n";
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\n";
    const QByteArray key = "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    QTest::newRow("right") << "GET /ws HTTP/1.1\r\n" + host + upgrade + key +
                                  "Sec-WebSocket-Version: 13\r\n\r\n"
                           << QByteArray("HTTP/1.1 101 ");
    QTest::newRow("after a request")
        << "GET /text HTTP/1.1\r\n" + host + "\r\nGET /ws HTTP/1.1\r\n" + host + upgrade + key +
               "Sec-WebSocket-Version: 13\r\n\r\n"
        << QByteArray("HTTP/1.1 400 ");
    QTest::newRow("HTTP/1.0") << "GET /ws HTTP/1.0\r\n" + host + upgrade + key +
                                     "Sec-WebSocket-Version: 13\r\n\r\n"
                              << QByteArray("HTTP/1.1 400 ");
    QTest::newRow("another version")
        << "GET /ws HTTP/1.1\r\n" + host + upgrade + key + "Sec-WebSocket-Version: 8\r\n\r\n"
        << QByteArray("HTTP/1.1 400 ");
    QTest::newRow("a short key") << "GET /ws HTTP/1.1\r\n" + host + upgrade +
                                        "Sec-WebSocket-Key: c2hvcnQ=\r\n"
                                        "Sec-WebSocket-Version: 13\r\n\r\n"
                                 << QByteArray("HTTP/1.1 400 ");
    QTest::newRow("no Connection: Upgrade")
        << "GET /ws HTTP/1.1\r\n" + host + "Upgrade: websocket\r\n" + key +
               "Sec-WebSocket-Version: 13\r\n\r\n"
        << QByteArray("HTTP/1.1 400 ");
  }

  void webSocketHandshakes() {
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port_);
    socket.write(request);
    QByteArray raw;
    QVERIFY(QTest::qWaitFor(
        [&] {
          raw += socket.readAll();
          return raw.contains(statusLine) || socket.state() == QAbstractSocket::UnconnectedState;
        },
        3000));
    QVERIFY2(raw.contains(statusLine), raw.constData());
    if (!statusLine.contains("101")) {
      QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
      QCOMPARE(server_->pageCount(), 0);
    }
  }

  // Control has its own switch, code and sessions: a viewing session never controls, a control
  // session never views, and a session the desk disconnected is told so.
  void controlNeedsItsOwnCode() {
    RecordingDesk desk;
    server_->setControl(&desk);
    server_->access().allowNetwork(QStringLiteral("123456"));
    const QString phone = QStringLiteral("192.168.1.23");
    const auto sessionOf = [](const SlideWebServer::Answer& answer) {
      for (const auto& [name, value] : answer.reply.headers)
        if (name == "Set-Cookie") return value.left(value.indexOf(';'));
      return QByteArray();
    };
    QCOMPARE(
        server_->answer(networkRequest(phone, "/control?code=12345678", {}, false)).reply.status,
        403);
    const QByteArray viewing =
        sessionOf(server_->answer(networkRequest(phone, "/?code=123456", {}, false)));
    QVERIFY(viewing.startsWith("tarvik-session="));
    QCOMPARE(int(server_->answer(networkRequest(phone, "/control/ws", viewing, true)).action),
             int(SlideWebServer::Action::Drop));

    server_->controlAccess().allowNetwork(QStringLiteral("12345678"));
    QCOMPARE(server_->answer(networkRequest(phone, "/control?code=123456", {}, false)).reply.status,
             403);
    const SlideWebServer::Answer opened =
        server_->answer(networkRequest(phone, "/control?code=12345678", {}, false));
    QCOMPARE(opened.reply.status, 303);
    const QByteArray control = sessionOf(opened);
    QVERIFY(control.startsWith("tarvik-control="));
    QCOMPARE(server_->answer(networkRequest(phone, "/control.js", control, false)).reply.status,
             200);
    const SlideWebServer::Answer socket =
        server_->answer(networkRequest(phone, "/control/ws", control, true));
    QCOMPARE(int(socket.action), int(SlideWebServer::Action::Upgrade));
    QCOMPARE(server_->answer(networkRequest(phone, "/text", control, false)).reply.status, 403);
    // The fonts serve either page.
    QCOMPARE(
        server_->answer(networkRequest(phone, "/fonts/gurmukhi-bold.ttf", {}, false)).reply.status,
        200);

    server_->controlAccess().revoke(socket.session);
    const SlideWebServer::Answer ended =
        server_->answer(networkRequest(phone, "/control", control, false));
    QCOMPARE(ended.reply.status, 403);
    QVERIFY2(ended.reply.body.contains("Disconnected at the desk"), ended.reply.body.constData());
  }

  void portTaken() {
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    const quint16 taken = holder.serverPort();
    SlideWebServer second(&desk_->current, assets_.get());
    QCOMPARE(second.listen(taken, false), quint16(0));
    const quint16 next = second.listen(taken, false, 10);
    QVERIFY(next > taken);

    BrowserOutput output(&desk_->current, nullptr);
    output.setPort(taken);
    output.setEnabled(true);
    QVERIFY(output.running());
    QVERIFY(output.servedPort() != taken);
    QVERIFY2(output.state().contains(QStringLiteral("port %1 is taken").arg(taken)),
             qPrintable(output.state()));
    output.startForLaunch(taken);
    QVERIFY(!output.running());
    QVERIFY2(output.state().contains(QString::number(taken)), qPrintable(output.state()));
  }

  // --web-port 0 takes a free port once: changing a setting that starts the server again keeps
  // it, so pages that know the address reconnect to it.
  void launchPortStays() {
    BrowserOutput output(&desk_->current, nullptr);
    output.startForLaunch(0);
    const quint16 first = output.servedPort();
    QVERIFY(first != 0);
    output.setPort(first == 2000 ? 2001 : 2000);
    QCOMPARE(output.servedPort(), first);
    output.setEnabled(false);
    QVERIFY(!output.running());
  }

  // The code lives for one session of the switch: a new one each time it is turned on.
  void newCodeEachTimeNetworkIsAllowed() {
    BrowserOutput output(&desk_->current, nullptr);
    QCOMPARE(output.code(), QString());
    output.setAllowNetwork(true);
    const QString first = output.code();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{6}$")).match(first).hasMatch());
    output.setAllowNetwork(false);
    QCOMPARE(output.code(), QString());
    output.setAllowNetwork(true);
    QVERIFY(output.code() != first);
  }
};

QTEST_MAIN(WebServerTest)
#include "WebServerTest.moc"
