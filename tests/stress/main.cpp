// Hostile clients against a running sandbox, and the times that an honest request takes meanwhile:
//
//     zovu-sandbox-stress PORT CERTIFICATE PID slow [CONNECTIONS] [ADDRESSES]
//     zovu-sandbox-stress PORT CERTIFICATE PID chunked [BODIES] [MEBIBYTES]
//     zovu-sandbox-stress PORT CERTIFICATE PID guess [GUESSES]
//
// "slow" keeps CONNECTIONS TLS connections open from ADDRESSES loopback addresses (127.0.1.x), each sending one byte
// of its handshake every 1.5 s, and opens a new one for each that the sandbox closes. "chunked" keeps BODIES chunked
// uploads of MEBIBYTES each in flight. Both then time honest requests from 127.0.0.1 and read the sandbox's resident
// memory (of process PID). "guess" sends GUESSES wrong passwords for one account from one address, then signs the
// owner in from another, then compares the answer times of a known and an unknown account.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int port = 0;
SSL_CTX* context = nullptr;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A TCP socket to the sandbox from `source`, connected; -1 when it cannot be.
int Connect(const char* source, bool nonBlocking = false) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    sockaddr_in from{.sin_family = AF_INET};
    inet_pton(AF_INET, source, &from.sin_addr);
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        (connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

struct Answer {
    int Status = 0;
    std::string Text;
    double Seconds = 0;
};

/// One request over a connection of its own, read to its end.
Answer Exchange(const char* source, const std::string& request) {
    const auto start = Clock::now();
    Answer answer;
    const int socket = Connect(source);
    if (socket < 0) return answer;
    timeval timeout{.tv_sec = 10};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    SSL* tls = SSL_new(context);
    SSL_set_fd(tls, socket);
    SSL_set_tlsext_host_name(tls, "127.0.0.1");
    if (SSL_connect(tls) == 1 && SSL_write(tls, request.data(), static_cast<int>(request.size())) > 0) {
        char buffer[16384];
        int read = 0;
        while ((read = SSL_read(tls, buffer, sizeof buffer)) > 0) answer.Text.append(buffer, read);
        if (answer.Text.starts_with("HTTP/1.1 ")) answer.Status = std::atoi(answer.Text.c_str() + 9);
    }
    SSL_free(tls);
    close(socket);
    answer.Seconds = Since(start);
    return answer;
}

std::string Post(const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

long ResidentKibibytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
    }
    return -1;
}

