#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace dusk::test {

// A fresh folder for one test's files, under DUSK_TEST_TMP when the build
// sets it; the process id keeps parallel test runs apart.
inline std::filesystem::path tempDir(const std::string& name) {
    const char* root = std::getenv("DUSK_TEST_TMP");
    const std::filesystem::path dir =
        std::filesystem::path(root != nullptr ? root : "/tmp") / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace dusk::test
