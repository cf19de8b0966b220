/*
 * Declares the album window and its data: the controller passes in plain structs, and the window
 * turns them into cells and properties for drawing.
 */
#pragma once

#include "client/shell/windows/MatchWindow.h"
#include "client/steal/cards/MemeCard.h"
#include "platform/lockstep/math/Fixed64.h"

namespace zovu::client {

struct MemesCollectionsTabCell {
    Q_GADGET
    ZOVU_CELL_FIELD(engine::Term, Title)
};

struct MemesCollectionsItemCell {
    Q_GADGET
    ZOVU_CELL_FIELD(zovu::client::MemeCard, Meme)
    ZOVU_CELL_FIELD(bool, IsWasOnBase)
};

/// The album: every meme, with those never owned as shadows, and what completing it pays.
class MemesCollectionsWindowView : public MatchWindow {
    Q_OBJECT
    ZOVU_LIST(MemesCollectionsTabCell, Tabs)
    ZOVU_LIST(MemesCollectionsItemCell, Items)
    ZOVU_PROPERTY(int, TabIndex)
    ZOVU_PROPERTY(int, CurrentUnlocked)
    ZOVU_PROPERTY(int, TotalRequirement)
    ZOVU_PROPERTY(engine::Term, Reward)

public:
    // `Key` finds the meme's card; the flag tells whether the player's record holds it.
    struct MemeData {
        std::string Key;
        bool IsWasOnBase = false;
    };

    // One whole tab, handed over in a single call so that list, counts and reward agree.
    struct CurrentTabData {
        int TabIndex = 0;
        std::vector<MemeData> Memes;
        lockstep::Fixed64 CurrencyMultiplier;
    };

    void SetTabsData(const std::vector<std::string>& collectionNames);
    void SetCurrentTabData(const CurrentTabData& data);

signals:
    // Asks for a tab by index. The controller answers through `SetCurrentTabData` if the index is
    // in range.
    void OnTabRequested(int index);
};

}  // namespace zovu::client
