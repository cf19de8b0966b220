#pragma once

#include <string_view>
#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/text/Term.h"

namespace zovu::client {

/// How an item of the catalogue is presented.
struct StealData {
    QString Key;
    engine::Term Title;
    /// The item in the world, and its picture in windows.
    QString Model;
    /// A sound recipe; empty for an item that keeps quiet.
    QString Voice;
    ZOVU_RECORD(StealData, Key, Title, Model, Voice)
};

struct StealDataSO : SingletonDataAsset<StealDataSO> {
    /// The first entry with this catalogue key, or null.
    const StealData* GetPlunderpop(std::string_view key) const;

    std::vector<StealData> Items;
    ZOVU_RECORD(StealDataSO, Items)
};

}  // namespace zovu::client
