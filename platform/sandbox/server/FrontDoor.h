#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sandbox/server/ServerRules.h"

struct ssl_ctx_st;

namespace zovu::sandbox {

/// Where a request came from.
struct Peer {
    std::string Address;
    int Port = 0;
};

/// Takes the sandbox's TLS connections and gives the routes only requests that have come whole. One thread waits on
/// every connection at once, so that a slow one costs a few kilobytes rather than a thread: it does the TLS handshake,
/// reads the request within `ServerRules::RequestSeconds` of the connection's opening and within the size limits,
/// and writes the answer within `WriteSeconds`; whatever misses a deadline is closed. A newcomer past the bounds of
/// connections, in all or from its address, is closed at once. Complete requests go to a few workers that run the
/// routes, one request for each connection.
class FrontDoor {
public:
    /// Gives the whole answer to a whole request; runs on the workers' threads.
    using Serve = std::function<std::string(const std::string& request, const Peer& peer)>;

    /// Serves the bound, listening socket `listener`, which it then owns, from its own threads until it is destroyed.
    /// Throws std::runtime_error when the certificate or its key cannot be used.
    FrontDoor(const ServerRules& rules, const std::string& certificatePath, const std::string& keyPath, int listener,
              Serve serve);
    ~FrontDoor();

    FrontDoor(const FrontDoor&) = delete;
    FrontDoor& operator=(const FrontDoor&) = delete;

private:
    struct Connection;
    using Clock = std::chrono::steady_clock;

    void Run();
    void Accept();
    void Advance(Connection& connection);
    void Hello(Connection& connection);
    void Handshake(Connection& connection);
    void Read(Connection& connection);
    void Write(Connection& connection);
    void Answer(Connection& connection, std::string answer);
    /// Waits for the socket to be readable or writable, as the TLS layer asked.
    void WaitFor(Connection& connection, int sslError);
    void Close(Connection& connection);
    void CloseOverdue();
    void TakeAnswers();
    void Work();

    ServerRules rules_;
    Serve serve_;
    ssl_ctx_st* context_ = nullptr;
    int listener_ = -1;
    int epoll_ = -1;
    /// Wakes the loop when a worker has an answer, or at the stop.
    int wake_ = -1;
    std::atomic<bool> isStopping_ = false;

    /// By the socket's number.
    std::vector<std::unique_ptr<Connection>> connections_;
    int open_ = 0;
    std::unordered_map<std::uint32_t, int> openByAddress_;
    Clock::time_point lastSweep_;
    /// Connections to read from again in the next round, whatever epoll says.
    std::vector<int> ready_;

    std::mutex mutex_;
    std::condition_variable hasWork_;
    std::deque<Connection*> requests_;
    std::vector<std::pair<Connection*, std::string>> answers_;
    std::vector<std::thread> workers_;
    std::thread loop_;
};

}  // namespace zovu::sandbox
