/*
 * Runs the relay as a console process until SIGTERM or SIGINT. The command line becomes Options,
 * whose connection limits go to both the UDP and the WebSocket transport; Serve opens the two,
 * hands them to one RelayServer and polls it on the main thread. The signal handler does no more
 * than set isStopping, which the loop reads between updates, so a stop never cuts an update short.
 * A bad option value throws std::runtime_error, which main prints before it returns a failure.
 */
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
    // LeakSanitizer finds this hook by its unmangled name, hence the C linkage. In a build without
    // the sanitizer nothing calls it.
    return "leak:libcrypto.so\n";
}

namespace {

using namespace zovu::relay;
using namespace std::chrono_literals;

// Written by the signal handler and read by the loop in Serve. It is atomic so that the loop
// cannot keep using an old value.
std::atomic<bool> isStopping = false;

struct Options {
    Endpoint Udp;
    Endpoint WebSocket;
    RelaySettings Relay;
};

void Print(const std::string& line) {
    fmt::print("{}\n", line);
    // Stdout is buffered in blocks when it is a pipe or a file, and a reader waiting for the port
    // numbers would not see them until much later.
    std::fflush(stdout);
}

uint16_t ParsePort(const QString& text) {
    bool isNumber = false;
    // The conversion itself refuses negative numbers and anything above 65535. Zero passes, as the
    // request for a free port.
    const uint16_t port = text.toUShort(&isNumber);
    if (!isNumber) throw std::runtime_error(fmt::format("'{}' is not a port", text.toStdString()));
    return port;
}

size_t ParseCount(const QString& text) {
    bool isNumber = false;
    const uint count = text.toUInt(&isNumber);
    // The upper bound also keeps the product in ParseOptions small: 100000 rooms of 100000 seats,
    // times 5, is 5 * 10^10, well within 64 bits.
    if (!isNumber || count == 0 || count > 100'000) {
        throw std::runtime_error(fmt::format("'{}' is not a count from 1 to 100000", text.toStdString()));
    }
    return count;
}

Region ParseRegion(const QString& text) {
    // The code is what stands before the first '=', the address everything after it:
    // "eu=host:5000" gives "eu" and "host:5000".
    Region region{.Code = text.section('=', 0, 0).toStdString()};
    const auto address = Endpoint::Parse(text.section('=', 1).toStdString());
    // A bare code needs no address and leaves Host and Port at their defaults. Once there is a
    // '=', the address has to parse.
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

    const QCommandLineOption rooms("rooms", "The <count> of rooms to hold (default: 500).", "count", "500");
    const QCommandLineOption roomSize("room-size", "Players in a full room (default: 6).", "count", "6");
    const QCommandLineOption perAddress("connections-per-address",
                                        "At most <count> connections from one address on each transport (default: " +
                                            QString::number(ListenLimits().MaxConnectionsPerAddress) + ").",
                                        "count", QString::number(ListenLimits().MaxConnectionsPerAddress));

    QCommandLineParser parser;
    parser.setApplicationDescription("The Zovu relay: name server, rooms, and the clock of every online match.");
    parser.addHelpOption();
    parser.addOptions({address, udpPort, webSocketPort, regions, rooms, roomSize, perAddress});
    // Ends the process by itself after --help or an unknown option, so the lines below see options
    // that the parser knows.
    parser.process(application);
    if (!parser.positionalArguments().empty()) parser.showHelp(EXIT_FAILURE);

    const std::string host = parser.value(address).toStdString();
    Options options{
        .Udp = {host, ParsePort(parser.value(udpPort))},
        .WebSocket = {host, ParsePort(parser.value(parser.isSet(webSocketPort) ? webSocketPort : udpPort))}};
    // Drops the preset regions, so that the list alone decides which there are and which comes
    // first. An empty item, as in "eu,,us", is refused by ParseRegion.
    options.Relay.Regions.clear();
    for (const QString& region : parser.value(regions).split(',')) options.Relay.Regions.push_back(ParseRegion(region));
    options.Relay.MaxRooms = ParseCount(parser.value(rooms));
    // Every seat of the full rooms, and a quarter as many again for players between rooms.
    options.Relay.Connections.MaxConnections = options.Relay.MaxRooms * ParseCount(parser.value(roomSize)) * 5 / 4;
    options.Relay.Connections.MaxConnectionsPerAddress = ParseCount(parser.value(perAddress));
    options.Relay.Log = Print;
    return options;
}

void Serve(const Options& options) {
    auto udp = UdpTransport::Listen(options.Udp, options.Relay.Connections);
    auto webSocket = WebSocketTransport::Listen(options.WebSocket, options.Relay.Connections);
    // The ports are asked of the transports, since an option of 0 does not tell which one was
    // taken. This has to come before both are moved into the relay.
    Print(fmt::format("Listening on {}, UDP port {}, WebSocket port {}", options.Udp.Host, udp->Port(),
                      webSocket->Port()));

    RelayServer relay(options.Relay, SteadyTime);
    relay.AddListener(std::move(udp));
    relay.AddListener(std::move(webSocket));
    while (!isStopping) {
        relay.Update();
        // With a room open the relay is updated about once a millisecond, to close ticks on time;
        // without one, longer sleeps spare the processor.
        std::this_thread::sleep_for(relay.RoomCount() > 0 ? 1ms : 10ms);
    }
    Print(fmt::format("Stopped after {} ticks, {} of them late", relay.Ticks().Closed, relay.Ticks().Late));
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // Installed before the sockets open. A signal that arrives during the start makes the loop in
    // Serve end before its first update.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { isStopping = true; });
    try {
        Serve(ParseOptions(application));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "zovu-relay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
