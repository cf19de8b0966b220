/*
 * Runs the real reward windows and services over a scripted server, account picker, analytics and
 * system shell, and checks what the player sees and what is sent. The fixture makes the services
 * first and the windows after them. A test scripts a route, acts by a tap, a view call or an
 * emitted signal, advances time so that the answer arrives, and then reads the view. Most of the
 * tests start from SignInWith() or ReachRegistration(), which bring the windows to a known state.
 * Routes stay in force until they are replaced, so tests with several cases set them anew for
 * each.
 */
#include <gmock/gmock.h>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AdsRewardSettings.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/backend/ServerProvider.h"
#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/ReferrerManager.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/RewardWindows.h"
#include "client/reward/windows/WindowManager.h"
#include "client/reward/windows/menu/AdsRewardCrystalsView.h"
#include "client/reward/windows/menu/AdsRewardSettingsView.h"
#include "client/shell/currency/SpawnCurrencyController.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/ui/GameWindow.h"
#include "tests/client/reward/windows/RewardWindowsHome.h"
#include "tests/support/UiTest.h"
#include "tests/support/services/FakeAnalytics.h"
#include "tests/support/services/FakeDevice.h"
#include "tests/support/services/FakeHttpClient.h"
#include "tests/support/services/FakeSignIn.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

/// The game's reward windows over the reward services, whose backend and account picker are scripted.
class RewardWindowsTest : public UiTest {
protected:
    // The fakes are provided in the initialiser list, before the services in the body are made to
    // work over them. The friend's code is set before the windows exist, and the routes are laid
    // before Step(3) runs the first frames, so that start-up already finds its answers.
    RewardWindowsTest()
        : http_(services::FakeHttpClient::Provide()),
          signIn_(services::FakeSignIn::Provide()),
          analytics_(services::FakeAnalytics::Provide()) {
        services::FakeSystemShell::Provide();
        RewardBackendSettings settings = ScriptedBackendSettings();
        settings.HiddenPromoCode = "947";
        services_ = &App().Provide<AdsRewardServices>(settings);
        services_->ReferrerChannel().Referral = "friend42";
        RegisterRewardWindows();
        CreateRewardWindows();
        http_.Route("/api/user/balance", 200, R"({"crystals":12.5})");
        http_.Route("/api/auth/validate-", 200, "{}");
        Step(3);
    }

    // Inactive objects are included because a closed window is still there, only inactive. The
    // accessors look it up on each call and dereference it unchecked, so they depend on
    // CreateRewardWindows() having run.
    AuthGoogleWindowController& SignIn() { return *FindComponent<AuthGoogleWindowController>(Inactive::Include); }
    RegisterWindowController& Registration() { return *FindComponent<RegisterWindowController>(Inactive::Include); }
    RegisterWindowView& Form() { return *Registration().view(); }

    // Counts every recorded request whose URL contains the text, and not just those since the last
    // call. A short piece such as "validate-referral" is enough, but a path that is part of a
    // longer one counts both.
    int RequestsTo(const QString& path) const {
        return static_cast<int>(std::ranges::count_if(
            http_.Requests, [&](const HttpRequest& request) { return request.Url.contains(path); }));
    }

    /// Opens the sign-in, taps its button, and lets the exchange run.
    void SignInWith(int loginStatus, QByteArray loginBody) {
        // The route has to be set before the tap that sends the request. The first Advance() gives
        // the window time to open before its button is tapped, the second lets the answer come
        // back and be handled.
        http_.Route("/api/auth/google-login", loginStatus, std::move(loginBody));
        SignIn().ShowAsync();
        Advance(1);
        Tap("AuthGoogleWindowView/googleAuthButton");
        Advance(1);
    }

    /// Brings an unknown account to the registration form.
    void ReachRegistration() {
        // A fatal assertion leaves only this helper and not the test that called it. If the form
        // does not open, the failure is recorded and the test goes on.
        SignInWith(404, R"({"error":"user_not_registered"})");
        ASSERT_TRUE(Form().Object().IsActive());
    }

    services::FakeHttpClient& http_;
    services::FakeSignIn& signIn_;
    services::FakeAnalytics& analytics_;
    // A pointer and not a reference, because the services can be made only after the settings have
    // been changed in the constructor's body.
    AdsRewardServices* services_;
};

