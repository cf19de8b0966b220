#pragma once

#include "platform/engine/net/HttpsClient.h"

namespace zovu::client {

/// Where a request to the saved games ends the game at once, as `kill -9` would.
enum class DeathPoint {
    Never,
    /// An upload is about to leave.
    UploadSent,
    /// The sandbox has taken an upload, and its answer has not reached the game.
    UploadAnswered,
    /// A download has come, and the game has not seen it.
    DownloadAnswered,
    /// A downloaded record has changed the coins on the disk, and the rest of it is still to come.
    ApplyMidway,
    /// An ad revenue report is about to leave.
    RevenueSent,
    /// The sandbox has booked a revenue report, and its answer has not reached the game.
    RevenueAnswered,
    /// The sandbox has made a payment, and its answer has not reached the game.
    PaymentAnswered,
    /// A registration for the reward feature is about to leave.
    RegisterSent,
    /// The sandbox has registered the player, and its answer has not reached the game.
    RegisterAnswered,
    /// The sandbox has taken a withdrawal, and its answer has not reached the game.
    WithdrawalAnswered,
    /// Not a death: the sandbox takes the next withdrawal and its answer is lost on the way, so that the game sees
    /// no answer at all.
    WithdrawalAnswerLost,
};

/// "upload-sent", "upload-answered", "download-answered", "apply-midway", "revenue-sent", "revenue-answered",
/// "payment-answered", "register-sent", "register-answered", "withdrawal-answered", "withdrawal-answer-lost"; any
/// other name is `Never`.
DeathPoint ParseDeathPoint(const QString& name);

/// Sends what the content addresses to the hosted services to a sandbox elsewhere, over HTTPS.
class SandboxLink final : public engine::HttpClient {
public:
    /// Addresses that start with `contentUrl` or one of its `aliases` go to `url`, whose certificate is in that file.
    SandboxLink(QString contentUrl, std::vector<QString> aliases, QString url, const QString& certificatePath,
                DeathPoint death);
    ~SandboxLink() override;

    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override;

    void DieAt(DeathPoint death);
    /// Sends that version as the game's to the reward backend from now on, as an older build would; empty for its own.
    void SendClientVersion(QString version) { clientVersion_ = std::move(version); }

private:
    QString contentUrl_;
    std::vector<QString> aliases_;
    QString url_;
    DeathPoint death_ = DeathPoint::Never;
    QString clientVersion_;
    QMetaObject::Connection applyWatch_;
    engine::HttpsClient https_;
};

}  // namespace zovu::client
