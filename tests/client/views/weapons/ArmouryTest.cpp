/*
 * Puts an armed local player and a rival into an online match and gives the weapon tests their
 * moves. PlayArmed comes first, because it starts the match and sets rival_. The moves step the
 * match on before they return, so a test can check their effect at once. The rival is controlled
 * through a flag that its script reads whenever it plays.
 */
#include "tests/client/views/weapons/ArmouryTest.h"

#include "client/session/character/PlayerCharacterView.h"
#include "client/views/SimMath.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "simulation/match/Characters.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

class Rival final : public PlayerScript {
public:
    // Keeps a reference to the fixture's flag and not its value, so the flag can change during the
    // match and has to outlive the script.
    explicit Rival(bool& attacks) : PlayerScript({}, {}), attacks_(attacks) {}

    RuntimePlayer JoinData(const SimFrame&) override { return {.PlayerName = "Rival"}; }
    void Play(const SimFrame&, EntityHandle, PlayerHands& hands) override {
        if (attacks_) hands.HoldAttack();
    }

private:
    bool& attacks_;
};

}  // namespace

void ArmouryTest::PlayArmed(const QStringList& weapons, const QVector3D& rivalPosition) {
    // The names are joined into a JSON list: Bat and Bow give ["Bat", "Bow"]. They are not
    // escaped, and an empty list would give one empty name.
    WriteYard({}, R"("StealSettings": {"DefaultWeaponInventoryConfig": {"Base": "BatOnly", "DefaultWeapons": [")" +
                      weapons.join(R"(", ")").toUtf8() + R"("]}})");
    PlayOnline(kYard);

    const PlayerSlot slot = AddOpponent(std::make_unique<Rival>(rivalAttacks_));
    // The rival's character has to exist before it can be moved or its view found. If it does not,
    // the assertion leaves only this function, and rival_ is not set.
    ASSERT_TRUE(AdvanceUntil([&] { return static_cast<bool>(CharacterOf(Frame(), slot)); }, 1));
    auto& transform = Frame().Get<EntityTransform>(CharacterOf(Frame(), slot));
    transform.Position = ToFixed(rivalPosition);
    // Half a turn makes the rival face back towards the player, who is put at the origin with a
    // yaw of 0.
    transform.Rotation = FixedQuaternion::AngleAxis(180, FixedVector3::Up());
    Teleport({}, 0);
    rival_ = &EntityViewBinding::Find(CharacterOf(Frame(), slot))->Object().Require<PlayerView>();
    Advance(0.5);
}

// Qt's digit keys have consecutive codes, so slot 1 becomes the key 1. This holds for 0 to 9.
void ArmouryTest::Draw(int slot) {
    PressKey(static_cast<Qt::Key>(Qt::Key_0 + slot));
    Step(4);
}

void ArmouryTest::Attack() {
    Tap("attackButton");
    Step(4);
}

// The attack is held for four steps, and the two steps after it let the release reach the match.
void ArmouryTest::RivalAttacks() {
    rivalAttacks_ = true;
    Step(4);
    rivalAttacks_ = false;
    Step(2);
}

// Joins the names of all active models with spaces, so a second model left in the hand shows up in
// the result.
QString ArmouryTest::HeldModel(const PlayerView& character) {
    QStringList shown;
    for (const SceneObject* model : character.Object().Require<PlayerCharacterView>().RightHand().Children()) {
        if (model->IsActive()) shown.append(model->Require<ModelRenderer>().ModelName());
    }
    return shown.join(' ');
}

// The depth is dropped, and only the position on the screen is returned.
QPointF ArmouryTest::OnScreen(const QVector3D& point) {
    return Camera::Main()->WorldToScreen(point).toPointF();
}

}  // namespace zovu::client
