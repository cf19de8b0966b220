/*
 * Checks the base that the reward windows share: the stack of open windows, the banner chosen for
 * the top one, and the timing of opening and closing. The fixture builds a stack and three real
 * windows and records the stack's banner and sound signals as text, in the order they come.
 * Controllers open a window and hand back a task that ends with its close, while views register
 * with the stack and play the animations. Time moves only through Step and Advance, so the tests
 * can stop in the middle of an animation.
 */
#include <gmock/gmock.h>

#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/SO_WindowSettings.h"
#include "client/reward/windows/WindowManager.h"
#include "client/shell/windows/WindowManager.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "tests/support/UiTest.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The stack and three windows of the game, each a controller with its view on an inactive child, as at home.
class WindowFrameworkTest : public UiTest {
protected:
    // The stack is created before the windows, which are placed beside it under Home. Both banner
    // signals write to one list, because the order of hiding and showing is part of what is
    // tested.
    WindowFrameworkTest() {
        SceneObject& home = App().GetWorld().PersistentScene().CreateChild("Home");
        stack_ = &home.CreateChild("Stack").Add<WindowManager>();
        help_ = &Window<HelpWindowController>("Help");
        advice_ = &Window<RegisterAdviceWindowController>("Advice");
        update_ = &Window<UpdateRequiredWindowController>("Update");
        QObject::connect(stack_, &WindowManager::OnBannerShow, [this](WindowBannerType type) {
            requests_.push_back(type == WindowBannerType::Banner ? "show Banner" : "show MediumRectangle");
        });
        QObject::connect(stack_, &WindowManager::OnBannerHide, [this](WindowBannerType type) {
            requests_.push_back(type == WindowBannerType::Banner ? "hide Banner" : "hide MediumRectangle");
        });
        QObject::connect(stack_, &WindowManager::OnWindowSound, [this](const QString& sound) {
            sounds_.push_back(sound.isEmpty() ? "(none)" : sound.toStdString());
        });
        Step();
    }

    template <class Controller>
    Controller& Window(const QString& name) {
        SceneObject& object = stack_->Object().Parent()->CreateChild(name);
        SceneObject& viewObject = object.CreateChild(name + "View");
        // The view is made inactive before its component is added, and it exists before the
        // controller is added, so the window starts closed and the controller has a view to find.
        viewObject.SetActive(false);
        using View = std::remove_pointer_t<decltype(std::declval<Controller>().view())>;
        viewObject.Add<View>();
        return object.Add<Controller>();
    }

    /// Opens a window through its controller, as the game does, and lets it pop in.
    Task<> Open(BaseWindowController& controller) {
        // The task is handed back unfinished, since it ends only with the close. A test can keep
        // it to see when its opener is released.
        Task<> shown = controller.ShowAsync();
        Advance(1);
        return shown;
    }

    static BaseWindowView& ViewOf(HelpWindowController& controller) { return *controller.view(); }

    WindowManager* stack_;
    HelpWindowController* help_;
    RegisterAdviceWindowController* advice_;
    UpdateRequiredWindowController* update_;
    std::vector<std::string> requests_;
    std::vector<std::string> sounds_;
};

