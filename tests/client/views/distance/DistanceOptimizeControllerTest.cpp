#include <QQuickItem>

#include "platform/engine/render/components/Camera.h"
#include "platform/engine/ui/GameWindow.h"
#include "tests/client/support/ClientTest.h"
#include "tests/client/views/distance/PriceTag.h"

namespace zovu::client {
namespace {

using namespace engine;

class DistanceOptimizeControllerTest : public ClientTest {
protected:
    DistanceOptimizeControllerTest() { SceneObject::Create("Camera").Add<Camera>(); }

    PriceTag& TagAt(QVector3D position) {
        PriceTag& tag = SceneObject::Create("Tag").Add<PriceTag>();
        tag.Object().SetPosition(position);
        return tag;
    }

    static qsizetype LoadedCount() { return GameWindow::Instance().Layer(UiLayer::World).childItems().size(); }
};

TEST_F(DistanceOptimizeControllerTest, FadesInAndOutAndDropsRequestsDuringAFade) {
    PriceTag& tag = TagAt({0, 0, 10});
    Step();
    EXPECT_EQ(LoadedCount(), 0);

    tag.ToggleVisibility(true);
    Advance(0.2);
    EXPECT_THAT(Item("PriceTag").opacity(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    tag.ToggleVisibility(false);
    Advance(1);
    EXPECT_EQ(Item("PriceTag").opacity(), 1);

    tag.ToggleVisibility(false);
    Advance(1);
    EXPECT_FALSE(IsShown("PriceTag"));
    EXPECT_FALSE(tag.Object().IsActive());
}

TEST_F(DistanceOptimizeControllerTest, StandsOnItsObjectShrinksWithDistanceAndIsNotLoadedOutOfSight) {
    PriceTag& tag = TagAt({0, 0, -10});
    tag.ToggleVisibility(true);
    TagAt({50, 0, 10}).ToggleVisibility(true);
    Advance(1);
    EXPECT_EQ(LoadedCount(), 0);

    tag.Anchor.Offset = kUp;
    tag.Object().SetPosition({3, 0, 20});
    Step();
    const QRectF area = GameWindow::Instance().AreaOf(&Item("tag"));
    const QVector3D anchor = Camera::Main()->WorldToScreen({3, 1, 20});
    EXPECT_NEAR(area.center().x(), anchor.x(), 1);
    EXPECT_NEAR(area.bottom(), anchor.y(), 1);
    EXPECT_NEAR(area.width(), Item("tag").width() / 2, 1);

    TagAt({0, 0, 30}).ToggleVisibility(true);
    Advance(1);
    const QList<QQuickItem*> frames = GameWindow::Instance().Layer(UiLayer::World).childItems();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_GT(frames[0]->z(), frames[1]->z()) << "the nearer one is in front";

    tag.Object().SetPosition({0, 0, -1});
    Step();
    EXPECT_FALSE(frames[0]->isVisible());
}

}  // namespace
}  // namespace zovu::client

#include "moc_PriceTag.cpp"
