#pragma once

#include "client/shell/cloud/GameSaveData.h"
#include "platform/engine/async/Task.h"

namespace zovu::client {

struct CloudDownload {
    std::optional<GameSaveData> Record;
    /// The service could not be asked, so an absent record may well exist.
    bool Failed = false;
    /// The service's clock when it answered, in UTC ticks; 0 when it did not say.
    std::int64_t ServerTicks = 0;
};

/// Carries the record to and from one named saved game.
class CloudSaveManager : public QObject {
public:
    explicit CloudSaveManager(QString saveFileName) : saveFileName_(std::move(saveFileName)) {}

    /// Gives the reason of a failure, or else an empty text.
    engine::Task<QString> SaveToCloud(GameSaveData data);

    /// A record that does not parse is kept in the data folder, and counts as none.
    engine::Task<CloudDownload> LoadFromCloud();

private:
    QString saveFileName_;
    QByteArray setAside_;
};

}  // namespace zovu::client
