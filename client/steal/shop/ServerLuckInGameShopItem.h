#pragma once

#include "client/steal/shop/InGameShopItem.h"

namespace zovu::client {

/// The offer of server luck, whose price and look follow the match's luck level.
class ServerLuckInGameShopItem : public InGameShopItem {
public:
    struct Settings : InGameShopItem::Settings {
        /// By luck level; the last one holds beyond the list.
        std::vector<int> LevelPrices;
        /// The look while luck is on.
        QString NewLevelIcon;
        QColor NewLevelColor;
        ZOVU_DERIVED_RECORD(Settings, InGameShopItem::Settings, LevelPrices, NewLevelIcon, NewLevelColor)
    };

    explicit ServerLuckInGameShopItem(const Settings& settings) : InGameShopItem(settings), settings_(settings) {}

    int Cost() const override;
    InGameShopItemCell Cell() const override;

private:
    void OnStart() override;

    Settings settings_;
    int minutesLeft_ = 0;
};

}  // namespace zovu::client
