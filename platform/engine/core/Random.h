#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include <QVector3D>

namespace zovu::engine {

/// The running application's random source. The simulation has its own.
struct Random {
    /// In [0, 1).
    static float Value();
    static float Range(float min, float max);

    /// In [min, end); `min` when that is empty.
    static int Range(int min, int end);
    static QVector3D InsideUnitSphere();

    /// One of the items, of which there must be at least one.
    template <class Items>
    static decltype(auto) Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    static void Shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }

    static void Seed(std::uint32_t seed);

    /// Fixes the next draws, each as a fraction in [0, 1) of the range that is asked for.
    static void Script(std::initializer_list<double> fractions);
};

}  // namespace zovu::engine
