#pragma once

namespace zovu::lockstep {

/// Numbers the types of one family densely, for table look-ups. The numbers differ from program to program, so they
/// never decide an order and never leave the process.
template <class Family>
class TypeIndex {
    static inline int count_ = 0;

public:
    template <class T>
    static inline const int Of = count_++;

    static int Count() { return count_; }
};

}  // namespace zovu::lockstep
