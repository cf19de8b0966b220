/*
 * Stores preferences in a temporary folder, reopens them and checks what comes back after a normal
 * end, from a damaged file and after a process is killed while saving. A restart is played by
 * making a second Preferences on the same path. The kill test forks a child that saves without
 * pause, and a pipe tells the parent when the first save is complete.
 */
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/Preferences.h"

namespace zovu::engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    QTemporaryDir folder_;
    // The "player" folder does not exist yet, so the first write has to create it.
    QString path_ = folder_.filePath("player/preferences.json");
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    {
        // The block ends this store before the next one opens the file; the values must be on disk
        // by then, though nothing calls Save.
        Preferences preferences(path_);
        preferences.SetInt("Coins", -7);
        preferences.SetFloat("Volume", 1);
        preferences.SetString("Name", "12");
        preferences.SetInt("Gone", 1);
        preferences.DeleteKey("Gone");
    }
    const Preferences preferences(path_);
    EXPECT_EQ(preferences.GetInt("Coins"), -7);
    EXPECT_EQ(preferences.GetFloat("Volume"), 1);
    EXPECT_EQ(preferences.GetString("Name"), "12");
    // "12" was stored as a string, so asking for an int gives the fallback of 5 and no conversion.
    EXPECT_EQ(preferences.GetInt("Name", 5), 5);
    EXPECT_FALSE(preferences.HasKey("Gone"));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAndTheStoreStartsEmpty) {
    // The first text is valid JSON but holds a list, the second breaks off. The second copy gets
    // the suffix -2 because the first one must not be overwritten.
    const std::pair<QByteArray, QString> cases[] = {{R"({"Coins":5,"Gems":[]})", ".unreadable"},
                                                    {R"({"Coins":5,)", ".unreadable-2"}};
    for (const auto& [bytes, suffix] : cases) {
        WriteFileAtomically(path_, bytes);
        Preferences preferences(path_);
        // Coins was legible in both texts, yet nothing is taken from a file that is refused.
        EXPECT_FALSE(preferences.HasKey("Coins"));
        preferences.SetInt("Coins", 1);
        EXPECT_TRUE(preferences.Save());

        QFile kept(path_ + suffix);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
    }
}

TEST_F(PreferencesTest, AKillDuringASaveLeavesAWholeFile) {
    const QString padding(20'000, 'x');
    for (int round = 0; round < 25; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences preferences(path_);
            preferences.SetString("Padding", padding);
            for (int count = 1;; ++count) {
                preferences.SetInt("First", count);
                preferences.SetInt("Tail", count);
                // The byte goes out only after a successful save, so once the parent has read it a
                // whole file exists. _exit leaves without running the rest of the test program in
                // the child.
                if (!preferences.Save() || write(saved[1], "s", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the write end open, read would wait forever if the child ended
        // early.
        close(saved[1]);
        char signal = 0;
        ASSERT_EQ(read(saved[0], &signal, 1), 1);
        usleep(round * 137);  // Only varies the moment of the kill.
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing writes while the file is checked.
        waitpid(child, nullptr, 0);
        close(saved[0]);

        const Preferences preferences(path_);
        ASSERT_GT(preferences.GetInt("First"), 0);
        // Both counters are set to the same number before each save, so a difference would reveal
        // a mix of two saves.
        ASSERT_EQ(preferences.GetInt("Tail"), preferences.GetInt("First"));
        ASSERT_EQ(preferences.GetString("Padding"), padding);
    }
}

}  // namespace
}  // namespace zovu::engine
