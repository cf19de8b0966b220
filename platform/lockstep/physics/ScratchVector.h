#pragma once

#include <utility>
#include <vector>

namespace zovu::lockstep {

/// A vector that starts empty on storage that an earlier one has left behind, so that a tick allocates nothing
/// however deeply queries and callbacks nest. For local variables and return values only.
template <class T>
class ScratchVector : public std::vector<T> {
public:
    ScratchVector() {
        if (spare_.empty()) {
            this->reserve(kFirstCapacity);
        } else {
            this->swap(spare_.back());
            spare_.pop_back();
        }
    }

    ScratchVector(ScratchVector&&) = default;

    ~ScratchVector() {
        this->clear();
        if (this->capacity() > 0) spare_.push_back(std::move(*this));
    }

private:
    static constexpr size_t kFirstCapacity = 256;
    static inline thread_local std::vector<std::vector<T>> spare_;
};

}  // namespace zovu::lockstep
