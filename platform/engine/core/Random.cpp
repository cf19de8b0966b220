/*
 * Draws the application's random numbers from one source kept in App(). Every draw comes down to
 * NextFraction, which uses up scripted fractions before it turns to the generator, so a script
 * also steers Pick and Shuffle. Seeding leaves scripted fractions queued, while a new script
 * replaces them.
 */
#include "platform/engine/core/Random.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/engine/core/Application.h"

namespace zovu::engine {
namespace {

struct RandomSource {
    QRandomGenerator Generator = QRandomGenerator::securelySeeded();
    std::deque<double> Scripted;
};

double NextFraction() {
    auto& source = App().Get<RandomSource>();
    if (source.Scripted.empty()) return source.Generator.generateDouble();
    const double fraction = source.Scripted.front();
    source.Scripted.pop_front();
    return fraction;
}

}  // namespace

float Random::Value() {
    // Narrowing can round up to 1.
    return std::min(static_cast<float>(NextFraction()), std::nextafter(1.0f, 0.0f));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // Double keeps the span from overflowing int. Range(1, 4) at fraction 0.5 gives 1 + floor(1.5)
    // = 2.
    return static_cast<int>(min + std::floor((static_cast<double>(end) - min) * NextFraction()));
}

// Rejects points of the cube outside the ball, about half, so one call may use several triples of
// draws.
QVector3D Random::InsideUnitSphere() {
    while (true) {
        const QVector3D point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.lengthSquared() <= 1) return point;
    }
}

void Random::Seed(std::uint32_t seed) {
    App().Get<RandomSource>().Generator.seed(seed);
}

void Random::Script(std::initializer_list<double> fractions) {
    App().Get<RandomSource>().Scripted = fractions;
}

}  // namespace zovu::engine
