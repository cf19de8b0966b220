#include "client/shell/audio/AudioLibrary.h"
#include "client/shell/audio/AudioManager.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/storage/Content.h"
#include "platform/engine/storage/Preferences.h"
#include "tests/client/shop/screen/ShopTest.h"

namespace zovu::client {
namespace {

using namespace engine;

/// The kit's buttons click by themselves; what they call must not click again.
class ClickSoundsTest : public ShopTestBase {
protected:
    /// Clicks that sound now; each lasts a fraction of a second.
    static int Clicks() {
        const auto library = LoadContent<AudioLibrary>(AudioLibrary::kPath);
        const AudioClip clip = AudioMixer::Instance().Clip(library.Find(SoundType::ClickButton)->Clip);
        return static_cast<int>(std::ranges::count_if(AudioManager::Instance()->Sources(), [&](const AudioSource* s) {
            return s->IsPlaying() && s->Clip == clip;
        }));
    }

    /// Taps, and counts the clicks of that tap alone.
    int ClicksOf(const QString& button) {
        Advance(1);
        EXPECT_EQ(Clicks(), 0);
        Tap(button);
        return Clicks();
    }
};

TEST_F(ClickSoundsTest, EachBuyClaimAndCollectAllTapClicksOnce) {
    App().Get<Preferences>().SetString(
        "BattlePassProgress",
        R"({"battlePassID":"season-1","currentXP":250,"hasPremiumPass":false,"claimedRewardIDs":[]})");
    CurrencyManager::Instance().SaveCoins(5000);
    Boot();
    Advance(1.5);
    ASSERT_TRUE(IsShown("passClaim-free-1")) << "the pass opens by itself";
    EXPECT_EQ(ClicksOf("passClaim-free-1"), 1);
    EXPECT_EQ(ClicksOf("passBuyPremium"), 1);  // opens the shop at its card
    Advance(0.5);
    Reveal("buy-skin_viking");
    EXPECT_EQ(ClicksOf("buy-skin_viking"), 1);
    Advance(0.5);
    TakeDialog();
    Reveal("buy-chest_coins");
    EXPECT_EQ(ClicksOf("buy-chest_coins"), 1);  // opens the chest's panel
    EXPECT_EQ(ClicksOf("rouletteBuyButton"), 1);
    ASSERT_TRUE(AdvanceUntil([this] { return IsShown("rouletteTakeButton") || IsShown("rouletteWearButton"); }, 12));
    if (IsShown("rouletteWearButton")) Tap("rouletteNotNowButton");
    Step();
    Tap("rouletteTakeButton");
    Tap("UIShop/closeButton");
    Advance(0.5);
    Tap("dailyButton");
    Advance(0.5);
    EXPECT_EQ(ClicksOf("dailyCollectAllButton"), 1);
}

}  // namespace
}  // namespace zovu::client
