#pragma once

#include <memory>
#include <vector>

namespace zovu::simulation {

struct PoolStats {
    int AcquiredCount = 0;  ///< handed out and not yet back
    int PooledCount = 0;
};

/// Lends out work objects, and grows only while more of them are out at once than ever before.
template <class T>
class Pool {
    struct Release {
        Pool* Owner;

        void operator()(T* object) const {
            --Owner->acquiredCount_;
            Owner->pooled_.emplace_back(object);
        }
    };

public:
    /// Gives its object back when it goes, so that none is released twice or to another pool.
    using Lease = std::unique_ptr<T, Release>;

    /// The object is as its last user left it.
    Lease Acquire() {
        if (pooled_.empty()) pooled_.push_back(std::make_unique<T>());
        Lease lease(pooled_.back().release(), Release{this});
        pooled_.pop_back();
        ++acquiredCount_;
        return lease;
    }

    PoolStats Stats() const { return {acquiredCount_, static_cast<int>(pooled_.size())}; }

private:
    std::vector<std::unique_ptr<T>> pooled_;
    int acquiredCount_ = 0;
};

}  // namespace zovu::simulation
