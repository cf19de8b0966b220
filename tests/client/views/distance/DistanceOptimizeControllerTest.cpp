/*
 * Tests labels that belong to scene objects but are drawn as items in the window's World layer. It
 * covers fading, placement and size on the screen, and the reasons for which a label is hidden. A
 * label's item is loaded only when it is first needed, so the tests count the layer's children to
 * see whether loading took place.
 */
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
    DistanceOptimizeControllerTest() {
        GameWindow::Instance();
        // The camera stays at the origin and looks along +z, so a tag with a negative z is behind
        // it.
        SceneObject::Create("Camera").Add<Camera>();
    }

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
    // Falls in the middle of the fade-in and is dropped, not queued: a second later the tag is
    // still fully opaque. The same call works once the fade is over.
    tag.ToggleVisibility(false);
    Advance(1);
    EXPECT_EQ(Item("PriceTag").opacity(), 1);

    tag.ToggleVisibility(false);
    Advance(1);
    EXPECT_FALSE(IsShown("PriceTag"));
    EXPECT_FALSE(tag.Object().IsActive());
}

TEST_F(DistanceOptimizeControllerTest, StandsOnItsObjectShrinksWithDistanceAndIsNotLoadedOutOfSight) {
    // This tag is behind the camera and the next one far off to the side. Both are asked to show,
    // yet neither may be loaded.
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
    // The middle of the tag's lower edge sits on the anchor, which is the object's position raised
    // by the offset: (3, 0, 20) becomes (3, 1, 20).
    EXPECT_NEAR(area.bottom(), anchor.y(), 1);
    // At a depth of 20 the tag is drawn at half its own width.
    EXPECT_NEAR(area.width(), Item("tag").width() / 2, 1);

    TagAt({0, 0, 30}).ToggleVisibility(true);
    Advance(1);
    const QList<QQuickItem*> frames = GameWindow::Instance().Layer(UiLayer::World).childItems();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_GT(frames[0]->z(), frames[1]->z()) << "the nearer one is in front";

    tag.Object().SetPosition({0, 0, -1});
    Step();
    // Once loaded, the item stays in the layer and is only made invisible.
    EXPECT_FALSE(frames[0]->isVisible());
}

TEST_F(DistanceOptimizeControllerTest, GivesWayToNearerLabelsAndToWalls) {
    PriceTag& far = TagAt({0, 0, 20});
    PriceTag& near = TagAt({0, 0, 10});
    // The far tag is shown first, so it is frames[0] below. Both lie on the camera's axis and
    // therefore overlap.
    for (PriceTag* tag : {&far, &near}) {
        tag->Anchor = {.HiddenBehind = Layer::Scenery, .AvoidsOverlap = true};
        tag->ToggleVisibility(true);
    }
    Advance(1);
    const QList<QQuickItem*> frames = GameWindow::Instance().Layer(UiLayer::World).childItems();
    ASSERT_EQ(frames.size(), 2);
    // A label that gives way to another fades to zero opacity, whereas one behind a wall is made
    // invisible.
    EXPECT_EQ(frames[0]->opacity(), 0);
    EXPECT_EQ(frames[1]->opacity(), 1);

    // Moved aside, the far tag no longer overlaps the near one. Its line of sight crosses the
    // wall's depth of 5 at x = 2, beside the wall, while the near tag is straight behind it.
    far.Object().SetPosition({8, 0, 20});
    SceneObject::Create("Wall").Add<Collider>(Collider::Settings{.Center = {0, 0, 5}});
    Advance(1);
    EXPECT_EQ(frames[0]->opacity(), 1);
    EXPECT_TRUE(frames[0]->isVisible());
    EXPECT_FALSE(frames[1]->isVisible());
}

TEST_F(DistanceOptimizeControllerTest, PaintedOnItsObjectItIsSeenFromTheFrontOnly) {
    PriceTag& tag = TagAt({0, 0, 10});
    tag.Anchor.PaintedUnitsPerMetre = 50;
    tag.ToggleVisibility(true);
    Advance(1);
    // Without a rotation the painted side faces away from the camera.
    EXPECT_FALSE(IsShown("PriceTag"));

    tag.Object().SetRotation(Euler(0, 220, 0));
    Step();
    // At 50 units per metre, the item's point (100, -50) is 2 m across and 1 m up. Item y runs
    // downwards, and seen from the front the item's right is the object's -x, hence (-2, 1, 0).
    const QPointF drawn = Item("PriceTag").mapToItem(&GameWindow::Instance().Layer(UiLayer::World), {100, -50});
    const QVector3D expected = Camera::Main()->WorldToScreen(tag.Object().ToWorld({-2, 1, 0}));
    // Guards against a mirrored label: the item's right half must also be on the right of the
    // screen.
    EXPECT_GT(expected.x(), Camera::Main()->WorldToScreen({0, 0, 10}).x());
    EXPECT_NEAR(drawn.x(), expected.x(), 1);
    EXPECT_NEAR(drawn.y(), expected.y(), 1);
}

}  // namespace
}  // namespace zovu::client

#include "moc_PriceTag.cpp"
