#pragma once

#include <filesystem>

namespace dusk::test {

// Makes a folder unwritable for this process while alive, even when the
// tests run as root: besides clearing the write bits it lowers the
// capabilities that let root ignore them (they stay permitted and are
// raised again at the end).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    unsigned int savedEffective_[2] = {0, 0};
    bool capsLowered_ = false;
};

} // namespace dusk::test
