#include "platform/base/AtomicFile.h"
#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/base/TestFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dusk {
namespace {

constexpr int kKeys = 300;
constexpr size_t kPadding = 100;

std::string keyName(int i) { return "key" + std::to_string(i); }

// Every key of one generation carries that generation's mark, so a file
// that mixes two saves is caught as well as a cut-off one.
void fill(SettingsStore& store, int generation) {
    const std::string padding(kPadding, generation == 1 ? 'a' : 'b');
    store.setInt("generation", generation);
    for (int i = 0; i < kKeys; ++i) store.setString(keyName(i), "gen" + std::to_string(generation) + padding);
}

// The generation the file holds, or an explanation of why it holds none.
testing::AssertionResult holdsOneWholeGeneration(const std::string& text, int& generation) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return testing::AssertionFailure() << "not JSON (" << text.size() << " bytes)";
    if (!json.is_object() || json.size() != kKeys + 1) return testing::AssertionFailure() << "wrong key count";
    generation = json.value("generation", 0);
    if (generation != 1 && generation != 2) return testing::AssertionFailure() << "generation " << generation;
    const std::string expected = "gen" + std::to_string(generation) + std::string(kPadding, generation == 1 ? 'a' : 'b');
    for (int i = 0; i < kKeys; ++i) {
        if (json.value(keyName(i), std::string()) != expected) {
            return testing::AssertionFailure() << keyName(i) << " is from another save";
        }
    }
    return testing::AssertionSuccess();
}

bool hasLeftoverTemporary(const std::filesystem::path& file) {
    const std::string prefix = AtomicFile::temporaryPrefix(file);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) return true;
    }
    return false;
}

TEST(SettingsStoreCrash, SaveKilledAtRandomMomentsNeverLeavesATornFile) {
    test::TestFolder folder;
    const auto file = folder / "settings.json";
    // Both contents are built before any child starts, so a child spends its
    // whole life saving. contents[g - 1] holds generation g.
    SettingsStore contents[2] = {SettingsStore(file), SettingsStore(file)};
    fill(contents[0], 1);
    fill(contents[1], 2);

    // Kill points spread over about one and a half saves, whatever this
    // build's speed (a sanitizer build encodes many times slower; fsync
    // costs what the disk makes it cost).
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(contents[1].save());
    ASSERT_TRUE(contents[0].save());
    const auto oneSave = (std::chrono::steady_clock::now() - start) / 2;
    const int spreadMicros =
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(3 * oneSave / 2).count()) + 1000;

    std::mt19937 random(20240611);  // fixed seed: the same run every time
    std::uniform_int_distribution<int> delayMicros(0, spreadMicros);
    int onDisk = 1;
    int seenGeneration[3] = {0, 0, 0};
    int killedMidWrite = 0;

    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Save the other content first, then alternate until killed.
            for (int next = 3 - onDisk;; next = 3 - next) {
                if (!contents[next - 1].save()) ::_exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself in round " << round;

        if (hasLeftoverTemporary(file)) ++killedMidWrite;
        ASSERT_TRUE(holdsOneWholeGeneration(test::readFile(file), onDisk)) << "round " << round;
        ++seenGeneration[onDisk];

        LogCapture log;
        SettingsStore reader(file);
        EXPECT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
        EXPECT_EQ(reader.getInt("generation", 0), onDisk);
        EXPECT_FALSE(hasLeftoverTemporary(file)) << "loading clears what an interrupted save left";
    }
    // The kills must really have hit saves in progress, and saves must have
    // completed too, or the test proved nothing.
    EXPECT_GT(killedMidWrite, 0);
    EXPECT_GT(seenGeneration[1], 0);
    EXPECT_GT(seenGeneration[2], 0);
    std::cout << "[ info ] kill points spread over " << spreadMicros / 1000 << " ms; kills during a save: "
              << killedMidWrite << " of 200; generations seen 1: " << seenGeneration[1] << ", 2: "
              << seenGeneration[2] << "\n";
}

} // namespace
} // namespace dusk
