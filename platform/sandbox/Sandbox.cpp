#include "platform/sandbox/Sandbox.h"

#include <QDateTime>

#include <httplib.h>

#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Ticks.h"
#include "platform/sandbox/Certificate.h"
#include "platform/sandbox/PaymentRoutes.h"
#include "platform/sandbox/SavedGameRoutes.h"
#include "platform/sandbox/reward/RewardBackend.h"
#include "platform/sandbox/signin/Identity.h"

namespace zovu::sandbox {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = 3 << 20;

/// The library's default would let a second sandbox share the port, and half of the requests.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

Sandbox::Sandbox(const SandboxSettings& settings)
    : clock_(settings.Now ? settings.Now : Clock(SystemTime)),
      certificatePath_(settings.DataFolder + "/certificate.pem") {
    const QString keyPath = settings.DataFolder + "/key.pem";
    EnsureCertificate(certificatePath_, keyPath);
    database_ = std::make_unique<Database>(settings.DataFolder.toStdString() + "/sandbox.db");
    identity_ = std::make_unique<Identity>(SignInRules::Load(), settings.DataFolder.toStdString() + "/signing.key",
                                           *database_, clock_);
    rewards_ = std::make_unique<RewardBackend>(RewardRules::Load(), *identity_, *database_, clock_);
    server_ = std::make_unique<httplib::SSLServer>(qUtf8Printable(certificatePath_), qUtf8Printable(keyPath));
    if (!server_->is_valid()) throw std::runtime_error("Cannot use the certificate " + certificatePath_.toStdString());
    AddRoutes();
    Listen(settings.Port);
}

Sandbox::~Sandbox() {
    server_->stop();
    thread_.join();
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
    AddPaymentRoutes(*server_, *database_, clock_);
}

void Sandbox::Listen(int port) {
    server_->set_tcp_nodelay(true);
    server_->set_socket_options(ReuseAddressOnly);
    server_->set_payload_max_length(kMaxBodyBytes);
    // An idle connection would hold a thread, and delay the stop by seconds.
    server_->set_keep_alive_max_count(1);

    port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the server ran would be missed.
    while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace zovu::sandbox
