#pragma once

#include <string>
#include <string_view>

#include "core/StoredSettings.h"

namespace dusk {
class Runtime;
class SettingsStore;
}

// The game's stored settings, read and written by their typed keys. Every
// write goes to the store and to the journal ("setting_changed"); stores
// keep writes in memory until save(). Without a store (a test that set none)
// reads give the keys' fallbacks and writes do nothing.
class GameSettings {
public:
    explicit GameSettings(dusk::Runtime& runtime);

    int get(const StoredSetting<int>& s) const;
    float get(const StoredSetting<float>& s) const;
    std::string get(const StoredSetting<std::string_view>& s) const;
    bool has(std::string_view key) const;

    void set(const StoredSetting<int>& s, int value);
    void set(const StoredSetting<float>& s, float value);
    // Tells the journal of a value stored by someone else (the language, stored by the localization).
    void announce(const StoredSetting<std::string_view>& s, std::string_view value);
    bool save();

    // The main menu's start-up repairs (see StoredSettings.h), stored.
    void repairAtMenuStart();
    // The game menu's: a look speed below 0.5 becomes 5, stored.
    void repairAtGameStart();

private:
    dusk::Runtime& runtime_;
    dusk::SettingsStore* store_;
};
