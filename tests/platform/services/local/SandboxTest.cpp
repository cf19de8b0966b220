/*
 * Runs local HTTPS sandboxes and drives the service clients against them, checking both what the
 * server answers and how the clients report failure. The fixture points the service singletons at
 * its own sandbox, so a test that wants other settings, another certificate or another clock
 * builds a second sandbox. Client calls return tasks, which the fixture's Await finishes by
 * stepping the application on the test's thread. The stalled-connection test uses plain sockets
 * instead, because it has to hold back bytes that a real client would send.
 */
#include <QTcpServer>
#include <QUrl>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "platform/engine/net/HttpsClient.h"
#include "platform/services/SavedGames.h"
#include "platform/services/SignIn.h"
#include "platform/services/local/LocalSettings.h"
#include "tests/support/ApplicationTest.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::services {
namespace {

using namespace engine;
using testing::HasSubstr;

class SandboxTest : public ApplicationTest {
protected:
    SandboxTest() { sandbox_.ProvideServices(); }

    // Has no time limit of its own: a task that never completes keeps the test stepping forever,
    // so the limit must come from the request.
    template <class T>
    T Await(Task<T> task) {
        while (!task.IsDone()) Step();
        return task.Result();
    }

    void SignInAs(const QString& id) { sandbox_.RememberAccount(id); }
    SavedGame Read() { return Await(SavedGames::Instance().Read("Game")); }
    QString Commit(const QByteArray& bytes) { return Await(SavedGames::Instance().Commit("Game", bytes)); }

