/*
 * Takes over when the pick-up animation ends: the coin flies to the counter on screen, and Arrive
 * then credits it, announces it and destroys the object. The credit waits for the end of the
 * flight, so CoinsAmount and CanBeClaimed are read only then.
 */
#include "client/views/pickups/Coin.h"

#include "client/shell/currency/CoinsProvider.h"
#include "client/shell/currency/SpawnCurrencyController.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/scene/World.h"

namespace zovu::client {

using namespace engine;

namespace {

constexpr float kCounterDistance = 7;  // from the camera, where the coin has the size of the counter's icon

}  // namespace

void Coin::OnPickUpEnded() {
    Camera* camera = Camera::Main();
    // Without a camera there is nowhere to fly, but the coin must still be credited and destroyed.
    if (!camera) return Arrive();

    // Below the camera, the counter stays in one place.
    const QPointF counter = CounterPoint(CurrencyType::Coin).value_or(QPointF());
    // The target is in the camera's space, which is why the coin becomes the camera's child before
    // LocalMove uses it. Keep::World stops the coin from jumping at that change of parent.
    const QVector3D end = camera->Object().ToLocal(camera->ScreenToRay(counter).At(kCounterDistance));
    Object().SetParent(&camera->Object(), Keep::World);

    const float seconds = settings_.MoveToUiDuration;
    Tween::Sequence(this)
        .Append(Tween::LocalMove(Object(), end, seconds).SetEase(Ease::InQuad))
        .Join(Tween::RotateBy(Object(), kUp * 360 * settings_.MoveToUiRotatesCount, seconds).SetEase(Ease::InQuad))
        .Join(Tween::Scale(Object(), Object().LocalScale() * settings_.MoveToUiEndScale, seconds).SetEase(Ease::InQuad))
        .OnComplete([this] { Arrive(); });
}

void Coin::Arrive() {
    if (auto* coins = FindComponent<CoinsProvider>(); coins && CanBeClaimed) coins->AddCoins(CoinsAmount);
    emit OnCoinPickedUp();
    Object().Destroy();
}

}  // namespace zovu::client

#include "moc_Coin.cpp"
