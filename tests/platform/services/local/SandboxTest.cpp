#include <QUrl>

#include "platform/engine/net/HttpsClient.h"
#include "platform/services/SavedGames.h"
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

    template <class T>
    T Await(Task<T> task) {
        while (!task.IsDone()) Step();
        return task.Result();
    }

    void SignInAs(const QString& id) { DeviceMemory::Instance().Remember("GameServicesAccount", id); }
    SavedGame Read() { return Await(SavedGames::Instance().Read("Game")); }
    QString Commit(const QByteArray& bytes) { return Await(SavedGames::Instance().Commit("Game", bytes)); }

    TestSandbox sandbox_;
};

TEST_F(SandboxTest, KeepsEachAccountsSavedGameAcrossARestart) {
    const QByteArray bytes = QByteArray("');\0\xff", 5).repeated(5000);
    EXPECT_EQ(Commit(bytes), "HTTP 401");
    SignInAs("alex");
    EXPECT_EQ(Commit("old"), "");
    EXPECT_EQ(Commit(bytes), "");

    sandbox_.Stop();
    EXPECT_NE(Read().Error, "");
    sandbox_.Start();
    EXPECT_EQ(Read().Bytes, bytes);

    SignInAs("mira");
    const SavedGame other = Read();
    EXPECT_EQ(other.Bytes, "");
    EXPECT_EQ(other.Error, "");
}

TEST_F(SandboxTest, OnlyThePinnedCertificateOverHttpsIsAccepted) {
    const TestSandbox stranger;
    const auto get = [&](const QString& url, const TestSandbox& pinnedServer, const TestSandbox& pinnedCertificate) {
        HttpsClient client;
        client.Pin(pinnedServer.Url(), pinnedCertificate.DataFolder() + "/certificate.pem");
        return Await(client.Send({.Url = url}));
    };
    EXPECT_EQ(get(sandbox_.Url(), sandbox_, sandbox_).Status, 200);
    EXPECT_THAT(get(sandbox_.Url(), sandbox_, stranger).Error.toStdString(), HasSubstr("SSL"));
    EXPECT_THAT(get(sandbox_.Url(), stranger, sandbox_).Error.toStdString(), HasSubstr("SSL"));
    EXPECT_EQ(get(sandbox_.Url().replace("https", "http"), sandbox_, sandbox_).Error, "Not an HTTPS address");
}

TEST_F(SandboxTest, ServesTheDateAndClipsButNothingElseOfTheContent) {
    const auto send = [&](const char* method, const char* path) {
        return Await(HttpClient::Instance().Send({.Method = method, .Url = sandbox_.Url() + path}));
    };
    EXPECT_TRUE(send("HEAD", "/").Headers.Get("date").endsWith(" GMT"));
    EXPECT_TRUE(send("GET", "/videos/Promo.json").Body.contains("Layers"));
    EXPECT_EQ(send("GET", "/videos/..%2Fresources/LocalServices.json").Status, 404);
}

TEST_F(SandboxTest, DatesItsAnswersByTheClockItWasGiven) {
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
    EXPECT_THROW(sandbox::Sandbox({sandbox_.DataFolder(), QUrl(sandbox_.Url()).port()}), std::runtime_error);
}

}  // namespace
}  // namespace zovu::services