    // Constructed before the fixture's constructor body runs, which is why that body can already
    // provide its services. It isn't const because tests stop and restart it.
    TestSandbox sandbox_;
};

TEST_F(SandboxTest, KeepsEachAccountsSavedGameAcrossARestart) {
    // The explicit length 5 keeps the zero byte, where a plain C string would end after three
    // characters. Repeated 5000 times this gives 25,000 bytes with quotes, zeros and 0xff, which
    // would be damaged if they were handled as text anywhere on the way.
    const QByteArray bytes = QByteArray("');\0\xff", 5).repeated(5000);
    EXPECT_EQ(Commit(bytes), "HTTP 401");
    SignInAs("alex");
    // Saved first so that the next commit has to replace an existing game, not merely create one.
    EXPECT_EQ(Commit("old"), "");
    EXPECT_EQ(Commit(bytes), "");

    sandbox_.Stop();
    // With the server down the read has to fail, so the bytes read after the restart can't come
    // from a copy on the client.
    EXPECT_NE(Read().Error, "");
    sandbox_.Start();
    EXPECT_EQ(Read().Bytes, bytes);

    // An account without a saved game gets empty bytes and no error, so a caller can tell "nothing
    // saved" from a failed read.
    SignInAs("mira");
    const SavedGame other = Read();
    EXPECT_EQ(other.Bytes, "");
    EXPECT_EQ(other.Error, "");
}

TEST_F(SandboxTest, ASavedGameOverTheAccountsQuotaIsRefusedAsFull) {
    // Written before the second sandbox is built, since the fixture's own one is already running
    // without this quota. ProvideServices then makes Commit and Read talk to the small sandbox.
    WriteContent("sandbox/SavedGames.json", R"({"MaxNames": 5, "MaxBytes": 100})");
    const TestSandbox small;
    small.ProvideServices();
    small.RememberAccount("alex");
    EXPECT_EQ(Commit(QByteArray(100, 'a')), "");
    // The limit is inclusive: 100 bytes fit and 101 don't. The refused commit must also leave the
    // earlier 100 bytes in place, as the read after it shows.
    EXPECT_EQ(Commit(QByteArray(101, 'b')), SavedGames::kFull);
    EXPECT_EQ(Read().Bytes, QByteArray(100, 'a'));
}

TEST_F(SandboxTest, TheSignInAndTheSavedGamesShareTheDevicesOneAccount) {
    SignInAs("mira");
    // Gives the user's id or else the error text, so one string comparison covers both outcomes.
    const auto signIn = [this](SignIn& session) {
        const SignInResult result = Await(session.SignInSilently());
        return result.User ? result.User->Id : result.Error;
    };
    EXPECT_EQ(signIn(SignIn::Instance()), "mira");
    EXPECT_EQ(signIn(SavedGames::Instance().Session()), "mira");
    // Signing out through the saved games' session must be seen by the separate sign-in instance,
    // which shows that the account is shared and not copied.
    SavedGames::Instance().Session().SignOut();
    EXPECT_EQ(signIn(SignIn::Instance()), "SignInRequired");
}

TEST_F(SandboxTest, OnlyThePinnedCertificateOverHttpsIsAccepted) {
    const TestSandbox stranger;
    // Makes a fresh client for each call, so no pin carries over. The server whose address is
    // pinned and the one whose certificate is used are chosen separately, which allows the
    // mismatches below.
    const auto get = [&](const QString& url, const TestSandbox& pinnedServer, const TestSandbox& pinnedCertificate) {
        HttpsClient client;
        client.Pin(pinnedServer.Url(), pinnedCertificate.DataFolder() + "/certificate.pem");
        return Await(client.Send({.Url = url}));
    };
    EXPECT_EQ(get(sandbox_.Url(), sandbox_, sandbox_).Status, 200);
    EXPECT_THAT(get(sandbox_.Url(), sandbox_, stranger).Error.toStdString(), HasSubstr("SSL"));
    // Here the pin belongs to the stranger's address, so the address that is requested has no pin
    // at all and is refused too.
    EXPECT_THAT(get(sandbox_.Url(), stranger, sandbox_).Error.toStdString(), HasSubstr("SSL"));
    EXPECT_EQ(get(sandbox_.Url().replace("https", "http"), sandbox_, sandbox_).Error, "Not an HTTPS address");
}

TEST_F(SandboxTest, ServesTheDateAndClipsButNothingElseOfTheContent) {
    const auto send = [&](const char* method, const char* path) {
        return Await(HttpClient::Instance().Send({.Method = method, .Url = sandbox_.Url() + path}));
    };
    EXPECT_TRUE(send("HEAD", "/").Headers.Get("date").endsWith(" GMT"));
    EXPECT_TRUE(send("GET", "/videos/Promo.json").Body.contains("Layers"));
    // The encoded slash hides the step up from a check that looks only for "../"; once decoded,
    // the path would lead out of the videos folder into its neighbour.
    EXPECT_EQ(send("GET", "/videos/..%2Fresources/LocalServices.json").Status, 404);
}

/// Loopback TCP connections that send the given bytes, and then nothing.
class StalledConnections {
public:
    StalledConnections(int port, int count, std::string_view bytes) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        for (int index = 0; index < count; ++index) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            sockets_.push_back(socket);
            if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                throw std::runtime_error("Cannot connect to the sandbox");
            }
            // MSG_NOSIGNAL turns a write to a connection that the server has already closed into
            // an error return, where SIGPIPE would end the test process.
            send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        }
    }

    ~StalledConnections() {
        for (const int socket : sockets_) close(socket);
    }

    /// Whether the sandbox has closed every one within the time.
    bool AreClosedWithin(std::chrono::milliseconds limit) const {
        // One deadline covers all sockets, so the wait doesn't grow with their number.
        const auto end = std::chrono::steady_clock::now() + limit;
        for (const int socket : sockets_) {
            pollfd entry{.fd = socket, .events = POLLIN};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            char byte = 0;
            // A recv result of 0 is an orderly close and -1 a reset, and both count as closed; a
            // received byte doesn't. The wait is kept at 0 or more because poll takes a negative
            // timeout as "wait forever". After the deadline, sockets that are already closed still
            // pass.
            if (poll(&entry, 1, std::max<int>(0, left.count())) != 1 || recv(socket, &byte, 1, 0) > 0) return false;
        }
        return true;
    }

private:
    std::vector<int> sockets_;
};

TEST_F(SandboxTest, SilentAndStalledConnectionsHoldUpNoRequestAndAreClosedSoon) {
    const auto timeRequest = [&] {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Await(HttpClient::Instance().Send({.Method = "HEAD", .Url = sandbox_.Url() + "/"})).Status, 200);
        return std::chrono::steady_clock::now() - start;
    };
    timeRequest();  // The client's first request sets it up.
    const int port = QUrl(sandbox_.Url()).port();
    // Together with the stalled ones below, 500 connections stay open while the requests are
    // timed.
    const StalledConnections silent(port, 250, "");
    // The start of a TLS handshake record.
    const StalledConnections stalled(port, 250, "\x16\x03\x01");

    // Each request has a connection of its own. The fastest of three leaves out a busy machine's hiccups, while a
    // held-up server delays all three by seconds.
    EXPECT_LT(std::min({timeRequest(), timeRequest(), timeRequest()}), std::chrono::milliseconds(100));
    // poll blocks this thread without stepping the application, so the closing can't depend on the
    // test's event loop. Each limit starts at its own call, which gives the silent connections the
    // time spent here as well.
    EXPECT_TRUE(stalled.AreClosedWithin(std::chrono::seconds(5)));
    EXPECT_TRUE(silent.AreClosedWithin(std::chrono::seconds(10)));
}

