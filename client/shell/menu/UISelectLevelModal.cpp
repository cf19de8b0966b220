/*
 * Fills the cards with the levels that suit the current mode and turns a choice into a start
 * through LevelManager. shown_ and the cards are built in the same order, so a card's index also
 * finds its mapping.
 */
#include "client/shell/menu/UISelectLevelModal.h"

#include "client/shell/menu/LevelManager.h"
#include "client/shell/menu/PlayAuto.h"
#include "client/views/levels/LevelSaver.h"
#include "client/views/levels/LevelSelection.h"

namespace zovu::client {

void UISelectLevelModal::DisplayLevels() {
    shown_ = LevelSelection::Instance().GetLevelAssetMappings();
    std::erase_if(shown_, [this](const LevelAssetMapping& mapping) {
        const LevelData::Level& level = mapping.Level;
        return level.IsDevelop || !(IsOnline() ? level.IsAvailableOnline : level.IsAvailableOffline);
    });

    Cards().Clear();
    for (const LevelAssetMapping& mapping : shown_) Cards().Append(SelectLevelView::Of(mapping));
}

void UISelectLevelModal::OnLevelContinue(int card) {
    OnLevelSelected(shown_.at(card));
}

void UISelectLevelModal::OnNewGame(int card) {
    // The reset comes before the start and is all that sets a new game apart from continuing.
    LevelSaver::Reset(shown_.at(card).Level.SceneName);
    OnLevelSelected(shown_.at(card));
}

void UISelectLevelModal::OnFastConnect() {
    OnClose();
    Object().GetInParent<PlayAuto>()->PlayAutoClick();
}

void UISelectLevelModal::OnLevelSelected(const LevelAssetMapping& mapping) {
    LevelSelection::Instance().SelectedMapping = mapping;
    OnClose();

    // Only friends always play online: from the plain online list, a level that can be played alone is.
    LevelManager* levels = Object().GetInParent<LevelManager>();
    // A level with both modes starts offline from the online list, an online-only one starts
    // online with isAuto true, and the friends list passes false.
    if (IsFriends() || (IsOnline() && !mapping.Level.IsAvailableOffline)) {
        levels->ConnectToOnline(!IsFriends());
    } else {
        levels->ConnectToOffline(mapping);
    }
}

}  // namespace zovu::client

#include "moc_UISelectLevelModal.cpp"
