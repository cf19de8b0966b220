/*
 * Runs the local sandbox server until SIGINT or SIGTERM. Main reads the settings, blocks both
 * signals, builds the Sandbox and then sleeps in sigwait; returning from there destroys the
 * Sandbox in ordinary code rather than in a signal handler. An exception from the server's start
 * is logged and gives a failing exit code.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>

#include "platform/engine/core/Log.h"
#include "platform/sandbox/Sandbox.h"

using zovu::engine::Log;
using zovu::sandbox::Sandbox;
using zovu::sandbox::SandboxSettings;

namespace {

SandboxSettings ParseOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A local HTTPS server in place of the hosted services.");
    parser.addHelpOption();
    parser.addOption({"port", "The port on loopback; 0 takes a free one.", "number", "8443"});
    // applicationDirPath needs a live QCoreApplication, which is why main creates one before it
    // parses.
    parser.addOption({"data", "The folder of the certificate and the database.", "folder",
                      QCoreApplication::applicationDirPath() + "/sandbox"});
    parser.addOption({"test-control", "Lets tests move the clock and add players through /test/. Never for play."});
    parser.process(application);

    bool valid = false;
    const int port = parser.value("port").toUShort(&valid);
    // showHelp ends the process, so an invalid port never reaches the settings. Zero is valid and
    // numbers above 65535 are not.
    if (!valid) parser.showHelp(EXIT_FAILURE);
    return {.DataFolder = parser.value("data"), .Port = port, .TestControl = parser.isSet("test-control")};
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const SandboxSettings settings = ParseOptions(application);

    // Blocked before any thread starts, so that only sigwait hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask from the one that starts them. A thread with the signals unblocked
    // could receive one, and its default action would kill the process without running
    // destructors.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Sandbox sandbox(settings);
        Log::Info("[Sandbox] Listening on {}", sandbox.Url());
        int received = 0;
        // Either signal means the same, so the number received is not looked at.
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("[Sandbox] {}", error.what());
        return EXIT_FAILURE;
    }
}
