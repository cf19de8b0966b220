#pragma once

#include <string>
#include <vector>

#include "platform/engine/storage/Record.h"

namespace zovu::sandbox {

/// The reward backend's rules, read from content/sandbox/Rewards.json when the sandbox starts.
struct RewardRules {
    struct CurrencyRate {
        std::string CurrencyCode;
        double Rate = 0;  // the value of one crystal in that currency
        ZOVU_RECORD(CurrencyRate, CurrencyCode, Rate)
    };
    struct Game {
        std::string Code;
        std::string Name;
        std::string BundleId;
        std::string Icon;  // a PNG of the content
        ZOVU_RECORD(Game, Code, Name, BundleId, Icon)
    };
    struct PromoCode {
        std::string Code;
        double Crystals = 0;
        int MaxRedemptions = 0;  // 0: no cap
        std::string ExpiresAt;   // ISO 8601; empty: never
        ZOVU_RECORD(PromoCode, Code, Crystals, MaxRedemptions, ExpiresAt)
    };
    struct Field {
        std::string Key;
        std::string Kind;  // "card", "phone", "email" or "account" (a wallet's account id)
        ZOVU_RECORD(Field, Key, Kind)
    };
    struct Method {
        std::string Id;
        std::string Currency;
        double FeePercent = 0;
        double MinCrystals = 0;
        double MaxCrystals = 0;
        std::vector<Field> Fields;
        /// Currencies besides `Currency` that a payout may be asked in.
        std::vector<std::string> OtherCurrencies;
        /// A page about the method that the game may open; empty for none.
        std::string PageUrl;
        ZOVU_RECORD(Method, Id, Currency, FeePercent, MinCrystals, MaxCrystals, Fields, OtherCurrencies, PageUrl)

        bool Pays(std::string_view currency) const;
    };

    /// This game's code, and the audience of the ID tokens that its sign-in sends.
    std::string GameName;
    std::string WebClientId;
    int SessionHours = 24;

    std::string MinimumVersion;
    std::string RecommendedVersion;
    std::string UpdateMessage;
    std::vector<std::string> BlockedAccounts;
    std::vector<std::string> BlockedDevices;

    double CrystalsPerUsd = 500;
    int DailyAdLimit = 40;
    double DailyCrystalLimit = 400;
    double ReferrerShare = 0.1;
    std::vector<CurrencyRate> Rates;

    int ClickMinImpressions = 5;
    double ClickWarningRatio = 0.2;
    double ClickBlockRatio = 0.4;
    int ClickBlockHours = 12;

    std::vector<Game> Games;

    int NicknameMinLength = 3;
    int NicknameMaxLength = 16;

    std::vector<int> WeeklyPrizes;
    std::vector<int> AllTimePrizes;
    std::vector<int> ReferralBattlePrizes;

    std::vector<PromoCode> PromoCodes;
    int PromoMaxFailures = 5;
    int PromoFailureWindowMinutes = 60;

    std::vector<Method> WithdrawalMethods;
    double MinimumPayout = 1.0;
    int PayoutMinutes = 2;
    std::vector<std::string> RefusedDestinations;
    /// What a refused payout's record says while it waits for its refund.
    std::string RefusalComment = "The payout was refused";

    ZOVU_RECORD(RewardRules, GameName, WebClientId, SessionHours, MinimumVersion, RecommendedVersion, UpdateMessage,
                BlockedAccounts, BlockedDevices, CrystalsPerUsd, DailyAdLimit, DailyCrystalLimit, ReferrerShare, Rates,
                ClickMinImpressions, ClickWarningRatio, ClickBlockRatio, ClickBlockHours, Games, NicknameMinLength,
                NicknameMaxLength, WeeklyPrizes, AllTimePrizes, ReferralBattlePrizes, PromoCodes, PromoMaxFailures,
                PromoFailureWindowMinutes, WithdrawalMethods, MinimumPayout, PayoutMinutes, RefusedDestinations,
                RefusalComment)

    /// The rules of the content, checked; throws std::runtime_error that names the file and the field.
    static RewardRules Load();

    const Method* FindMethod(std::string_view id) const;
    double RateOf(std::string_view currency) const;
};

/// "1.2.10" against "1.10": -1, 0 or 1. Parts that are not numbers count as 0.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace zovu::sandbox