// A single 404 with the code user_not_registered drives the whole move: the sign-in closes, the
// form opens filled in, and the friend's code is sent for checking without anyone touching its
// field.
TEST_F(RewardWindowsTest, AnUnknownAccountGoesOnToRegistrationWithItsNameAndTheFriendsCode) {
    ReachRegistration();
    EXPECT_FALSE(SignIn().view()->Object().IsActive());
    EXPECT_EQ(Form().Email(), "alex@example.com");
    EXPECT_EQ(Form().Nickname(), "alex");
    EXPECT_EQ(Form().Referral(), "friend42");
    EXPECT_EQ(RequestsTo("validate-referral"), 1) << "the install's code is checked at once";
    EXPECT_EQ(signIn_.InteractiveAttempts, 1) << "the account picked is the one used";
}

TEST_F(RewardWindowsTest, EachSignInFailureShowsItsTextAndLeavesTheButtonUsable) {
    struct Case {
        int Status;
        QByteArray Body;
        bool Cancels;
        QString Term;
    };
    // Two codes have a text of their own. Everything that cannot be read as a session ends in the
    // unknown error, even with status 200, as with the empty token and the text that is not JSON.
    // In the last row the server would accept the sign-in, so the error shown can only come from
    // the cancelled picker.
    const Case cases[] = {
        {401, R"({"error":"google_token_invalid"})", false, "Auth.TokenInvalid"},
        {400, R"({"error":"google_token_required"})", false, "Auth.TokenRequired"},
        {500, "<html>oops</html>", false, "Auth.UnknownError"},
        {200, R"({"token":""})", false, "Auth.UnknownError"},
        {200, "not json", false, "Auth.UnknownError"},
        {0, {}, false, "Auth.UnknownError"},
        {200, R"({"token":"session"})", true, "Auth.TokenRequired"},
    };
    for (const Case& c : cases) {
        // Forgets the account picked in the case before, so that the picker is asked again and
        // Choice decides the outcome. An empty Choice stands for a player who cancels.
        signIn_.Current.reset();
        signIn_.Choice = c.Cancels
                             ? std::nullopt
                             : std::optional(services::Account{"alex", "Alex", "alex@example.com", "sandbox.alex"});
        SignInWith(c.Status, c.Body);
        const AuthGoogleWindowView& view = *SignIn().view();
        EXPECT_TRUE(view.IsErrorShown()) << c.Body.toStdString();
        EXPECT_EQ(view.ErrorTerm(), c.Term) << c.Body.toStdString();
        EXPECT_TRUE(view.IsGoogleAuthInteractable()) << c.Body.toStdString();
        // The next case opens the sign-in again, so it has to be closed first and given time to
        // go.
        SignIn().view()->Close();
        Advance(1);
    }
}

TEST_F(RewardWindowsTest, EveryRegistrationRefusalShowsItsOwnTextOnItsLine) {
    struct Case {
        const char* Field;
        const char* Code;
        InputType Line;
        QString Term;
    };
    const Case cases[] = {
        {"Nickname", "nickname_required", InputType::Nickname, "Register.NicknameRequired"},
        {"Nickname", "nickname_too_short", InputType::Nickname, "Register.NicknameTooShort"},
        {"Nickname", "nickname_too_long", InputType::Nickname, "Register.NicknameTooLong"},
        {"Nickname", "nickname_taken", InputType::Nickname, "Register.NicknameTaken"},
        {"Nickname", "nickname_invalid_chars", InputType::Nickname, "Register.NicknameInvalidChars"},
        {"Nickname", "nickname_only_underscores", InputType::Nickname, "Register.NicknameOnlyUnderscores"},
        {"Nickname", "nickname_contains_spaces", InputType::Nickname, "Register.NicknameContainsSpaces"},
        {"GoogleIdToken", "google_token_required", InputType::Google, "Register.TokenRequired"},
        {"GoogleIdToken", "google_token_invalid", InputType::Google, "Register.TokenInvalid"},
        {"GoogleIdToken", "user_already_registered", InputType::Google, "Register.UserAlreadyRegistered"},
        {"Referral", "referral_not_exists", InputType::Referral, "Register.ReferralCodeInvalid"},
    };
    ReachRegistration();
    for (const Case& c : cases) {
        // Both places are filled in one call, giving for example
        // {"errors":{"Nickname":["nickname_taken"]}}.
        const QByteArray body = QString(R"({"errors":{"%1":["%2"]}})").arg(c.Field, c.Code).toUtf8();
        http_.Route("/api/auth/register", 400, body);
        Tap("RegisterWindowView/registerButton");
        Advance(0.5);
        EXPECT_EQ(Form().ErrorTerm(c.Line), c.Term) << c.Code;
        // The form stays open through all the cases, so this also shows that the error of the case
        // before was taken off its line.
        for (const InputType other : {InputType::Google, InputType::Nickname, InputType::Referral}) {
            if (other != c.Line) EXPECT_EQ(Form().ErrorTerm(other), "") << c.Code;
        }

        // The same code from the field's own check, when the field is left.
        http_.Route("/api/auth/validate-", 400, body);
        if (c.Line == InputType::Nickname) {
            // Without this the text left by the refused registration would satisfy the check
            // below, even if the field's own check showed nothing.
            Form().ClearAllErrorMessages();
            Form().EndNicknameEdit();
            Advance(0.5);
            EXPECT_EQ(Form().ErrorTerm(c.Line), c.Term) << "validation " << c.Code;
        }
        // Puts the passing answer back, so that no field check in the next case can add an error
        // of this one.
        http_.Route("/api/auth/validate-", 200, "{}");
    }
    EXPECT_TRUE(Form().Object().IsActive()) << "a refused registration keeps the window open";
}

