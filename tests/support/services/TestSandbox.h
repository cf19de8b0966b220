#pragma once

#include <QTemporaryDir>
#include <optional>

#include "platform/sandbox/Sandbox.h"

namespace zovu::services {

/// A real sandbox on a free port, with data of its own.
class TestSandbox {
public:
    TestSandbox() { Start(); }
    /// A sandbox whose rules see the time of `clock`.
    explicit TestSandbox(sandbox::Clock clock) : clock_(std::move(clock)) { Start(); }

    /// Gives the application the local services, and sends here what the content addresses to the sandbox.
    void ProvideServices() const;

    /// The data outlasts a stop.
    void Start();
    void Stop() { server_.reset(); }

    QString Url() const { return url_; }
    QString DataFolder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    sandbox::Clock clock_;
    std::optional<sandbox::Sandbox> server_;
    QString url_;
};

}  // namespace zovu::services
