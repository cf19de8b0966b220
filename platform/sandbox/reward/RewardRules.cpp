/*
 * Loads the reward settings, refuses them at the first value out of bounds, and answers small
 * questions about methods, currencies and versions. Load throws a runtime_error that names the
 * field, so code given loaded rules can build on the checked ranges, such as a prize list that is
 * not empty or a minimum no higher than its maximum. CompareVersions stands apart and takes two
 * dotted versions.
 */
#include "platform/sandbox/reward/RewardRules.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <set>

#include "platform/engine/storage/Content.h"

namespace zovu::sandbox {

namespace {

constexpr const char* kFile = "sandbox/Rewards.json";

// An empty Rates list, for one, reads "sandbox/Rewards.json: Rates: expected at least one rate".
[[noreturn]] void Fail(const std::string& field, const std::string& expected) {
    throw std::runtime_error(std::string(kFile) + ": " + field + ": expected " + expected);
}

void RequireRange(const std::string& field, double value, double min, double max) {
    // The test is negated so that NaN, for which both comparisons are false, is refused as well.
    if (!(value >= min && value <= max)) Fail(field, std::to_string(min) + " to " + std::to_string(max));
}

void CheckPrizes(const std::string& field, const std::vector<int>& prizes) {
    // The length of the list is the number of places paid. A prize of at most 1e6 crystals comes
    // to 1e12 millionths, which 64 bits hold with ease.
    if (prizes.empty() || prizes.size() > 10) Fail(field, "1 to 10 prizes");
    for (const int prize : prizes) RequireRange(field, prize, 0, 1e6);
}

void CheckVersion(const std::string& field, const std::string& version) {
    static const QRegularExpression form("^\\d{1,5}(\\.\\d{1,5}){0,3}$");
    // An empty version passes. Otherwise it takes one to four numbers of up to five digits, each
    // small enough for the int that CompareVersions reads: 1.2.3 passes, v1.2 doesn't.
    if (!version.empty() && !form.match(QString::fromStdString(version)).hasMatch())
        Fail(field, "a version like 1.2.3");
}

}  // namespace

RewardRules RewardRules::Load() {
    const auto rules = engine::LoadContent<RewardRules>(kFile);
    if (rules.GameName.empty()) Fail("GameName", "a code");
    if (rules.WebClientId.empty()) Fail("WebClientId", "the game's client id");
    RequireRange("SessionHours", rules.SessionHours, 1, 24 * 30);
    CheckVersion("MinimumVersion", rules.MinimumVersion);
    CheckVersion("RecommendedVersion", rules.RecommendedVersion);
    RequireRange("CrystalsPerUsd", rules.CrystalsPerUsd, 1, 1e6);
    RequireRange("DailyAdLimit", rules.DailyAdLimit, 1, 10000);
    RequireRange("DailyCrystalLimit", rules.DailyCrystalLimit, 1, 1e6);
    RequireRange("ReferrerShare", rules.ReferrerShare, 0, 1);
    if (rules.Rates.empty()) Fail("Rates", "at least one rate");
    for (const auto& rate : rules.Rates) RequireRange("Rates." + rate.CurrencyCode, rate.Rate, 1e-9, 1e6);
    RequireRange("ClickMinImpressions", rules.ClickMinImpressions, 1, 1000);
    // The two ratios bound each other: a warning ratio above the block ratio fails here, and the
    // next line holds the block ratio to 100.
    RequireRange("ClickWarningRatio", rules.ClickWarningRatio, 0, rules.ClickBlockRatio);
    RequireRange("ClickBlockRatio", rules.ClickBlockRatio, rules.ClickWarningRatio, 100);
    RequireRange("ClickBlockHours", rules.ClickBlockHours, 1, 24 * 30);
    if (std::ranges::find(rules.Games, rules.GameName, &Game::Code) == rules.Games.end())
        Fail("Games", "this game among them");
    for (const auto& game : rules.Games) {
        if (game.Code.empty() || game.Name.empty() || game.BundleId.empty())
            Fail("Games." + game.Code, "a code, name and package");
        if (!QFile::exists(engine::ContentPath(QString::fromStdString(game.Icon))))
            Fail("Games." + game.Code + ".Icon", "a PNG of the content");
    }
    RequireRange("NicknameMinLength", rules.NicknameMinLength, 1, rules.NicknameMaxLength);
    RequireRange("NicknameMaxLength", rules.NicknameMaxLength, rules.NicknameMinLength, 64);
    CheckPrizes("WeeklyPrizes", rules.WeeklyPrizes);
    CheckPrizes("AllTimePrizes", rules.AllTimePrizes);
    CheckPrizes("ReferralBattlePrizes", rules.ReferralBattlePrizes);
    std::set<QString> codes;
    for (const auto& promo : rules.PromoCodes) {
        const QString code = QString::fromStdString(promo.Code).toLower();
        // Gift and GIFT share the key gift, so the second insert fails. Redeeming compares in
        // lower case too, and so finds one code at most.
        if (code.isEmpty() || !codes.insert(code).second) Fail("PromoCodes", "codes that differ in more than case");
        // The least amount is one millionth, the smallest that a balance can hold; ToMicro would
        // turn less than half of it into 0.
        RequireRange("PromoCodes." + promo.Code + ".Crystals", promo.Crystals, 0.000001, 1e6);
        RequireRange("PromoCodes." + promo.Code + ".MaxRedemptions", promo.MaxRedemptions, 0, 1e9);
        if (!promo.ExpiresAt.empty() &&
            !QDateTime::fromString(QString::fromStdString(promo.ExpiresAt), Qt::ISODate).isValid())
            Fail("PromoCodes." + promo.Code + ".ExpiresAt", "an ISO 8601 time");
    }
    RequireRange("PromoMaxFailures", rules.PromoMaxFailures, 1, 1000);
    RequireRange("PromoFailureWindowMinutes", rules.PromoFailureWindowMinutes, 1, 24 * 60);
    for (const auto& method : rules.WithdrawalMethods) {
        const std::string field = "WithdrawalMethods." + method.Id;
        if (method.Id.empty() || method.Id.size() > 64) Fail(field, "an id");
        // RateOf gives 0 for a currency that isn't listed, and the listed rates were held to at
        // least 1e-9 above, so this catches just the missing ones.
        if (rules.RateOf(method.Currency) <= 0) Fail(field + ".Currency", "a currency of Rates");
        for (const auto& other : method.OtherCurrencies) {
            if (rules.RateOf(other) <= 0) Fail(field + ".OtherCurrencies", "currencies of Rates");
        }
        if (!method.PageUrl.empty() && !QString::fromStdString(method.PageUrl).startsWith("https://"))
            Fail(field + ".PageUrl", "an https address");
        RequireRange(field + ".FeePercent", method.FeePercent, 0, 99);
        // MaxCrystals has no check of its own: one below 1 or below the minimum fails here.
        RequireRange(field + ".MinCrystals", method.MinCrystals, 1, method.MaxCrystals);
        if (method.Fields.empty()) Fail(field + ".Fields", "the destination's field");
        for (const auto& input : method.Fields) {
            if (input.Key.empty() ||
                (input.Kind != "card" && input.Kind != "phone" && input.Kind != "email" && input.Kind != "account"))
                Fail(field + ".Fields", "a key and a kind of card, phone, email or account");
        }
    }
    RequireRange("MinimumPayout", rules.MinimumPayout, 0, 1e6);
    RequireRange("PayoutMinutes", rules.PayoutMinutes, 0, 24 * 60);
    if (rules.RefusalComment.empty() || rules.RefusalComment.size() > 200) Fail("RefusalComment", "a short text");
    return rules;
}

// The pointer leads into WithdrawalMethods, so it holds only while these rules live and the list
// is unchanged. An unknown id gives null, which the caller has to test for.
const RewardRules::Method* RewardRules::FindMethod(std::string_view id) const {
    const auto found = std::ranges::find(WithdrawalMethods, id, &Method::Id);
    return found == WithdrawalMethods.end() ? nullptr : &*found;
}

bool RewardRules::Method::Pays(std::string_view currency) const {
    return currency == Currency || std::ranges::find(OtherCurrencies, currency) != OtherCurrencies.end();
}

// The code has to match exactly, case included. An unknown currency gives 0, so a caller has to
// test the result before dividing by it.
double RewardRules::RateOf(std::string_view currency) const {
    const auto found = std::ranges::find(Rates, currency, &CurrencyRate::CurrencyCode);
    return found == Rates.end() ? 0 : found->Rate;
}

int CompareVersions(std::string_view a, std::string_view b) {
    const QStringList left = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())).split('.');
    const QStringList right = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())).split('.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        // Parts compare as numbers, not as text: 1.10 is above 1.9. A part that is missing or
        // isn't a number counts as 0, so 1.2 equals 1.2.0.
        const int l = i < left.size() ? left[i].toInt() : 0;
        const int r = i < right.size() ? right[i].toInt() : 0;
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

}  // namespace zovu::sandbox
