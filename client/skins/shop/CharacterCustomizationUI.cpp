/*
 * Runs the skin window: it loads the owned skins and the saved outfit into parts_, shows one
 * slot's variants as cells, and puts the chosen one on the character. InitShop must come before
 * ShowParts, which needs parts_. The cells and the selection are raw pointers into the variants
 * that parts_ holds, so UninitShop clears them before the list is built anew. The choice of an
 * owned skin is saved at once, while a purchase sets the variant's flag first and then saves the
 * outfit and the owned list.
 */
#include "client/skins/shop/CharacterCustomizationUI.h"

#include "client/shell/analytics/AnalyticsManager.h"
#include "client/shell/audio/AudioSystem.h"
#include "client/shell/save/CurrencyManager.h"
#include "client/shell/save/PrefsManager.h"
#include "client/shop/battlepass/BattlePassManager.h"
#include "client/shop/battlepass/UIBattlePass.h"
#include "client/shop/daily/DailyBonusManager.h"
#include "client/shop/daily/UIDailyModal.h"
#include "client/shop/screen/ShopManager.h"
#include "client/skins/CharacterSkinSaver.h"
#include "client/skins/MainMenuSkinProvider.h"
#include "client/skins/OwnedSkins.h"
#include "client/skins/PartDatabase.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/render/components/Camera.h"
#include "platform/engine/render/components/RenderTexture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client {

using namespace engine;

namespace {

bool InDailyBonus(const QString& skinName) {
    const DailyBonusManager* daily = DailyBonusManager::Instance();
    return daily && daily->IsInDailyBonus(skinName);
}

bool ShopSellsSkin(const QString& skinName) {
    const ShopManager* shop = ShopManager::Instance();
    return shop && shop->ShopHasSkin(skinName);
}

}  // namespace

void CharacterCustomizationUI::ChooseCategory(int index) {
    if (index < 0 || index >= kPartTypeCount) return;
    // Every change of slot starts again from what is stored, so a preview never outlives it.
    UninitShop();
    InitShop();
    // The index is the PartType value, in the order in which CreateCategoryButtons adds the
    // buttons.
    ShowParts(static_cast<PartType>(index));
    HideButtons();
}

void CharacterCustomizationUI::ChooseCell(int index) {
    if (index < 0 || index >= std::ssize(cellVariants_)) return;
    Variant* variant = cellVariants_[index];
    Part* part = ShownPart();
    if (!part) return;
    if (!variant) return ChooseNone();

    ApplyPart(part->Type, variant, index);
    selectedVariant_ = variant;
    variant->IsPurchased ? ChooseOwned(*part, *variant) : PreviewVariant(*part, *variant);
    DrawMesh();
}

void CharacterCustomizationUI::BuySelectedPart() {
    Variant* variant = selectedVariant_;
    if (!variant) return Log::Warning("[CharacterCustomizationUI] No part selected to buy.");
    // The stored list is asked too: a skin granted elsewhere since the window opened is not paid for again.
    if (variant->IsPurchased || OwnedSkins::IsPurchased(variant->Name) || !variant->CanBePurchased) {
        Log::Info("[CharacterCustomizationUI] {} is owned or not for sale", variant->Name);
        SetShowsCoinsButton(false);
        SetShowsCrystalsButton(false);
        return;
    }

    CurrencyManager& wallet = CurrencyManager::Instance();
    // Elite skins cost their crystal price in gems, others their coin price in coins. With
    // Crystals 50 and Coins 900, an elite skin takes 50 gems and any other 900 coins.
    const bool isElite = variant->Type == VariantType::Elite;
    const int price = isElite ? variant->Price.Crystals : variant->Price.Coins;
    if (!(isElite ? wallet.CanAffordWithGems(price) : wallet.CanAffordWithCoins(price))) {
        return Log::Warning("[CharacterCustomizationUI] Not enough currency to purchase an item.");
    }

    // The charge, the owned list and the character reach the disk in one write, so that a kill never takes the
    // price without the skin.
    const PrefsManager::SaveBatch batch;
    if (isElite) {
        wallet.PurchaseWithGems(price);
        Log::Info("[CharacterCustomizationUI] {} crystals withdrawn", price);
    } else {
        wallet.PurchaseWithCoins(price);
        Log::Info("[CharacterCustomizationUI] {} coins withdrawn", price);
    }
    AnalyticsManager::ReportEvent(isElite ? "purchase_for_crystals" : "purchase_for_coins",
                                  QString(R"({"mesh":%1,"price":%2})").arg(ToJson(variant->Name)).arg(price));

    // SavePurchasedItems writes only variants with this flag, so it has to be set before the save.
    variant->IsPurchased = true;
    Part* part = PartOf(*variant);
    part->SelectedVariant = variant;
    SaveModelData();
    SavePurchasedItems();
    ApplyPart(part->Type, variant, selectedCell_);
    ShowCells();
    // This window is connected to the signal too, so OnItemPurchasedElsewhere runs for its own
    // purchases as well.
    emit OwnedSkins::Instance().OnItemPurchased(variant -> Name);
    HideButtons();
}

