#include "platform/sandbox/server/FrontDoor.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/engine/core/Log.h"
#include "platform/sandbox/server/RequestReader.h"

namespace zovu::sandbox {

namespace {

constexpr int kMaxEvents = 256;
constexpr int kWaitMilliseconds = 50;
/// Deadlines are checked this often; a connection may outlive its own by as much.
constexpr std::chrono::milliseconds kSweepInterval{50};
constexpr std::size_t kReadPiece = 16384;
/// What one connection may have read before the others get their turn, so that a greedy one delays nobody.
constexpr std::size_t kReadTurn = 4 * kReadPiece;
/// What one write hands the TLS layer, so that a long answer does not sit in one buffer twice.
constexpr int kWritePiece = 1 << 20;
constexpr std::size_t kTlsHeaderBytes = 5;
constexpr unsigned char kTlsHandshake = 0x16;
/// A ClientHello record, as long as the protocol lets one be.
constexpr std::size_t kMaxHelloBytes = 16384;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
/// Sockets besides the connections: the database, the content, the listener and the loop's own.
constexpr rlim_t kSparedFiles = 256;

std::string Refusal(int status) {
    const auto [reason, code] = [&]() -> std::pair<const char*, const char*> {
        switch (status) {
            case 413: return {"Payload Too Large", "body_too_large"};
            case 417: return {"Expectation Failed", "expectation_failed"};
            case 431: return {"Request Header Fields Too Large", "headers_too_large"};
            case 500: return {"Internal Server Error", "internal_error"};
            default: return {"Bad Request", "invalid_request"};
        }
    }();
    const std::string body = fmt::format(R"({{"error":"{}"}})", code);
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, reason, body.size(), body);
}

/// Each connection holds a socket: the process may need more than a shell gives by default.
void AllowFiles(rlim_t needed) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= needed) return;
    limit.rlim_cur = std::min(needed, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < needed)
        engine::Log::Warning("[Sandbox] Only {} files may be open, fewer than the connections allowed", limit.rlim_cur);
}

}  // namespace

struct FrontDoor::Connection {
    enum class Stage { Hello, Handshake, Reading, Serving, Writing };

    Connection(int socket, std::uint32_t address, Peer from, const ServerRules& rules)
        : Socket(socket),
          Address(address),
          From(std::move(from)),
          Deadline(Clock::now() + std::chrono::seconds(rules.RequestSeconds)),
          Reader(rules.MaxHeadBytes, rules.MaxBodyBytes) {}

    int Socket;
    /// Made once the client's first message has come whole.
    SSL* Tls = nullptr;
    std::uint32_t Address;
    Peer From;
    Stage Step = Stage::Hello;
    Clock::time_point Deadline;
    RequestReader Reader;
    std::string Request;
    std::string Out;
    std::size_t Written = 0;
    bool HasSentContinue = false;
    /// What epoll waits for on the socket; none while a worker has the request.
    std::uint32_t Events = 0;
};

FrontDoor::FrontDoor(const ServerRules& rules, const std::string& certificatePath, const std::string& keyPath,
                     int listener, Serve serve)
    : rules_(rules), serve_(std::move(serve)), listener_(listener) {
    // The TLS layer writes to sockets that a client may have closed: that must be an error, not the end.
    std::signal(SIGPIPE, SIG_IGN);
    AllowFiles(static_cast<rlim_t>(rules_.MaxConnections) + kSparedFiles);

    context_ = SSL_CTX_new(TLS_server_method());
    if (!context_ || SSL_CTX_set_min_proto_version(context_, TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context_, certificatePath.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context_, keyPath.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context_) != 1) {
        SSL_CTX_free(context_);
        throw std::runtime_error("Cannot use the certificate " + certificatePath);
    }
    // Buffers only while bytes are in flight, so that a connection that waits holds little.
    SSL_CTX_set_mode(context_,
                     SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    SSL_CTX_set_options(context_, SSL_OP_NO_RENEGOTIATION);

    fcntl(listener_, F_SETFL, fcntl(listener_, F_GETFL) | O_NONBLOCK);
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    for (const int socket : {listener_, wake_}) {
        epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
        epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
    }
    lastSweep_ = Clock::now();
    for (int index = 0; index < rules_.Workers; ++index) workers_.emplace_back([this] { Work(); });
    loop_ = std::thread([this] { Run(); });
}

FrontDoor::~FrontDoor() {
    isStopping_ = true;
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one);
    loop_.join();
    {
        const std::scoped_lock lock(mutex_);
        hasWork_.notify_all();
    }
    for (std::thread& worker : workers_) worker.join();
    for (auto& connection : connections_) {
        if (connection) Close(*connection);
    }
    SSL_CTX_free(context_);
    for (const int socket : {epoll_, wake_, listener_}) close(socket);
}

