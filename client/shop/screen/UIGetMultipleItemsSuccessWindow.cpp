/*
 * Fills the window that lists what a pack has given, and reports it to the WindowManager for as
 * long as it is enabled. LoadData rebuilds the list from nothing in a fixed order: currencies,
 * battle pass, ad removal, skins, emojis, animations. A null pack is logged and leaves the list
 * empty.
 */
#include "client/shop/screen/UIGetMultipleItemsSuccessWindow.h"

#include "client/shell/windows/WindowManager.h"
#include "client/skins/PartDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;

void UIGetMultipleItemsSuccessWindow::LoadData(const ShopPack* pack) {
    Items().Clear();
    if (!pack) {
        Log::Error("Rewards data is empty");
        return;
    }
    std::vector<PackEntryCell> entries;
    // An amount of 0 gets no row: 500 coins, 0 gems and two skins make three rows.
    if (pack->coins > 0) entries.push_back({.Icon = "coin", .Amount = pack->coins});
    if (pack->gems > 0) entries.push_back({.Icon = "gem", .Amount = pack->gems});
    if (pack->purchaseBattlePass) entries.push_back({.Icon = "star"});
    if (pack->removeAd) entries.push_back({.Icon = "ad"});
    for (const auto& skin : pack->skins) entries.push_back({.Model = PartDatabase::Instance().IconOf(skin.mesh)});
    for (const QString& name : pack->emojiNames) {
        // A name the emoji database does not know is left out, since there would be no model to
        // show.
        if (const Emoji* emoji = EmojiesDatabase::GetEmojiByName(name)) entries.push_back({.Model = emoji->Model});
    }
    for (const QString& name : pack->animationNames) entries.push_back({.Animation = name});
    Items().Assign(entries);
}

void UIGetMultipleItemsSuccessWindow::OnEnable() {
    if (auto* windows = WindowManager::Instance()) windows->RegisterWindow();
}

void UIGetMultipleItemsSuccessWindow::OnDisable() {
    if (auto* windows = WindowManager::Instance()) windows->UnregisterWindow();
}

}  // namespace zovu::client

#include "moc_UIGetMultipleItemsSuccessWindow.cpp"