void CharacterCustomizationUI::TurnPreview(double dx) {
    if (!character_) return;
    // A drag of 10 units at 0.6 degrees per unit gives Euler(0, -6, 0), which is combined with the
    // rotation so far, so successive drags add up.
    character_->SetLocalRotation(Euler(0, static_cast<float>(-dx) * settings_.DegreesPerDragUnit, 0) *
                                 character_->LocalRotation());
}

void CharacterCustomizationUI::OpenBattlePass() {
    if (!selectedVariant_) return;
    // The search includes inactive objects, so a window that is closed can be found.
    auto* pass = FindComponent<UIBattlePass>(Inactive::Include);
    if (!pass) return;
    const BattlePassManager* manager = App().Find<BattlePassManager>();
    pass->OpenAtLevel(manager ? manager->LevelOfSkin(selectedVariant_->Name) : 0);
}

void CharacterCustomizationUI::OpenDailyReward() {
    if (!selectedVariant_) return;
    if (auto* calendar = FindComponent<UIDailyModal>(Inactive::Include)) calendar->SetShown(true);
}

void CharacterCustomizationUI::OpenShop() {
    if (ShopManager* shop = ShopManager::Instance(); shop && selectedVariant_) shop->OpenShopAt(selectedVariant_->Name);
}

void CharacterCustomizationUI::OnCreate() {
    character_ = Object().Find("Stage/Character");
    // The camera draws into this 512 by 512 texture, and the window shows the same one as Preview.
    auto* texture = new RenderTexture({kPreviewSize, kPreviewSize}, this);
    Object().Require<Camera>().SetTarget(texture);
    SetPreview(texture);
    connect(&OwnedSkins::Instance(), &OwnedSkins::OnItemPurchased, this,
            &CharacterCustomizationUI::OnItemPurchasedElsewhere);
    const auto showWallet = [this] {
        SetCoins(CurrencyManager::Instance().LoadCoins());
        SetGems(CurrencyManager::Instance().LoadGems());
    };
    connect(&CurrencyManager::Instance(), &CurrencyManager::OnCoinsChanged, this, showWallet);
    connect(&CurrencyManager::Instance(), &CurrencyManager::OnGemsChanged, this, showWallet);
    // The signals report only later changes, so the first values are fetched by hand.
    showWallet();
}

void CharacterCustomizationUI::OnEnable() {
    AudioSystem::Play(SoundType::OpenWindow);
    InitShop();
    // Each opening starts from the same angle, however far the preview was turned before.
    if (character_) character_->SetLocalRotation(Euler(0, 180, 0));
    if (Categories().Count() == 0) CreateCategoryButtons();
    ShowParts(PartType::Hair);
    AnalyticsManager::ReportEvent("shop");
}

void CharacterCustomizationUI::OnDisable() {
    AudioSystem::Play(SoundType::CloseWindow);
    UninitShop();
    // Redraws the menu's character as saved, where there is one, and tells the previews in any case.
    if (MainMenuSkinProvider::Instance()) {
        MainMenuSkinProvider::TryManualUpdateView();
    } else {
        OwnedSkins::InvokeOnSkinChanged();
    }
}

void CharacterCustomizationUI::InitShop() {
    // This replaces the whole list, so pointers into the old one must be gone by now;
    // ChooseCategory and OnDisable call UninitShop for that.
    parts_.emplace();
    LoadPurchasedItems();
    // The first body is everyone's.
    if (Part* body = parts_->Find(PartType::Body); body && !body->Variants.empty()) {
        // LoadPurchasedItems sets the flag of every variant from the stored list, so the first
        // body can be marked only after it; the other way round, a body missing from that list
        // would turn up locked.
        body->Variants.front().IsPurchased = true;
        body->EnableAndSelect(&body->Variants.front());
    }
    DrawMesh();
    HideButtons();
}

void CharacterCustomizationUI::UninitShop() {
    selectedVariant_ = nullptr;
    selectedCell_ = -1;
    cellVariants_.clear();
}

void CharacterCustomizationUI::CreateCategoryButtons() {
    Categories().Clear();
    for (int type = 0; type < kPartTypeCount; ++type) {
        const auto& records = PartDatabase::Instance().Parts;
        // A type without a record still gets a button, with an empty icon, because the position of
        // a button is its type.
        const auto record = std::ranges::find(records, static_cast<PartType>(type), &PartData::Type);
        Categories().Append({.Icon = record == records.end() ? QString() : record->Icon});
    }
}

