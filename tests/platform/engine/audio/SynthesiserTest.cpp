/*
 * Synthesises recipes into 16-bit samples and measures them: pitch by counting zero crossings,
 * loudness by the peak, and clicks by the last sample. Written recipes cover pitch, timing and
 * refusal, while the last test goes through the sounds in the content folder.
 */
#include <gmock/gmock.h>

#include "platform/engine/audio/SoundRecipe.h"
#include "platform/engine/audio/Synthesiser.h"
#include "platform/engine/storage/Content.h"

namespace zovu::engine {
namespace {

/// Counts the rising zero crossings in a stretch of half a second.
int Hertz(const std::vector<std::int16_t>& samples, double from) {
    // The samples must reach half a second beyond the start, or subspan has undefined behaviour.
    const auto stretch = std::span(samples).subspan(static_cast<std::size_t>(from * kSampleRate), kSampleRate / 2);
    int crossings = 0;
    for (std::size_t i = 1; i < stretch.size(); ++i) crossings += stretch[i - 1] < 0 && stretch[i] >= 0;
    // Half a second holds half the waves: 220 crossings give 440. The result moves in steps of 2,
    // hence the tolerance of 3 below.
    return 2 * crossings;
}

TEST(SynthesiserTest, NotesSoundAtTheirPitchAndOnTheirSteps) {
    for (const char* wave : {"Sine", "Triangle", "Square", "Saw"}) {
        SCOPED_TRACE(wave);
        // The bar line takes no step. A4 sounds from 0 to 1.2 s, the rest lasts until 1.8 and Bb5
        // until 2.4; the windows stay inside these spans, and the third leaves 0.08 s for the note
        // to die away.
        const auto samples = Synthesise(FromJson<SoundRecipe>(
            QString(R"({"Step": 0.6, "Tracks": [{"Wave": "%1", "Sustain": 1, "Notes": ["A4 - | .", "Bb5"]}]})")
                .arg(wave)));
        EXPECT_NEAR(Hertz(samples, 0.05), 440, 3);
        EXPECT_NEAR(Hertz(samples, 0.65), 440, 3);
        EXPECT_EQ(Hertz(samples, 1.28), 0);
        EXPECT_NEAR(Hertz(samples, 1.85), 932, 3);
    }
}

TEST(SynthesiserTest, BadRecipesAreRefused) {
    for (const char* track : {R"({"Notes": "H4"})", R"({"Notes": "A4", "Attack": 0})",
                              R"({"Notes": "A4", "Repeat": 2000000000})", R"({"Notes": "", "Release": 0.001})"}) {
        EXPECT_FALSE(TryFromJson<SoundRecipe>(QString(R"({"Tracks": [%1]})").arg(track))) << track;
    }
}

TEST(SynthesiserTest, EverySoundOfTheGameIsAudibleAndEndsWithoutAClick) {
    const QStringList paths = ListContent("sounds");
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const auto recipe = LoadContent<SoundRecipe>(path);
        const auto samples = Synthesise(recipe);
        const int peak = std::ranges::max(samples);
        EXPECT_GT(peak, INT16_MAX / 10);
        EXPECT_LT(peak, INT16_MAX * 0.98);
        // A seamless sound wraps round to its first sample, so it must end near that one and not
        // near zero.
        EXPECT_NEAR(samples.back(), recipe.Seamless ? samples.front() : 0, INT16_MAX / 30);
        // A part that is a step short would drift against the others on every round.
        for (const Track& track : recipe.Seamless ? recipe.Tracks : std::vector<Track>()) {
            EXPECT_NEAR(track.Notes.Steps * track.Repeat * recipe.Step, recipe.Duration(), 1e-3);
        }
    }
}

}  // namespace
}  // namespace zovu::engine
