#include "platform/sandbox/Sandbox.h"

#include <QDateTime>
#include <QDir>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Ticks.h"
#include "platform/sandbox/Certificate.h"
#include "platform/sandbox/PaymentRoutes.h"
#include "platform/sandbox/RouteSupport.h"
#include "platform/sandbox/SavedGameRoutes.h"
#include "platform/sandbox/Schema.h"
#include "platform/sandbox/reward/RewardBackend.h"
#include "platform/sandbox/server/FrontDoor.h"
#include "platform/sandbox/server/Routes.h"
#include "platform/sandbox/signin/Identity.h"

namespace zovu::sandbox {

namespace {

constexpr const char* kLoopback = "127.0.0.1";

/// The kernel hands over a connection only once its first bytes have come, or this long after it opened, so that a
/// silent one costs nothing until then.
constexpr int kDeferAcceptSeconds = 2;

/// The folder is its owner's alone, whatever the umask, so that nobody else can replace the signing key or read the
/// saved games. Its parents are left as they are.
void MakeFolderPrivate(const QString& folder) {
    const std::string path = folder.toStdString();
    QDir().mkpath(folder);
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        chmod(path.c_str(), S_IRWXU) != 0)
        throw std::runtime_error("Cannot keep the folder " + path + " private");
}

/// How often the settlement job looks whether anything has come due, in real time: the sandbox's clock may be
/// moved by a test, and then a signed-in call settles what is due before it answers.
constexpr std::chrono::milliseconds kSettlementInterval{200};

/// The saved games are for their owner's eyes only, on a machine that others share. SQLite gives its journals the
/// database's permissions.
void MakeOwnerOnly(const std::string& path) {
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool isPrivate = file >= 0 && fchmod(file, S_IRUSR | S_IWUSR) == 0;
    if (file >= 0) close(file);
    if (!isPrivate) throw std::runtime_error("Cannot keep " + path + " private");
}

}  // namespace

Sandbox::Sandbox(const SandboxSettings& settings)
    : clock_(settings.Now ? settings.Now : Clock(SystemTime)),
      certificatePath_(settings.DataFolder + "/certificate.pem") {
    if (settings.TestControl) {
        clockOffset_ = std::make_shared<std::atomic<qint64>>(0);
        clock_ = [base = clock_, offset = clockOffset_] { return base().addSecs(offset->load()); };
    }
    const QString keyPath = settings.DataFolder + "/key.pem";
    MakeFolderPrivate(settings.DataFolder);
    EnsureCertificate(certificatePath_, keyPath);
    const std::string databasePath = settings.DataFolder.toStdString() + "/sandbox.db";
    MakeOwnerOnly(databasePath);
    database_ = std::make_unique<Database>(databasePath);
    MigrateSchema(*database_, databasePath);
    identity_ = std::make_unique<Identity>(SignInRules::Load(), settings.DataFolder.toStdString() + "/signing.key",
                                           *database_, clock_);
    rewards_ = std::make_unique<RewardBackend>(RewardRules::Load(), *identity_, *database_, clock_);
    const auto rules = engine::LoadContent<ServerRules>("sandbox/Server.json");
    server_ = std::make_unique<Routes>(rules.MaxBodyBytes);
    AddRoutes();
    const int listener = Listen(settings.Port);
    settlement_ = std::jthread([this](std::stop_token stop) { Settle(stop); });
    try {
        frontDoor_ = std::make_unique<FrontDoor>(
            rules, certificatePath_.toStdString(), keyPath.toStdString(), listener,
            [this](const std::string& request, const Peer& peer) { return server_->Serve(request, peer); });
    } catch (...) {
        close(listener);
        throw;
    }
}

Sandbox::~Sandbox() = default;

void Sandbox::Settle(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    while (!stop.stop_requested()) {
        try {
            rewards_->SettleDue(clock_(), true);
        } catch (const std::exception& error) {
            engine::Log::Error("[Sandbox] Settlement failed, to be tried again: {}", error.what());
        }
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, kSettlementInterval, [] { return false; });
    }
}

QString Sandbox::Url() const {
    return QString("https://%1:%2").arg(kLoopback).arg(port_);
}

void Sandbox::AddRoutes() {
    server_->set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        const auto now = engine::ToTicks(clock_());
        response.set_header("Date", engine::FormatTicks(now, engine::kHttpDateFormat).toStdString());
    });
    server_->Get("/", [](const auto&, auto& response) { response.set_content("Zovu sandbox\n", "text/plain"); });
    server_->set_mount_point("/videos", engine::ContentPath("videos").toStdString());
    identity_->AddRoutes(*server_);
    AddSavedGameRoutes(*server_, *database_, *identity_);
    rewards_->AddRoutes(*server_);
    AddPaymentRoutes(*server_, *database_, clock_, [this] { return Url(); });
    if (clockOffset_) AddTestControlRoutes();
}

void Sandbox::AddTestControlRoutes() {
    engine::Log::Warning(
        "[Sandbox] The test control is open: anyone on this machine can move the clock and add players");
    // Only forward: every rule assumes that time never runs back.
    server_->Post("/test/clock", Guarded([this](const httplib::Request& request, httplib::Response& response) {
                      const double seconds = NumberField(ParseObject(request), "advanceSeconds", "seconds_invalid");
                      if (!(seconds >= 0 && seconds <= 10.0 * 366 * 24 * 3600) || seconds != std::floor(seconds))
                          RefuseInput("seconds_invalid",
                                      "advanceSeconds is a whole number of seconds, up to ten years");
                      clockOffset_->fetch_add(static_cast<qint64>(seconds));
                      Reply(response, {{"now", IsoTime(clock_())}});
                  }));
    server_->Get("/test/clock", Guarded([this](const httplib::Request&, httplib::Response& response) {
                     Reply(response, {{"now", IsoTime(clock_())}});
                 }));
    rewards_->AddTestRoutes(*server_);
}

int Sandbox::Listen(int port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) throw std::runtime_error("Cannot open a socket");
    // Without it a restarted sandbox would wait for the old connections to time out; a second sandbox still cannot
    // take the port, which SO_REUSEPORT would let it share.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    setsockopt(listener, IPPROTO_TCP, TCP_DEFER_ACCEPT, &kDeferAcceptSeconds, sizeof kDeferAcceptSeconds);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(listener);
        throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    }
    port_ = ntohs(address.sin_port);
    return listener;
}

}  // namespace zovu::sandbox
