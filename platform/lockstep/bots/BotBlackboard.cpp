/*
 * Keeps a bot's named numbers and vectors in two heap dictionaries, keyed by a hash of the name.
 * Reading content turns each member into an entry of the initializer, `Fill` copies those entries
 * into a frame, and `Number` and `Vector` then look them up there and return references to them.
 * The accessors add no entries, so `Fill` has to come first.
 */
#include "platform/lockstep/bots/BotBlackboard.h"

#include "platform/lockstep/bots/BotBlackboardInitializer.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/frame/assets/ContentValue.h"

namespace zovu::lockstep {
namespace {

template <class T>
T& EntryOf(SimFrame& frame, HeapDictionary<uint64_t, T> entries, const BotBlackboardKey& key) {
    // The hash alone decides the match. The name serves only the error message.
    T* entry = frame.Resolve(entries).Find(key.Hash);
    if (!entry) throw SimError(fmt::format("The bot's blackboard has no entry \"{}\" of this type", key.Name));
    return *entry;
}

template <class T>
void FillEntries(SimFrame& frame, HeapDictionary<uint64_t, T>& entries,
                 const std::vector<DictionaryEntry<uint64_t, T>>& initial) {
    const auto filled = frame.Allocate(entries, static_cast<int>(initial.size()));
    for (const auto& [key, value] : initial) filled.Set(key, value);
}

}  // namespace

BotBlackboardKey::BotBlackboardKey(std::string name) : Name(std::move(name)), Hash(AssetIdOf(Name)) {}

void ReadContent(const ContentValue& content, BotBlackboardKey& key) {
    key = BotBlackboardKey(content.As<std::string>());
}

Fixed64& BotBlackboard::Number(SimFrame& frame, const BotBlackboardKey& key) const {
    return EntryOf(frame, Numbers, key);
}

FixedVector3& BotBlackboard::Vector(SimFrame& frame, const BotBlackboardKey& key) const {
    return EntryOf(frame, Vectors, key);
}

void BotBlackboardInitializer::Fill(SimFrame& frame, BotBlackboard& blackboard) const {
    FillEntries(frame, blackboard.Numbers, Numbers);
    FillEntries(frame, blackboard.Vectors, Vectors);
}

void ReadContent(const ContentValue& content, BotBlackboardInitializer& initializer) {
    for (const auto& [name, value] : content.Members()) {
        const uint64_t key = BotBlackboardKey(name).Hash;
        // A list becomes a vector and anything else a number: `{"Ammo": 3, "Home": [0, 0, 5]}`
        // adds one entry to each kind.
        if (value.IsList()) {
            initializer.Vectors.push_back({key, value.As<FixedVector3>()});
        } else {
            initializer.Numbers.push_back({key, value.As<Fixed64>()});
        }
    }
}

}  // namespace zovu::lockstep
