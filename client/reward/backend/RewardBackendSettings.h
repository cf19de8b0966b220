#pragma once

#include <QString>

#include "platform/engine/storage/Record.h"

namespace zovu::client::reward {

/// The reward backend's endpoints and the feature's switches: content/resources/RewardBackendSettings.json.
struct RewardBackendSettings {
    /// Scheme and host, no trailing slash.
    QString ProductionServerUrl;
    /// Used after a request could not reach production; empty disables the switch.
    QString BackupServerUrl;
    QString TestServerUrl;
    bool UseTestServer = false;
    /// This game's code at the backend.
    QString GameName = "M";
    /// The audience of the ID tokens that the backend takes.
    QString WebClientId;
    /// Typed as a promo code, these open hidden windows and never reach the server.
    QString HiddenPromoCode;
    QString HiddenPromoWord = "kestun";
    bool IsBalanceHidden = true;
    /// Seconds between a revenue answer and the clicks that it lets go.
    float ClickFlushDelay = 1;

    ZOVU_RECORD(RewardBackendSettings, ProductionServerUrl, BackupServerUrl, TestServerUrl, UseTestServer, GameName,
                WebClientId, HiddenPromoCode, HiddenPromoWord, IsBalanceHidden, ClickFlushDelay)

    /// Throws JsonError.
    static RewardBackendSettings Load();
};

/// The game's version, sent to the backend, and its package id: content/resources/GameVersion.json.
struct GameVersion {
    QString Version;
    QString PackageId;
    ZOVU_RECORD(GameVersion, Version, PackageId)

    /// Read once; throws JsonError.
    static const GameVersion& Current();
};

}  // namespace zovu::client::reward
