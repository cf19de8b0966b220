#include <QCommandLineParser>
#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <thread>

#include <fmt/format.h>

#include "platform/relay/server/RelayServer.h"
#include "platform/relay/transport/UdpTransport.h"
#include "platform/relay/transport/WebSocketTransport.h"

// The TLS library that the WebSocket server loads keeps its global tables until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\n";
}

namespace {

using namespace zovu::relay;
using namespace std::chrono_literals;

constexpr size_t kMaxConnectionsPerTransport = 1000;

std::atomic<bool> isStopping = false;

struct Options {
    Endpoint Udp;
    Endpoint WebSocket;
    std::vector<Region> Regions;
};

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

uint16_t ParsePort(const QString& text) {
    bool isNumber = false;
    const uint16_t port = text.toUShort(&isNumber);
    if (!isNumber) throw std::runtime_error(fmt::format("'{}' is not a port", text.toStdString()));
    return port;
}

Region ParseRegion(const QString& text) {
    Region region{.Code = text.section('=', 0, 0).toStdString()};
    const auto address = Endpoint::Parse(text.section('=', 1).toStdString());
    if (region.Code.empty() || (text.contains('=') && !address)) {
        throw std::runtime_error(fmt::format("'{}' is neither CODE nor CODE=HOST:PORT", text.toStdString()));
    }
    if (address) {
        region.Host = address->Host;
        region.Port = address->Port;
    }
    return region;
}

Options ParseOptions(const QCoreApplication& application) {
    const QString defaultPort = QString::number(kDefaultPort);
    const QCommandLineOption address("address", "Listen on <address> (default: loopback).", "address", "127.0.0.1");
    const QCommandLineOption udpPort("udp-port", "UDP <port>; 0 takes a free one (default: " + defaultPort + ").",
                                     "port", defaultPort);
    const QCommandLineOption webSocketPort(
        "websocket-port", "WebSocket <port> (default: the number of the UDP port, which protocol fallback expects).",
        "port");
    const QCommandLineOption regions("regions",
                                     "Comma-separated <list>, the default region first. CODE is served here; for "
                                     "CODE=HOST:PORT clients are sent on to another relay.",
                                     "list", "eu,tr,us,usw,asia,jp,au,sa,in,kr");

    QCommandLineParser parser;
    parser.setApplicationDescription("The Zovu relay: name server, rooms, and the clock of every online match.");
    parser.addHelpOption();
    parser.addOptions({address, udpPort, webSocketPort, regions});
    parser.process(application);
    if (!parser.positionalArguments().empty()) parser.showHelp(EXIT_FAILURE);

    const std::string host = parser.value(address).toStdString();
    Options options{
        .Udp = {host, ParsePort(parser.value(udpPort))},
        .WebSocket = {host, ParsePort(parser.value(parser.isSet(webSocketPort) ? webSocketPort : udpPort))}};
    for (const QString& region : parser.value(regions).split(',')) options.Regions.push_back(ParseRegion(region));
    return options;
}

void Serve(const Options& options) {
    auto udp = UdpTransport::Listen(options.Udp, kMaxConnectionsPerTransport);
    auto webSocket = WebSocketTransport::Listen(options.WebSocket, kMaxConnectionsPerTransport);
    Print(fmt::format("Listening on {}, UDP port {}, WebSocket port {}", options.Udp.Host, udp->Port(),
                      webSocket->Port()));

    RelayServer relay({.Regions = options.Regions, .Log = Print}, SteadyTime);
    relay.AddListener(std::move(udp));
    relay.AddListener(std::move(webSocket));
    while (!isStopping) {
        relay.Update();
        std::this_thread::sleep_for(relay.RoomCount() > 0 ? 1ms : 10ms);
    }
    Print(fmt::format("Stopped after {} ticks, {} of them late", relay.Ticks().Closed, relay.Ticks().Late));
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { isStopping = true; });
    try {
        Serve(ParseOptions(application));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "zovu-relay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
