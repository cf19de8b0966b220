#include "tests/endtoend/driver/GameDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <unistd.h>

#include "client/ads/Ads.h"
#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/session/SimSession.h"
#include "client/session/binding/MapNodeView.h"
#include "client/session/camera/CameraRotation.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/cloud/CloudKeys.h"
#include "client/shell/cloud/CloudSaveManager.h"
#include "client/shell/cloud/GooglePlaySaveManager.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/windows/WindowManager.h"
#include "client/steal/bases/StealBase.h"
#include "client/steal/data/StealDataSO.h"
#include "client/steal/items/StealItem.h"
#include "client/views/SimMath.h"
#include "client/views/levels/LevelSaver.h"
#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Preferences.h"
#include "platform/engine/ui/GameWindow.h"
#include "platform/engine/ui/input/DeviceInput.h"
#include "platform/relay/client/RealtimeClient.h"
#include "simulation/schema/Globals.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "tests/endtoend/driver/SandboxLink.h"
#include "tests/support/ScreenText.h"

namespace zovu::client {

using namespace engine;

namespace {

using Arguments = const QVariantList&;

QQuickWindow& Window() {
    return GameWindow::Instance().Native();
}

QQuickItem* Find(const QVariant& name) {
    const SceneLoaderManager* loader = SceneLoaderManager::Instance();
    const bool isCovered = !loader || loader->IsLoading();
    return isCovered ? nullptr : GameWindow::Instance().FindItem(name.toString());
}

/// Where the middle of the item lies in the scene, as the next frame shows it. A row or a column places what has just
/// appeared in it only as that frame is prepared; until then a new button lies where its neighbour will be.
QPointF CenterOf(QQuickItem& item) {
    GameWindow::Instance().SettleLayout(Window().contentItem());
    return item.mapToScene(item.boundingRect().center());
}

/// Whether the point of the scene is inside every clipping item around the item, such as a scrolled list.
bool IsUnclipped(const QQuickItem& item, QPointF point) {
    for (const QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        if (around->clip() && !around->mapRectToScene(around->boundingRect()).contains(point)) return false;
    }
    return true;
}

/// Returns false while the item is not on screen, is disabled, is scrolled out of its list, or is still moving in
/// from outside.
bool Click(const QVariant& name, bool evenIfOff = false) {
    QQuickItem* item = Find(name);
    if (!item || (!evenIfOff && !item->property("enabled").toBool())) return false;
    const QPoint center = CenterOf(*item).toPoint();
    if (!QRect({}, Window().size()).contains(center) || !IsUnclipped(*item, center)) return false;
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, center);
    return true;
}

/// Drags a finger (the mouse) upwards across the item, as a player scrolls a list, and lets go without a flick. False
/// while it is not on screen.
bool Swipe(const QVariant& name, int distance) {
    QQuickItem* item = Find(name);
    if (!item) return false;
    QPoint at = CenterOf(*item).toPoint();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, at);
    for (int step = 0; step < 10; ++step) {
        at.ry() -= distance / 10;
        QTest::mouseMove(&Window(), at, 16);
    }
    // Held still before the release, so that the list stops where the finger does rather than flying on.
    QTest::mouseMove(&Window(), at, 300);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, at, 16);
    return true;
}

QString NameUnder(QQuickItem& item, const QString& prefix, double x) {
    if (!item.isVisible()) return {};
    if (item.objectName().startsWith(prefix)) {
        const QRectF area = item.mapRectToScene(item.boundingRect());
        if (area.left() <= x && x < area.right()) return item.objectName();
    }
    for (QQuickItem* child : item.childItems()) {
        if (QString name = NameUnder(*child, prefix, x); !name.isEmpty()) return name;
    }
    return {};
}

PlayerView* LocalView() {
    const PlayerViewProvider* hub = PlayerViewProvider::Instance();
    return hub && ZovuSim::Game() ? hub->GetPlayerView() : nullptr;
}