TEST_F(RewardWindowsTest, ARegistrationRefusalThatNamesNoFieldShowsTheUnknownErrorAndTheWindowStillWorks) {
    struct Case {
        int Status;
        QByteArray Body;
    };
    // Each body lacks a field name that could be mapped to a line. Even status 200 counts as a
    // failure when its body holds no readable token. For the last body MapRegisterErrors() yields
    // an empty set, so the unknown error on the Google line has to be added by the registration
    // itself.
    const Case cases[] = {{500, "<html>oops</html>"}, {0, {}}, {200, "not json"}, {400, R"({"errors":["x"]})"}};
    ReachRegistration();
    for (const Case& c : cases) {
        http_.Route("/api/auth/register", c.Status, c.Body);
        Tap("RegisterWindowView/registerButton");
        Advance(0.5);
        EXPECT_EQ(Form().ErrorTerm(InputType::Google), "Register.UnknownError") << c.Body.toStdString();
        // The button must come back after a failure, as the next case and the successful attempt
        // after the loop both tap it.
        EXPECT_TRUE(Form().IsRegisterInteractable()) << c.Body.toStdString();
    }
    http_.Route("/api/auth/register", 200, R"({"token":"session"})");
    Tap("RegisterWindowView/registerButton");
    Advance(1);
    EXPECT_FALSE(Form().Object().IsActive()) << "the next tap registers";

    // A sign-in error from elsewhere, while no registration runs, clears the lines as before.
    Form().ShowErrorMessages({{InputType::Nickname, RegisterError::NicknameTaken}});
    // This message also maps to an empty set, but with no registration running the set is shown as
    // it is: the nickname's error goes and no unknown error takes its place.
    emit AuthManager::Instance() -> OnAuthError("No response from server");
    EXPECT_EQ(Form().ErrorTerm(InputType::Google), "");
    EXPECT_EQ(Form().ErrorTerm(InputType::Nickname), "");
}

