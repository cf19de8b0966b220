/*
 * Checks that labels are shown or hidden by their distance from the camera, and that one pass
 * shows at most fifty of them, so a large group appears over several passes.
 */
#include <gmock/gmock.h>

#include "client/session/character/NicknameView.h"
#include "client/views/distance/DistanceOptimizer.h"
#include "platform/engine/render/components/Camera.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {

namespace {

using namespace engine;

using DistanceOptimizerTest = ClientTest;

TEST_F(DistanceOptimizerTest, ShowsTheLabelsInRangeFiftyInAPass) {
    SceneObject& camera = SceneObject::Create("Camera").Add<Camera>().Object();
    std::vector<NicknameView*> labels;
    // One label more than needed, because the last is destroyed below to show that a removed one
    // is no longer counted or touched.
    for (int i = 0; i < 121; ++i) {
        SceneObject& object = SceneObject::Create("Label");
        object.SetPosition({0, 0, -100});
        labels.push_back(&object.Add<NicknameView>(OptimizeConfig{}));
        object.Add<DistanceOptimizer>();
    }
    Step();
    labels.back()->Object().Destroy();
    labels.pop_back();

    const auto visibleAfterAPass = [&] {
        Advance(DistanceOptimizationManager::kPassSeconds);
        return std::ranges::count_if(labels, &NicknameView::IsVisible);
    };
    EXPECT_EQ(visibleAfterAPass(), 0);
    camera.SetPosition({0, 0, -90});
    // The camera is now 10 away from all 120 labels, so they appear as 50, then 50, then the
    // remaining 20.
    for (const int expected : {50, 100, 120}) EXPECT_EQ(visibleAfterAPass(), expected);

    camera.SetPosition({});
    // Gives the labels time for several passes and for hiding before the count.
    Advance(2);
    EXPECT_EQ(visibleAfterAPass(), 0);
}

}  // namespace
}  // namespace zovu::client
