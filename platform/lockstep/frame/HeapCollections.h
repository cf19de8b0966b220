#pragma once

#include <algorithm>
#include <new>
#include <type_traits>

#include "platform/lockstep/frame/FrameHeap.h"
#include "platform/lockstep/frame/SimError.h"

namespace zovu::lockstep {

/// What the three views below share. `T` is const in a view of a const frame. A view stays valid while its collection
/// grows; references to elements and running loops keep seeing the elements as they were before.
template <class T>
class CollectionView {
public:
    CollectionView(FrameHeap& heap, HeapOffset collection) : heap_(&heap), collection_(collection) {}

    int Count() const { return static_cast<int>(Header().Count); }
    bool IsEmpty() const { return Count() == 0; }
    T* begin() const { return heap_->At<T>(Header().Data); }
    T* end() const { return begin() + Count(); }

    void Clear() const { Truncate(0); }
    /// Keeps the order of the others. Returns how many went.
    template <class Predicate>
    int RemoveIf(Predicate predicate) const {
        const int removed = static_cast<int>(end() - std::remove_if(begin(), end(), predicate));
        Truncate(Count() - removed);
        return removed;
    }

protected:
    CollectionHeader& Header() const { return heap_->Collection(collection_); }
    void Truncate(int count) const {
        static_assert(!std::is_const_v<T>);
        Header().Count = count;
    }
    T& Append(const T& element) const {
        static_assert(!std::is_const_v<T>);
        return *new (heap_->AppendTo(collection_)) T(element);
    }

private:
    FrameHeap* heap_;
    HeapOffset collection_;
};

template <class T>
class ListView : public CollectionView<T> {
public:
    using CollectionView<T>::CollectionView;

    /// Throws `SimError` outside the list.
    T& operator[](int index) const {
        if (index < 0 || index >= this->Count()) throw SimError("An index lies outside its heap list");
        return this->begin()[index];
    }
    bool Contains(const T& element) const { return std::find(this->begin(), this->end(), element) != this->end(); }

    T& Add(const T& element) const { return this->Append(element); }
    void RemoveAt(int index) const {
        T* removed = &(*this)[index];
        std::copy(removed + 1, this->end(), removed);
        this->Truncate(this->Count() - 1);
    }
};

/// Kept in the order of insertion and searched from the front: the game's sets are small.
template <class T>
class SetView : public CollectionView<T> {
public:
    using CollectionView<T>::CollectionView;

    bool Contains(const T& element) const { return std::find(this->begin(), this->end(), element) != this->end(); }

    /// Returns whether the element is new.
    bool Add(const T& element) const {
        if (Contains(element)) return false;
        this->Append(element);
        return true;
    }
};

template <class K, class V>
struct DictionaryEntry {
    K Key{};
    V Value{};
};

/// Ordered and searched like a set.
template <class Entry>
class DictionaryView : public CollectionView<Entry> {
    using K = decltype(Entry::Key);
    using V = decltype(Entry::Value);

public:
    using CollectionView<Entry>::CollectionView;

    /// The key's value, or null.
    auto* Find(const K& key) const {
        Entry* entry = std::find_if(this->begin(), this->end(), [&](const Entry& other) { return other.Key == key; });
        return entry == this->end() ? nullptr : &entry->Value;
    }

    /// Adds the key or overwrites its value.
    void Set(const K& key, const V& value) const {
        if (V* existing = Find(key)) {
            *existing = value;
        } else {
            this->Append({key, value});
        }
    }
    bool Remove(const K& key) const {
        return this->RemoveIf([&](const Entry& entry) { return entry.Key == key; }) > 0;
    }
};

/// A component's handle to a collection on the frame heap, reached through `SimFrame::Resolve`. Each collection has
/// one owner: a snapshot would turn two handles to one collection into two collections.
template <class T, template <class> class ViewOf>
struct HeapHandle {
    using Element = T;
    using View = ViewOf<T>;
    using ConstView = ViewOf<const T>;

    HeapOffset Offset = 0;

    /// Whether the collection exists.
    constexpr explicit operator bool() const { return Offset != 0; }
};

template <class T>
using HeapList = HeapHandle<T, ListView>;
template <class T>
using HeapSet = HeapHandle<T, SetView>;
template <class K, class V>
using HeapDictionary = HeapHandle<DictionaryEntry<K, V>, DictionaryView>;

}  // namespace zovu::lockstep
