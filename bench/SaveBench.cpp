#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/cloud/LocalRevision.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/views/levels/LevelSaver.h"
#include "platform/engine/core/Log.h"
#include "platform/services/local/LocalServices.h"

namespace zovu::client {
namespace {

using namespace engine;

/// A signed-out player with some progress, whose every save also weighs the cloud record.
template <class Body>
void WithProgress(benchmark::State& state, Body body) {
    const QTemporaryDir data;
    const LogCapture quiet;
    Application application({.DataFolder = data.path()});
    services::ProvideLocalServices(services::LoadLocalSettings());
    GooglePlaySaveManager::Instance();
    constexpr int kLevels = 30;
    constexpr int kMemes = 12;
    for (int level = 0; level < kLevels; ++level) {
        LevelSaver::Save(QString("Level%1").arg(level), {.RecordTimeInSeconds = 60 + level});
    }
    for (int slot = 0; slot < kMemes; ++slot) {
        StealSaveManager::Instance().AddItem("TortosiniWatermelini", static_cast<std::uint8_t>(slot));
    }
    int coins = 0;
    for (auto _ : state) body(++coins);
}

/// What a save adds for the revision: collecting the record and its digest.
void NoteChanges(benchmark::State& state) {
    WithProgress(state, [](int coins) {
        PrefsManager::SetInt("Coins", coins);
        benchmark::DoNotOptimize(LocalRevision::Instance().NoteChanges());
    });
}

/// A whole save: the revision, the atomic replace of the file, and the sync of its folder.
void Save(benchmark::State& state) {
    WithProgress(state, [](int coins) { CurrencyManager::Instance().SetCoins(coins); });
}

BENCHMARK(NoteChanges)->Name("Client/Save/NoteChanges")->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Name("Client/Save/Whole")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zovu::client
