/*
 * Renders the notes of each track into a floating-point mix as long as the recipe, then limits the
 * mix to 16-bit samples. A note is built sample by sample from an oscillator and an envelope, and
 * filtered once it is complete. Phases are counted in turns, from 0 to 1, and become radians only
 * inside a sine. The mix works as a ring, which is how the tail of a seamless recipe comes to
 * sound at its start.
 */
#include "platform/engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "platform/engine/audio/SoundRecipe.h"

namespace zovu::engine {

namespace {

using Samples = std::vector<float>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

float Fraction(float value) {
    return value - std::floor(value);
}

/// Rounds off a jump of the wave at phase 0, which would otherwise alias into a harsh whistle.
float EdgeCorrection(float phase, float phaseStep) {
    // The correction reaches one sample to either side of the jump. At phase 0 it is -1 and lifts
    // the saw from -1 to 0; just below phase 1 it nears 1 and brings the saw down from 1 to 0, so
    // both sides meet.
    if (phase < phaseStep) return -std::pow(1 - phase / phaseStep, 2.0f);
    if (phase > 1 - phaseStep) return std::pow(1 + (phase - 1) / phaseStep, 2.0f);
    return 0;
}

float Saw(float phase, float phaseStep) {
    return 2 * phase - 1 - EdgeCorrection(phase, phaseStep);
}

float Oscillate(Waveform wave, float phase, float phaseStep, std::minstd_rand& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(kTurn * phase);
        // Runs in step with the sine: 0 at phase 0, 1 at a quarter turn and -1 at three quarters.
        case Waveform::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
        // Two saws half a turn apart differ by a constant. At phase 0.25 this is 0.5 - (-0.5) = 1,
        // and at 0.75 it is -1. Each saw brings its own edge correction, so both jumps of the
        // square are rounded off.
        case Waveform::Square: return Saw(Fraction(phase + 0.5f), phaseStep) - Saw(phase, phaseStep);
        case Waveform::Saw: return Saw(phase, phaseStep);
        case Waveform::Noise: return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
    }
    return 0;
}

float Semitones(const Instrument& instrument, float time) {
    // The slide is fast at first and eases into its end: halfway through SlideTime, three quarters
    // of it are done. Afterwards the pitch stays at the full Slide.
    const float remaining = 1 - std::min(time / instrument.SlideTime, 1.0f);
    const float slide = instrument.Slide * (1 - remaining * remaining);
    return instrument.Vibrato == 0 ? slide
                                   : slide + instrument.Vibrato * std::sin(kTurn * instrument.VibratoRate * time);
}

float Envelope(const Instrument& instrument, float time, float heldFor) {
    const float attack = std::min(time / instrument.Attack, 1.0f);
    // The decay starts at time 0 together with the attack, not after it, so a long attack peaks
    // below full level.
    const float decay = std::lerp(instrument.Sustain, 1.0f, std::exp(-time / instrument.Decay));
    // While the note is held the quotient is negative or zero and the clamp gives 1. Squaring
    // below makes the fade steeper at first: a quarter of the level is left halfway through the
    // release.
    const float release = std::clamp(1 - (time - heldFor) / instrument.Release, 0.0f, 1.0f);
    return attack * decay * release * release;
}

/// Two one-pole stages, 12 dB an octave.
void Filter(Samples& samples, float cutoff, bool keepHighs) {
    if (cutoff <= 0) return;
    // The exponential keeps the rate from exceeding 1 however high the cutoff, so the filter
    // cannot overshoot.
    const float rate = 1 - std::exp(-kTurn * cutoff * kSampleTime);
    for (int stage = 0; stage < 2; ++stage) {
        float low = 0;
        for (float& sample : samples) {
            low += rate * (sample - low);
            // Samples are replaced in place, so the second stage filters the output of the first.
            sample = keepHighs ? sample - low : low;
        }
    }
}

Samples RenderNote(const Instrument& instrument, int key, float heldFor) {
    Samples samples(SampleCount(heldFor + instrument.Release));
    // Seeding from the key alone makes noise the same on every render.
    std::minstd_rand noise(static_cast<unsigned>(key) * 7919);
    float phase = 0;
    float modulatorPhase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        // Twelve semitones double the frequency. Key 81 without a slide is 880 Hz, or 880 / 32000
        // = 0.0275 turns per sample.
        const float step =
            440 * std::exp2((static_cast<float>(key - 69) + Semitones(instrument, time)) / 12) * kSampleTime;
        const float depth = instrument.FmDepth == 0 ? 0 : instrument.FmDepth * std::exp(-time / instrument.FmDecay);
        // FmDepth is in radians, hence the division by kTurn. Only the phase that is read gets
        // bent; the running phase advances evenly.
        const float bent = Fraction(phase + depth * std::sin(kTurn * modulatorPhase) / kTurn);
        samples[i] =
            instrument.Gain * Envelope(instrument, time, heldFor) * Oscillate(instrument.Wave, bent, step, noise);
        phase = Fraction(phase + step);
        modulatorPhase = Fraction(modulatorPhase + step * instrument.FmRatio);
    }
    Filter(samples, instrument.LowPass, false);
    Filter(samples, instrument.HighPass, true);
    return samples;
}

/// What passes the end wraps round to the start.
void Add(Samples& mix, const Samples& note, std::size_t start, float gain) {
    // The start may itself lie past the end, as a late echo in a seamless recipe does. The mix
    // must not be empty, since its size is the divisor.
    std::size_t at = start % mix.size();
    for (const float sample : note) {
        mix[at] += gain * sample;
        if (++at == mix.size()) at = 0;
    }
}

void AddTrack(Samples& mix, const Track& track, float step) {
    // Music repeats a handful of notes, so each is rendered once.
    std::map<std::pair<int, int>, Samples> rendered;
    const int echoes = track.Echo > 0 ? SoundRecipe::kEchoCount : 0;
    for (const Melody::Note& note : track.Notes.Notes) {
        // Within one track, key and length alone determine how a note sounds.
        Samples& samples = rendered[{note.Key, note.Length}];
        if (samples.empty()) samples = RenderNote(track, note.Key, static_cast<float>(note.Length) * step);
        for (int round = 0; round < track.Repeat; ++round) {
            for (int echo = 0; echo <= echoes; ++echo) {
                const int start = round * track.Notes.Steps + note.Step + echo * SoundRecipe::kEchoSteps;
                // Computed from the whole step number each time, so rounding does not add up along
                // the track.
                Add(mix, samples, SampleCount(static_cast<double>(start) * step),
                    std::pow(track.Echo, static_cast<float>(echo)));
            }
        }
    }
}

/// Leaves ordinary levels alone and bends peaks smoothly towards full scale.
std::int16_t Limit(float sample) {
    constexpr float kKnee = 0.7f;
    const float excess = std::abs(sample) - kKnee;
    // The tanh has slope 1 at the knee, so the curve joins the straight part without a kink. A
    // sample of 1.0 comes out near 0.93.
    if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
    // NaN fails the test above and ends up here as silence, as converting it to an integer would
    // be undefined.
    return std::isfinite(sample) ? static_cast<std::int16_t>(sample * INT16_MAX) : 0;
}

}  // namespace

std::vector<std::int16_t> Synthesise(const SoundRecipe& recipe) {
    Samples mix(SampleCount(recipe.Duration()));
    for (const Track& track : recipe.Tracks) {
        if (track.Repeat > 0) AddTrack(mix, track, recipe.Step);
    }
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(), Limit);
    return samples;
}

}  // namespace zovu::engine
