/*
 * Turns a number of seconds into the label's timer text and its ready flag, and skips the work
 * while the number stays the same.
 */
#include "client/steal/items/StealLuckyBlockView.h"

#include "client/shell/currency/SO_NumberFormatSettings.h"

namespace zovu::client {

using namespace engine;

namespace {

/// "1h 0m 5s": from the largest unit that is not zero.
Term DurationText(int totalSeconds) {
    constexpr int kHoursPerDay = 24;
    const auto [seconds, minutes, hours, days] = SO_NumberFormatSettings::GetFormattedTime(totalSeconds);
    const auto part = [](int count, const char* unit) { return Term(unit).With("N", count); };
    const auto prepend = [](const Term& first, const Term& rest) {
        return Term::Rich("{FIRST} {REST}").With("FIRST", first).With("REST", rest);
    };
    Term text = part(seconds, "LuckyBlock.Seconds");
    if (hours > 0 || minutes > 0) text = prepend(part(minutes, "LuckyBlock.Minutes"), text);
    // The undivided count is tested but the remainder is shown, so exactly 24 hours still get an
    // hours part of 0 between the days and the minutes.
    if (hours > 0) text = prepend(part(hours % kHoursPerDay, "LuckyBlock.Hours"), text);
    if (days > 0) text = prepend(part(days, "LuckyBlock.Days"), text);
    return text;
}

}  // namespace

void StealLuckyBlockView::SetOpenTime(int seconds) {
    // The stored value starts empty, which differs from every number, so the first call gets
    // through even with 0.
    if (std::exchange(seconds_, seconds) == seconds) return;
    SetIsReady(seconds <= 0);
    SetTimer(IsReady() ? Term("LuckyBlock.Ready") : DurationText(seconds));
}

}  // namespace zovu::client

#include "moc_StealLuckyBlockView.cpp"
