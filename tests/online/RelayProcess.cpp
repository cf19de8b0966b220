/*
 * Runs the relay as a child process; the constructor waits for its first line of output and reads
 * the two ports from it, which Settings then hands out by protocol.
 */
#include "tests/online/RelayProcess.h"

#include <QCoreApplication>
#include <thread>

namespace zovu::relay {

using namespace std::chrono_literals;

void StartSibling(QProcess& process, const QString& name, const QStringList& arguments) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
}

bool Await(const std::function<bool()>& condition) {
    for (const Time end = SteadyTime() + 60s; SteadyTime() < end; std::this_thread::sleep_for(2ms)) {
        // QProcess learns of output and of an exit through events, so conditions about a process
        // need this.
        QCoreApplication::processEvents();
        if (condition()) return true;
    }
    return false;
}

RelayProcess::RelayProcess(const QStringList& arguments) {
    StartSibling(Process, "zovu-relay", QStringList{"--udp-port", "0"} + arguments);
    // A relay that dies at once ends the wait early; its missing line then fails the port check
    // below.
    Await([this] { return Process.canReadLine() || Process.state() == QProcess::NotRunning; });
    const char* format = "Listening on 127.0.0.1, UDP port %hu, WebSocket port %hu";
    if (std::sscanf(Process.readLine().constData(), format, &udpPort_, &webSocketPort_) != 2) {
        throw std::runtime_error("The relay did not start");
    }
}

RelayProcess::~RelayProcess() {
    Process.kill();
    Process.waitForFinished();
}

AppSettings RelayProcess::Settings(TransportProtocol protocol) const {
    return {.Port = protocol == TransportProtocol::Udp ? udpPort_ : webSocketPort_, .Protocol = protocol};
}

}  // namespace zovu::relay
