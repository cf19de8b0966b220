/*
 * Keeps the list of games in one JSON file and their icons as separate PNG files named by game
 * code. Synchronize sends the stored codes and tags and hands the answer to ApplySync, which saves
 * changed games first and then removes the unlisted ones. No list is held in memory between calls,
 * so a change is a load, an edit and a save of the whole list, and no suspension may come between
 * these steps.
 */
#include "client/reward/backend/GamesCacheProvider.h"

#include <QDir>
#include <QFile>

#include "client/reward/backend/ServerProvider.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/storage/Files.h"

namespace zovu::client::reward {

using namespace engine;

namespace {

QString CachePath() {
    return App().DataPath("games_cache.json");
}

QString ImagesFolder() {
    return App().DataPath("games_images");
}

std::optional<QString> ImagePath(const QString& code) {
    if (!GamesCacheProvider::IsPlainFileName(code)) return std::nullopt;
    return ImagesFolder() + "/" + code + ".png";
}

/// Removes every entry of that code; whether there was one.
bool Drop(std::vector<GamesCacheProvider::CachedGame>& games, const QString& code) {
    return std::erase_if(games, [&](const auto& game) { return game.code == code; }) > 0;
}

}  // namespace

// The code becomes a file name, so separators, characters below 32 and the names . and .. are
// refused, which keeps the paths from ImagePath within the images folder. For example, ../x fails
// on its slash, while my.game passes and gives my.game.png. The length limit counts UTF-16 units.
bool GamesCacheProvider::IsPlainFileName(const QString& code) {
    static const QString kForbidden = QStringLiteral("/\\:*?\"<>|");
    if (code.isEmpty() || code == "." || code == ".." || code.size() > 128) return false;
    return std::ranges::none_of(code, [](QChar c) { return c.unicode() < 32 || kForbidden.contains(c); });
}

std::vector<GamesCacheProvider::CachedGame> GamesCacheProvider::LoadCache() {
    QFile file(CachePath());
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        Log::Error("[GamesCacheProvider] Failed to load cache: {}", file.errorString().toStdString());
        return {};
    }
    const QByteArray text = file.readAll();
    file.close();
    QString error;
    auto games = TryFromJson<std::vector<CachedGame>>(QString::fromUtf8(text), &error);
    if (!games) {
        Log::Error("[GamesCacheProvider] Failed to load cache: {}", error.toStdString());
        // Moved away before the empty list is returned, because the next SaveCache writes to the
        // same path and would replace the unreadable text.
        QFile::rename(CachePath(), SetAsidePath(CachePath()));
        return {};
    }
    return *games;
}

void GamesCacheProvider::SaveCache(const std::vector<CachedGame>& games) {
    if (!WriteFileAtomically(CachePath(), ToJson(games).toUtf8()))
        Log::Error("[GamesCacheProvider] Failed to save cache: {}", CachePath().toStdString());
}

std::vector<GameSyncRequest> GamesCacheProvider::GetSyncRequests() {
    std::vector<GameSyncRequest> requests;
    for (const CachedGame& game : LoadCache()) requests.push_back({game.code, game.eTag});
    return requests;
}

// The old entry is dropped and the new one appended, so a code appears once and an updated game
// moves to the end. Trouble with the icon is only logged: the entry is saved all the same.
void GamesCacheProvider::SaveOrUpdateGame(const GameSyncResponse& response) {
    std::vector<CachedGame> games = LoadCache();
    Drop(games, response.code);
    // Bytes that are not a picture never replace an older icon that is one.
    const auto decoded =
        QByteArray::fromBase64Encoding(response.imageBytes.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray image = decoded ? *decoded : QByteArray();
    const auto path = ImagePath(response.code);
    QString failure;
    // The order of the checks matters: empty text would decode without error and be reported as a
    // bad PNG, and the path must be known to exist before the last branch dereferences it.
    if (response.imageBytes.isEmpty()) {
        failure = "no image bytes";
    } else if (!decoded) {
        failure = "the image bytes are not Base64";
    } else if (QImage::fromData(image, "PNG").isNull()) {
        failure = "the bytes are not a PNG image";
    } else if (!path) {
        failure = "the code is not a plain file name";
    } else if (!QDir().mkpath(ImagesFolder()) || !WriteFileAtomically(*path, image)) {
        failure = "the file cannot be written";
    }
    if (!failure.isEmpty())
        Log::Warning("[GamesCacheProvider] Failed to save image for {}: {}", response.code.toStdString(),
                     failure.toStdString());
    games.push_back({response.code, response.eTag, response.name, response.bundleId});
    SaveCache(games);
}

std::vector<GamesCacheProvider::GameCacheEntry> GamesCacheProvider::GetAllCachedGames() {
    return LoadCache();
}

QImage GamesCacheProvider::LoadGameTexture(const QString& code) {
    const auto path = ImagePath(code);
    if (!path || !QFile::exists(*path)) return {};
    QImage image;
    if (!image.load(*path, "PNG")) return {};
    return image;
}

void GamesCacheProvider::RemoveGame(const QString& code) {
    std::vector<CachedGame> games = LoadCache();
    // The list is rewritten only if an entry went, but the icon is deleted either way, so one left
    // without an entry goes too.
    if (Drop(games, code)) SaveCache(games);
    const auto path = ImagePath(code);
    if (path && QFile::exists(*path) && !QFile::remove(*path))
        Log::Error("[GamesCacheProvider] Failed to delete image for {}: {}", code.toStdString(), path->toStdString());
}

Task<bool> GamesCacheProvider::Synchronize() {
    ServerProvider* server = ServerProvider::Instance();
    if (!server) co_return false;
    // The requests are built before the wait, while ApplySync loads the cache anew after it, so
    // changes made meanwhile are not overwritten from an old copy.
    const RequestResult result = co_await server->Send("POST", "/api/games/sync", ToJson(GetSyncRequests()), true);
    co_return result.Succeeded() && !result.Response.isEmpty() && ApplySync(result.Response);
}

// With A and B cached and an answer that lists A as unchanged and C as updated, C is saved, A
// stays and B is removed. An empty list is a valid answer and removes every cached game.
bool GamesCacheProvider::ApplySync(const QString& text, QString* error) {
    QString reason;
    const auto answer = TryFromJson<std::vector<GameSyncResponse>>(text, &reason);
    if (!answer) {
        if (error)
            *error = reason;
        else
            Log::Error("[GamesCacheProvider] Failed to read the games: {}", reason.toStdString());
        return false;
    }
    for (const GameSyncResponse& game : *answer) {
        if (game.isUpdated) SaveOrUpdateGame(game);
    }
    for (const CachedGame& cached : LoadCache()) {
        const bool listed = std::ranges::any_of(*answer, [&](const auto& game) { return game.code == cached.code; });
        if (!listed) RemoveGame(cached.code);
    }
    return true;
}

std::vector<GamesCacheProvider::GameCacheEntry> GamesCacheProvider::OtherGames(const QString& gameName) {
    std::vector<GameCacheEntry> games = GetAllCachedGames();
    // gameName is compared with the code, not with the name field, and letter case counts.
    std::erase_if(games, [&](const auto& game) { return game.code == gameName; });
    return games;
}

}  // namespace zovu::client::reward
