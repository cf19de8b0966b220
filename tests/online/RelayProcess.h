#pragma once

#include <QProcess>

#include "platform/relay/client/AppSettings.h"

namespace zovu::relay {

/// Starts a program that lies beside the running one.
void StartSibling(QProcess& process, const QString& name, const QStringList& arguments);

/// Steps real time until the condition holds. Returns false if it does not within a limit far beyond any need.
bool Await(const std::function<bool()>& condition);

/// The real `zovu-relay` on free loopback ports, killed at the latest when this goes. Needs a `QCoreApplication`.
class RelayProcess {
public:
    /// Throws if the relay does not come up. The arguments are added to those that pick free ports.
    explicit RelayProcess(const QStringList& arguments = {});
    ~RelayProcess();

    AppSettings Settings(TransportProtocol protocol) const;

    QProcess Process;

private:
    uint16_t udpPort_ = 0;
    uint16_t webSocketPort_ = 0;
};

}  // namespace zovu::relay