TEST_F(WindowFrameworkTest, TheTopWindowChoosesTheBannerAndTheEmptyStackTheDefault) {
    help_->view()->adOptions = WindowAdOptions::Banner;
    update_->view()->adOptions = WindowAdOptions::MediumRectangle;
    advice_->view()->adOptions = WindowAdOptions::None;

    struct Case {
        const char* Step;
        std::function<void()> Act;
        std::vector<std::string> Requests;
        std::vector<BaseWindowView*> Stack;
    };
    BaseWindowView* a = help_->view();
    BaseWindowView* b = update_->view();
    BaseWindowView* c = advice_->view();
    // The steps build on each other, so their order matters. When a banner is wanted, the other
    // format is hidden before it is shown, and a window without ads hides both. Closing a window
    // below the top asks for nothing. The last step shows the Banner although
    // showBannerWhenNoWindows is still false from the step before: only the close of the last
    // window heeds that flag.
    const Case cases[] = {
        {"open A", [&] { Open(*help_); }, {"hide MediumRectangle", "show Banner"}, {a}},
        {"open B", [&] { Open(*update_); }, {"hide Banner", "show MediumRectangle"}, {a, b}},
        {"open C", [&] { Open(*advice_); }, {"hide Banner", "hide MediumRectangle"}, {a, b, c}},
        {"close B below the top",
         [&] {
             b->Close();
             Advance(1);
         },
         {},
         {a, c}},
        {"close C",
         [&] {
             c->Close();
             Advance(1);
         },
         {"hide MediumRectangle", "show Banner"},
         {a}},
        {"ads off", [&] { stack_->SetAdsEnabled(false); }, {"hide Banner", "hide MediumRectangle"}, {a}},
        {"ads on", [&] { stack_->SetAdsEnabled(true); }, {"hide MediumRectangle", "show Banner"}, {a}},
        {"close A, no banner by default",
         [&] {
             // Changed before the close, because the choice for an empty stack is made while the
             // last window goes away.
             stack_->showBannerWhenNoWindows = false;
             a->Close();
             Advance(1);
         },
         {"hide MediumRectangle", "hide Banner"},
         {}},
        {"the top-window path on an empty stack",
         [&] { stack_->UpdateAdsForTopWindow(); },
         {"hide MediumRectangle", "show Banner"},
         {}},
    };
    Advance(1);
    for (const Case& step : cases) {
        // Cleared before each step, so that a step answers only for its own requests and the first
        // one does not see those from the setup.
        requests_.clear();
        step.Act();
        EXPECT_EQ(requests_, step.Requests) << step.Step;
        EXPECT_EQ(stack_->Stack(), step.Stack) << step.Step;
    }
}

TEST_F(WindowFrameworkTest, TheStackKeepsRepeatsAndItsOrderAndDropsWindowsThatWentAway) {
    BaseWindowView* a = help_->view();
    BaseWindowView* b = update_->view();
    Open(*help_);
    Open(*update_);
    a->ShowWindow();  // opened while open: pushed again, and plays its opening again
    Advance(1);
    EXPECT_EQ(stack_->Stack(), (std::vector{a, b, a}));

    // Takes the window off the stack without closing its view. The two entries around it keep
    // their order.
    stack_->RegisterWindowClose(b);
    EXPECT_EQ(stack_->Stack(), (std::vector{a, a}));
    stack_->RegisterWindowClose(b);
    EXPECT_TRUE(log_.Contains("was not found in the stack"));
    EXPECT_EQ(stack_->Stack(), (std::vector{a, a}));

    a->Object().SetActive(false);  // hidden without closing
    // The change of scene is what makes the stack look for windows that are gone. The one hidden
    // window stands on it twice, hence 2 in the log.
    SceneManager::Instance().SetActiveScene(App().GetWorld().CreateScene("Other"));
    Advance(1);
    EXPECT_TRUE(log_.Contains("Cleaned up 2 invalid windows. Remaining: 0"));
    EXPECT_FALSE(stack_->HasActiveWindows());
}

