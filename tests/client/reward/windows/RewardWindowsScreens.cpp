/*
 * Photographs the reward windows in the running game, once for a new player and once for a
 * returning one. SetUp() only scripts the server and leaves Boot() to each test, because the
 * preferences that tell the two players apart must be written before it. The tests then open one
 * window after another through its controller, step through its error texts, and close it. Time is
 * advanced after a close so that the window is gone before the next one is photographed.
 */
#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/NoticeWindows.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/menu/AdsRewardSettingsView.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/scene/World.h"
#include "tests/client/support/GameTest.h"
#include "tests/support/services/FakeHttpClient.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

class RewardWindowsScreens : public GameTest {
protected:
    void SetUp() override {
        http_.Route("/api/user/balance", 200, R"({"crystals":1234.5})");
        // The path is left unfinished on purpose, so that one route answers the checks of several
        // form fields, each with a reply that names no error.
        http_.Route("/api/auth/validate-", 200, "{}");
    }

    template <class Controller>
    static Controller& Find() {
        return *FindComponent<Controller>(Inactive::Include);
    }

    services::FakeHttpClient& http_ = services::FakeHttpClient::Instance();
};

TEST_F(RewardWindowsScreens, SignInAndRegistration) {
    Boot();
    Screenshot("rewards-menu-new-player");
    auto& signIn = Find<AuthGoogleWindowController>();
    signIn.ShowAsync();
    Screenshot("rewards-signin");
    for (const auto error : {AuthGoogleWindowView::Error::TokenRequired, AuthGoogleWindowView::Error::TokenInvalid,
                             AuthGoogleWindowView::Error::Unknown}) {
        signIn.view()->ShowErrorMessage(error);
        Screenshot("rewards-signin-error-" + QString::number(static_cast<int>(error)));
    }
    signIn.view()->Close();
    Advance(1);

    auto& registration = Find<RegisterWindowController>();
    // The email and the friend's code are handed over before the window opens, so that the first
    // shot already shows them.
    registration.Initialize("player.one@example.com", "friend42");
    registration.ShowAsync();
    Screenshot("rewards-register");
    RegisterWindowView& form = *registration.view();
    // The loop counts through the enum's numbers, so RegisterError has to run without gaps from 0
    // and keep Unknown as its last value. The numbers also name the pictures.
    for (int error = 0; error <= static_cast<int>(RegisterError::Unknown); ++error) {
        const auto code = static_cast<RegisterError>(error);
        // Each error goes to the form line it belongs to. Numbers 0 to 2, an account already
        // registered and the unknown error go to the Google line, a bad referral code to the
        // referral line, and the rest to the nickname. A value inserted among the first three
        // would move errors to another line.
        const InputType line = error <= 2 || code == RegisterError::UserAlreadyRegistered ? InputType::Google
                               : code == RegisterError::ReferralCodeInvalid               ? InputType::Referral
                               : code == RegisterError::Unknown                           ? InputType::Google
                                                                                          : InputType::Nickname;
        form.ShowErrorMessages({{line, code}});
        Screenshot("rewards-register-error-" + QString::number(error));
    }
    // All three lines get an error in a single call, which shows the form with the most text it
    // has to hold.
    form.ShowErrorMessages({{InputType::Google, RegisterError::TokenInvalid},
                            {InputType::Nickname, RegisterError::NicknameTaken},
                            {InputType::Referral, RegisterError::ReferralCodeInvalid}});
    Screenshot("rewards-register-all-errors");
    form.Close();
    Advance(1);

    Find<RegisterAdviceWindowController>().ShowAsync();
    Screenshot("rewards-advice");
}

TEST_F(RewardWindowsScreens, MenuSettingsAndNotices) {
    // Written before Boot(), so that the menu comes up as it does for somebody who signed in on an
    // earlier run. The sign-in itself follows after the first picture, and one run thus catches
    // the menu in both states.
    PrefsManager::SetInt(AuthManager::kHasLoggedInKey, 1);
    PrefsManager::SetInt(RegisterAdviceWindowController::kShownKey, 1);
    Boot();
    Screenshot("rewards-menu-returning-player");

    http_.Route("/api/auth/google-login", 200, R"({"token":"session"})");
    AuthManager::Instance()->AuthGoogleAsync("token");
    Advance(1);
    Screenshot("rewards-menu-signed-in");

    Find<HelpWindowController>().ShowAsync();
    Screenshot("rewards-help");
    Find<HelpWindowController>().view()->Close();
    Advance(1);

    Find<UpdateRequiredWindowController>().ShowUpdateRequired("");
    Screenshot("rewards-update");
    Find<UpdateRequiredWindowController>().view()->Close();
    Advance(1);

    auto& blocking = Find<BlockingErrorWindowController>();
    for (const char* code :
         {"user_blocked", "device_blocked", "recent_activity_from_another_device", "login_from_another_device",
          "access_denied", "login_denied", "session_denied", "something_else"}) {
        // ShowError() is called directly and not through the server's signal. By that signal a
        // code outside the known ones opens no window, as RewardNoticesTest checks, so the last
        // entry could not be photographed that way.
        blocking.ShowError(code, "");
        Screenshot(QString("rewards-blocking-") + code);
        blocking.view()->Close();
        Advance(1);
    }

    Tap("settingsButton");
    Screenshot("rewards-settings");
    // Inactive objects are left out of this search, so it has to follow the tap that opens the
    // settings. The assertion ends the test before a null pointer is dereferenced.
    auto* shown = FindComponent<AdsRewardSettingsView>();
    ASSERT_NE(shown, nullptr);
    AdsRewardSettingsView& section = *shown;
    section.Copy();
    for (const QString& term :
         {section.promocodeMaxAttemptsText, section.promocodeInvalidText, section.promocodeInvalidTokenText,
          section.promocodeUserNotFoundText, section.promocodeServerErrorText}) {
        section.EditPromoCode("WINTER25");
        section.SetPromoMessageTerm(term);
        // Only what follows the first dot names the picture: "Settings.PromoInvalid" gives
        // "rewards-settings-PromoInvalid".
        Screenshot("rewards-settings-" + term.section('.', 1));
    }
}

}  // namespace
}  // namespace zovu::client::reward::windows