void CharacterCustomizationUI::ShowParts(PartType type) {
    // Reading the saved outfit again discards a skin that was worn only as a preview.
    LoadModelData();
    DrawMesh();
    if (!CharacterSkinSaver::HasSave()) SaveModelData();

    shownType_ = type;
    for (int index = 0; index < Categories().Count(); ++index) {
        Categories().Edit(index, [&](SkinCategoryCell& cell) { cell.Highlighted = index == static_cast<int>(type); });
    }

    selectedVariant_ = nullptr;
    selectedCell_ = -1;
    cellVariants_.clear();
    Part* part = ShownPart();
    if (!part) return ShowCells();

    // The body cannot be taken off, so its slot has no none cell.
    if (type != PartType::Body) cellVariants_.push_back(nullptr);
    for (Variant& variant : part->Variants) {
        if (&variant == part->SelectedVariant) selectedVariant_ = &variant;
        if (HasCell(variant)) cellVariants_.push_back(&variant);
    }
    for (int index = 0; index < std::ssize(cellVariants_); ++index) {
        const Variant* variant = cellVariants_[index];
        // The selected cell is the worn variant's, or the none cell when the slot is off. With
        // hair variants A and B, the cells are none, A, B: wearing B selects 2, wearing nothing
        // selects 0. A worn variant without a cell leaves -1, and nothing is highlighted.
        if (variant ? part->IsEnabled && variant == part->SelectedVariant : !part->IsEnabled) selectedCell_ = index;
    }
    ShowCells();
}

// A skin that is neither owned nor offered by any of these sources gets no cell. A manager that
// does not exist counts as not offering it.
bool CharacterCustomizationUI::HasCell(const Variant& variant) const {
    if (variant.CanBePurchased || variant.IsPurchased) return true;
    const BattlePassManager* pass = App().Find<BattlePassManager>();
    return (pass && pass->IsInBattlePass(variant.Name)) || InDailyBonus(variant.Name) || ShopSellsSkin(variant.Name);
}

// Applied compares name and color rather than addresses, so two variants that share a name but
// differ in color are told apart.
SkinCell CharacterCustomizationUI::CellOf(const Part& part, const Variant& variant) const {
    const Variant* worn = part.IsEnabled ? part.SelectedVariant : nullptr;
    return {.Icon = variant.IconRef,
            .Background = variant.Color,
            .Locked = !variant.IsPurchased,
            .Applied = variant.IsPurchased && worn && worn->Name == variant.Name && worn->Color == variant.Color};
}

void CharacterCustomizationUI::ShowCells() {
    Part* part = ShownPart();
    std::vector<SkinCell> cells;
    for (int index = 0; index < std::ssize(cellVariants_); ++index) {
        const Variant* variant = cellVariants_[index];
        // A null part is not dereferenced here: cellVariants_ is empty whenever the slot has no
        // part, and the loop does not run.
        SkinCell cell = variant ? CellOf(*part, *variant) : SkinCell{.IsNone = true, .Applied = !part->IsEnabled};
        cell.Highlighted = index == selectedCell_;
        cells.push_back(cell);
    }
    Cells().Assign(cells);
}

void CharacterCustomizationUI::ChooseOwned(Part& part, Variant& variant) {
    part.SelectedVariant = &variant;
    part.IsEnabled = true;
    SaveModelData();
    ShowCells();
    HideButtons();
}

void CharacterCustomizationUI::PreviewVariant(Part& part, Variant& variant) {
    const bool isElite = variant.Type == VariantType::Elite;
    const bool sold = variant.CanBePurchased && settings_.EnablePurchaseForCurrency;
    const CurrencyManager& wallet = CurrencyManager::Instance();
    SetShowsCoinsButton(sold && !isElite);
    SetShowsCrystalsButton(sold && isElite);
    SetCoinsPrice(QString::number(variant.Price.Coins));
    SetCrystalsPrice(QString::number(variant.Price.Crystals));
    SetCanBuyWithCoins(wallet.CanAffordWithCoins(variant.Price.Coins));
    SetCanBuyWithCrystals(wallet.CanAffordWithGems(variant.Price.Crystals));

    const BattlePassManager* pass = App().Find<BattlePassManager>();
    const bool inPass = pass && pass->IsInBattlePass(variant.Name);
    // The battle pass comes before the daily bonus and the bonus before the shop, so at most one
    // of these three buttons shows: a skin found in both the pass and the shop points to the pass.
    // The coin and crystal buttons are decided apart from them and can appear beside one.
    const bool inDaily = !inPass && InDailyBonus(variant.Name);
    SetShowsBattlePassButton(inPass);
    SetShowsDailyRewardButton(inDaily);
    SetShowsShopButton(!inPass && !inDaily && ShopSellsSkin(variant.Name));

    // Worn for the preview only; nothing is saved.
    part.IsEnabled = true;
    // The index comes from the distance between addresses, so variant has to be an element of
    // part.Variants, not a copy; the third element gives 2.
    part.SelectVariant(static_cast<int>(&variant - part.Variants.data()));
    ShowCells();
}

