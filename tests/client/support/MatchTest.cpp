/*
 * Brings a match to the point where a test can act in it, and then gives access to its frame, its
 * players and the local view. Play and PlayOnline boot the game if needed, enter the map and wait
 * until the character has a view and the game state is running. Online matches take their ticks
 * from a scripted source, through which tests add opponents, set latency or drop the local player.
 * Helpers that move characters write straight into the verified frame, except WalkTo, which holds
 * a key as a player would.
 */
#include "tests/client/support/MatchTest.h"

#include "client/session/SimSession.h"
#include "client/session/camera/CameraRotation.h"
#include "client/session/camera/CameraTimelineController.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/loading/SceneLoaderManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/views/SimMath.h"
#include "platform/engine/scene/content/SceneManager.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/relay/client/RealtimeClient.h"
#include "simulation/headless/ScriptedTickSource.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/Globals.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// Joins under the given name and then leaves its hands untouched, so the character stays wherever
// a test puts it.
class IdleScript final : public PlayerScript {
public:
    explicit IdleScript(std::string name) : PlayerScript({}, {}), name_(std::move(name)) {}

    RuntimePlayer JoinData(const SimFrame&) override { return {.PlayerName = name_}; }
    void Play(const SimFrame&, EntityHandle, PlayerHands&) override {}

private:
    std::string name_;
};

}  // namespace

void MatchTest::Play(const QString& map) {
    Enter(map);
    AwaitRunning();
}

void MatchTest::PlayOnline(const QString& map, int opponents) {
    EnterOnline(map);
    // Opponents join before the wait for the running state, so they are part of the match from its
    // start.
    for (int i = 0; i < opponents; ++i) AddOpponent();
    AwaitRunning();
}

void MatchTest::PlayYard(const QByteArray& nodes) {
    WriteYard(nodes);
    Play(kYard);
}

void MatchTest::WriteYard(const QByteArray& nodes, const QByteArray& settings, const QByteArray& prefab) {
    // Puts a comma before text that is not empty. The JSON around it therefore stays valid whether
    // or not a test adds settings or nodes, but the text passed in must not begin with a comma
    // itself.
    const auto more = [](const QByteArray& items) { return items.isEmpty() ? items : ", " + items; };
    WriteContent("maps/Yard.json", R"({"Settings": {"Base": "CourseSettings")" + more(settings) + R"(}, "Nodes": [
        {"Name": "Ground", "Position": [0, -0.5, 0], "Box": [60, 1, 60], "Look": {"Color": "Grass", "Pattern": "Checker"}},
        {"Name": "Start", "Components": {"SpawnPoint": {}}})" +
                                       more(nodes) + "]}");
    WriteContent("scenes/Yard.json", R"({"Prefab": ")" + prefab + R"("})");
}

void MatchTest::BootIfNeeded() {
    // A test may have booted already, with its own preferences, and is then not booted a second
    // time.
    if (!SceneLoaderManager::Instance()) Boot();
}

void MatchTest::Enter(const QString& map) {
    BootIfNeeded();
    SceneLoaderManager::Instance()->LoadScene(map);
    AwaitScene(map);
}

void MatchTest::EnterOnline(const QString& map) {
    BootIfNeeded();
    const auto client = std::make_shared<relay::RealtimeClient>();
    // The nickname and the skin are put on the client before the session starts with it.
    const_cast<relay::PlayerInfo&>(client->LocalPlayer()).Nickname = nickname_;
    client->SetPlayerProperties({{CharacterSkinSaver::kSaveKey, CharacterSkinSaver::LoadJson().toStdString()}});
    auto source = std::make_unique<ScriptedTickSource>();
    // The session takes over the source, and this pointer merely borrows it. AddOpponent,
    // SetLatency and DropLocalPlayer go through it unchecked, so they need a scripted match that
    // is still alive.
    source_ = source.get();
    SimSession::Instance().StartOnline({.Seed = 1, .Map = AssetDatabase::MapRef(map.toStdString())}, std::move(source),
                                       client);
    ASSERT_TRUE(AdvanceUntil([] { return ZovuSim::Game() != nullptr; }, 1)) << testing::PrintToString(log_.Errors());
}

