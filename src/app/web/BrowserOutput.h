#pragma once

// The browser output: the current slide served to web browsers (a second computer, a TV, a
// streaming program's browser source) by the app itself, offline. This folder owns the server
// and its pages (web/pages), who may read them, the slide as JSON, the settings the operator
// sees in App Settings and the QR code of the address.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

#include "app/settings/Assets.h"
#include "app/web/WebServer.h"

class CurrentSlide;
class BackgroundImages;
class QJSEngine;
class QQmlEngine;

class BrowserOutput : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // The operator's switch; the server runs while it is on (or while started for this launch).
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
  Q_PROPERTY(bool running READ running NOTIFY changed)
  // The port asked for; when taken, the next free one is used and shown in state.
  Q_PROPERTY(int port READ port WRITE setPort NOTIFY changed)
  Q_PROPERTY(bool allowNetwork READ allowNetwork WRITE setAllowNetwork NOTIFY changed)
  // The session's code for other devices ("" while they are not allowed).
  Q_PROPERTY(QString code READ code NOTIFY changed)
  // Where the slide is, or why it is not served.
  Q_PROPERTY(QString state READ state NOTIFY changed)
  // The addresses to type on another device, the code included; [] while not allowed.
  Q_PROPERTY(QStringList addresses READ addresses NOTIFY changed)
  Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
  // Control from other devices (the /control page); this computer always may. It runs the
  // server while on, with its own code, separate from the viewing one.
  Q_PROPERTY(bool allowControl READ allowControl WRITE setAllowControl NOTIFY changed)
  Q_PROPERTY(QString controlCode READ controlCode NOTIFY changed)
  // The controller's addresses for other devices, the code included; [] while not allowed.
  Q_PROPERTY(QStringList controlAddresses READ controlAddresses NOTIFY changed)
  // The addresses of the devices that control the desk now.
  Q_PROPERTY(QStringList controllers READ controllers NOTIFY controllersChanged)

 public:
  static constexpr int kDefaultPort = 1699;
  // Ports tried from the chosen one on when it is taken.
  static constexpr int kPortTries = 20;
  // A controller's code is longer than a viewer's: it changes the slide.
  static constexpr int kControlCodeDigits = 8;

  // Serves slide; the background pictures are those of images' documents folder or built in.
  BrowserOutput(CurrentSlide* slide, BackgroundImages* images, QObject* parent = nullptr);
  // The browser output of the screens loaded into engine, made before they load so that its
  // settings can be restored with the others; the screens reach it as the singleton.
  static BrowserOutput* makeFor(QQmlEngine* engine, CurrentSlide* slide, BackgroundImages* images,
                                QObject* parent);
  static BrowserOutput* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Serves on exactly port (0: a free one) from now on, whatever the switch (--web-port); the
  // kept settings stay as they are. Turning the switch off ends it.
  void startForLaunch(quint16 port);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool running() const { return server_.listening(); }
  int port() const { return port_; }
  void setPort(int port);
  bool allowNetwork() const { return allowNetwork_; }
  void setAllowNetwork(bool allow);
  QString code() const { return code_; }
  QString state() const { return state_; }
  QStringList addresses() const;
  int pageCount() const { return server_.pageCount(); }
  // The port served on, 0 when off.
  quint16 servedPort() const { return server_.port(); }
  // The pages show an empty slide while the congregation output is blacked out.
  void setBlackedOut(bool black) { server_.setBlackedOut(black); }
  bool allowControl() const { return allowControl_; }
  void setAllowControl(bool allow);
  QString controlCode() const { return controlCode_; }
  QStringList controlAddresses() const;
  QStringList controllers() const { return server_.controllerPeers(); }
  // The desk the controllers act on.
  void setControl(ControlChannel* control) { server_.setControl(control); }
  // Closes the control of the device at peer (one of controllers) and ends its session.
  Q_INVOKABLE void disconnectController(const QString& peer) { server_.disconnectController(peer); }

 signals:
  void changed();
  void pageCountChanged();
  void controllersChanged();

 private:
  void restart();
  void setState(const QString& state);

  Assets assets_;
  SlideWebServer server_;
  bool enabled_ = false;
  int port_ = kDefaultPort;
  bool allowNetwork_ = false;
  // The port of --web-port while it holds (-1: none).
  int launchPort_ = -1;
  QString code_;
  bool allowControl_ = false;
  QString controlCode_;
  QString state_;
};
