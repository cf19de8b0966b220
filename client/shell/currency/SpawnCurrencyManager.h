#pragma once

#include <QPointF>

#include "platform/engine/core/Application.h"

namespace zovu::client {

/// Announces that coins or crystals were claimed somewhere on the screen, for whoever wants to show it.
class SpawnCurrencyManager : public QObject, public engine::Singleton<SpawnCurrencyManager> {
    Q_OBJECT

public:
    struct Model {
        /// In layout units.
        QPointF StartPoint;
        int Count = 3;
    };

    static void ClaimCoins(const Model& model);
    static void ClaimCrystals(const Model& model);

signals:
    void OnCoinsClaimed(const zovu::client::SpawnCurrencyManager::Model& model);
    void OnCrystalsClaimed(const zovu::client::SpawnCurrencyManager::Model& model);
};

}  // namespace zovu::client