QVariantMap PlayerPositions() {
    QVariantMap positions;
    const lockstep::SimFrame* frame = ZovuSim::Verified();
    for (const PlayerView* view : FindComponents<PlayerView>()) {
        const auto* data =
            frame && view->PlayerRef() ? frame->PlayerData<simulation::RuntimePlayer>(view->PlayerRef()) : nullptr;
        if (!data) continue;
        const QVector3D at = view->Object().Position();
        positions[QString::fromStdString(data->PlayerName)] = QVariantList{at.x(), at.y(), at.z()};
    }
    return positions;
}

void TurnTo(const PlayerView& view, const QVector3D& way) {
    view.Object().Require<CameraRotation>().SetYRotation(EulerAngles(LookRotation(way)).y());
}

/// The view of the base of the player of that name, or null.
const StealBase* FindBase(const QVariant& playerName) {
    for (const StealBase* base : FindComponents<StealBase>()) {
        const lockstep::SimFrame& frame = base->Verified();
        const auto* owner =
            frame.Find<simulation::NickNameHolder>(frame.Get<simulation::StealBaseComponent>(base->Entity()).Owner);
        if (owner && owner->NickName.View() == playerName.toString().toStdString()) return base;
    }
    return nullptr;
}

/// The keys of the items that stand in a base, in the order of its slots.
QStringList PlacedItems(const StealBase& base) {
    QStringList keys;
    const lockstep::SimFrame& frame = base.Verified();
    for (const auto& slot : frame.Resolve(frame.Get<simulation::StealBaseComponent>(base.Entity()).Slots)) {
        const EntityViewBinding* view = EntityViewBinding::Find(slot.ItemRef);
        const StealItem* item = view ? view->Object().Get<StealItem>() : nullptr;
        if (item && item->State() == simulation::StealSlotItemState::BaseReached) keys << item->DisplayData()->Key;
    }
    return keys;
}

}  // namespace

GameDriver::GameDriver() : input_(STDIN_FILENO, QSocketNotifier::Read) {
    AddScreenCommands();
    AddMatchCommands();
    AddStealCommands();
    AddDeviceCommands();
    connect(&input_, &QSocketNotifier::activated, this, &GameDriver::ReadInput);
}

void GameDriver::AddScreenCommands() {
    commands_["isShown"] = [](Arguments name) { return Find(name.at(0)) != nullptr; };
    commands_["text"] = [](Arguments name) { return Find(name.at(0)) ? TextIn(*Find(name.at(0))) : QString(); };
    commands_["tap"] = [](Arguments name) { return Click(name.at(0)); };
    // A tap on a control that looks off, as a finger gives it: what the touch changes first may turn it on.
    commands_["tapEvenIfOff"] = [](Arguments name) { return Click(name.at(0), true); };
    commands_["swipe"] = [](Arguments nameAndDistance) {
        return Swipe(nameAndDistance.at(0), nameAndDistance.at(1).toInt());
    };
    commands_["type"] = [](Arguments text) {
        ReplaceText(Window(), text.at(0).toString());
        return true;
    };
    commands_["key"] = [](Arguments keyAndIsDown) {
        QTest::keyEvent(keyAndIsDown.at(1).toBool() ? QTest::Press : QTest::Release, &Window(),
                        static_cast<Qt::Key>(keyAndIsDown.at(0).toInt()));
        return true;
    };
    // The name of the item, among those whose names start so, that lies under the middle of the first item, such as
    // the cell of a strip under its pointer; empty for none.
    commands_["itemUnder"] = [](Arguments markAndPrefix) {
        QQuickItem* mark = Find(markAndPrefix.at(0));
        if (!mark) return QString();
        const double x = CenterOf(*mark).x();
        return NameUnder(*mark->window()->contentItem(), markAndPrefix.at(1).toString(), x);
    };
    commands_["screenshot"] = [](Arguments path) { return Window().grabWindow().save(path.at(0).toString()); };
}

