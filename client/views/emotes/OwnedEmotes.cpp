/*
 * Stores the owned emotes as JSON in the preferences, under one key for each kind. Nothing is
 * cached: a query reads and parses the text anew, then drops names that the kind's catalogue check
 * rejects. A purchase goes through the same reading, appends the name, saves, and then signals.
 */
#include "client/views/emotes/OwnedEmotes.h"

#include "client/shell/save/PrefsManager.h"
#include "client/skins/AnimationDatabase.h"
#include "client/views/emotes/EmojiesDatabase.h"

namespace zovu::client {

using namespace engine;

namespace {

bool AnimationExists(const QString& name) {
    return AnimationDatabase::GetAnimationByName(name) != nullptr;
}

bool EmojiExists(const QString& name) {
    return EmojiesDatabase::GetEmojiByName(name) != nullptr;
}

}  // namespace

PurchasedEmotesData OwnedEmotes::GetPurchasedItemsData() const {
    const QString json = PrefsManager::GetString(kind_.SaveKey);
    if (json.isEmpty()) return {};
    QString error;
    auto owned = TryFromJson<PurchasedEmotesData>(json, &error);
    if (!owned) {
        Log::Warning("[OwnedEmotes] Cannot read {}: {}", kind_.SaveKey, error);
        return {};
    }
    // Purchase builds on this filtered list, so names gone from the catalogue also leave the save
    // at the next purchase.
    std::erase_if(owned->Items, [this](const PurchasedEmote& emote) { return !kind_.Exists(emote.Name); });
    return *owned;
}

bool OwnedEmotes::IsPurchased(const QString& name) const {
    return std::ranges::count(GetPurchasedItemsData().Items, name, &PurchasedEmote::Name) > 0;
}

void OwnedEmotes::Purchase(const QString& name) {
    if (IsPurchased(name)) return Log::Warning("[OwnedEmotes] Purchase already exists");
    if (!kind_.Exists(name)) return Log::Warning("[OwnedEmotes] {} name is invalid", kind_.Name);

    PurchasedEmotesData owned = GetPurchasedItemsData();
    owned.Items.push_back({name});
    PrefsManager::SetString(kind_.SaveKey, ToJson(owned));
    // Saving comes before the signal, so a listener that reads the list again finds the new emote
    // in it.
    PrefsManager::Save();
    Log::Info("[OwnedEmotes] Purchase saved");
    emit OnItemPurchased(name);
}

EmoteAnimationProvider::EmoteAnimationProvider() : OwnedEmotes({"Animation", "PurchasedAnimations", AnimationExists}) {}

EmojiProvider::EmojiProvider() : OwnedEmotes({"Emoji", "PurchasedEmojies", EmojiExists}) {}

}  // namespace zovu::client

#include "moc_OwnedEmotes.cpp"
