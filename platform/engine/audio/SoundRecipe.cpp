/*
 * Turns melody text into notes on a grid of steps, checks the limits of instruments and recipes,
 * and works out how long a recipe lasts. The step count gathered while parsing feeds that
 * duration.
 */
#include "platform/engine/audio/SoundRecipe.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/engine/storage/Json.h"

namespace zovu::engine {

namespace {

constexpr double kMaxDuration = 180;

int ParseKey(const JsonReader& json, const QString& name) {
    static const QRegularExpression pattern("^([A-G])([#b]?)([0-8])$");
    const auto match = pattern.match(name);
    if (!match.hasMatch()) json.Fail("a note such as C4, F#5 or Bb3 in place of \"" + name.toStdString() + '"');
    // A letter's index in this string is its semitone above C, with spaces in place of the black
    // keys. A is at 9, so A4 gives 12 * (4 + 1) + 9 = 69.
    const int semitone = static_cast<int>(QStringLiteral("C D EF G A B").indexOf(match.captured(1)));
    const int accidental = match.captured(2) == "#" ? 1 : match.captured(2) == "b" ? -1 : 0;
    return 12 * (match.captured(3).toInt() + 1) + semitone + accidental;
}

void AppendLine(const JsonReader& line, Melody& melody) {
    for (const QString& token : line.As<QString>().remove('|').split(' ', Qt::SkipEmptyParts)) {
        if (token == "-") {
            // Only notes ending exactly at the current step grow, so a dash extends a whole chord
            // but does nothing after a rest. In "C5 -" the note covers step 0 and Steps is 1, so
            // its length becomes 2.
            for (Melody::Note& note : melody.Notes) note.Length += note.Step + note.Length == melody.Steps;
        } else if (token != ".") {
            for (const QString& name : token.split('+'))
                melody.Notes.push_back({ParseKey(line, name), melody.Steps, 1});
        }
        ++melody.Steps;
    }
}

}  // namespace

void ReadJson(const JsonReader& json, Melody& melody) {
    // Cleared once, before the first line, because Steps carries on from one line to the next.
    melody = {};
    for (const JsonReader& line : json.IsArray() ? json.Elements() : std::vector{json}) AppendLine(line, melody);
}

void Instrument::Validate(const JsonReader& json) const {
    // The envelope, slide and FM formulas divide by these times.
    if (std::min({Attack, Decay, Release, SlideTime, FmDecay}) <= 0 || Release > 10) {
        json.Fail("times above 0 and a release of at most 10 seconds");
    }
    if (std::max(std::abs(Slide), std::abs(Vibrato)) > 96) json.Fail("a slide and a vibrato within eight octaves");
}

void SoundRecipe::Validate(const JsonReader& json) const {
    // A recipe without tracks lasts 0 seconds and fails the second test.
    if (Step < 0.001f || Duration() < Step || Duration() > kMaxDuration) json.Fail("a sound of up to three minutes");
}

double SoundRecipe::Duration() const {
    double duration = 0;
    for (const Track& track : Tracks) {
        // Leaves room for the last release and echoes: with Step 0.1, Release 0.05 and an echo,
        // 0.05 + 3 * 3 * 0.1 = 0.95 seconds.
        const double tail = Seamless ? 0 : track.Release + (track.Echo > 0 ? kEchoCount * kEchoSteps * Step : 0);
        duration = std::max(duration, static_cast<double>(Step) * track.Notes.Steps * track.Repeat + tail);
    }
    return duration;
}

}  // namespace zovu::engine
