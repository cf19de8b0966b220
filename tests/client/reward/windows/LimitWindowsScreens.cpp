/*
 * Photographs the limit windows and the panels of the hidden window in the booted game; the
 * pictures are the result, and the tests make no comparisons themselves. Each window is filled,
 * shown, photographed and closed before the next one, while the hidden window stays open and only
 * the ad source's state changes.
 */
#include <QBuffer>
#include <QFile>

#include "client/ads/AdProviderLocator.h"
#include "client/reward/backend/GamesCacheProvider.h"
#include "client/reward/windows/limits/AdClickWindows.h"
#include "client/reward/windows/limits/AdLimitedWindowController.h"
#include "client/reward/windows/macros/MacrosWindowController.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Content.h"
#include "tests/client/reward/windows/FakeAdProvider.h"
#include "tests/client/support/GameTest.h"

namespace zovu::client::reward::windows {
namespace {

using namespace engine;

class LimitWindowsScreens : public GameTest {
protected:
    template <class Controller>
    static Controller& Find() {
        return *FindComponent<Controller>(Inactive::Include);
    }

    /// A game of the sandbox's, with its icon or without one.
    static void Cache(const QString& code, const QString& name, const QString& icon) {
        // Stays empty when no icon is named or the file cannot be opened, so a missing file gives
        // a game without an icon rather than a failed test.
        QByteArray bytes;
        if (!icon.isEmpty()) {
            QFile file(ContentPath("sandbox/games/" + icon));
            if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
        }
        GamesCacheProvider::SaveOrUpdateGame(
            {code, "1", true, name, "games.zovu." + code.toLower(), QString::fromLatin1(bytes.toBase64())});
    }

    void CloseAll(BaseWindowView& view) {
        view.Close();
        // Gives the closing window time to go, so that it is not in the next picture.
        Advance(1);
    }
};

TEST_F(LimitWindowsScreens, LimitWindows) {
    Boot();
    auto& warning = Find<AdClickWarningWindowController>();
    warning.ShowAsync(0.256f, 0.2f, 0.4f);
    Screenshot("limits-click-warning");
    CloseAll(*warning.view());

    auto& block = Find<AdClickBlockWindowController>();
    block.view()->Initialize(std::nullopt, 0.43f, 0.4f);
    block.ShowAsync();
    Screenshot("limits-click-block");
    CloseAll(*block.view());

    auto& limited = Find<AdLimitedWindowController>();
    limited.view()->Initialize({});
    limited.ShowAsync();
    Screenshot("limits-ad-limit-without-games");
    CloseAll(*limited.view());

    Cache("M", "Zovu", "Zovu.png");
    Cache("BD", "Block Dash", "BlockDash.png");
    Cache("PH", "Petal Hop", "PetalHop.png");
    Cache("NI", "No Icon Yet", "");
    Cache("PJ", "Puddle Jump", "PuddleJump.png");
    // The row is built from the list given here, so the games have to be cached first.
    limited.view()->Initialize(AdLimitedWindowController::GetAvailableGames());
    limited.ShowAsync();
    Screenshot("limits-ad-limit-with-games");
    CloseAll(*limited.view());
}

TEST_F(LimitWindowsScreens, HiddenWindowPanels) {
    Boot();
    FakeAdProvider ads;
    AdProviderLocator::SetInstance(&ads);
    Find<MacrosWindowController>().ShowAsync();
    const auto shoot = [&](const QString& name) {
        // Just over the one second at which the open window refreshes its panels.
        Advance(1.1);
        Screenshot("limits-hidden-" + name);
    };
    shoot("ready");
    ads.isReadyInterstitial = ads.isReadyRewarded = false;
    shoot("not-ready");
    // The ads stay not ready from the step before; the timer shows because a cooldown comes before
    // readiness, and in the same way the block below comes before the cooldown.
    ads.cooldown = 42.5f;
    shoot("timer");
    ads.canEarnMore = false;
    shoot("blocked");
    // The window is left open, so the flag that its opening set is cleared by hand and does not
    // reach later tests.
    AdProviderLocator::SetIsMacrosEnabled(false);
}

}  // namespace
}  // namespace zovu::client::reward::windows
