/*
 * Puts typed keys over the settings store and reports changes to the journal. Reads fall back to
 * the key's own default, and a write reaches the journal only once there is a store to take it.
 * The two repair methods are built on the same get and set, so their changes are journalled too,
 * and they leave save() to the caller.
 */
#include "core/GameSettings.h"

#include "platform/base/Log.h"
#include "platform/base/SettingsStore.h"
#include "platform/scene/GameEvents.h"
#include "platform/scene/Runtime.h"

// The store is looked up once, here; one given to the runtime later is not seen by this object.
GameSettings::GameSettings(dusk::Runtime& runtime) : runtime_(runtime), store_(runtime.settings()) {}

int GameSettings::get(const StoredSetting<int>& s) const {
    return store_ != nullptr ? store_->getInt(s.key, s.fallback) : s.fallback;
}

float GameSettings::get(const StoredSetting<float>& s) const {
    return store_ != nullptr ? store_->getFloat(s.key, s.fallback) : s.fallback;
}

std::string GameSettings::get(const StoredSetting<std::string_view>& s) const {
    return store_ != nullptr ? store_->getString(s.key, s.fallback) : std::string(s.fallback);
}

bool GameSettings::has(std::string_view key) const { return store_ != nullptr && store_->hasKey(key); }

void GameSettings::set(const StoredSetting<int>& s, int value) {
    if (store_ == nullptr) return;
    store_->setInt(s.key, value);
    dusk::events::settingChanged(runtime_.journal(), s.key, value);
}

void GameSettings::set(const StoredSetting<float>& s, float value) {
    if (store_ == nullptr) return;
    store_->setFloat(s.key, value);
    dusk::events::settingChanged(runtime_.journal(), s.key, value);
}

// Needs no store, since it writes nothing but the journal entry.
void GameSettings::announce(const StoredSetting<std::string_view>& s, std::string_view value) {
    dusk::events::settingChanged(runtime_.journal(), s.key, value);
}

bool GameSettings::save() { return store_ != nullptr && store_->save(); }

void GameSettings::repairAtMenuStart() {
    set(settings::volume, settings::kMenuVolume);
    // Tests for the key itself, so a player's own choice is kept whatever its value.
    if (!has(settings::OcultaHint.key)) set(settings::OcultaHint, settings::kHintsOnWhenAbsent);
    if (get(settings::looksensitivity) < settings::kMenuLowestLook) {
        dusk::Log::message("sensibilidad baja, subir a 10");
        set(settings::looksensitivity, settings::kMenuRepairedLook);
    }
}

void GameSettings::repairAtGameStart() {
    // Strictly below: a speed equal to the limit is left alone.
    if (get(settings::looksensitivity) < settings::kGameLowestLook)
        set(settings::looksensitivity, settings::kGameRepairedLook);
}
