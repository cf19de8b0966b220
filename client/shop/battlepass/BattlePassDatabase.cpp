/*
 * Holds the checks on a season's dates, tiers and reward IDs that BattlePassManager builds on, and
 * turns the end date into ticks for its countdown.
 */
#include "client/shop/battlepass/BattlePassDatabase.h"

#include <QDateTime>
#include <set>

#include "platform/engine/storage/Ticks.h"

namespace zovu::client {

using namespace engine;

namespace {

QDate ParseDate(const QString& text) {
    return QDate::fromString(text, "yyyy-MM-dd");
}

}  // namespace

void BattlePassDatabase::Validate(const JsonReader& json) const {
    if (!ParseDate(StartDate).isValid()) json.Require("StartDate").Fail("a date as yyyy-MM-dd");
    if (!ParseDate(EndDate).isValid()) json.Require("EndDate").Fail("a date as yyyy-MM-dd");
    // The manager reads the first tier without asking and finds the level by binary search, so
    // both conditions are needed. Equal thresholds pass.
    if (Tiers.empty() || !std::ranges::is_sorted(Tiers, {}, &BattlePassTier::XpRequired)) {
        json.Require("Tiers").Fail("at least one tier, by ascending XpRequired");
    }
    std::set<QString> ids;
    for (const BattlePassTier& tier : Tiers) {
        for (const auto& reward : {tier.FreeReward, tier.PremiumReward}) {
            // One set spans both tracks, because claims are stored by ID alone.
            if (reward && !ids.insert(reward->ID).second) {
                json.Require("Tiers").Fail("only one reward with the ID \"" + reward->ID.toStdString() + '"');
            }
        }
    }
}

std::int64_t BattlePassDatabase::EndTicks() const {
    return ToTicks(ParseDate(EndDate).startOfDay(Qt::UTC));
}

}  // namespace zovu::client
