/*
 * Plays every map of the content without a display and compares checksums. One test holds the
 * result against the stored value and limits the snapshot size; the other plays the same match
 * twice, plainly and then with rollbacks and a rejoin, which must not change the outcome.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "simulation/headless/MatchRun.h"
#include "tests/simulation/support/TestMatch.h"

namespace zovu::simulation {
namespace {

constexpr size_t kMaxSnapshotBytes = 128 * 1024;

/// What `zovu-match MAP` reports, by map. Every build on every processor must get the same.
std::map<std::string, std::string> PinnedChecksums() {
    std::ifstream file(DefaultContentFolder().parent_path() / "PinnedChecksums.json");
    return nlohmann::json::parse(file);
}

class EveryMapTest : public testing::TestWithParam<std::string> {};

TEST_P(EveryMapTest, PlaysToItsPinnedChecksum) {
    const MatchReport report = RunMatch(TestAssets(), {.Map = GetParam()});
    // A map without a stored value yields an empty string here and fails, so a new map has to be
    // pinned first.
    EXPECT_EQ(fmt::format("{:016x}", report.Checksum), PinnedChecksums()[GetParam()])
        << "If the rules or the map were meant to change, run scripts/pin-checksums";
    EXPECT_LE(report.SnapshotBytes, kMaxSnapshotBytes);
}

TEST_P(EveryMapTest, SurvivesRollbacksAndARejoin) {
    MatchOptions options{.Map = GetParam(), .Seed = 2, .Ticks = 1200, .Players = 4};
    const uint64_t unchecked = RunMatch(TestAssets(), options).Checksum;
    options.SyncTest = true;
    options.RejoinAt = 500;
    EXPECT_EQ(RunMatch(TestAssets(), options).Checksum, unchecked);
}

// The map name becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMapTest, testing::ValuesIn(TestAssets().MapNames()),
                         [](const auto& map) { return map.param; });

}  // namespace
}  // namespace zovu::simulation
