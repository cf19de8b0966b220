#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <stop_token>
#include <thread>

#include "platform/sandbox/Clock.h"
#include "platform/sandbox/Database.h"

namespace zovu::sandbox {

class FrontDoor;
class Identity;
class RewardBackend;
class Routes;

struct SandboxSettings {
    /// Holds the certificate, its key and the database.
    QString DataFolder;
    /// 0 takes a free one.
    int Port = 0;
    /// What every rule that depends on time asks; tests give a clock that they move.
    Clock Now = SystemTime;
    /// Opens the routes below /test/ by which a test moves this sandbox's clock and adds players. Never for play.
    bool TestControl = false;
};

/// An HTTPS server on loopback in place of the hosted services. It serves from its own threads while it lives.
/// Every reply carries a Date header from its clock, and /videos/ serves the content's clips. Its connections obey
/// content/sandbox/Server.json (`FrontDoor`), so that slow or greedy clients cannot hold up the others.
///
/// Each service is one set of routes (an Add...Routes function) with its rules in one content file below
/// content/sandbox/, read strictly when the sandbox starts, so that a bad rule stops it with the file and the field
/// named. Every change that moves money or crystals runs in one `Database::Transaction`.
class Sandbox {
public:
    /// Throws std::runtime_error when the port is taken or the data folder is unusable.
    explicit Sandbox(const SandboxSettings& settings);
    ~Sandbox();

    QString Url() const;
    QString CertificatePath() const { return certificatePath_; }

private:
    void AddRoutes();
    /// The listening socket, bound on loopback.
    int Listen(int port);
    void AddTestControlRoutes();
    void Settle(std::stop_token stop);

    Clock clock_;
    /// Seconds that the test control has moved the clock on.
    std::shared_ptr<std::atomic<qint64>> clockOffset_;
    QString certificatePath_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<Identity> identity_;
    std::unique_ptr<RewardBackend> rewards_;
    std::unique_ptr<Routes> server_;
    int port_ = 0;
    /// Settles ended periods and waiting payouts as they come due.
    std::jthread settlement_;
    /// Last, so that it stops first, and then the settlement: both use what is above.
    std::unique_ptr<FrontDoor> frontDoor_;
};

}  // namespace zovu::sandbox
