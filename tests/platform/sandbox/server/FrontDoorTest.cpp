/*
 * Tests how the sandbox treats connections that stall, crowd in or send too much, before a route
 * sees them. A Probe is a raw socket that can stop at any byte, in the handshake or inside TLS,
 * and then watch whether the sandbox closes it. Honest is an ordinary request beside the probes,
 * which shows whether others are still served. Each test writes its own Server.json through
 * StartWith before the sandbox starts, and probes bind to different loopback addresses to count as
 * different clients.
 */
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/platform/sandbox/SandboxFixture.h"

namespace zovu::sandbox {
namespace {

using Json = nlohmann::ordered_json;
using std::chrono::milliseconds;
using testing::HasSubstr;

/// A raw connection to the sandbox from a loopback address of its own, that sends what a test tells it.
class Probe {
public:
    Probe(int port, const char* source) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source, &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        // The source is bound before connecting, because the sandbox counts connections by the
        // address that it sees.
        if (bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
            throw std::runtime_error("Cannot connect to the sandbox");
    }
    ~Probe() {
        // SSL_set_fd leaves the socket to its owner, so freeing the session does not close it and
        // close() has to follow.
        if (tls_) SSL_free(tls_);
        if (context_) SSL_CTX_free(context_);
        close(socket_);
    }

    // MSG_NOSIGNAL turns a write to a connection that the sandbox has closed into an error;
    // otherwise SIGPIPE could end the test process.
    void SendRaw(std::string_view bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// The handshake, and then `bytes` inside TLS.
    void SendOverTls(std::string_view bytes) {
        // The handshake happens on the first call, and later calls go on in the same session.
        if (!tls_) {
            context_ = SSL_CTX_new(TLS_client_method());
            tls_ = SSL_new(context_);
            SSL_set_fd(tls_, socket_);
            ASSERT_EQ(SSL_connect(tls_), 1);
        }
        SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()));
    }

    /// What the sandbox answers over TLS until it closes.
    std::string Answer() {
        // Needs an earlier SendOverTls, which creates the session. A read of zero or less ends the
        // loop, so a broken connection ends the answer just as a clean close does.
        std::string answer;
        char buffer[4096];
        int read = 0;
        while ((read = SSL_read(tls_, buffer, sizeof buffer)) > 0) answer.append(buffer, read);
        return answer;
    }

    /// Whether the sandbox closes the connection within the time, or before it. Whatever it sent is dropped.
    bool IsClosedWithin(milliseconds limit) {
        // The end is fixed once, so bytes that keep arriving do not extend the wait.
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const auto left = std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now());
            pollfd entry{.fd = socket_, .events = POLLIN};
            if (left.count() <= 0 || poll(&entry, 1, static_cast<int>(left.count())) != 1) return false;
            char bytes[4096];
            // Reads beneath TLS, so the session cannot be used for Answer afterwards. Zero is an
            // orderly close and a negative result a reset; both count as closed.
            if (recv(socket_, bytes, sizeof bytes, 0) <= 0) return true;
        }
    }

private:
    int socket_;
    SSL_CTX* context_ = nullptr;
    SSL* tls_ = nullptr;
};

class FrontDoorTest : public SandboxFixture {
protected:
    void StartWith(const Json& rules) {
        WriteRules("Server.json", rules);
        Start();
        port_ = QUrl(sandbox_->Url()).port();
    }

    int Honest(const char* source = nullptr) { return Send("GET", "/", "", {}, source).Status; }

    int port_ = 0;
};

TEST_F(FrontDoorTest, AConnectionShortOfAWholeRequestAtItsDeadlineIsClosedAndHoldsUpNobody) {
    StartWith({{"RequestSeconds", 1}});
    Probe handshake(port_, "127.0.0.2");
    // Four bytes do not even fill the five-byte header of a TLS record, so the handshake cannot
    // begin.
    handshake.SendRaw("\x16\x03\x01\x02");  // the start of a ClientHello
    Probe head(port_, "127.0.0.2");
    head.SendOverTls("GET / HTTP/1.1\r\nHost: a\r\n");
    // Promises ten bytes of body and sends five.
    Probe body(port_, "127.0.0.2");
    body.SendOverTls("PUT /saved-games/a HTTP/1.1\r\nContent-Length: 10\r\n\r\n12345");

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Honest(), 200);
    for (Probe* slow : {&handshake, &head, &body}) EXPECT_TRUE(slow->IsClosedWithin(milliseconds(2000)));
    // Shows that the probes were not simply dropped at once. The bound is below the one-second
    // deadline because some of that second had passed before the clock was read.
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(800));
}

TEST_F(FrontDoorTest, ANewcomerPastTheBoundsIsClosedAtOnce) {
    // Thirty seconds keep the deadline out of this test, so a close within it comes from the
    // bounds.
    StartWith({{"RequestSeconds", 30}, {"MaxConnections", 3}, {"MaxConnectionsPerAddress", 2}});
    std::vector<std::unique_ptr<Probe>> held;
    const auto hold = [&](const char* source) {
        held.push_back(std::make_unique<Probe>(port_, source));
        held.back()->SendRaw("\x16\x03\x01");
        return held.back().get();
    };
    EXPECT_FALSE(hold("127.0.0.2")->IsClosedWithin(milliseconds(200)));
    EXPECT_FALSE(hold("127.0.0.2")->IsClosedWithin(milliseconds(200)));
    EXPECT_TRUE(hold("127.0.0.2")->IsClosedWithin(milliseconds(1000)));  // a third from that address
    // The refused probe holds no place: two are held, and this request is the third of three. It
    // ends before the next probe takes that place.
    EXPECT_EQ(Honest(), 200);
    EXPECT_FALSE(hold("127.0.0.3")->IsClosedWithin(milliseconds(200)));
    EXPECT_TRUE(hold("127.0.0.4")->IsClosedWithin(milliseconds(1000)));  // a fourth in all
    EXPECT_EQ(Honest(), 0);
    held.clear();
    // The sandbox may need a moment to notice that the probes have gone, so the request is
    // repeated until it is served.
    EXPECT_TRUE(AdvanceUntil([&] { return Honest() == 200; }, 5));
}

TEST_F(FrontDoorTest, ABodyPastTheLimitIsRefusedBeforeItIsRead) {
    StartWith({{"MaxBodyBytes", 1000}});
    const auto refusal = [&](const std::string& request) {
        Probe probe(port_, "127.0.0.2");
        probe.SendOverTls(request);
        return probe.Answer();
    };
    // Only the head, or only the size of the chunk: nothing of the body has come.
    for (const std::string& request :
         {std::string("PUT /saved-games/a HTTP/1.1\r\nContent-Length: 1001\r\n\r\n"),
          std::string("PUT /saved-games/a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n200\r\n") +
              std::string(512, 'x') + "\r\n1F5\r\n"}) {
        // Chunk sizes are hexadecimal: 200 is 512 bytes and 1F5 is 501, together 1013 and past the
        // limit of 1000, although the second chunk is only announced.
        const std::string answer = refusal(request);
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 413 "));
        EXPECT_THAT(answer, testing::EndsWith(R"({"error":"body_too_large"})"));
    }
    // Up to the limit a chunked body reaches its route.
    const std::string answer = refusal("PUT /saved-games/a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3e8\r\n" +
                                       std::string(1000, 'x') + "\r\n0\r\n\r\n");
    // 3e8 is exactly 1000 bytes. The 401 comes from behind the size check, as the request carries
    // no token.
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 401 "));
}

}  // namespace
}  // namespace zovu::sandbox