TEST_F(RewardWindowsTest, OneTapRegistersOnceClosesOnceAndAdvisesOnce) {
    ReachRegistration();
    http_.Route("/api/auth/register", 200, R"({"token":"session"})");
    int closed = 0;
    QObject::connect(&Form(), &BaseWindowView::OnWindowClosed, [&] { ++closed; });
    Tap("RegisterWindowView/registerButton");
    // No time passes between the two taps, so the first request is still open when the second
    // arrives. The click goes straight to the view, and the single request counted below shows
    // that it was dropped there or further on.
    Form().ClickRegister();  // a second tap while it runs
    EXPECT_FALSE(Form().IsRegisterInteractable());
    Advance(2);

    EXPECT_EQ(RequestsTo("/api/auth/register"), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(AuthManager::Instance()->IsAuthenticated());
    auto* advice = FindComponent<RegisterAdviceWindowController>(Inactive::Include);
    EXPECT_TRUE(advice->view()->Object().IsActive());
    EXPECT_TRUE(RegisterAdviceWindowController::IsWindowShown());
    advice->view()->Close();
    Advance(1);
    // A second success signal stands in for a later sign-in. The advice was recorded as shown when
    // it opened, so it must stay closed now.
    emit AuthManager::Instance() -> OnAuthSuccess("session");
    Advance(1);
    EXPECT_FALSE(advice->view()->Object().IsActive()) << "the advice comes once";
}

TEST_F(RewardWindowsTest, AValidationAnswerForTextThatIsGoneShowsNothing) {
    ReachRegistration();
    // This fuller path has to win over the "validate-" route from the constructor, which would let
    // the nickname pass.
    http_.Route("/api/auth/validate-nickname", 400, R"({"errors":{"Nickname":["nickname_contains_spaces"]}})");
    Form().EditNickname("a b");
    // Leaving the field starts the check of "a b". The edit on the next line changes the text
    // while the answer is still on its way, so the refusal that arrives belongs to text no longer
    // in the field and must not be shown.
    Form().EndNicknameEdit();
    Form().EditNickname("ab");  // typed again before the answer came
    Advance(0.5);
    EXPECT_EQ(Form().ErrorTerm(InputType::Nickname), "");

    // The counterpart to the steps above: the same text and the same answer, but no edit in
    // between. The error now appears, which proves that the earlier silence came from the edit and
    // not from the route.
    Form().EditNickname("a b");
    Form().EndNicknameEdit();
    Advance(0.5);
    EXPECT_EQ(Form().ErrorTerm(InputType::Nickname), "Register.NicknameContainsSpaces");
}

TEST_F(RewardWindowsTest, ARefusalIsReadFromItsCodesOrElseItsText) {
    struct Case {
        QString Message;
        ErrorSet Expected;
    };
    // When "errors" is an object, only the first code of each field's array counts, so two
    // nickname codes give one error. A field whose value is a bare string, an empty array or a
    // number yields nothing, without spoiling its neighbours, and a code not known becomes Unknown
    // on its field's line. When "errors" is a bare string, the line is found from the code in the
    // text. Plain prose can still point to a line, as the Google message does.
    const Case cases[] = {
        {R"({"errors":{"Nickname":["nickname_invalid_chars","nickname_too_long"]}})",
         {{InputType::Nickname, RegisterError::NicknameInvalidChars}}},
        {R"({"errors":{"Nickname":"nickname_taken"}})", {}},
        {R"({"errors":{"Nickname":[]}})", {}},
        {R"({"errors":{"Nickname":[7],"Referral":["referral_not_exists"]}})",
         {{InputType::Referral, RegisterError::ReferralCodeInvalid}}},
        {R"({"errors":{"Nickname":["something_new"]}})", {{InputType::Nickname, RegisterError::Unknown}}},
        {R"({"errors":"nickname_taken"})", {{InputType::Nickname, RegisterError::NicknameTaken}}},
        {R"({"errors":["x"]})", {}},
        {"Google token is missing", {{InputType::Google, RegisterError::Unknown}}},
        {"No response from server", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const RequestResult result{.State = RequestState::Failed, .Error = ErrorResponse{.Message = c.Message}};
        EXPECT_EQ(MapRegisterErrors(result), c.Expected) << c.Message.toStdString();
    }
}

TEST_F(RewardWindowsTest, OneTapRedeemsACodeOnce) {
    http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
    SignInWith(200, R"({"token":"session"})");
    // The new balance is the old 12.5 plus the 50 given. The balance route goes on answering 12.5,
    // so the 62.5 expected at the end has to come from this reply.
    http_.Route("/api/promocode", 200, R"({"success":true,"amount":50,"crystalsBalance":62.5})");
    SceneObject& settings = App().GetWorld().PersistentScene().CreateChild("Settings");
    auto& section = settings.Add<AdsRewardSettingsView>();
    // The counter and the flying crystals sit on one menu object, apart from the settings, so the
    // redeemed amount has to travel from one object to the other. Step() then lets the new
    // components start before the counter is read.
    SceneObject& menu = App().GetWorld().PersistentScene().CreateChild("Menu");
    menu.Add<AdsRewardCrystalsView>();
    auto& effects = menu.Add<SpawnCurrencyController>(SpawnCurrencyController::Settings{});
    Step();
    ASSERT_EQ(TextOf("crystalCounter"), "12.5");

    section.EditPromoCode("GIFT50");
    EXPECT_TRUE(section.IsRedeemInteractable());
    // One tap on the button also ends the edit, so both calls reach the view in the same frame.
    // Only the first may send; the others find a request already running and must do nothing, or
    // the code would be redeemed more than once.
    section.Redeem();        // the button's tap
    section.EndPromoEdit();  // and the end of edit that the tap caused
    section.Redeem();
    EXPECT_FALSE(section.IsRedeemInteractable());
    Advance(1);
    EXPECT_EQ(RequestsTo("/api/promocode"), 1);
    EXPECT_EQ(section.PromoCode(), "");
    EXPECT_EQ(section.PromoMessageTerm(), "");
    // One burst of crystals flies to their counter, which shows the new balance.
    ASSERT_GT(effects.Icons().Count(), 0);
    EXPECT_EQ(effects.Icons().At(0).Icon, "crystal");
    EXPECT_EQ(effects.Icons().At(0).End, GameWindow::Instance().AreaOf(&Item("crystalCounter/icon")).center());
    Advance(2);
    EXPECT_EQ(effects.Icons().Count(), 0);
    EXPECT_EQ(TextOf("crystalCounter"), "62.5");

    http_.Route("/api/promocode", 400, R"({"error":"promo_code_invalid"})");
    section.EditPromoCode("NOPE");
    // Here ending the edit is the only trigger, which shows that it redeems by itself and is not
    // just ignored. After the refusal the button is usable again for another try.
    section.EndPromoEdit();
    Advance(1);
    EXPECT_EQ(section.PromoMessageTerm(), "Settings.PromoInvalid");
    EXPECT_TRUE(section.IsRedeemInteractable());
}

/// The blocking and the update window, with how often each has opened.
class RewardNoticesTest : public RewardWindowsTest {
protected:
    // Openings are counted from the window manager's signal and told apart by the view's address.
    // The members below are already set when this body runs, because their initialisers come
    // first.
    RewardNoticesTest() {
        QObject::connect(WindowManager::Instance(), &WindowManager::OnWindowOpen, [this](BaseWindowView* window) {
            if (window == blocking.view()) ++blockingOpenings;
            if (window == update.view()) ++updateOpenings;
        });
    }

    // Both are looked up after the base constructor has created the windows. The pointers are
    // dereferenced at once, so that order matters.
    BlockingErrorWindowController& blocking = *FindComponent<BlockingErrorWindowController>(Inactive::Include);
    UpdateRequiredWindowController& update = *FindComponent<UpdateRequiredWindowController>(Inactive::Include);
    ServerProvider& server = *ServerProvider::Instance();
    int blockingOpenings = 0;
    int updateOpenings = 0;
};

TEST_F(RewardNoticesTest, EachBlockingCodeShowsItsTextOncePerRunAndUpdatesAlwaysAsk) {
    // Ten signals with the same code in a row must open the window once, because a code that has
    // been shown is remembered for the run.
    for (int call = 0; call < 10; ++call) emit server.OnBlockingError("user_blocked", "blocked by support");
    Advance(1);
    EXPECT_EQ(blockingOpenings, 1);
    EXPECT_EQ(blocking.view()->MessageTerm(), "Blocking.UserBlocked");
    blocking.view()->Close();
    Advance(1);

    emit server.OnBlockingError("recent_activity_from_different_device", "");
    Advance(1);
    EXPECT_EQ(blockingOpenings, 2);
    EXPECT_EQ(blocking.view()->MessageTerm(), "Blocking.RecentActivity");
    // The server's one signal serves both windows. A code that is not known opens neither, and
    // update_required goes to the update window, so the blocking count stays at 2 while the update
    // count becomes 1.
    emit server.OnBlockingError("not_a_blocking_code", "");
    emit server.OnBlockingError("update_required", "");
    Advance(1);
    EXPECT_EQ(blockingOpenings, 2);
    EXPECT_EQ(updateOpenings, 1);
    update.view()->Close();
    Advance(1);

    // The task ends only when the player has chosen. It is therefore checked with a fatal
    // assertion before its result is read, and a tap on the update button gives true as well as
    // opening the store page.
    Task<bool> chosen = update.ShowUpdateRequired("1.2 is out");
    Advance(1);
    Tap("UpdateRequiredWindowView/updateButton");
    Advance(1);
    ASSERT_TRUE(chosen.IsDone());
    EXPECT_TRUE(chosen.Result());
    EXPECT_EQ(services::FakeSystemShell::Instance().OpenedUrls.back(),
              "https://play.google.com/store/apps/details?id=games.zovu.party");
    emit AuthManager::Instance() -> OnUpdateRecommended("");
    Advance(1);
    // The three openings are the server's update_required, the direct call and this
    // recommendation. Unlike a blocking code, none of them is held back by an earlier one.
    EXPECT_EQ(updateOpenings, 3) << "the update window has no memory";
}

TEST_F(RewardNoticesTest, ANoticeAskedForWhileItShowsPopsInAgainWithTheNewestText) {
    emit server.OnBlockingError("user_blocked", "");
    Advance(1);
    // Sent while the first notice is still open. It differs from the first code, so the memory of
    // shown codes does not stop it, and the one window opens again with the newer text.
    emit server.OnBlockingError("device_blocked", "");
    Advance(1);
    EXPECT_EQ(blockingOpenings, 2);
    EXPECT_EQ(blocking.view()->MessageTerm(), "Blocking.DeviceBlocked");
    EXPECT_TRUE(BlockingErrorWindowController::WasErrorShown("device_blocked"));
    blocking.view()->Close();
    Advance(1);
    // A single close is enough after two openings, as both notices share the same view.
    EXPECT_FALSE(blocking.view()->IsShown());

    emit AuthManager::Instance() -> OnUpdateRecommended("");
    Advance(1);
    emit server.OnBlockingError("update_required", "");
    // Only a tenth of a second is given, so the window is looked at soon after the second request,
    // when it must have been opened again and not be left hidden.
    Advance(0.1);
    EXPECT_EQ(updateOpenings, 2);
    EXPECT_TRUE(update.view()->IsShown());
}

TEST_F(RewardWindowsTest, TheFirstLaunchKeepsAValidCodeWholeAndOffersTheSignInEitherWay) {
    struct Case {
        QString DeepLink;
        QString Stored;
    };
    // A code is kept whole or not at all: "ref=ab12cd" is dropped and not cut down to the part
    // after the sign, and a dash or an ampersand also rules the text out.
    const Case cases[] = {{"ab12cd", "ab12cd"}, {"", ""}, {"ref=ab12cd", ""}, {"ab-12", ""}, {"a&b", ""}};
    for (const Case& c : cases) {
        // Each case must look like a first launch, so both stored keys are removed and the channel
        // loses the code that the constructor or the case before put there.
        App().Get<Preferences>().DeleteKey(ReferrerManager::kReferralRequestedKey);
        App().Get<Preferences>().DeleteKey(ReferrerManager::kReferralCodeKey);
        services_->ReferrerChannel().Referral.clear();
        analytics_.DeepLink = {.Text = c.DeepLink};
        analytics_.Events.clear();
        SceneObject& menu = SceneObject::Create("Menu");
        menu.Add<ReferrerManager>();
        // The number of frames is part of what is checked: after two only the first event has been
        // sent, and the second follows within the next three.
        Step(2);
        EXPECT_THAT(analytics_.Events, testing::ElementsAre("auth_show")) << c.DeepLink.toStdString();
        Step(3);
        EXPECT_THAT(analytics_.Events, testing::ElementsAre("auth_show", "auth_show_google"));
        EXPECT_EQ(PrefsManager::GetString(ReferrerManager::kReferralCodeKey), c.Stored) << c.DeepLink.toStdString();
        EXPECT_EQ(services_->ReferrerChannel().Referral, c.Stored);
        EXPECT_TRUE(SignIn().view()->Object().IsActive());
        SignIn().view()->Close();
        Advance(1);

        // A later launch asks nothing and hands on the kept code.
        services_->ReferrerChannel().Referral.clear();
        analytics_.Events.clear();
        // The first manager has to go before the second is made, so that whatever happens next is
        // the work of the later launch alone.
        menu.Destroy();
        SceneObject::Create("Menu again").Add<ReferrerManager>();
        // Six frames are more than the five in which the first launch sent both its events, so an
        // empty list means that nothing was asked and not that it was too early. The code in the
        // channel can now come only from the stored preference.
        Step(6);
        EXPECT_TRUE(analytics_.Events.empty());
        EXPECT_EQ(services_->ReferrerChannel().Referral, c.Stored);
    }
}

}  // namespace
}  // namespace zovu::client::reward::windows
