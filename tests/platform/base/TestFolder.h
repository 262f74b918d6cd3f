#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dusk::test {

// A fresh, empty folder for one test under $DUSK_TEST_TMP (set by CTest),
// named after the running test; removed again when the test ends.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& file, std::string_view bytes);
std::string readFile(const std::filesystem::path& file);

} // namespace dusk::test
