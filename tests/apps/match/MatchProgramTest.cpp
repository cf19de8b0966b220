/*
 * Runs the `zovu-match` program as a child process and judges it from outside, by its exit code
 * and what it prints: the list of maps, the JSON report of a whole match and the messages for bad
 * arguments.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/lockstep/frame/assets/AssetDatabase.h"

namespace zovu {
namespace {

using testing::HasSubstr;

struct Outcome {
    int ExitCode = 0;
    std::string Output;
};

Outcome RunProgram(std::string_view arguments) {
    // The program is expected beside the content folder, so the tests do not depend on the working
    // directory.
    const std::filesystem::path program = lockstep::DefaultContentFolder().parent_path() / "zovu-match";
    // The shell splits the arguments into words, while the quotes keep a path with spaces whole.
    // Error output is merged in, so that messages can be checked whichever stream they use.
    FILE* pipe = popen(fmt::format("'{}' {} 2>&1", program.string(), arguments).c_str(), "r");
    Outcome outcome;
    // `fgetc` gives an int so that `EOF` differs from a byte of 255; a char could confuse the two.
    for (int byte; (byte = fgetc(pipe)) != EOF;) outcome.Output += static_cast<char>(byte);
    // `pclose` waits for the program and returns a wait status, not the exit code itself.
    outcome.ExitCode = WEXITSTATUS(pclose(pipe));
    return outcome;
}

TEST(MatchProgram, ListsTheMaps) {
    EXPECT_EQ(RunProgram("--list").Output,
              "CourseBasics\nCourseCandy\nCourseLava\nFallingFloor\nFootball\nGauntlet\nHockey\nKartRace\nKingOfTheHill"
              "\nPlunderpop\n");
}

TEST(MatchProgram, PlaysThroughTheCountdownAndTheClockToTheEnd) {
    const Outcome outcome = RunProgram("Football --seed 3 --players 2 --ticks 12000 --rejoin-at 11900");
    // Stops here on failure, since parsing an error message as JSON would throw and hide it.
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Output;

    const auto report = nlohmann::json::parse(outcome.Output);
    EXPECT_EQ(report["map"], "Football");
    EXPECT_EQ(report["ticks"], 12000);
    EXPECT_EQ(report["state"], "Ended");
    EXPECT_EQ(report["events"]["EventOnStartingTimerTick"], 4);
    EXPECT_GT(report["events"]["EventOnGameTimerTick"], 60);
    EXPECT_EQ(report["events"]["EventOnGameEnded"], 1);
}

TEST(MatchProgram, SaysWhatIsWrongWithItsArguments) {
    // The last case sits on the boundary: tick 5 of 5 is already too late to rejoin.
    const std::pair<const char*, const char*> cases[] = {{"", "Name a map"},
                                                         {"Moon", "Unknown map \"Moon\""},
                                                         {"Football --fast", "Unknown option \"--fast\""},
                                                         {"Football --players 7", "from 0 to 6"},
                                                         {"Football --ticks", "--ticks takes a whole number"},
                                                         {"Football --ticks 5 --rejoin-at 5", "before the last tick"}};
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.ExitCode, 2) << arguments;
        EXPECT_THAT(outcome.Output, HasSubstr(message));
    }
}

}  // namespace
}  // namespace zovu
