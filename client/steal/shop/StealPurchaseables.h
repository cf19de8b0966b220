#pragma once

#include <string>

#include "client/steal/shop/InGamePurchaseable.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// One more slot in the base, for good. It is refused to a player who has it.
class StealAdditionalSlotInGamePurchaseable : public InGamePurchaseable {
public:
    engine::Term Amount() const override { return engine::Term::Literal("+1"); }

private:
    bool Grant(lockstep::EntityHandle buyer) override;
};

class StealCashInGamePurchaseable : public InGamePurchaseable {
public:
    struct Settings {
        std::int64_t CashValue = 0;
        ZOVU_RECORD(Settings, CashValue)
    };

    explicit StealCashInGamePurchaseable(Settings settings) : cashValue_(settings.CashValue) {}

    engine::Term Amount() const override;

private:
    bool Grant(lockstep::EntityHandle buyer) override;

    std::int64_t cashValue_;
};

/// It is refused while the buyer's base is full.
class StealLuckyBlockInGamePurchaseable : public InGamePurchaseable {
public:
    struct Settings {
        std::string LuckyBlockKey;
        ZOVU_RECORD(Settings, LuckyBlockKey)
    };

    explicit StealLuckyBlockInGamePurchaseable(Settings settings) : luckyBlockKey_(std::move(settings.LuckyBlockKey)) {}

    const std::string& LuckyBlockKey() const { return luckyBlockKey_; }

private:
    bool Grant(lockstep::EntityHandle buyer) override;

    std::string luckyBlockKey_;
};

/// A level and some minutes of luck for everyone in the match.
class StealServerLuckInGamePurchaseable : public InGamePurchaseable {
    bool Grant(lockstep::EntityHandle buyer) override;
};

}  // namespace zovu::client