void CharacterCustomizationUI::ChooseNone() {
    // Cell 0 is the none cell, which only the body slot lacks; there index 0 holds a variant, so
    // ChooseCell does not come here.
    ApplyPart(shownType_, nullptr, 0);
    SaveModelData();
    ShowCells();
    HideButtons();
}

// Changes the outfit and the selection in memory and redraws the character. Saving and refreshing
// the cells are left to the caller.
void CharacterCustomizationUI::ApplyPart(PartType type, Variant* variant, int cell) {
    parts_->Wear(type, variant);
    selectedCell_ = cell;
    DrawMesh();
}

void CharacterCustomizationUI::HideButtons() {
    SetShowsCoinsButton(false);
    SetShowsCrystalsButton(false);
    SetShowsBattlePassButton(false);
    SetShowsDailyRewardButton(false);
    SetShowsShopButton(false);
}

void CharacterCustomizationUI::LoadPurchasedItems() {
    const QString text = PrefsManager::GetString(OwnedSkins::kSaveKey);
    const PurchasedItemsData owned = OwnedSkins::GetPurchasedItemsData();
    for (Part& part : parts_->Parts()) {
        for (Variant& variant : part.Variants) {
            // Ownership goes by name: a variant with no entry, or with an entry whose flag is off,
            // is not owned, and variants that share a name get the same answer.
            const auto entry = std::ranges::find(owned.Items, variant.Name, &PurchasedItem::MeshName);
            variant.IsPurchased = entry != owned.Items.end() && entry->IsPurchased;
        }
    }
    Log::Debug("[CharacterCustomizationUI] Purchased items loaded: {}", text);
}

void CharacterCustomizationUI::SavePurchasedItems() {
    // The stored list is read again and only added to, so that skins that this window does not hold as owned (granted
    // elsewhere meanwhile, or unknown to the database) are kept.
    PurchasedItemsData owned = OwnedSkins::GetPurchasedItemsData();
    for (const Part& part : parts_->Parts()) {
        for (const Variant& variant : part.Variants) {
            if (!variant.IsPurchased) continue;
            const auto entry = std::ranges::find(owned.Items, variant.Name, &PurchasedItem::MeshName);
            if (entry == owned.Items.end()) {
                owned.Items.push_back({variant.Name, true});
            } else {
                entry->IsPurchased = true;
            }
        }
    }
    const QString text = ToJson(owned);
    PrefsManager::SetString(OwnedSkins::kSaveKey, text);
    PrefsManager::Save();
    Log::Info("[CharacterCustomizationUI] Purchased items saved: {}", text);
}

void CharacterCustomizationUI::LoadModelData() {
    parts_->LoadModelData();
    // A stored body that the database lacks gives way to the first one, which everyone owns.
    if (Part* body = parts_->Find(PartType::Body); body && !body->SelectedVariant && !body->Variants.empty())
        body->EnableAndSelect(&body->Variants.front());
}

void CharacterCustomizationUI::SaveModelData() {
    parts_->SaveModelData();
}

void CharacterCustomizationUI::DrawMesh() {
    if (character_ && parts_) parts_->DrawMesh(*character_);
}

void CharacterCustomizationUI::OnItemPurchasedElsewhere(const QString& skinName) {
    // A closed window can ignore the news, because InitShop reads the stored list when it opens.
    if (!parts_ || !IsShown()) return;
    for (Part& part : parts_->Parts()) {
        if (Variant* variant = part.FindVariant(skinName)) variant->IsPurchased = true;
    }
    if (selectedVariant_ && selectedVariant_->Name == skinName) HideButtons();
    if (ShownPart()) ShowCells();
}

Part* CharacterCustomizationUI::ShownPart() {
    return parts_ ? parts_->Find(shownType_) : nullptr;
}

Part* CharacterCustomizationUI::PartOf(const Variant& variant) {
    for (Part& part : parts_->Parts()) {
        // The variants of a part lie in one block, so an address inside it identifies the part. A
        // copy of a variant lies in no such block and gives null.
        if (&variant >= part.Variants.data() && &variant < part.Variants.data() + part.Variants.size()) return &part;
    }
    return nullptr;
}

}  // namespace zovu::client

#include "moc_CharacterCustomizationUI.cpp"