void GameDriver::AddMatchCommands() {
    commands_["isPlaying"] = [](Arguments) {
        return LocalView() &&
               simulation::GlobalsOf(*ZovuSim::Verified()).GameController.State == simulation::GameState::Running;
    };
    // Whether a window of the match rests the controls, and whether the cursor is free to press its buttons.
    commands_["hasMatchWindows"] = [](Arguments) {
        const WindowManager* counter = WindowManager::Instance();
        return counter && counter->HasOpenWindows();
    };
    commands_["isCursorFree"] = [](Arguments) { return !DeviceInput::Instance().IsCursorLocked(); };
    commands_["tick"] = [](Arguments) { return ZovuSim::Game() ? ZovuSim::Verified()->Number() : 0; };
    commands_["actor"] = [](Arguments) {
        const relay::RealtimeClient* client = SimSession::Instance().Client();
        return client ? client->LocalPlayer().ActorNumber : 0;
    };
    commands_["players"] = [](Arguments) { return PlayerPositions(); };
    commands_["walk"] = [this](Arguments groundPoint) {
        walk_.Stop();
        walk_ = WalkTo({groundPoint.at(0).toFloat(), 0, groundPoint.at(1).toFloat()});
        return true;
    };
    commands_["isWalking"] = [this](Arguments) { return walk_.IsRunning(); };
    commands_["look"] = [](Arguments groundWay) {
        if (LocalView()) TurnTo(*LocalView(), {groundWay.at(0).toFloat(), 0, groundWay.at(1).toFloat()});
        return true;
    };
}

void GameDriver::AddStealCommands() {
    commands_["baseNode"] = [](Arguments ownerAndPath) {
        const StealBase* base = FindBase(ownerAndPath.at(0));
        if (!base) return QVariantList();
        const auto nodes = MapNodeView::Of(*base).FindNodes(ownerAndPath.at(1).toString().toStdString());
        const QVector3D at = ToVector(nodes.at(0)->Pose.Position);
        return QVariantList{at.x(), at.y(), at.z()};
    };
    commands_["baseItems"] = [](Arguments owner) {
        return FindBase(owner.at(0)) ? PlacedItems(*FindBase(owner.at(0))) : QStringList();
    };
    commands_["isBaseLocked"] = [](Arguments owner) {
        return FindBase(owner.at(0)) && FindBase(owner.at(0))->IsBlocked();
    };
}

