#pragma once

#include <array>
#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"

namespace zovu::client {

/// How prices and counters shorten large numbers.
struct SO_NumberFormatSettings : SingletonDataAsset<SO_NumberFormatSettings> {
    /// From 10^MinExponent on, a number is shown divided by 10^DivisorExponent, with the suffix.
    struct SuffixData {
        int MinExponent = 0;
        int DivisorExponent = 0;
        QString Suffix;
        ZOVU_RECORD(SuffixData, MinExponent, DivisorExponent, Suffix)
    };

    /// At most two decimals, written as the current language does: "1.5K".
    QString GetFormattedText(std::int64_t value) const;

    /// Seconds, minutes, all the hours, and days.
    static std::array<int, 4> GetFormattedTime(int seconds);

    /// In ascending order.
    std::vector<SuffixData> SuffixDataList;
    ZOVU_RECORD(SO_NumberFormatSettings, SuffixDataList)
};

}  // namespace zovu::client
