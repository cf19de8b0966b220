#include "platform/sandbox/Sandbox.h"

#include <QDateTime>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>

#include <fcntl.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <sys/stat.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Ticks.h"
#include "platform/sandbox/Certificate.h"
#include "platform/sandbox/PaymentRoutes.h"
#include "platform/sandbox/RouteSupport.h"
#include "platform/sandbox/SavedGameRoutes.h"
#include "platform/sandbox/Schema.h"
#include "platform/sandbox/reward/RewardBackend.h"
#include "platform/sandbox/signin/Identity.h"

namespace zovu::sandbox {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 3 << 20;

/// A connection that sends or takes nothing for this long is closed. Requests come from this machine, so an honest
/// one never pauses that long.
constexpr time_t kReadWriteTimeoutSeconds = 2;

/// The kernel hands over a connection only once its first bytes have come, or this long after it opened.
constexpr int kDeferAcceptSeconds = 2;

/// How often the settlement job looks whether anything has come due, in real time: the sandbox's clock may be
/// moved by a test, and then a signed-in call settles what is due before it answers.
constexpr std::chrono::milliseconds kSettlementInterval{200};

/// Connections served at once. Each waits on its own thread, so that silent ones cannot hold up the others.
constexpr size_t kMaxWorkers = 2048;

/// A thread for each connection, up to `kMaxWorkers`, kept for the next one. The library's pool has a thread a core,
/// which a few dozen silent sockets would hold for their whole time-out.
class ConnectionWorkers final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
        if (idle_ < tasks_.size() && workers_.size() < kMaxWorkers) workers_.emplace_back([this] { Work(); });
        wake_.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(mutex_);
            isStopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return isStopping_ || !tasks_.empty(); });
            --idle_;
            if (tasks_.empty()) return;
            const std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> workers_;
    size_t idle_ = 0;
    bool isStopping_ = false;
};

/// The library's default would let a second sandbox share the port, and half of the requests.
void SetListenerOptions(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &kDeferAcceptSeconds, sizeof(kDeferAcceptSeconds));
}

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
    EnsureCertificate(certificatePath_, keyPath);
    const std::string databasePath = settings.DataFolder.toStdString() + "/sandbox.db";
    MakeOwnerOnly(databasePath);
    database_ = std::make_unique<Database>(databasePath);
    MigrateSchema(*database_, databasePath);
    identity_ = std::make_unique<Identity>(SignInRules::Load(), settings.DataFolder.toStdString() + "/signing.key",
                                           *database_, clock_);
    rewards_ = std::make_unique<RewardBackend>(RewardRules::Load(), *identity_, *database_, clock_);
    server_ = std::make_unique<httplib::SSLServer>(qUtf8Printable(certificatePath_), qUtf8Printable(keyPath));
    if (!server_->is_valid()) throw std::runtime_error("Cannot use the certificate " + certificatePath_.toStdString());
    AddRoutes();
    Listen(settings.Port);
    settlement_ = std::jthread([this](std::stop_token stop) { Settle(stop); });
}

Sandbox::~Sandbox() {
    server_->stop();
    thread_.join();
}

void Sandbox::Settle(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    while (!stop.stop_requested()) {
        try {
            rewards_->SettleDue(clock_());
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

void Sandbox::Listen(int port) {
    server_->set_tcp_nodelay(true);
    int listener = -1;
    server_->set_socket_options([&listener](int socket) {
        SetListenerOptions(socket);
        listener = socket;
    });
    server_->set_payload_max_length(kMaxBodyBytes);
    // An idle connection would hold a thread, and delay the stop by seconds.
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(kReadWriteTimeoutSeconds);
    server_->set_write_timeout(kReadWriteTimeoutSeconds);
    server_->new_task_queue = [] { return new ConnectionWorkers; };

    port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    server_->set_socket_options(SetListenerOptions);
    // The library leaves room for five connections in the kernel's queue, which a burst of them overflows.
    ::listen(listener, SOMAXCONN);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the server ran would be missed.
    while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace zovu::sandbox
