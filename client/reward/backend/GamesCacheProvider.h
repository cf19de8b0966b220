#pragma once

#include <QImage>

#include "client/reward/backend/BackendRecords.h"
#include "platform/engine/async/Task.h"

namespace zovu::client::reward {

/// The maker's other games, with an icon each, kept in the data folder and brought up to date by entity tag: the
/// server lists every game to keep and sends name, package and icon only where the tag sent differs. Every operation
/// reads the file afresh; nothing is thrown.
class GamesCacheProvider {
public:
    struct CachedGame {
        QString code;
        QString eTag;
        std::optional<QString> name;
        std::optional<QString> bundleId;
        ZOVU_RECORD(CachedGame, code, eTag, name, bundleId)
    };
    using GameCacheEntry = CachedGame;

    static std::vector<GameSyncRequest> GetSyncRequests();
    static void SaveOrUpdateGame(const GameSyncResponse& response);
    static std::vector<GameCacheEntry> GetAllCachedGames();
    /// A null image when there is none or it does not decode.
    static QImage LoadGameTexture(const QString& code);
    static void RemoveGame(const QString& code);

    /// An unreadable file is set aside and reads as empty.
    static std::vector<CachedGame> LoadCache();
    static void SaveCache(const std::vector<CachedGame>& games);

    /// Sends what the cache holds and applies the answer. False when the call failed or its answer is unreadable;
    /// the cache then stays as it was.
    static engine::Task<bool> Synchronize();
    /// Applies the server's answer to a sync; false, with the cache as it was, for an unreadable one. The reason goes
    /// to `error` when one is given, else to the log.
    static bool ApplySync(const QString& answer, QString* error = nullptr);
    /// The games to offer: the cache without this game itself.
    static std::vector<GameCacheEntry> OtherGames(const QString& gameName);

    /// Whether a server's code can name a file: one plain component.
    static bool IsPlainFileName(const QString& code);
};

}  // namespace zovu::client::reward
