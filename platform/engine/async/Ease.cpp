/*
 * Maps progress through the Qt easing curve that shares the enumerator's name, from a table built
 * on the first call.
 */
#include "platform/engine/async/Ease.h"

#include <QEasingCurve>
#include <QMetaEnum>
#include <array>

#include <boost/describe/enumerators.hpp>

namespace zovu::engine {

float Eased(Ease ease, float t) {
    // The eases are named as Qt's curves are.
    static const auto kCurves = []<template <class...> class List, class... Each>(List<Each...>) {
        const QMetaEnum types = QMetaEnum::fromType<QEasingCurve::Type>();
        return std::array{QEasingCurve(static_cast<QEasingCurve::Type>(types.keyToValue(Each::name)))...};
    }(boost::describe::describe_enumerators<Ease>{});

    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The table follows declaration order, so an enumerator's value indexes its own curve: InSine,
    // 1, finds the second entry.
    return static_cast<float>(kCurves[static_cast<size_t>(ease)].valueForProgress(t));
}

}  // namespace zovu::engine