void FrontDoor::Run() {
    std::vector<epoll_event> events(kMaxEvents);
    while (!isStopping_) {
        std::vector<int> turns;
        turns.swap(ready_);
        const int count = epoll_wait(epoll_, events.data(), kMaxEvents, turns.empty() ? kWaitMilliseconds : 0);
        for (int index = 0; index < count; ++index) {
            const int socket = events[index].data.fd;
            if (socket == listener_) {
                Accept();
            } else if (socket == wake_) {
                std::uint64_t wakes = 0;
                (void)!read(wake_, &wakes, sizeof wakes);
                TakeAnswers();
            } else if (static_cast<std::size_t>(socket) < connections_.size() && connections_[socket]) {
                Connection& connection = *connections_[socket];
                // Before the TLS layer reads, only epoll sees that a client went: its bytes stay in the socket.
                if (connection.Step == Connection::Stage::Hello && (events[index].events & (EPOLLRDHUP | EPOLLHUP)))
                    Close(connection);
                else
                    Advance(connection);
            }
        }
        // Those whose turn ended with bytes still waiting, some of them inside the TLS layer where epoll cannot see.
        for (const int socket : turns) {
            if (connections_[socket] && connections_[socket]->Step == Connection::Stage::Reading)
                Read(*connections_[socket]);
        }
        CloseOverdue();
    }
}

