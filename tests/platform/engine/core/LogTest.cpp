/*
 * Nests two log captures: the inner one takes the lines while it lives, sorted by level, and the
 * outer one sees just what is logged after it ends.
 */
#include <gmock/gmock.h>

#include "platform/engine/core/Log.h"

namespace zovu::engine {
namespace {

using testing::ElementsAre;

TEST(LogTest, TheNewestCaptureGetsTheLinesByLevel) {
    const LogCapture outer;
    {
        const LogCapture inner;
        Log::Warning("[Shop] {} costs {}", QString("Банан"), 5);
        Log::Error("[Shop] Closed");
        EXPECT_THAT(inner.Warnings(), ElementsAre("[Shop] Банан costs 5"));
    }
    Log::Error("[Menu] Gone");
    EXPECT_THAT(outer.Errors(), ElementsAre("[Menu] Gone"));
}

}  // namespace
}  // namespace zovu::engine
