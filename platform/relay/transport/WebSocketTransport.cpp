/*
 * Carries messages over WebSocket on a thread of its own, behind a polled interface. Calls on
 * `ThreadedTransport` are posted to `SocketHub` as queued work, so they run on the hub's thread in
 * the order that one caller made them. The hub gives a socket an id and turns its signals into
 * events, which wait under a mutex until `PollInPlace` takes them. Listening and shutting down
 * block the caller until the hub is done; dialling, sending and closing return at once, and what
 * comes of them shows up as later events.
 */
#include "platform/relay/transport/WebSocketTransport.h"

#include <QHostInfo>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <map>
#include <mutex>
#include <utility>

namespace zovu::relay {
namespace {

using Kind = TransportEvent::Kind;

/// How long a closing socket may take to hand over its last messages.
constexpr std::chrono::milliseconds kCloseTimeout(2000);

/// The sockets. All but `TakeEvents` runs on their thread.
class SocketHub final : public QObject {
public:
    // Returns the bound port, or 0 when the host does not resolve or the port cannot be taken.
    // Must run on the hub's thread, as the objects made here are the hub's children.
    uint16_t Listen(const Endpoint& address, const ListenLimits& limits) {
        auto* listener = new QTcpServer(this);
        auto* upgrader = new QWebSocketServer({}, QWebSocketServer::NonSecureMode, this);
        listener->setProxy(QNetworkProxy::NoProxy);
        connect(listener, &QTcpServer::newConnection, this, [=, this] {
            while (QTcpSocket* socket = listener->nextPendingConnection()) {
                // Sockets that have not finished their handshake count too, so that idle ones cannot pile up.
                const QString from = socket->peerAddress().toString();
                const auto held = socketsFrom_.find(from);
                const size_t heldFrom = held == socketsFrom_.end() ? 0 : held->second;
                // With 2 allowed for an address, a third socket finds 2 held and is deleted before
                // it is counted.
                if (openSockets_ >= limits.MaxConnections || heldFrom >= limits.MaxConnectionsPerAddress) {
                    delete socket;
                    continue;
                }
                ++openSockets_;
                ++socketsFrom_[from];
                // A child of the socket goes with it. The socket's own signals are the upgrade's to disconnect.
                connect(new QObject(socket), &QObject::destroyed, this, [this, from] {
                    --openSockets_;
                    // Dropping the entry at 0 keeps the map from growing with each address ever
                    // seen.
                    if (--socketsFrom_[from] == 0) socketsFrom_.erase(from);
                });
                socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                CloseUnlessUpgraded(socket,
                                    std::chrono::duration_cast<std::chrono::milliseconds>(limits.HandshakeTimeout));
                upgrader->handleConnection(socket);
            }
        });
        connect(upgrader, &QWebSocketServer::newConnection, this, [=, this] {
            while (QWebSocket* socket = upgrader->nextPendingConnection()) Report({Kind::Opened, Adopt(socket)});
        });

        const QString host = QString::fromStdString(address.Host);
        const QHostAddress numeric(host);
        // A numeric address skips the lookup, which would block this thread. Of a name's
        // addresses, just the first is tried.
        const auto candidates = numeric.isNull() ? QHostInfo::fromName(host).addresses() : QList{numeric};
        return !candidates.empty() && listener->listen(candidates.front(), address.Port) ? listener->serverPort() : 0;
    }

    void Dial(const DialOptions& options) {
        auto* socket = new QWebSocket;
        // Adopted before it opens, so a dial that fails still reports Closed, with no Opened
        // before it.
        const ConnectionId id = Adopt(socket);
        connect(socket, &QWebSocket::connected, this, [=, this] { Report({Kind::Opened, id}); });
        socket->setProxy(options.Proxy ? QNetworkProxy(QNetworkProxy::HttpProxy,
                                                       QString::fromStdString(options.Proxy->Host), options.Proxy->Port)
                                       : QNetworkProxy(QNetworkProxy::NoProxy));
        socket->open(QUrl(QString::fromStdString("ws://" + options.Server.ToString())));
    }

    void Send(ConnectionId id, const QByteArray& message) {
        if (QWebSocket* socket = Find(id)) {
            socket->sendBinaryMessage(message);
            // A peer that reads too slowly is cut off, so that its unsent bytes cannot pile up.
            if (std::cmp_greater(socket->bytesToWrite(), kMaxBacklogBytes)) Forget(id);
        }
    }

    void Close(ConnectionId id) {
        if (QWebSocket* socket = Find(id)) {
            // If `disconnected` has forgotten the socket by then, the timer finds nothing: ids are
            // not reused.
            QTimer::singleShot(kCloseTimeout, this, [=, this] { Forget(id); });
            socket->close();
        }
    }

    /// Writes what the sockets will take at once, and ends them.
    void Shutdown() {
        // The map is emptied first, so signals from the deletions below find no entry in `Forget`
        // and report nothing.
        for (const auto& [id, socket] : std::exchange(sockets_, {})) socket->flush();
        while (!children().empty()) delete children().back();
    }

