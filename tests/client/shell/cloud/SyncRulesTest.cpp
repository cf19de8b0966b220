/*
 * Checks the pure decision between a device's and the cloud's revision with a table of cases,
 * without services or frames. Each row gives both sides and the expected step, revision and
 * conflict flag.
 */
#include <gtest/gtest.h>

#include "client/shell/cloud/SyncRules.h"

namespace zovu::client {
namespace {

// Only the order of the two times matters to the cases.
constexpr std::int64_t kEarly = 1'000;
constexpr std::int64_t kLate = 2'000;

// No cloud value means that there is no record, while a default one is a record that carries no
// revision.
struct SyncCase {
    const char* Name;
    DeviceRevision Device;
    std::optional<CloudRevision> Cloud;
    SyncDecision Expected;
};

using enum SyncStep;

// Local above Agreed means changes that never went up, and a cloud revision other than Agreed
// means that the cloud moved. If both hold and the contents differ, the later time wins; a tie or
// an unknown cloud time goes to the device. An upload in such a conflict takes the larger of Local
// and the cloud's revision plus one: 4 against 5 gives 6, 7 against 5 gives 7. Without an Agreed
// value an existing record is taken over local changes.
const SyncCase kCases[] = {
    {"a first upload", {.Local = 0}, std::nullopt, {Upload, 1}},
    {"changes into an empty cloud", {.Local = 5, .Agreed = 3}, std::nullopt, {Upload, 5}},
    {"a cloud that lost its record", {.Local = 3, .Agreed = 3}, std::nullopt, {Upload, 4}},
    {"a new device takes a record without revision", {.Local = 4}, CloudRevision{}, {Apply, 0}},
    {"a new device takes the account's record", {.Local = 4}, CloudRevision{.Revision = 7}, {Apply, 7}},
    {"a new device that holds the same", {.Local = 4}, CloudRevision{.Revision = 7, .SameAsLocal = true}, {Agree, 7}},
    {"both without revisions", {.Local = 0, .Agreed = 0}, CloudRevision{}, {Keep, 0}},
    {"changes over a record without revision", {.Local = 1, .Agreed = 0}, CloudRevision{}, {Upload, 1}},
    {"nothing new", {.Local = 3, .Agreed = 3}, CloudRevision{.Revision = 3}, {Keep, 3}},
    {"progress from another device", {.Local = 3, .Agreed = 3}, CloudRevision{.Revision = 5}, {Apply, 5}},
    {"progress that never went up", {.Local = 6, .Agreed = 3}, CloudRevision{.Revision = 3}, {Upload, 6}},
    {"an upload whose answer was lost",
     {.Local = 6, .Agreed = 5},
     CloudRevision{.Revision = 6, .SameAsLocal = true},
     {Agree, 6}},
    {"both changed, the cloud later",
     {.Local = 6, .Agreed = 3, .ChangedAt = kEarly},
     CloudRevision{.Revision = 5, .SavedAt = kLate},
     {Apply, 5, true}},
    {"both changed, the device later",
     {.Local = 4, .Agreed = 3, .ChangedAt = kLate},
     CloudRevision{.Revision = 5, .SavedAt = kEarly},
     {Upload, 6, true}},
    {"both changed at once",
     {.Local = 7, .Agreed = 3, .ChangedAt = kLate},
     CloudRevision{.Revision = 5, .SavedAt = kLate},
     {Upload, 7, true}},
    {"both changed, the cloud at no known time",
     {.Local = 4, .Agreed = 3, .ChangedAt = kEarly},
     CloudRevision{.Revision = 4},
     {Upload, 5, true}},
    {"both changed alike",
     {.Local = 4, .Agreed = 3, .ChangedAt = kEarly},
     CloudRevision{.Revision = 4, .SavedAt = kLate, .SameAsLocal = true},
     {Agree, 4}},
    {"a cloud that stepped back", {.Local = 5, .Agreed = 5}, CloudRevision{.Revision = 2}, {Upload, 6}},
};

TEST(SyncRulesTest, DecidesEveryCaseOverRevisions) {
    for (const SyncCase& test : kCases) {
        const SyncDecision decision = DecideSync(test.Device, test.Cloud);
        // The parts are compared one by one under the case's name, so a failure shows which part
        // is wrong.
        EXPECT_EQ(decision.Step, test.Expected.Step) << test.Name;
        EXPECT_EQ(decision.Revision, test.Expected.Revision) << test.Name;
        EXPECT_EQ(decision.Conflict, test.Expected.Conflict) << test.Name;
    }
}

}  // namespace
}  // namespace zovu::client
