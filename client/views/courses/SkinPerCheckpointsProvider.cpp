/*
 * Ties checkpoint visits to a skin on offer. Initialize restores the offer or draws a new one, and
 * AddVisit then stores each visit and signals when the panel is due. Taking or denying the skin
 * leads to SelectNewSkin, which also resets the saved count when it finds one.
 */
#include "client/views/courses/SkinPerCheckpointsProvider.h"

#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "client/skins/SkinInRuntimeUpdateProvider.h"
#include "client/skins/claim/ApplySkinInGameController.h"
#include "client/skins/offers/RandomFreeSkinSelector.h"
#include "client/views/checkpoints/RespawnPointsVisitsCounter.h"

namespace zovu::client {

using namespace engine;

void SkinPerCheckpointsConfig::Validate(const JsonReader& json) const {
    // Both settings are divisors, this one in FillPercentage and the step in AddVisit, so zero
    // must not get through.
    if (VisitsCountToTakeOfferForSkin < 1) json.Require("VisitsCountToTakeOfferForSkin").Fail("at least 1");
    if (StepToShow < 1) json.Require("StepToShow").Fail("at least 1");
}

void SkinPerCheckpointsProvider::Initialize() {
    save_.Initialize();
    skin_ = PartDatabase::Instance().VariantDataByName(save_.SkinName());
    if (!skin_ || OwnedSkins::IsPurchased(skin_->SkinName)) SelectNewSkin();

    connect(&Object().Scene().Require<RespawnPointsVisitsCounter>(), &RespawnPointsVisitsCounter::OnVisitRespawnPoint,
            this, &SkinPerCheckpointsProvider::AddVisit);
}

float SkinPerCheckpointsProvider::FillPercentage() const {
    return static_cast<float>(CheckPointsCounter()) / static_cast<float>(config_.VisitsCountToTakeOfferForSkin);
}

void SkinPerCheckpointsProvider::AddVisit() {
    if (!skin_) return;
    save_.AddCheckPoint();
    // With the defaults 9 and 3 it signals at 3, 6 and 9, then at every further visit while the
    // full offer stands.
    if (IsFull() || CheckPointsCounter() % config_.StepToShow == 0) emit CanBeShow();
}

void SkinPerCheckpointsProvider::TakeSkin(bool apply) {
    if (!skin_) return;
    SceneObject& scene = Object().Scene();
    OwnedSkins::PurchaseSkin(skin_->SkinName);
    // Any grant asks whether to wear the skin, which the player has just answered.
    if (auto* question = scene.GetInChildren<ApplySkinInGameController>()) question->DeclineSkin();
    if (apply) scene.Require<SkinInRuntimeUpdateProvider>().SetNewPart(*skin_);
    // Comes last because it replaces skin_, which the lines above still read.
    SelectNewSkin();
}

void SkinPerCheckpointsProvider::SelectNewSkin() {
    skin_ = Object().Require<RandomFreeSkinSelector>().SelectRandomVariantForCheckpoints();
    // With nothing drawn the stored record stays, yet CheckPointsCounter reports 0 because skin_
    // is null.
    if (skin_) save_.SetSkin(skin_->SkinName);
}

}  // namespace zovu::client

#include "moc_SkinPerCheckpointsProvider.cpp"
