#pragma once

#include <QColor>
#include <optional>

#include "client/skins/PartList.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/ui/View.h"

namespace zovu::engine {
class RenderTexture;
}

namespace zovu::client {

struct SkinCategoryCell {
    Q_GADGET
    ZOVU_CELL_FIELD(QString, Icon)  // a model
    ZOVU_CELL_FIELD(bool, Highlighted)
};

struct SkinCell {
    Q_GADGET
    /// The cell that takes the slot's skin off.
    ZOVU_CELL_FIELD(bool, IsNone)
    ZOVU_CELL_FIELD(QString, Icon)  // a model
    ZOVU_CELL_FIELD(QColor, Background)
    ZOVU_CELL_FIELD(bool, Locked)
    ZOVU_CELL_FIELD(bool, Applied)
    ZOVU_CELL_FIELD(bool, Highlighted)
};

/// The menu's window in which the player dresses the character: a button for each slot, a cell for each skin of
/// the chosen one, a preview that turns when dragged, and buttons that buy the chosen skin for coins or crystals
/// (the wallet's gems), or say where else to get it. An owned skin is put on and saved at once; another is only
/// previewed until it is bought. The owned list and its grant are `OwnedSkins`.
class CharacterCustomizationUI : public engine::View {
    Q_OBJECT
    ZOVU_LIST(SkinCategoryCell, Categories)
    ZOVU_LIST(SkinCell, Cells)
    ZOVU_PROPERTY(zovu::engine::RenderTexture*, Preview)
    /// The wallet, so that a price can be read against it.
    ZOVU_PROPERTY(int, Coins)
    ZOVU_PROPERTY(int, Gems)
    ZOVU_PROPERTY(bool, ShowsCoinsButton)
    ZOVU_PROPERTY(bool, ShowsCrystalsButton)
    ZOVU_PROPERTY(bool, CanBuyWithCoins)
    ZOVU_PROPERTY(bool, CanBuyWithCrystals)
    ZOVU_PROPERTY(QString, CoinsPrice)
    ZOVU_PROPERTY(QString, CrystalsPrice)
    ZOVU_PROPERTY(bool, ShowsBattlePassButton)
    ZOVU_PROPERTY(bool, ShowsDailyRewardButton)
    ZOVU_PROPERTY(bool, ShowsShopButton)

public:
    struct Settings {
        /// Whether skins are sold here at all.
        bool EnablePurchaseForCurrency = true;
        float DegreesPerDragUnit = 0.6f;
        ZOVU_RECORD(Settings, EnablePurchaseForCurrency, DegreesPerDragUnit)
    };

    static constexpr int kPreviewSize = 512;

    explicit CharacterCustomizationUI(const Settings& settings) : View(engine::UiLayer::Window), settings_(settings) {}

    Q_INVOKABLE void ChooseCategory(int index);
    Q_INVOKABLE void ChooseCell(int index);
    /// The action of both buy buttons.
    Q_INVOKABLE void BuySelectedPart();
    Q_INVOKABLE void TurnPreview(double dx);
    Q_INVOKABLE void OpenBattlePass();
    Q_INVOKABLE void OpenDailyReward();
    Q_INVOKABLE void OpenShop();
    Q_INVOKABLE void Close() { SetShown(false); }

    /// What the window holds; empty while it is closed.
    std::vector<Part>& Parts() { return parts_ ? parts_->Parts() : noParts_; }
    /// The last chosen skin, which the buy buttons buy.
    const Variant* SelectedVariant() const { return selectedVariant_; }
    PartType ShownType() const { return shownType_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitShop();
    void UninitShop();
    void CreateCategoryButtons();
    void ShowParts(PartType type);
    bool HasCell(const Variant& variant) const;
    SkinCell CellOf(const Part& part, const Variant& variant) const;
    void ShowCells();

    void ChooseOwned(Part& part, Variant& variant);
    void PreviewVariant(Part& part, Variant& variant);
    void ChooseNone();
    void ApplyPart(PartType type, Variant* variant, int cell);
    void HideButtons();

    void LoadPurchasedItems();
    void SavePurchasedItems();
    void LoadModelData();
    void SaveModelData();
    void DrawMesh();

    void OnItemPurchasedElsewhere(const QString& skinName);

    Part* ShownPart();
    Part* PartOf(const Variant& variant);

    Settings settings_;
    std::optional<PartList> parts_;
    std::vector<Part> noParts_;
    PartType shownType_ = PartType::Hair;
    /// The variant of each cell; null for the none cell.
    std::vector<Variant*> cellVariants_;
    Variant* selectedVariant_ = nullptr;
    int selectedCell_ = -1;
    engine::SceneObject* character_ = nullptr;
};

}  // namespace zovu::client
