#pragma once

#include <string>
#include <string_view>

// Where the graph loader stands in a file, for error messages:
// "ai/creature.json: states.Patrol.transitions[1].trueState: what is wrong".
class AiFilePlace {
public:
    AiFilePlace(std::string file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

    AiFilePlace key(std::string_view name) const;
    AiFilePlace index(std::size_t i) const;
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    // Throws dusk::LoadError with the file, the place and `what`.
    [[noreturn]] void fail(std::string_view what) const;

private:
    std::string file_;
    std::string path_;
};
