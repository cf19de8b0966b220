#pragma once

#include <cstdint>
#include <memory>
#include <vector>

/// Gives an event record its id and flags. It stands inside the record, before the payload.
#define ZOVU_EVENT(id, flags)      \
    static constexpr int kId = id; \
    static constexpr ::zovu::lockstep::EventFlags kFlags = flags

namespace zovu::lockstep {

enum class EventFlags { None = 0, Synced = 1, Server = 2, Client = 4 };

constexpr EventFlags operator|(EventFlags a, EventFlags b) {
    return EventFlags(int(a) | int(b));
}
constexpr bool IsSynced(EventFlags flags) {
    return (int(flags) & int(EventFlags::Synced)) != 0;
}

/// Raised on every simulation of its tick, predicted or verified.
inline constexpr EventFlags kUnsynced = EventFlags::Server | EventFlags::Client;
/// Raised on verified frames only.
inline constexpr EventFlags kSynced = kUnsynced | EventFlags::Synced;

/// One raised event. Records are used again, so a listener copies what it needs.
struct EventRecord {
    virtual ~EventRecord() = default;

    /// The payload, if the event is of this kind.
    template <class Event>
    const Event* As() const {
        return Id == Event::kId ? static_cast<const Event*>(Payload) : nullptr;
    }

    int Id = 0;
    const void* Payload = nullptr;
    int Tick = 0;
    bool IsVerified = false;
    bool WasPredicted = false;  ///< an earlier simulation of the tick raised it too
};

/// The events that have been raised and not yet handed to the view side, in order.
class EventQueue {
public:
    template <class Event>
    void Push(const Event& event, int tick, bool isVerified) {
        EventRecord* record = Reuse(Event::kId);
        if (!record) record = Adopt(std::make_unique<RecordOf<Event>>());
        static_cast<RecordOf<Event>*>(record)->Value = event;
        record->Tick = tick;
        record->IsVerified = isVerified;
        record->WasPredicted = false;
        queued_.push_back(record);
    }

    size_t Count() const { return queued_.size(); }
    EventRecord& operator[](size_t index) const { return *queued_[index]; }

    /// Drops the events from this position on.
    void Truncate(size_t count);
    void Clear() { Truncate(0); }

private:
    template <class Event>
    struct RecordOf final : EventRecord {
        RecordOf() {
            Id = Event::kId;
            Payload = &Value;
        }
        Event Value{};
    };

    EventRecord* Reuse(int id);
    EventRecord* Adopt(std::unique_ptr<EventRecord> record);

    std::vector<std::unique_ptr<EventRecord>> records_;
    std::vector<std::vector<EventRecord*>> freeById_;
    std::vector<EventRecord*> queued_;
};

}  // namespace zovu::lockstep