TEST_F(WindowFrameworkTest, TheBodyClearsTheBannerOnlyWhenItWouldReachIt) {
    struct Case {
        int ScreenHeight;
        float BannerHeight;
        float AdOffset;
        float BodyHeight;
        bool Apply;
        float Y;
    };
    // The body is centred, so in the first case (1920 - 1600) / 2 = 160 is free below it, while
    // banner and offset need 150 + 100 = 250; it moves up by the missing 90. A body of 1400 leaves
    // 260 and stays. On the screen of 720, 60 is free and 200 is needed, which gives 140.
    const Case cases[] = {
        {1920, 150, 100, 1600, true, 90}, {1920, 150, 100, 1400, true, 0}, {1920, 0, 100, 1600, true, 0},
        {1920, 150, 100, 1600, false, 0}, {720, 100, 100, 600, true, 140},
    };
    BaseWindowView& view = *help_->view();
    Open(*help_);
    for (const Case& c : cases) {
        // The height is copied into the function, because the view keeps it beyond this turn of
        // the loop.
        view.screenSize = [height = c.ScreenHeight] { return QSize(1080, height); };
        view.adOffset = c.AdOffset;
        view.applyAdPositioning = c.Apply;
        view.SetBodyHeight(c.BodyHeight);
        stack_->InvokeBannerShow(WindowBannerType::Banner, {320, c.BannerHeight});
        view.UpdateWindowPosition(stack_->CurrentBannerSize());
        EXPECT_FLOAT_EQ(view.BodyY(), c.Y) << c.ScreenHeight << " " << c.BannerHeight << " " << c.BodyHeight;
    }

    view.SetBodyY(90);
    // The free space is now 159.995, so a move would give 90.005. The check below is fine enough
    // to notice that, which proves that such a small move is skipped.
    view.SetBodyHeight(1600.01f);  // wants 90.005: less than 0.01 away
    view.screenSize = [] { return QSize(1080, 1920); };
    view.applyAdPositioning = true;
    view.adOffset = 100;
    view.UpdateWindowPosition({320, 150});
    EXPECT_FLOAT_EQ(view.BodyY(), 90);

    // A banner that grows moves the open window at once.
    stack_->InvokeBannerShow(WindowBannerType::Banner, {320, 250});
    // 250 + 100 - 159.995 is 190.005. No call to UpdateWindowPosition is made here, so the stack's
    // signal alone has to move the window.
    EXPECT_NEAR(view.BodyY(), 190, 0.01);
}

TEST_F(WindowFrameworkTest, AnOpeningAskedForWhileTheWindowShowsPlaysItAgainAndTakesTheCompletionOver) {
    BaseWindowView& view = *update_->view();
    Task<bool> first = update_->ShowUpdateRequired("");
    Advance(1);
    Task<bool> second = update_->ShowUpdateRequired("");
    // Short enough to land inside the opening animation, where the opacity has not yet come back
    // to 1.
    Advance(0.05);
    EXPECT_LT(view.BodyOpacity(), 1) << "the window pops in anew";
    EXPECT_EQ(stack_->Stack(), (std::vector<BaseWindowView*>{&view, &view}));
    ASSERT_TRUE(first.IsDone()) << "the opener whose completion was replaced is not left waiting";
    // False is the answer for an opener that was replaced. It comes at once, while the window is
    // still open for the second one.
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.IsDone());

    Advance(1);
    EXPECT_FALSE(second.IsDone()) << "the latest opener waits for the close";
    view.Close();
    Advance(1);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(WindowFrameworkTest, AnOpeningAskedForWhileTheWindowClosesWaitsForTheClose) {
    BaseWindowView& view = *help_->view();
    Task<> first = Open(*help_);
    view.Close();
    // Long enough for the close to begin and too short for it to end, so the next request falls in
    // between.
    Advance(0.2);
    Task<> second = help_->ShowAsync();
    Advance(0.4);
    EXPECT_TRUE(first.IsDone()) << "the first opener is told that its window closed";
    EXPECT_FALSE(second.IsDone());

    Advance(1);
    EXPECT_TRUE(view.Object().IsActive());
    EXPECT_FALSE(second.IsDone()) << "the second opener waits for its own close";
    // A single entry: the close took the window off the stack before the waiting opening put it
    // back.
    EXPECT_EQ(stack_->Stack(), std::vector<BaseWindowView*>{&view});
    EXPECT_FLOAT_EQ(view.BodyOpacity(), 1);

    view.Close();
    Advance(1);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(WindowFrameworkTest, NoFrameShowsTheWindowWholeAgainOnceItBeginsToClose) {
    BaseWindowView& view = *help_->view();
    Open(*help_);
    view.Close();
    bool seenClosed = false;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        if (view.Object().IsActive()) {
            // Checked in each frame, since resetting the look before the object is inactive would
            // flash the whole window for one frame.
            EXPECT_LT(view.BodyOpacity(), 1) << "frame " << frame;
        } else {
            seenClosed = true;
            EXPECT_FLOAT_EQ(view.BodyOpacity(), 1) << "the next opening starts from the reset look";
            EXPECT_FLOAT_EQ(view.BodyScaleX(), 1);
            EXPECT_FLOAT_EQ(view.BackgroundAlpha(), view.OriginalBackgroundAlpha());
        }
    }
    EXPECT_TRUE(seenClosed);
}

