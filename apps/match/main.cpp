// Plays a match without a window or a network, for tests and for hunting desyncs.

#include <charconv>
#include <limits>
#include <span>

#include <boost/describe/enum_to_string.hpp>
#include <nlohmann/json.hpp>

#include "simulation/headless/MatchRun.h"
#include "simulation/schema/GameSchema.h"

namespace {

using namespace zovu::simulation;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage = R"(Usage: zovu-match --list
       zovu-match MAP [--seed N] [--ticks N] [--players N] [--sync-test] [--rejoin-at TICK]

Plays MAP with scripted players and prints one line of JSON.
  --seed N          seeds the match and its players (1)
  --ticks N         how long to play, at 60 ticks a second (3600)
  --players N       0 to 6 (6)
  --sync-test       rolls back 8 ticks on every tick and compares
  --rejoin-at TICK  starts a second simulation from that tick's snapshot and compares every later tick
)";

// Kept apart from other exceptions so that main can print the usage text and return 2 for a bad
// command line, and 1 for any other std::exception.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both bounds are inclusive. from_chars stops at the first character that is no digit, so
// comparing its end with the end of the text refuses "12x". A number too large for int, or a text
// without digits, comes back as an error code and ends in the same UsageError.
int ParseNumber(std::string_view option, std::string_view text, int min, int max = std::numeric_limits<int>::max()) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) {
        throw UsageError(fmt::format("{} takes a whole number from {} to {}", option, min, max));
    }
    return number;
}

MatchOptions ParseOptions(std::span<const std::string_view> words, const std::vector<std::string>& maps) {
    MatchOptions options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Advances the loop's own index, so the option's value is not read again as a word of its
        // own: in "--seed -5" the "-5" never reaches the test for a leading dash. When no word is
        // left, ParseNumber finds no digits and throws.
        const auto value = [&] { return ++i < words.size() ? words[i] : ""; };
        if (word == "--seed") {
            options.Seed = ParseNumber(word, value(), std::numeric_limits<int>::min());
        } else if (word == "--ticks") {
            options.Ticks = ParseNumber(word, value(), 0);
        } else if (word == "--players") {
            options.Players = ParseNumber(word, value(), 0, kMaxPlayers);
        } else if (word == "--rejoin-at") {
            options.RejoinAt = ParseNumber(word, value(), 0);
        } else if (word == "--sync-test") {
            options.SyncTest = true;
        } else if (word.starts_with('-') || !options.Map.empty()) {
            throw UsageError(fmt::format("Unknown option \"{}\"", word));
        } else {
            options.Map = word;
        }
    }
    if (options.Map.empty()) throw UsageError("Name a map");
    if (std::ranges::count(maps, options.Map) == 0) throw UsageError(fmt::format("Unknown map \"{}\"", options.Map));
    // The checks stand after the loop so that options may come in any order. With 3600 ticks, 3599
    // is the last tick that --rejoin-at accepts.
    if (options.RejoinAt >= options.Ticks) throw UsageError("--rejoin-at must come before the last tick");
    return options;
}

// Goes to stderr, which leaves stdout to the single line of JSON, and drops messages of other
// levels.
void PrintError(SimLogLevel level, std::string_view message) {
    if (level == SimLogLevel::Error) fmt::print(stderr, "{}\n", message);
}

void PrintReport(const MatchOptions& options, const MatchReport& report) {
    // The ordered type keeps the keys in the order written here. The checksum is text, padded to
    // 16 hexadecimal digits: 255 would read 00000000000000ff, and no JSON reader can round it.
    const nlohmann::ordered_json line{{"map", options.Map},
                                      {"ticks", options.Ticks},
                                      {"checksum", fmt::format("{:016x}", report.Checksum)},
                                      {"state", boost::describe::enum_to_string(report.State, "")},
                                      {"snapshotBytes", report.SnapshotBytes},
                                      {"events", report.Events}};
    fmt::print("{}\n", line.dump());
}

void Run(std::span<const std::string_view> words) {
    // Answered before the assets load, so help does not depend on the content folder. Beside other
    // words, --help is an unknown option.
    if (words.size() == 1 && words[0] == "--help") return fmt::print("{}", kUsage);

    // Loaded before the options are parsed, because the map's name is checked against this
    // database.
    AssetDatabase assets(GameSchema(), DefaultContentFolder(), PrintError);
    if (words.size() == 1 && words[0] == "--list") return fmt::print("{}\n", fmt::join(assets.MapNames(), "\n"));

    MatchOptions options = ParseOptions(words, assets.MapNames());
    options.Log = PrintError;
    PrintReport(options, RunMatch(assets, options));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(std::vector<std::string_view>(argv + 1, argv + argc));
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "zovu-match: {}\n\n{}", error.what(), kUsage);
        return kExitUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zovu-match: {}\n", error.what());
        return kExitFailure;
    }
}
