/*
 * Declares the JSON bodies exchanged with the reward backend as plain records that hold data and
 * no logic. ZOVU_RECORD lists the fields to be read and written, so a new field must be added
 * there as well, and its name serves as the JSON key. Records with ZOVU_KEYS_IN_ANY_CASE go
 * through ReadFieldsInAnyCase, which leaves a field at its default when the key is missing or null
 * and takes the first match when keys repeat. For those records the defaults thus decide how an
 * incomplete answer reads.
 */
#pragma once

#include <map>
#include <optional>

#include "client/reward/backend/BackendJson.h"

namespace zovu::client::reward {

// Requests. Those written by the general writer spell a missing value as null; the others write every field.

struct GameSyncRequest {
    QString code;
    std::optional<QString> eTag;
    ZOVU_RECORD(GameSyncRequest, code, eTag)
};

// Code is sent with a capital, unlike the code of GameSyncRequest; renaming the field changes the
// request.
struct RedeemPromoCodeRequest {
    QString Code;
    ZOVU_RECORD(RedeemPromoCodeRequest, Code)
};

struct NicknameValidationRequest {
    QString Nickname;
    ZOVU_RECORD(NicknameValidationRequest, Nickname)
};

struct ReferralValidationRequest {
    QString Referral;
    ZOVU_RECORD(ReferralValidationRequest, Referral)
};

struct WithdrawalRequest {
    QString methodId;
    float crystalAmount = 0;
    std::map<QString, QString> fields;
    std::optional<QString> outputCurrency;
    ZOVU_RECORD(WithdrawalRequest, methodId, crystalAmount, fields, outputCurrency)
};

// Answers. Those read in any letter case say so; the others need the exact keys.

struct GameSyncResponse {
    QString code;
    QString eTag;
    // ApplySync stores an entry only when this is true; otherwise the entry just keeps the cached
    // game from being removed. An answer without the key counts as not updated.
    bool isUpdated = false;
    /// Null where the answer leaves them out.
    std::optional<QString> name;
    std::optional<QString> bundleId;
    /// The icon, a PNG, as Base64 text.
    QString imageBytes;
    ZOVU_RECORD(GameSyncResponse, code, eTag, isUpdated, name, bundleId, imageBytes)
    ZOVU_KEYS_IN_ANY_CASE(GameSyncResponse)
};

struct DayHistory {
    QString date;
    int adsCount = 0;
    float crystalsCount = 0;
    ZOVU_RECORD(DayHistory, date, adsCount, crystalsCount)
};

struct AdHistory {
    std::vector<DayHistory> days;
    int totalAdsCount = 0;
    float totalCrystalsCount = 0;
    ZOVU_RECORD(AdHistory, days, totalAdsCount, totalCrystalsCount)
};

// A record of its own because the list holds objects, as in {"nickname": "x"}, not bare strings.
struct ReferralUser {
    QString nickname;
    ZOVU_RECORD(ReferralUser, nickname)
};

struct ReferralData {
    int totalReferrals = 0;
    double totalEarnings = 0;
    QString referrerNickname;
    QString referralCode;
    QString referralLink;
    std::vector<ReferralUser> referrals;
    ZOVU_RECORD(ReferralData, totalReferrals, totalEarnings, referrerNickname, referralCode, referralLink, referrals)
};

struct LeaderboardServerEntry {
    QString userId;
    QString nickname;
    int position = 0;
    int score = 0;
    int referralCount = 0;
    bool isCurrentUser = false;
    ZOVU_RECORD(LeaderboardServerEntry, userId, nickname, position, score, referralCount, isCurrentUser)
};

struct LeaderboardReward {
    int position = 0;
    int crystalsAmount = 0;
    ZOVU_RECORD(LeaderboardReward, position, crystalsAmount)
};

struct LeaderboardData {
    QString startDate;
    QString endDate;
    QString nextRewardDate;
    std::vector<LeaderboardServerEntry> entries;
    // A value, not an optional: until it is filled it has an empty userId and position 0.
    LeaderboardServerEntry currentUserEntry;
    int totalEntries = 0;
    std::vector<LeaderboardReward> availableRewards;
    ZOVU_RECORD(LeaderboardData, startDate, endDate, nextRewardDate, entries, currentUserEntry, totalEntries,
                availableRewards)
};

struct LeaderboardRewardResultModel {
    QString id;
    QString leaderboardType;
    int position = 0;
    int crystalsAwarded = 0;
    QString awardedAt;
    bool isViewed = false;
    ZOVU_RECORD(LeaderboardRewardResultModel, id, leaderboardType, position, crystalsAwarded, awardedAt, isViewed)
};

struct LeaderboardRewardResponse {
    std::vector<LeaderboardRewardResultModel> rewards;
    /// None when the answer lacks it, which must not read as a balance of 0.
    std::optional<float> crystalBalance;
    ZOVU_RECORD(LeaderboardRewardResponse, rewards, crystalBalance)
};

struct PromocodeResponse {
    bool success = false;
    float amount = 0;
    float crystalsBalance = 0;
    ZOVU_RECORD(PromocodeResponse, success, amount, crystalsBalance)
};

// Matching in any case covers one level only: the record that holds the list matches its own keys,
// and each element matches its keys through the macro here. Without it, "Rates" would still be
// found, but a "CurrencyCode" inside would not.
struct CurrencyRate {
    QString currencyCode;
    float rate = 0;
    ZOVU_RECORD(CurrencyRate, currencyCode, rate)
    ZOVU_KEYS_IN_ANY_CASE(CurrencyRate)
};

// Not the BalanceResponse nested in AuthManager, which reads crystals alone and needs the exact
// key; inside that class the nested name hides this one.
struct BalanceResponse {
    float crystals = 0;
    std::vector<CurrencyRate> rates;
    ZOVU_RECORD(BalanceResponse, crystals, rates)
    ZOVU_KEYS_IN_ANY_CASE(BalanceResponse)
};

struct MethodInfo {
    QString code;
    ZOVU_RECORD(MethodInfo, code)
    ZOVU_KEYS_IN_ANY_CASE(MethodInfo)
};

struct AvailableMethodsResponse {
    float currentCrystalBalance = 0;
    std::vector<CurrencyRate> rates;
    std::vector<MethodInfo> methods;
    ZOVU_RECORD(AvailableMethodsResponse, currentCrystalBalance, rates, methods)
    ZOVU_KEYS_IN_ANY_CASE(AvailableMethodsResponse)
};

struct WithdrawalMethodDetails {
    bool available = false;
    float feePercentage = 0;
    float minCrystalAmount = 0;
    float maxCrystalAmount = 0;
    std::vector<QString> requiredFields;
    ZOVU_RECORD(WithdrawalMethodDetails, available, feePercentage, minCrystalAmount, maxCrystalAmount, requiredFields)
};

// The capitalised fields also match keys such as success or errors, since the comparison ignores
// case. Success starts as false, so an answer without it reads as a refusal. Errors holds a list
// under each key, so one key can carry several messages.
struct WithdrawalRequestResponse {
    bool Success = false;
    double CurrentCrystalBalance = 0;
    std::map<QString, std::vector<QString>> Errors;
    ZOVU_RECORD(WithdrawalRequestResponse, Success, CurrentCrystalBalance, Errors)
    ZOVU_KEYS_IN_ANY_CASE(WithdrawalRequestResponse)
};

struct WithdrawalTransaction {
    QString createdAt;
    QString methodCode;
    float amount = 0;
    QString currency;
    QString status;
    QString comment;
    float crystalAmount = 0;
    ZOVU_RECORD(WithdrawalTransaction, createdAt, methodCode, amount, currency, status, comment, crystalAmount)
    ZOVU_KEYS_IN_ANY_CASE(WithdrawalTransaction)
};

// A null transactions list is skipped by the reader and leaves the vector empty instead of failing
// the whole answer.
struct TransactionHistoryResponse {
    std::vector<WithdrawalTransaction> transactions;
    float totalWithdrawnCrystals = 0;
    ZOVU_RECORD(TransactionHistoryResponse, transactions, totalWithdrawnCrystals)
    ZOVU_KEYS_IN_ANY_CASE(TransactionHistoryResponse)
};

}  // namespace zovu::client::reward