TEST_F(SandboxTest, KeepsItsDatabaseAndKeyFromOtherUsersWhateverTheUmask) {
    // With a umask of 0 the modes are exactly those the sandbox asks for. The umask belongs to the
    // whole process, so it is put back as soon as the sandbox exists.
    const mode_t umaskBefore = umask(0);
    const TestSandbox open;
    umask(umaskBefore);
    for (const TestSandbox* each : {static_cast<const TestSandbox*>(&sandbox_), &open}) {
        struct stat status{};
        ASSERT_EQ(stat(qUtf8Printable(each->DataFolder()), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700);
        for (const char* name : {"/sandbox.db", "/key.pem", "/signing.key", "/certificate.pem"}) {
            ASSERT_EQ(stat(qUtf8Printable(each->DataFolder() + name), &status), 0) << name;
            EXPECT_EQ(status.st_mode & 0777, 0600) << name;
        }
    }
}

TEST_F(SandboxTest, AFailureSaysWhetherTheRequestCanHaveReachedAServer) {
    const TestSandbox other;
    HttpsClient client;
    client.Pin(sandbox_.Url(), sandbox_.DataFolder() + "/certificate.pem");
    client.Pin(other.Url(), other.DataFolder() + "/certificate.pem");
    // The same server under another host name is another address to the client and needs its own
    // pin.
    client.Pin(QString(other.Url()).replace("127.0.0.1", "localhost"), other.DataFolder() + "/certificate.pem");
    const auto send = [&](const QString& url, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return Await(client.Send({.Url = url, .Timeout = timeout}));
    };
    EXPECT_EQ(send(sandbox_.Url()).Status, 200);
    EXPECT_EQ(send(other.Url()).Status, 200);
    EXPECT_EQ(send(QString(other.Url()).replace("127.0.0.1", "localhost")).Status, 200);

    QTcpServer silent;  // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString silentUrl = QString("https://127.0.0.1:%1").arg(silent.serverPort());
    const HttpResponse timedOut = send(silentUrl, std::chrono::milliseconds(300));
    EXPECT_EQ(timedOut.Status, 0);
    // The connection was accepted before the time ran out, so the client can't rule out that
    // something arrived and mustn't claim that nothing was sent.
    EXPECT_FALSE(timedOut.NeverSent);

    HttpsClient misled;  // trusts the wrong certificate for this server
    misled.Pin(sandbox_.Url(), other.DataFolder() + "/certificate.pem");
    const HttpResponse untrusted = Await(misled.Send({.Url = sandbox_.Url()}));
    EXPECT_EQ(untrusted.Status, 0);
    // The certificate is rejected during the handshake, before any request goes out, so a repeat
    // can't carry out the request twice.
    EXPECT_TRUE(untrusted.NeverSent) << untrusted.Error.toStdString();
    sandbox_.Stop();
    const HttpResponse refused = Await(misled.Send({.Url = sandbox_.Url()}));
    EXPECT_EQ(refused.Status, 0);
    EXPECT_TRUE(refused.NeverSent);
}

TEST_F(SandboxTest, DatesItsAnswersByTheClockItWasGiven) {
    // Declared before the sandbox that reads it, and therefore destroyed after it.
    sandbox::ManualClock clock(QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC));
    const TestSandbox dated(clock.AsClock());
    HttpsClient client;
    client.Pin(dated.Url(), dated.DataFolder() + "/certificate.pem");
    const auto date = [&] { return Await(client.Send({.Method = "HEAD", .Url = dated.Url()})).Headers.Get("date"); };
    EXPECT_EQ(date(), "Wed, 02 Jan 2030 03:04:05 GMT");
    clock.Advance(3600);
    EXPECT_EQ(date(), "Wed, 02 Jan 2030 04:04:05 GMT");
}

TEST_F(SandboxTest, RefusesAPortThatIsTaken) {
    // The fixture's sandbox still holds this port, so the constructor itself must throw.
    EXPECT_THROW(sandbox::Sandbox({sandbox_.DataFolder(), QUrl(sandbox_.Url()).port()}), std::runtime_error);
}

}  // namespace
}  // namespace zovu::services
