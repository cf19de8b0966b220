#pragma once

#include "platform/engine/net/HttpClient.h"
#include "platform/services/SavedGames.h"
#include "platform/services/local/LocalSignIn.h"

namespace zovu::services {

/// Keeps saved games in the sandbox.
class LocalSavedGames final : public SavedGames {
public:
    explicit LocalSavedGames(const LocalSettings& settings)
        : url_(settings.SandboxUrl), session_(settings, "GameServicesAccount") {}

    SignIn& Session() override { return session_; }
    engine::Task<SavedGame> Read(QString name) override;
    engine::Task<QString> Commit(QString name, QByteArray bytes) override;

private:
    engine::HttpRequest Request(const char* method, const QString& name, const QByteArray& body) const;

    QString url_;
    LocalSignIn session_;
};

}  // namespace zovu::services
