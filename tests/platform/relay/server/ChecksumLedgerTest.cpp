/*
 * Checks how checksums reported by actors for a tick turn into an agreement, and who dissents from
 * it. The caller supplies the number of voters, so silent actors count against a majority.
 */
#include <gmock/gmock.h>

#include "platform/relay/server/ChecksumLedger.h"

namespace zovu::relay {
namespace {

using namespace testing;

TEST(ChecksumLedgerTest, OnlyAStrictMajorityOfThoseWhoCouldReportAgrees) {
    struct Case {
        std::vector<uint64_t> Reports;  ///< By actors 1, 2, ...
        int Voters;
        std::optional<uint64_t> Agreed;
        std::vector<Actor> Dissenters;
    };
    // An agreement needs more than half of Voters, not of the reports: two sevens of three voters
    // suffice, one of three does not, and two of four is a tie without a result. In the last case
    // 7 has three of five, which leaves actors 1 and 4 as dissenters.
    const Case cases[] = {
        {{7}, 1, 7, {}},
        {{7, 8}, 2, std::nullopt, {}},
        {{7, 8, 7}, 3, 7, {2}},
        {{7, 7}, 3, 7, {}},
        {{7}, 3, std::nullopt, {}},
        {{7, 7, 8, 8}, 4, std::nullopt, {}},
        {{8, 7, 7, 9, 7}, 5, 7, {1, 4}},
    };
    for (const auto& [reports, voters, agreed, dissenters] : cases) {
        ChecksumLedger ledger;
        for (Actor actor = 1; actor <= std::ssize(reports); ++actor) ledger.Report(actor, 30, reports[actor - 1]);
        const auto agreement = ledger.AgreementAt(30, voters);
        ASSERT_EQ(agreement.has_value(), agreed.has_value()) << testing::PrintToString(reports);
        if (!agreement) continue;
        EXPECT_EQ(agreement->Checksum, *agreed);
        EXPECT_EQ(ledger.Dissenters(*agreement), dissenters);
    }
}

TEST(ChecksumLedgerTest, TheLatestAgreementIsOnTheLatestTickThatHasOne) {
    ChecksumLedger ledger;
    for (const Actor actor : {1, 2, 3}) ledger.Report(actor, 30, 5);
    ledger.Report(1, 60, 6);
    ledger.Report(2, 60, 6);
    ledger.Report(1, 90, 7);
    ledger.Report(3, 90, 8);

    // At tick 90 the two reports differ, so the search falls back to 60, where two of three agree.
    // With five voters from tick 60 on, two are too few, and 30 is the latest left.
    EXPECT_THAT(ledger.LatestAgreement([](Tick) { return 3; }), Optional(FieldsAre(60, 6)));
    EXPECT_THAT(ledger.LatestAgreement([](Tick tick) { return tick < 60 ? 3 : 5; }), Optional(FieldsAre(30, 5)));
    EXPECT_THAT(ledger.LatestOf(3), Optional(FieldsAre(90, 8)));
    ledger.Forget(3);
    EXPECT_EQ(ledger.LatestOf(3), std::nullopt);
    EXPECT_EQ(ledger.ChecksumOf(2, 90), std::nullopt);
}

}  // namespace
}  // namespace zovu::relay