    /// The upgrade's own time-out covers only the sockets that it accepts itself.
    void CloseUnlessUpgraded(QTcpSocket* socket, std::chrono::milliseconds timeout) {
        // Nothing says which socket an upgrade took, but the other end's address and port tell.
        QTimer::singleShot(timeout, socket, [=, this, address = socket->peerAddress(), port = socket->peerPort()] {
            // An adopted socket with the same remote address and port is this one after its
            // upgrade. The timer belongs to the socket, so it does not fire for one that is
            // already gone.
            const bool isUpgraded = std::ranges::any_of(sockets_, [&](const auto& entry) {
                return entry.second->peerPort() == port && entry.second->peerAddress() == address;
            });
            if (!isUpgraded) socket->abort();
        });
    }

    std::vector<TransportEvent> TakeEvents() {
        const std::scoped_lock lock(mutex_);
        // Swaps the whole batch out, so the lock is held briefly and no event is handed over
        // twice.
        return std::exchange(events_, {});
    }

private:
    // Gives the socket an id, owns it as its parent and wires its signals. A dialling hub's one
    // socket gets `kDialledConnection`, where the count starts.
    ConnectionId Adopt(QWebSocket* socket) {
        const ConnectionId id = nextId_++;
        sockets_[id] = socket;
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        connect(socket, &QWebSocket::binaryMessageReceived, this, [=, this](const QByteArray& message) {
            Report({Kind::Received, id, Bytes(message.begin(), message.end())});
        });
        connect(socket, &QWebSocket::textMessageReceived, this, [=, this] { Close(id); });
        connect(socket, &QWebSocket::disconnected, this, [=, this] { Forget(id); });
        // Queued, so that the messages that came before the error are read first.
        connect(
            socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [=, this] { Forget(id); },
            Qt::QueuedConnection);
        return id;
    }

    void Forget(ConnectionId id) {
        // A disconnect, an error and a time-out may all come for one id; `extract` succeeds for
        // the first, so Closed is reported once.
        if (const auto entry = sockets_.extract(id)) {
            // Cut off before the deletion, so that no message is reported after Closed. The
            // deletion is deferred because this may run inside one of the socket's own signals.
            entry.mapped()->disconnect(this);
            entry.mapped()->deleteLater();
            Report({Kind::Closed, id});
        }
    }

    QWebSocket* Find(ConnectionId id) const {
        const auto found = sockets_.find(id);
        return found == sockets_.end() ? nullptr : found->second;
    }

    void Report(TransportEvent event) {
        const std::scoped_lock lock(mutex_);
        events_.push_back(std::move(event));
    }

    std::map<ConnectionId, QWebSocket*> sockets_;
    size_t openSockets_ = 0;                 ///< Accepted TCP sockets, upgraded or not.
    std::map<QString, size_t> socketsFrom_;  ///< The same, by the address that they come from.
    ConnectionId nextId_ = kDialledConnection;
    std::mutex mutex_;
    std::vector<TransportEvent> events_;
};

class ThreadedTransport final : public WebSocketTransport {
public:
    ThreadedTransport() {
        hub_.moveToThread(&thread_);
        thread_.start();
    }

    ~ThreadedTransport() override {
        // The sockets must be deleted on their own thread while its event loop still runs, hence a
        // blocking call before `quit`. Made from the hub's own thread, it would deadlock.
        Post([this] { hub_.Shutdown(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    void Bind(const Endpoint& address, const ListenLimits& limits) {
        // Capturing by reference holds because the call waits for the work; `port_` is set once it
        // returns.
        Post([&] { port_ = hub_.Listen(address, limits); }, Qt::BlockingQueuedConnection);
    }

    void StartDialling(const DialOptions& options) {
        Post([=, this] { hub_.Dial(options); });
    }

    std::span<const PolledEvent> PollInPlace() override { return Present(hub_.TakeEvents()); }

    void Send(ConnectionId id, ByteView message, Delivery) override {
        // Copied, since the caller's bytes may be gone before the hub gets to the work.
        const QByteArray bytes(reinterpret_cast<const char*>(message.data()), std::ssize(message));
        Post([=, this] { hub_.Send(id, bytes); });
    }

    void Close(ConnectionId id) override {
        Post([=, this] { hub_.Close(id); });
    }

    void Flush() override {}

    uint16_t Port() const override { return port_; }

private:
    void Post(std::function<void()> work, Qt::ConnectionType type = Qt::QueuedConnection) {
        QMetaObject::invokeMethod(&hub_, std::move(work), type);
    }

    QThread thread_;
    SocketHub hub_;
    uint16_t port_ = 0;
};

}  // namespace

std::unique_ptr<WebSocketTransport> WebSocketTransport::Listen(const Endpoint& address, const ListenLimits& limits) {
    auto transport = std::make_unique<ThreadedTransport>();
    transport->Bind(address, limits);
    // The throw destroys the transport, which stops its thread.
    if (transport->Port() == 0) throw std::runtime_error("cannot listen for WebSocket on " + address.ToString());
    return transport;
}

std::unique_ptr<WebSocketTransport> WebSocketTransport::Dial(const DialOptions& options) {
    auto transport = std::make_unique<ThreadedTransport>();
    transport->StartDialling(options);
    return transport;
}

}  // namespace zovu::relay