void FrontDoor::Accept() {
    for (;;) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        const int socket =
            accept4(listener_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        const std::uint32_t key = address.sin_addr.s_addr;
        const auto fromAddress = openByAddress_.find(key);
        if (open_ >= rules_.MaxConnections ||
            (fromAddress != openByAddress_.end() && fromAddress->second >= rules_.MaxConnectionsPerAddress)) {
            close(socket);
            continue;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        if (static_cast<std::size_t>(socket) >= connections_.size()) connections_.resize(socket + 1);
        connections_[socket] = std::make_unique<Connection>(socket, key, Peer{text, ntohs(address.sin_port)}, rules_);
        ++open_;
        ++openByAddress_[key];
        // The kernel hands over a connection once its first bytes have come: the handshake can start at once.
        Advance(*connections_[socket]);
    }
}

void FrontDoor::Advance(Connection& connection) {
    switch (connection.Step) {
        case Connection::Stage::Hello: return Hello(connection);
        case Connection::Stage::Handshake: return Handshake(connection);
        case Connection::Stage::Reading: return Read(connection);
        case Connection::Stage::Writing: return Write(connection);
        case Connection::Stage::Serving: return;
    }
}

void FrontDoor::WaitFor(Connection& connection, int sslError) {
    if (sslError != SSL_ERROR_WANT_READ && sslError != SSL_ERROR_WANT_WRITE) return Close(connection);
    const std::uint32_t wanted = sslError == SSL_ERROR_WANT_WRITE ? EPOLLOUT : EPOLLIN;
    if (connection.Events == wanted) return;
    epoll_event event{.events = wanted, .data = {.fd = connection.Socket}};
    epoll_ctl(epoll_, connection.Events ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, connection.Socket, &event);
    connection.Events = wanted;
}

void FrontDoor::Hello(Connection& connection) {
    // Peeked at, and left in the socket, until the whole record has come: the TLS layer's buffers, tens of
    // kilobytes, are only for a client that has said all of its first message.
    unsigned char record[kTlsHeaderBytes + kMaxHelloBytes];
    ssize_t got = recv(connection.Socket, record, kTlsHeaderBytes, MSG_PEEK);
    std::size_t needed = kTlsHeaderBytes;
    if (got == static_cast<ssize_t>(kTlsHeaderBytes)) {
        needed += static_cast<std::size_t>(record[3]) << 8 | record[4];
        // Not the start of a TLS handshake, or a greeting longer than any client's.
        if (record[0] != kTlsHandshake || needed > sizeof record) return Close(connection);
        got = recv(connection.Socket, record, needed, MSG_PEEK);
    }
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return Close(connection);
    if (got < static_cast<ssize_t>(needed)) {
        // Each new byte is a new edge, and the bytes already there never wake the loop again.
        constexpr std::uint32_t kEachNewByte = EPOLLIN | EPOLLET | EPOLLRDHUP;
        if (connection.Events != kEachNewByte) {
            epoll_event event{.events = kEachNewByte, .data = {.fd = connection.Socket}};
            epoll_ctl(epoll_, connection.Events ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, connection.Socket, &event);
            connection.Events = kEachNewByte;
        }
        return;
    }
    connection.Tls = SSL_new(context_);
    if (!connection.Tls) return Close(connection);
    SSL_set_fd(connection.Tls, connection.Socket);
    SSL_set_accept_state(connection.Tls);
    connection.Step = Connection::Stage::Handshake;
    Handshake(connection);
}

void FrontDoor::Handshake(Connection& connection) {
    ERR_clear_error();
    const int result = SSL_accept(connection.Tls);
    if (result != 1) return WaitFor(connection, SSL_get_error(connection.Tls, result));
    connection.Step = Connection::Stage::Reading;
    Read(connection);
}

void FrontDoor::Read(Connection& connection) {
    char buffer[kReadPiece];
    for (std::size_t turn = 0;; turn += sizeof buffer) {
        if (turn >= kReadTurn) {
            if (std::ranges::find(ready_, connection.Socket) == ready_.end()) ready_.push_back(connection.Socket);
            return;
        }
        ERR_clear_error();
        const int result = SSL_read(connection.Tls, buffer, sizeof buffer);
        if (result <= 0) return WaitFor(connection, SSL_get_error(connection.Tls, result));
        const auto state = connection.Reader.Take({buffer, static_cast<std::size_t>(result)});
        if (state == RequestReader::State::Refused)
            return Answer(connection, Refusal(connection.Reader.RefusalStatus()));
        if (state == RequestReader::State::Complete) break;
        if (connection.Reader.ExpectsContinue() && !connection.HasSentContinue) {
            connection.HasSentContinue = true;
            // A few bytes on a socket that has sent nothing yet: they fit in its buffer.
            if (SSL_write(connection.Tls, kContinue.data(), static_cast<int>(kContinue.size())) <= 0)
                return Close(connection);
        }
    }
    connection.Request = connection.Reader.Request();
    connection.Reader = RequestReader(0, 0);
    connection.Step = Connection::Stage::Serving;
    if (connection.Events) epoll_ctl(epoll_, EPOLL_CTL_DEL, connection.Socket, nullptr);
    connection.Events = 0;
    const std::scoped_lock lock(mutex_);
    requests_.push_back(&connection);
    hasWork_.notify_one();
}

void FrontDoor::Answer(Connection& connection, std::string answer) {
    connection.Out = std::move(answer);
    connection.Written = 0;
    connection.Step = Connection::Stage::Writing;
    connection.Deadline = Clock::now() + std::chrono::seconds(rules_.WriteSeconds);
    Write(connection);
}

void FrontDoor::Write(Connection& connection) {
    while (connection.Written < connection.Out.size()) {
        ERR_clear_error();
        const int piece =
            static_cast<int>(std::min<std::size_t>(connection.Out.size() - connection.Written, kWritePiece));
        const int result = SSL_write(connection.Tls, connection.Out.data() + connection.Written, piece);
        if (result <= 0) return WaitFor(connection, SSL_get_error(connection.Tls, result));
        connection.Written += static_cast<std::size_t>(result);
    }
    // One attempt: the client need not confirm the close, and the answer says that the connection ends.
    SSL_shutdown(connection.Tls);
    Close(connection);
}

void FrontDoor::Close(Connection& connection) {
    const int socket = connection.Socket;
    if (connection.Events) epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
    if (connection.Tls) SSL_free(connection.Tls);
    close(socket);
    --open_;
    if (const auto found = openByAddress_.find(connection.Address);
        found != openByAddress_.end() && --found->second == 0)
        openByAddress_.erase(found);
    connections_[socket].reset();
}

void FrontDoor::CloseOverdue() {
    const auto now = Clock::now();
    if (now - lastSweep_ < kSweepInterval) return;
    lastSweep_ = now;
    for (auto& connection : connections_) {
        if (connection && connection->Step != Connection::Stage::Serving && now >= connection->Deadline)
            Close(*connection);
    }
}

void FrontDoor::TakeAnswers() {
    std::vector<std::pair<Connection*, std::string>> answers;
    {
        const std::scoped_lock lock(mutex_);
        answers.swap(answers_);
    }
    for (auto& [connection, answer] : answers) Answer(*connection, std::move(answer));
}

void FrontDoor::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        hasWork_.wait(lock, [this] { return isStopping_ || !requests_.empty(); });
        if (isStopping_) return;
        Connection* connection = requests_.front();
        requests_.pop_front();
        lock.unlock();
        std::string answer;
        try {
            answer = serve_(connection->Request, connection->From);
        } catch (const std::exception& error) {
            engine::Log::Error("[Sandbox] A request failed outside its route: {}", error.what());
            answer = Refusal(500);
        }
        connection->Request = {};
        lock.lock();
        answers_.emplace_back(connection, std::move(answer));
        const std::uint64_t one = 1;
        (void)!write(wake_, &one, sizeof one);
    }
}

}  // namespace zovu::sandbox