/// Honest requests while the attack runs: their times in milliseconds, worst first, and the peak of resident memory.
void Measure(int pid, double seconds, const std::atomic<int>& open) {
    std::vector<double> times;
    int failures = 0;
    long peak = 0;
    const auto start = Clock::now();
    while (Since(start) < seconds) {
        const Answer answer = Exchange("127.0.0.1", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        if (answer.Status == 200) {
            times.push_back(answer.Seconds * 1000);
        } else {
            ++failures;
        }
        peak = std::max(peak, ResidentKibibytes(pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::ranges::sort(times);
    const auto at = [&](double share) {
        return times.empty() ? 0 : times[std::min(times.size() - 1, std::size_t(share * times.size()))];
    };
    std::printf("honest requests: %zu answered, %d failed; ms median %.1f, 95%% %.1f, worst %.1f\n", times.size(),
                failures, at(0.5), at(0.95), times.empty() ? 0 : times.back());
    std::printf("attack connections open at the end: %d; sandbox resident peak %.1f MiB\n", open.load(),
                static_cast<double>(peak) / 1024);
}

/// The first bytes that a client sends: its ClientHello.
std::string ClientHello() {
    SSL* tls = SSL_new(context);
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    SSL_set_bio(tls, in, out);
    SSL_connect(tls);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out, &bytes);
    std::string hello(bytes, static_cast<std::size_t>(size));
    SSL_free(tls);
    return hello;
}

void Slow(int pid, int connections, int addresses) {
    const std::string hello = ClientHello();
    struct Slowpoke {
        int Socket = -1;
        std::size_t Sent = 0;
        Clock::time_point Next;
    };
    std::vector<Slowpoke> slow(connections);
    std::atomic<int> open = 0;
    std::atomic<bool> done = false;
    long reopened = 0;
    std::thread attack([&] {
        while (!done) {
            for (std::size_t index = 0; index < slow.size(); ++index) {
                Slowpoke& each = slow[index];
                const auto now = Clock::now();
                if (each.Socket >= 0) {
                    char byte = 0;
                    const ssize_t got = recv(each.Socket, &byte, 1, MSG_DONTWAIT);
                    if (got == 0 || (got < 0 && errno != EAGAIN && errno != ENOTCONN)) {
                        close(each.Socket);
                        each.Socket = -1;
                        --open;
                        ++reopened;
                    }
                }
                if (each.Socket < 0) {
                    const std::string source = "127.0.1." + std::to_string(1 + index % addresses);
                    each = {Connect(source.c_str(), true), 0, now};
                    if (each.Socket >= 0) ++open;
                }
                if (each.Socket >= 0 && now >= each.Next && each.Sent < hello.size()) {
                    if (send(each.Socket, hello.data() + each.Sent, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++each.Sent;
                    each.Next = now + std::chrono::milliseconds(1500);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::printf("slow: %d TLS connections from %d addresses, one handshake byte each 1.5 s\n", connections, addresses);
    Measure(pid, 20, open);
    done = true;
    attack.join();
    std::printf("connections that the sandbox closed (and were opened anew): %ld\n", reopened);
    for (const Slowpoke& each : slow) {
        if (each.Socket >= 0) close(each.Socket);
    }
}

void Chunked(int pid, int bodies, long mebibytes) {
    std::atomic<bool> done = false;
    std::atomic<int> open = 0;
    std::atomic<long> cut = 0;
    std::vector<std::thread> uploads;
    for (int index = 0; index < bodies; ++index) {
        uploads.emplace_back([&, index] {
            const std::string source = "127.0.2." + std::to_string(1 + index);
            const std::string chunk = [] {
                std::string piece(65536, 'x');
                return "10000\r\n" + piece + "\r\n";
            }();
            while (!done) {
                const int socket = Connect(source.c_str());
                SSL* tls = SSL_new(context);
                SSL_set_fd(tls, socket);
                ++open;
                if (SSL_connect(tls) == 1) {
                    const std::string head =
                        "PUT /saved-games/big HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
                    SSL_write(tls, head.data(), static_cast<int>(head.size()));
                    for (long sent = 0; !done && sent < mebibytes * 16; ++sent) {
                        if (SSL_write(tls, chunk.data(), static_cast<int>(chunk.size())) <= 0) {
                            ++cut;
                            break;
                        }
                    }
                }
                --open;
                SSL_free(tls);
                close(socket);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::printf("chunked: %d uploads of %ld MiB at once, each begun anew when it ends\n", bodies, mebibytes);
    Measure(pid, 20, open);
    done = true;
    for (std::thread& upload : uploads) upload.join();
    std::printf("uploads that the sandbox cut off: %ld\n", cut.load());
}

void Guess(int guesses) {
    // Four a second, so that 300 take 75 s and the lock's steady pace shows in the last minute.
    const auto start = Clock::now();
    std::vector<double> weighed;
    int locked = 0;
    for (int index = 0; index < guesses; ++index) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(250 * index));
        const Answer answer = Exchange("127.0.3.1", Post("/signin/password", R"({"account":"alex","password":"guess-)" +
                                                                                 std::to_string(index) + "\"}"));
        if (answer.Status == 429) {
            ++locked;
        } else {
            weighed.push_back(Since(start));
        }
    }
    const double seconds = Since(start);
    const auto lastMinute = std::ranges::count_if(weighed, [&](double at) { return at >= seconds - 60; });
    std::printf(
        "guess: %d wrong passwords in %.0f s from one address: %zu weighed, %d refused as locked; %ld weighed "
        "in the last minute\n",
        guesses, seconds, weighed.size(), locked, static_cast<long>(lastMinute));
    const Answer owner =
        Exchange("127.0.3.2", Post("/signin/password", R"({"account":"alex","password":"apple-kite-7"})"));
    std::printf("the owner from another address: %d in %.0f ms\n", owner.Status, owner.Seconds * 1000);

    // Each sample from an address of its own, so that no lock comes into it, and the two kinds in turn, so that the
    // machine's other work weighs on both alike.
    std::vector<double> known;
    std::vector<double> unknown;
    for (int index = 0; index < 60; ++index) {
        for (const auto& [account, times] : {std::pair{"mira", &known}, std::pair{"nobody", &unknown}}) {
            const std::string source = "127.0.4." + std::to_string(index + (times == &known ? 1 : 100));
            const std::string body = std::string(R"({"account":")") + account + R"(","password":"wrong"})";
            times->push_back(Exchange(source.c_str(), Post("/signin/password", body)).Seconds * 1000);
        }
    }
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    std::printf("wrong password, median of 60: known account %.1f ms, unknown account %.1f ms (%.1f %% apart)\n",
                median(known), median(unknown), std::abs(median(known) - median(unknown)) / median(known) * 100);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 4) {
        std::cerr << "usage: zovu-sandbox-stress PORT CERTIFICATE PID slow|chunked|guess [...]\n";
        return 2;
    }
    // The sandbox cuts uploads off: a write then fails rather than ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    port = std::stoi(arguments[0]);
    const int pid = std::stoi(arguments[2]);
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_load_verify_locations(context, arguments[1].c_str(), nullptr);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    const auto number = [&](std::size_t index, long fallback) {
        return arguments.size() > index ? std::stol(arguments[index]) : fallback;
    };
    if (arguments[3] == "slow") Slow(pid, static_cast<int>(number(4, 2100)), static_cast<int>(number(5, 1)));
    if (arguments[3] == "chunked") Chunked(pid, static_cast<int>(number(4, 4)), number(5, 512));
    if (arguments[3] == "guess") Guess(static_cast<int>(number(4, 300)));
}
