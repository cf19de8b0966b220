#pragma once

#include <vector>

#include "platform/engine/storage/JsonReader.h"
#include "platform/engine/storage/Record.h"

namespace zovu::engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
BOOST_DESCRIBE_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise)

/// How one note sounds. Times are in seconds.
struct Instrument {
    Waveform Wave = Waveform::Sine;
    float Gain = 0.5f;

    float Attack = 0.004f;
    float Decay = 0.2f;  // Time constant of the fall from full level to Sustain.
    float Sustain = 0;
    float Release = 0.05f;

    float Slide = 0;  // Semitones by which the pitch moves, over SlideTime.
    float SlideTime = 0.1f;
    float Vibrato = 0;  // Semitones.
    float VibratoRate = 6;

    // A fading sine at FmRatio times the pitch bends the wave: bells, mallets and plucks.
    float FmDepth = 0;
    float FmRatio = 2;
    float FmDecay = 0.1f;

    float LowPass = 0;  // Hertz; 0 is off.
    float HighPass = 0;

    ZOVU_RECORD(Instrument, Wave, Gain, Attack, Decay, Sustain, Release, Slide, SlideTime, Vibrato, VibratoRate,
                FmDepth, FmRatio, FmDecay, LowPass, HighPass)
    void Validate(const JsonReader& json) const;
};

/// Notes on a grid of steps, written as text: "C5 E5 - . C4+G4". A dash holds, a dot rests, a plus makes a chord and
/// a bar line is ignored. A list of texts is played one after the other.
struct Melody {
    struct Note {
        int Key;  // 69 is A4, 440 Hz.
        int Step;
        int Length;
    };

    std::vector<Note> Notes;
    int Steps = 0;
};

void ReadJson(const JsonReader& json, Melody& melody);

struct Track : Instrument {
    Melody Notes;
    int Repeat = 1;
    float Echo = 0;  // Level of the first echo, three steps later.

    ZOVU_DERIVED_RECORD(Track, Instrument, Notes, Repeat, Echo)
};

/// A sound effect or a piece of music. docs/sounds.md describes the format.
struct SoundRecipe {
    static constexpr int kEchoSteps = 3;
    static constexpr int kEchoCount = 3;

    float Step = 0.1f;  // Seconds.
    /// Ends exactly with its last step, and what still rings then is heard at the start.
    bool Seamless = false;
    std::vector<Track> Tracks;

    ZOVU_RECORD(SoundRecipe, Step, Seamless, Tracks)
    void Validate(const JsonReader& json) const;

    /// Seconds.
    double Duration() const;
};

}  // namespace zovu::engine