TEST_F(WindowFrameworkTest, EachOpeningAndCloseRaisesItsSoundAndCloseEvents) {
    int startClosing = 0;
    int closed = 0;
    QObject::connect(help_->view(), &BaseWindowView::OnWindowStartClosing, [&] { ++startClosing; });
    QObject::connect(help_->view(), &BaseWindowView::OnWindowClosed, [&] { ++closed; });

    Open(*help_);
    help_->view()->CloseWindow(false);
    Advance(1);
    Open(*advice_);
    advice_->view()->CloseWindow(true);
    Advance(1);
    Open(*help_);
    help_->view()->Close();  // a second tap while it closes closes nothing more
    help_->view()->Close();
    Advance(1);

    // Six openings and closes leave five entries. The help window's close with false and the
    // advice window's opening together account for the single one without a name.
    EXPECT_THAT(sounds_, ElementsAre("OpenWindow", "(none)", "CloseWindow", "OpenWindow", "CloseWindow"));
    // Only the help window is listened to, and it closes twice: the advice window's close is not
    // counted, and neither is the repeated Close.
    EXPECT_EQ(startClosing, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(WindowFrameworkTest, AWindowWithoutItsPartsStillOpensAndCloses) {
    SceneObject& object = stack_->Object().Parent()->CreateChild("Bare");
    SceneObject& viewObject = object.CreateChild("BareView");
    viewObject.SetActive(false);
    auto& view = viewObject.Add<HelpWindowView>();
    // The parts are taken away while the view is still inactive, before its first opening can look
    // for them.
    view.hasBackground = false;
    view.hasWindowCanvasGroup = false;
    view.settings = nullptr;
    auto& controller = object.Add<HelpWindowController>();

    Task<> shown = Open(controller);
    EXPECT_TRUE(log_.Contains("[BareView] The backdrop image is missing"));
    EXPECT_TRUE(log_.Contains("[BareView] windowCanvasGroup is missing!"));
    EXPECT_TRUE(log_.Contains("[BareView] Window settings (SO_WindowSettings) are missing!"));
    // Without a backdrop or a canvas group the values stay at 1, so the window is fully visible
    // and its close still has a state to start from.
    EXPECT_FLOAT_EQ(view.OriginalBackgroundAlpha(), 1);
    EXPECT_FLOAT_EQ(view.BodyOpacity(), 1);
    view.Close();
    Advance(1);
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(view.Object().IsActive());
}

TEST_F(WindowFrameworkTest, AnOpenWindowCountsOnceWithTheMatchWindowCounter) {
    Open(*help_);
    SceneObject& match = App().GetWorld().CreateScene("Match");
    // The qualified name matters: this is the counter of a match, a different class from the
    // WindowManager of this namespace, which is the stack.
    auto& counter = match.CreateChild("Counter").Add<client::WindowManager>();
    Step();
    EXPECT_FALSE(counter.HasOpenWindows()) << "a counter that appears is not heard of before the scene changes";

    SceneManager::Instance().SetActiveScene(match);
    // The scene is set twice to show that the open window is entered once. A second entry would
    // still count at the end, when both windows are closed.
    SceneManager::Instance().SetActiveScene(match);
    Step();
    EXPECT_TRUE(counter.HasOpenWindows());

    Open(*update_);
    help_->view()->Close();
    Advance(1);
    EXPECT_TRUE(counter.HasOpenWindows()) << "the update window still counts";
    update_->view()->Close();
    Advance(1);
    EXPECT_FALSE(counter.HasOpenWindows());
    // Stands for a window that the match opened itself and brings the count to 1. The help window
    // makes it 2 and its close 1 again; a close that unregistered twice would reach 0.
    counter.RegisterWindow();
    Open(*help_);
    help_->view()->Close();
    Advance(1);
    EXPECT_TRUE(counter.HasOpenWindows()) << "one close unregisters once";
}

}  // namespace
}  // namespace zovu::client::reward::windows
