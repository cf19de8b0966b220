/*
 * Turns a GameSaveData into JSON bytes under one saved-game name, and back. A load has three
 * outcomes: the cloud could not be read, there is no usable record, or a record was parsed. Bytes
 * that do not parse are first copied to the device, so that a later upload can replace them in the
 * cloud.
 */
#include "client/shell/cloud/CloudSaveManager.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Files.h"
#include "platform/services/SavedGames.h"

namespace zovu::client {

using namespace engine;

Task<QString> CloudSaveManager::SaveToCloud(GameSaveData data) {
    Log::Debug("[CloudSave] About to serialize saveData. gameData has {} entries", data.GameData().size());
    const QString json = ToJson(data);
    Log::Debug("[CloudSave] Serialized JSON: {}", json);
    Log::Debug("[CloudSave] Starting save to cloud with data: {}", data.GetDisplayInfo());
    Log::Debug("[CloudSave] JSON length: {} characters", json.size());

    const QString error = co_await services::SavedGames::Instance().Commit(saveFileName_, json.toUtf8());
    if (error.isEmpty()) {
        Log::Debug("[CloudSave] Commit result: Success, Save successful");
    } else {
        Log::Error("[CloudSave] Commit result: {}, Save failed", error);
    }
    co_return error;
}

Task<CloudDownload> CloudSaveManager::LoadFromCloud() {
    const services::SavedGame saved = co_await services::SavedGames::Instance().Read(saveFileName_);
    // Failed keeps the caller from taking an unreachable cloud for an empty one and uploading over
    // it.
    if (!saved.Error.isEmpty()) {
        Log::Warning("[CloudSave] Failed to open: {}", saved.Error);
        co_return CloudDownload{.Failed = true};
    }
    // An empty saved game is a normal answer and no failure, so the server's time is still passed
    // on.
    if (saved.Bytes.isEmpty()) {
        Log::Info("[CloudSave] No cloud save found: {}", saveFileName_);
        co_return CloudDownload{.ServerTicks = saved.ServerTicks};
    }

    const QString json = QString::fromUtf8(saved.Bytes);
    Log::Debug("[CloudSave] Loaded JSON: {}", json);
    QString error;
    auto record = TryFromJson<GameSaveData>(json, &error);
    if (!record) {
        Log::Error("[CloudSave] Parse error: {}", error);
        // Each upload reads the record first, and need not keep the same bytes twice.
        const bool kept =
            saved.Bytes == setAside_ || WriteFileAtomically(SetAsidePath(App().DataPath(saveFileName_)), saved.Bytes);
        // Remembered only once the copy is written, so that the next load tries again after a
        // failed write. Until then the download counts as failed, and the unreadable record stays
        // in the cloud.
        if (kept) setAside_ = saved.Bytes;
        co_return CloudDownload{.Failed = !kept, .ServerTicks = saved.ServerTicks};
    }
    Log::Info("[CloudSave] Load successful, dictionary has {} entries", record->GameData().size());
    co_return CloudDownload{.Record = std::move(record), .ServerTicks = saved.ServerTicks};
}

}  // namespace zovu::client
