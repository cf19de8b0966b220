/*
 * Drives the notices for blocking errors and updates, and the links of the help window.
 * OnBlockingError of ServerProvider reaches two controllers, which share out its codes:
 * "update_required" opens the update window, and the other blocking codes open the error window.
 * An error code shows once until ResetShownErrors, by a set that App holds for all controllers.
 * Help links open the chat or another reward window by name.
 */
#include "client/reward/windows/NoticeWindows.h"

#include <QUrl>
#include <QUrlQuery>

#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "client/reward/backend/ServerProvider.h"
#include "client/reward/windows/AuthGoogleWindowController.h"
#include "client/reward/windows/RewardWindows.h"
#include "platform/engine/core/Log.h"
#include "platform/services/SystemShell.h"

namespace zovu::client::reward::windows {

using namespace engine;

namespace {

/// The codes already shown in this run.
struct ShownBlockingErrors {
    QSet<QString> Codes;
};

// The first call puts the set into App and later calls find that same one, so the codes outlast
// any single window or controller.
ShownBlockingErrors& Shown() {
    if (ShownBlockingErrors* shown = App().Find<ShownBlockingErrors>()) return *shown;
    return App().Provide<ShownBlockingErrors>();
}

/// Codes that may show again and again: none.
const QSet<QString> kRepeatableErrorCodes;

}  // namespace

// The text depends on the code alone; the server's message is not shown. Codes must match exactly,
// two of them share the recent activity text, and one that is not in the table gets the unknown
// error text.
void BlockingErrorWindowView::SetError(const QString& errorCode, const QString& /*errorMessage*/) {
    // The table is built once for all views but holds pointers to members, so each view still
    // reads its own terms.
    static const std::pair<const char*, QString BlockingErrorWindowView::*> kTerms[] = {
        {"user_blocked", &BlockingErrorWindowView::userBlockedTitle},
        {"device_blocked", &BlockingErrorWindowView::deviceBlockedTitle},
        {"recent_activity_from_another_device", &BlockingErrorWindowView::recentActivityTitle},
        {"recent_activity_from_different_device", &BlockingErrorWindowView::recentActivityTitle},
        {"login_from_another_device", &BlockingErrorWindowView::loginFromAnotherDeviceTitle},
        {"access_denied", &BlockingErrorWindowView::accessDeniedTitle},
        {"login_denied", &BlockingErrorWindowView::loginDeniedTitle},
        {"session_denied", &BlockingErrorWindowView::sessionDeniedTitle},
    };
    for (const auto& [code, term] : kTerms) {
        if (errorCode == QLatin1String(code)) return SetMessageTerm(this->*term);
    }
    SetMessageTerm(unknownErrorTitle);
}

void BlockingErrorWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[BlockingErrorWindowController] View is missing");
    if (ServerProvider* server = ServerProvider::Instance()) {
        connect(server, &ServerProvider::OnBlockingError, this, &BlockingErrorWindowController::HandleBlockingError);
    }
}

void BlockingErrorWindowController::HandleBlockingError(const QString& errorCode, const QString& errorMessage) {
    // An old game is told so by the update window.
    if (errorCode == "update_required" || !ServerProvider::IsBlockingErrorCode(errorCode)) return;
    if (!kRepeatableErrorCodes.contains(errorCode)) {
        if (WasErrorShown(errorCode)) return;
        // Noted before the window opens, so the same code arriving again during the opening is
        // dropped.
        Shown().Codes.insert(errorCode);
    }
    ShowError(errorCode, errorMessage);
}

// Takes the strings by value, since Open may first wait for a close, long after the signal's
// references have ended. A different code that comes while the window shows replaces the text once
// the window has popped in again.
Task<> BlockingErrorWindowController::ShowError(QString errorCode, QString errorMessage) {
    co_await Open([this, errorCode, errorMessage] { view()->SetError(errorCode, errorMessage); });
}

void BlockingErrorWindowController::ResetShownErrors() {
    Shown().Codes.clear();
}

bool BlockingErrorWindowController::WasErrorShown(const QString& errorCode) {
    return Shown().Codes.contains(errorCode);
}

void UpdateRequiredWindowView::ClickUpdate() {
    // Emitted before the close, so OpenStorePage completes the opening with true first; the result
    // that the close brings later then changes nothing.
    emit OnUpdateButtonClicked();
    CloseWindow(true);
}

void UpdateRequiredWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[UpdateRequiredWindowController] View is missing");
    connect(view(), &UpdateRequiredWindowView::OnUpdateButtonClicked, this,
            &UpdateRequiredWindowController::OpenStorePage);
    if (ServerProvider* server = ServerProvider::Instance()) {
        connect(server, &ServerProvider::OnBlockingError, this, [this](const QString& code, const QString& message) {
            if (code == "update_required") ShowUpdateRequired(message);
        });
    }
    if (AuthManager* auth = AuthManager::Instance()) {
        // A recommended update opens the same window as a required one.
        connect(auth, &AuthManager::OnUpdateRecommended, this,
                [this](const QString& message) { ShowUpdateRequired(message); });
    }
}

// The message goes to the log and not to the view. The result is true when the player went to the
// store, and otherwise what the close or a newer opening gives.
Task<bool> UpdateRequiredWindowController::ShowUpdateRequired(QString message) {
    if (!message.isEmpty()) Log::Info("[UpdateRequiredWindowController] Update recommended: {}", message);
    co_return co_await Open();
}

void UpdateRequiredWindowController::OpenStorePage() {
    QUrl page(storeUrl);
    // Path and query are replaced, so storeUrl supplies just the scheme and host; the package id
    // is added as "id".
    page.setPath("/store/apps/details");
    QUrlQuery query;
    query.addQueryItem("id", GameVersion::Current().PackageId);
    page.setQuery(query);
    services::SystemShell::Instance().OpenUrl(page.toString(QUrl::FullyEncoded));
    Complete(true);
}

void HelpWindowController::OnCreate() {
    WindowController::OnCreate();
    if (view()) connect(&view()->links, &LinkHandler::onLinkClicked, this, &HelpWindowController::OpenLink);
}

void HelpWindowController::OpenLink(const QString& link) {
    if (link == "chat") {
        // The chat's address is kept by the sign-in window's controller, so it is read from there.
        // If that window is missing or its link is empty, the tap does nothing.
        auto* signIn = qobject_cast<AuthGoogleWindowController*>(FindRewardWindow("AuthGoogleWindow"));
        if (signIn && !signIn->telegramLink.isEmpty()) view()->links.Activate(signIn->telegramLink);
        return;
    }
    // Any other link id is taken as the name of a reward window. An unknown name, or that of the
    // help window itself, does nothing.
    if (BaseWindowController* window = FindRewardWindow(link); window && window != this) window->ShowAsync();
}

}  // namespace zovu::client::reward::windows

#include "moc_NoticeWindows.cpp"
