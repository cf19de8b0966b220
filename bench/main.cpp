#include <QGuiApplication>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/MatchBenchmarks.h"
#include "platform/engine/ui/GameWindow.h"

namespace {

/// One Qt application serves every benchmark, with the window system when there is a display. Qt does not reliably
/// make a second one after the first has gone, and an X server that resets when its last client leaves refuses the
/// next one that connects meanwhile.
std::unique_ptr<QCoreApplication> MakeQtApplication(int& argumentCount, char** arguments) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return std::make_unique<QCoreApplication>(argumentCount, arguments);
    zovu::engine::GameWindow::ConfigurePlatform();
    return std::make_unique<QGuiApplication>(argumentCount, arguments);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    int qtArgumentCount = 1;
    const std::unique_ptr<QCoreApplication> qt = MakeQtApplication(qtArgumentCount, argv);
    zovu::simulation::RegisterMatchBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
