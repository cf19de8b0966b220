#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Application.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

struct MemesCollectionsSavedData {
    /// Catalogue ids, in the order in which they were first owned.
    std::vector<std::uint8_t> UnlockedMemesIds;
    ZOVU_RECORD(MemesCollectionsSavedData, UnlockedMemesIds)
};

/// Remembers every meme that has ever stood in the local player's base. The record only grows, and stays on the device.
/// Completion is judged by the configs of the session's map, so it is known before the first frame.
class PlunderpopsCollectionManager : public QObject, public engine::Singleton<PlunderpopsCollectionManager> {
    Q_OBJECT

public:
    /// Saves, and tells the simulation of a complete collection, also for a meme that is recorded already.
    void AddItem(std::uint8_t id);

    /// These two answer from the record as it was last loaded.
    bool IsMemeWasOnBase(std::uint8_t id) const;
    bool CheckIfAllCollectionCompleted() const;

    /// The whole part of the income bonus; 0 until the collection is complete.
    std::uint8_t GetMemesCollectionsMultiplier();

    /// A record that cannot be read leaves the one in memory as it is.
    void LoadMemesCollectionData();
    void SaveMemesCollectionsData();

signals:
    void OnUpdated();

private:
    MemesCollectionsSavedData record_;
};

}  // namespace zovu::client
