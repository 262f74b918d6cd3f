#pragma once

#include "platform/base/SettingsFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

// The player's persistent key-value settings: ints, floats and strings by
// key. Changes live in memory until save(), which replaces the file
// atomically. A missing file means every key reads its default; a corrupt
// file is moved aside (never deleted), a warning names it, and the defaults
// apply.
class SettingsStore {
public:
    // $XDG_CONFIG_HOME/duskhouse/settings.json, or ~/.config/duskhouse/...
    static std::filesystem::path defaultLocation();

    SettingsStore();
    explicit SettingsStore(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }

    void setInt(std::string_view key, int value);
    // Non-finite values cannot be stored; they are refused with a warning.
    void setFloat(std::string_view key, float value);
    // Text must be UTF-8; anything else is refused with a warning.
    void setString(std::string_view key, std::string_view value);

    // A key stored with another kind reads as the default, except that an
    // int reads as a float (the game stores some keys either way).
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every key to the file. On failure logs an error naming the path
    // and returns false; the values in memory stay as they are.
    bool save();

    // Told of every change made in memory, with its key (empty after
    // deleteAll); what reads an option listens so a change applies at once.
    using ChangeListener = std::function<void(std::string_view key)>;
    int addChangeListener(ChangeListener listener);
    void removeChangeListener(int id);

private:
    void changed(std::string_view key);
    void load();
    void moveAside(const std::string& problem);

    std::filesystem::path file_;
    SettingMap values_;
    std::vector<std::pair<int, ChangeListener>> listeners_;
    int nextListener_ = 1;
};

} // namespace dusk
