#pragma once

#include <QString>
#include <memory>
#include <thread>

#include "platform/sandbox/Database.h"

namespace httplib {
class Server;
}

namespace zovu::sandbox {

struct SandboxSettings {
    /// Holds the certificate, its key and the database.
    QString DataFolder;
    /// 0 takes a free one.
    int Port = 0;
};

/// An HTTPS server on loopback in place of the hosted services. It serves from its own threads while it lives.
/// Every reply carries a Date header, and /videos/ serves the content's clips.
class Sandbox {
public:
    /// Throws std::runtime_error when the port is taken or the data folder is unusable.
    explicit Sandbox(const SandboxSettings& settings);
    ~Sandbox();

    QString Url() const;
    QString CertificatePath() const { return certificatePath_; }

private:
    void AddRoutes();
    void Listen(int port);

    QString certificatePath_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace zovu::sandbox