void GameDriver::AddDeviceCommands() {
    commands_["savedText"] = [](Arguments key) { return App().Get<Preferences>().GetString(key.at(0).toString()); };
    commands_["savedInt"] = [](Arguments key) { return App().Get<Preferences>().GetInt(key.at(0).toString()); };
    commands_["clientVersion"] = [](Arguments version) {
        auto* link = dynamic_cast<SandboxLink*>(&HttpClient::Instance());
        if (link) link->SendClientVersion(version.at(0).toString());
        return link != nullptr;
    };
    commands_["dieAt"] = [](Arguments point) {
        auto* link = dynamic_cast<SandboxLink*>(&HttpClient::Instance());
        if (link) link->DieAt(ParseDeathPoint(point.at(0).toString()));
        return link != nullptr;
    };
    commands_["saveLevel"] = [](Arguments nameAndRecord) {
        LevelSaver::Save(nameAndRecord.at(0).toString(), {.RecordTimeInSeconds = nameAndRecord.at(1).toInt()});
        return true;
    };
    commands_["levelRecord"] = [](Arguments name) {
        return LevelSaver::Load(name.at(0).toString()).RecordTimeInSeconds;
    };
    // Fixes the next draws of the game's random source, each a fraction in [0, 1) of its range.
    commands_["scriptDraws"] = [](Arguments fractions) {
        for (const QVariant& fraction : fractions) Random::Script({fraction.toDouble()});
        return true;
    };
    // Moves the device's clock on by hours, as a player who changes the date in the settings.
    commands_["moveClock"] = [](Arguments hours) {
        Time::SetDeviceClock(Time::DeviceUtc() + std::chrono::hours(hours.at(0).toInt()), Time::DeviceUtcOffset());
        return true;
    };
    commands_["addCoins"] = [](Arguments amount) {
        CurrencyManager::Instance().AddCoins(amount.at(0).toInt());
        return CurrencyManager::Instance().LoadCoins();
    };
    // Whether the start's download has been weighed, and nothing is on its way up.
    commands_["isCloudSynced"] = [](Arguments) {
        const auto* cloud = App().Find<GooglePlaySaveManager>();
        return cloud && cloud->CanSaveToCloud() && !cloud->IsUploading();
    };
    commands_["readCloud"] = [this](Arguments) {
        cloudCoins_.reset();
        readCloud_ = ReadCloud();
        return true;
    };
    // The coins of the record that the last "readCloud" found, -1 for none; null until it has come.
    commands_["cloudCoins"] = [this](Arguments) { return cloudCoins_ ? QVariant(*cloudCoins_) : QVariant(); };
    // The reward feature: whether a session is held, and the balance that the backend last reported (null for none).
    commands_["rewardSignedIn"] = [](Arguments) {
        return reward::AuthManager::Instance() && reward::AuthManager::Instance()->IsAuthenticated();
    };
    commands_["crystals"] = [](Arguments) {
        const auto balance = reward::AdsRewardServices::Instance().Balance().ServerBalance();
        return balance ? QVariant(double{*balance}) : QVariant();
    };
    // The crystals kept aside for the balance roulette, as the balance reads them.
    commands_["winnableCrystals"] = [](Arguments) {
        return double{reward::AdsRewardServices::Instance().Balance().WinnableCrystals()};
    };
    // Shows an ad as a game window would, once one is ready: "interstitial" or "rewarded".
    commands_["showAd"] = [](Arguments kind) {
        Ads* ads = Ads::Instance();
        const bool interstitial = kind.at(0).toString() == "interstitial";
        if (!ads || !(interstitial ? ads->IsReadyInterstitial() : ads->IsReadyRewarded())) return false;
        interstitial ? ads->ShowInterstitial() : ads->ShowRewarded("myReward");
        return true;
    };
    commands_["errors"] = [this](Arguments) {
        QStringList lines;
        for (const std::string& line : errors_.Take()) lines.push_back(QString::fromStdString(line));
        return lines;
    };
}

void GameDriver::ReadInput() {
    char buffer[4096];
    const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (size <= 0) {
        input_.setEnabled(false);
        return App().Quit();
    }

    unread_.append(buffer, size);
    for (qsizetype end = unread_.indexOf('\n'); end >= 0; end = unread_.indexOf('\n')) {
        const QByteArray line = unread_.left(end);
        unread_.remove(0, end + 1);
        Answer(QJsonDocument::fromJson(line).array().toVariantList());
    }
}

void GameDriver::Answer(QVariantList request) {
    const auto command = request.isEmpty() ? commands_.end() : commands_.find(request.takeFirst().toString());
    const QVariantList reply = command == commands_.end() ? QVariantList{{}, "there is no such command"}
                                                          : QVariantList(1, command->second(request));
    std::puts(QJsonDocument::fromVariant(reply).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

Task<> GameDriver::ReadCloud() {
    const CloudDownload download = co_await CloudSaveManager("GameSave").LoadFromCloud();
    cloudCoins_ = download.Record ? download.Record->GetDataInt(CloudKeys::kCoins) : -1;
}

Task<> GameDriver::WalkTo(QVector3D point) {
    constexpr float kNearEnough = 0.75f;

    QTest::keyPress(&Window(), Qt::Key_W);
    while (const PlayerView* view = LocalView()) {
        const QVector3D way = (point - view->Object().Position()) * QVector3D(1, 0, 1);
        if (way.length() < kNearEnough) break;
        TurnTo(*view, way);
        co_await Wait::NextFrame();
    }
    QTest::keyRelease(&Window(), Qt::Key_W);
}

}  // namespace zovu::client
