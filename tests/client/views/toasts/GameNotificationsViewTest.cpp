/*
 * Shows toasts both directly through the view and by key through the steal manager, and checks
 * their text, sound, fading and removal as time advances. Ages are measured against kSeconds, the
 * time a toast stays.
 */
#include "client/shell/audio/AudioSystem.h"
#include "client/views/toasts/StealGameNotificationsManager.h"
#include "platform/engine/scene/content/Prefab.h"
#include "tests/client/support/ClientTest.h"

namespace zovu::client {
namespace {

using namespace engine;

class GameNotificationsViewTest : public ClientTest {
protected:
    // Members are initialised in the order of their declaration, so the view exists before the
    // manager's prefab is instantiated.
    GameNotificationsView& view_ = SceneObject::Create("Toasts").Add<GameNotificationsView>();
    StealGameNotificationsManager& steal_ = Instantiate("steal/Notifications").Require<StealGameNotificationsManager>();
};

TEST_F(GameNotificationsViewTest, ToastsSoundShowTheirParametersAndLeaveInOrder) {
    AudioSystem::Initialize();
    // The value contains markup, which must come out below as plain characters.
    steal_.ShowNotificationByKey("Info_ItemSold", {{"MemeName", Term::Literal("<b>Cat")}});
    steal_.ShowNotificationByKey("Info_NoSuchKey");
    // Neither this empty text nor the unknown key before it makes a toast, as the text read below
    // holds only two.
    view_.ShowNotification({});
    EXPECT_TRUE(AudioSystem::IsPlaying(SoundType::CashSoundEffect));
    EXPECT_TRUE(log_.Contains("No notification data found for key 'Info_NoSuchKey'"));

    Advance(0.2);
    steal_.ShowNotificationByKey("Info_ItemSold");
    // The second toast was given no parameters, so its placeholder stays as it is.
    EXPECT_EQ(TextOf("GameNotificationsView"), "You sold <b>Cat You sold {MemeName}");
    // The first toast is now 0.1 seconds past its time and gone. The second, started 0.2 seconds
    // later, has 0.1 seconds left and is already fading.
    Advance(GameNotificationsView::kSeconds - 0.1);
    EXPECT_EQ(TextOf("GameNotificationsView"), "You sold {MemeName}");
    EXPECT_LT(PropertyOf("toast0", "opacity").toDouble(), 0.5);
    Advance(0.2);
    EXPECT_FALSE(IsShown("toast0"));
}

TEST_F(GameNotificationsViewTest, AReleasedToastDoesNotCutALaterOneShort) {
    view_.ShowNotification(Term::Literal("Old"));
    // "Old" has 0.2 seconds left when it is released. That moment falls within the second that
    // follows, and "New" has to survive it.
    Advance(GameNotificationsView::kSeconds - 0.2);
    view_.ReleaseAllNotificationItemViews();
    view_.ShowNotification(Term::Literal("New"));
    Advance(1);
    EXPECT_EQ(TextOf("GameNotificationsView"), "New");
    Advance(GameNotificationsView::kSeconds);
    EXPECT_FALSE(IsShown("toast0"));
}

}  // namespace
}  // namespace zovu::client
