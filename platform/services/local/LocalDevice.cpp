#include "platform/services/local/LocalDevice.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Time.h"
#include "platform/services/local/DeviceBanner.h"
#include "platform/services/local/DevicePrompt.h"
#include "platform/services/local/DeviceView.h"
#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

using namespace engine;

void LocalNotifications::Schedule(const ScheduledNotification& notification) {
    if (channels_.contains(notification.ChannelId)) scheduled_.push_back(ShowWhenDue(notification));
}

void LocalNotifications::CancelScheduled() {
    for (const Task<>& task : std::exchange(scheduled_, {})) task.Stop();
}

void LocalNotifications::CancelDisplayed() {
    if (displayed_) displayed_->Destroy();
}

Task<> LocalNotifications::ShowWhenDue(ScheduledNotification notification) {
    co_await Wait::Until([&] { return Time::DeviceUtc() >= notification.FireTime; });
    CancelDisplayed();
    auto& banner = ShowDeviceView<DeviceBanner>();
    banner.SetTitle(Term::Literal(notification.Title));
    banner.SetText(Term::Literal(notification.Text));
    banner.SetIcon(notification.LargeIcon);
    banner.SetSize({720, 116});
    displayed_ = &banner.Object();
}

Task<ReviewResult> LocalReview::RequestFlow() {
    co_await Wait::NextFrame();
    co_return ReviewResult{.IsSuccessful = true};
}

Task<ReviewResult> LocalReview::LaunchFlow() {
    // Like a store, the device asks only once, and never tells the game whether it did.
    if (!DeviceMemory::Instance().HasKey("Review")) {
        std::vector<Term> ratings;
        for (const int stars : {5, 4, 3, 2, 1})
            ratings.push_back(Term::Rich(QString("<sprite name=star>").repeated(stars)));
        const auto choice =
            co_await DevicePrompt::Ask(Term("Device.Review.Title"), Term("Device.Review.Text"), ratings);
        DeviceMemory::Instance().Remember("Review", choice ? QString::number(5 - *choice) : "none");
    }
    co_return ReviewResult{.IsSuccessful = true};
}

void LocalSystemShell::CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void LocalSystemShell::Share(const QString& chooserTitle, const QString& subject, const QString& text) {
    OfferText(chooserTitle, subject + '\n' + text);
}

Task<> LocalSystemShell::OfferUrl(QString url) {
    // Some links come from a server, and must not start whatever handles a local file or another scheme.
    std::vector choices{Term("Device.Copy")};
    if (QUrl(url).scheme() == "https") choices.emplace_back("Device.Link.Open");
    const auto choice = co_await DevicePrompt::Ask(Term("Device.Link.Title"), Term::Literal(url), choices);
    if (choice == 0) CopyToClipboard(url);
    if (choice == 1) QDesktopServices::openUrl(url);
}

Task<> LocalSystemShell::OfferText(QString title, QString text) {
    if (co_await DevicePrompt::Ask(Term::Literal(title), Term::Literal(text), {Term("Device.Copy")}))
        CopyToClipboard(text);
}

}  // namespace zovu::services