void MatchTest::AwaitRunning() {
    // An exception ends the whole test, whereas a fatal assertion would only return from this
    // helper and let the caller go on without a match.
    if (!ZovuSim::Game()) throw std::runtime_error("no match runs: " + testing::PrintToString(log_.Errors()));
    CameraTimelineController::Instance()->StopAnimation();
    Advance(0.7);  // for the camera to come down
    const bool isRunning = AdvanceUntil(
        [this] {
            return PlayerViewProvider::Instance()->GetPlayerView() &&
                   GlobalsOf(Frame()).GameController.State == GameState::Running;
        },
        10);
    if (!isRunning) throw std::runtime_error("the match does not start: " + testing::PrintToString(log_.Errors()));
}

PlayerSlot MatchTest::AddOpponent(std::unique_ptr<PlayerScript> script) {
    return source_->AddOpponent(Frame(), std::move(script));
}

PlayerView& MatchTest::AddIdleOpponent(const QVector3D& position, const std::string& name) {
    const PlayerSlot slot = AddOpponent(std::make_unique<IdleScript>(name));
    // The slot is known at once, but its character appears some ticks later and must exist before
    // its position can be set.
    if (!AdvanceUntil([&] { return static_cast<bool>(CharacterOf(Frame(), slot)); }, 1)) {
        throw std::runtime_error("the opponent does not spawn");
    }
    const EntityHandle character = CharacterOf(Frame(), slot);
    Frame().Get<EntityTransform>(character).Position = ToFixed(position);
    Step(2);
    return EntityViewBinding::Find(character)->Object().Require<PlayerView>();
}

void MatchTest::SetLatency(int ticks) {
    source_->SetLatency(ticks);
}

void MatchTest::DropLocalPlayer() {
    source_->DropLocalPlayer();
}

PlayerView& MatchTest::Player() {
    const auto* hub = PlayerViewProvider::Instance();
    if (!hub || !hub->GetPlayerView()) throw std::runtime_error("the local player has no view");
    return *hub->GetPlayerView();
}

SimFrame& MatchTest::Frame() {
    if (!ZovuSim::Game()) throw std::runtime_error("no match runs");
    // The cast lets tests change the simulation directly, without a command. The reference belongs
    // to the current frame, so fetch it again after stepping.
    return const_cast<SimFrame&>(*ZovuSim::Verified());
}

void MatchTest::Teleport(const QVector3D& position, std::optional<float> yaw) {
    auto& transform = Frame().Get<EntityTransform>(Player().Entity());
    transform.Position = ToFixed(position);
    if (yaw) {
        transform.Rotation = FixedQuaternion::AngleAxis(ToFixed(*yaw), FixedVector3::Up());
        // The camera turns together with the character, so that both face the same way after the
        // jump.
        Player().Object().Require<CameraRotation>().SetYRotation(*yaw);
    }
    Step(2);
}

// Steers towards the point on every step by turning the camera, and walks with W held. Height is
// left out, so arrival means less than 0.5 away on the ground plane; obstacles are not avoided,
// and false comes back when the time is up.
bool MatchTest::WalkTo(const QVector3D& point, double maxSeconds) {
    const auto steerAndCheck = [&] {
        const QVector3D way = (point - Player().Object().Position()) * QVector3D(1, 0, 1);
        Player().Object().Require<CameraRotation>().SetYRotation(EulerAngles(engine::LookRotation(way)).y());
        return way.length() < 0.5f;
    };
    if (steerAndCheck()) return true;
    Step();
    HoldKey(Qt::Key_W);
    const bool hasArrived = AdvanceUntil(steerAndCheck, maxSeconds);
    // Released on both outcomes, since a key still held would carry the character on through the
    // rest of the test.
    ReleaseKey(Qt::Key_W);
    return hasArrived;
}

}  // namespace zovu::client
