#pragma once

#include "client/shell/assets/SingletonDataAsset.h"

namespace zovu::client {

struct Emoji {
    QString Name;
    QString Model;  // for ModelImage
    ZOVU_RECORD(Emoji, Name, Model)
};

struct EmojiesDatabase : SingletonDataAsset<EmojiesDatabase> {
    std::vector<Emoji> Emojies;
    ZOVU_RECORD(EmojiesDatabase, Emojies)

    /// Wants no name twice.
    void Validate(const engine::JsonReader& json) const;

    /// Null when there is none.
    static const Emoji* GetEmojiByName(const QString& name);
};

}  // namespace zovu::client
