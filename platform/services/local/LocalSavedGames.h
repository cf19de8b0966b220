#pragma once

#include "platform/engine/net/HttpClient.h"
#include "platform/services/SavedGames.h"
#include "platform/services/local/LocalSignIn.h"

namespace zovu::services {

/// Keeps saved games in the sandbox.
class LocalSavedGames final : public SavedGames {
public:
    explicit LocalSavedGames(const LocalSettings& settings)
        : url_(settings.SandboxUrl), session_(settings, LocalSignIn::kChosenAccountKey, settings.SavedGamesAudience) {}

    SignIn& Session() override { return session_; }
    engine::Task<SavedGame> Read(QString name) override;
    engine::Task<QString> Commit(QString name, QByteArray bytes) override;

private:
    /// Asks for a fresh token first, so that no call fails on an expired one.
    engine::Task<engine::HttpResponse> Send(QByteArray method, QString name, QByteArray body);

    QString url_;
    LocalSignIn session_;
};

}  // namespace zovu::services
