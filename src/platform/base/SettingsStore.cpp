/*
 * Keeps the settings in a map in memory, filled from the file once, during construction. Setters
 * and deletions change the map first and then call the listeners, so a listener that reads the
 * store sees the new state. Nothing reaches the disk until save encodes the whole map. Getters
 * return the caller's fallback when a key is absent or has an unsuitable type, which is also how a
 * missing or unreadable file turns into defaults.
 */
#include "platform/base/SettingsStore.h"
#include "platform/base/UserFolders.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/Log.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace dusk {

namespace {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing past U+10FFFF. The JSON file cannot hold anything else.
bool isUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80) continue;
        // Each lead byte sets how many bytes follow, its own payload bits and the smallest code
        // that needs this length. C3 A9 gives code 3, then 3 * 64 + 0x29 = 0xE9, which is
        // accepted; C0 80 gives 0, below the minimum 0x80, and is rejected as overlong.
        int extra = 0;
        unsigned int code = 0;
        unsigned int minimum = 0;
        if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; minimum = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; minimum = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; minimum = 0x10000; }
        else return false;
        // Must come before the loop below, which reads the following bytes without testing for the
        // end.
        if (end - p < extra) return false;
        for (int i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) return false;
            code = (code << 6) | (*p & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    }
    return true;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

std::filesystem::path SettingsStore::defaultLocation() {
    return UserFolders::config() / "settings.json";
}

SettingsStore::SettingsStore() : SettingsStore(defaultLocation()) {}

// Loading here needs no notification: no listener can be registered yet.
SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

// Replaces a value of another type under the same key. Listeners are called even when the value is
// the same as before.
void SettingsStore::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    changed(key);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN, so they are stopped before they enter the map.
    if (!std::isfinite(value)) {
        Log::warning("SettingsStore: refused a non-finite value for '" + std::string(key) + "'");
        return;
    }
    values_.insert_or_assign(std::string(key), value);
    changed(key);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    if (!isUtf8(key) || !isUtf8(value)) {
        Log::warning("SettingsStore: refused a key or text that is not UTF-8");
        return;
    }
    values_.insert_or_assign(std::string(key), std::string(value));
    changed(key);
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : fallback;
}

// Accepts an int as well, since a whole number written as 1 in the file decodes to int. The
// reverse does not hold: getInt gives the fallback for a stored float.
float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    if (const int* value = std::get_if<int>(&it->second)) return static_cast<float>(*value);
    return fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(fallback);
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Deleting an absent key is silent, while deleteAll notifies even when the map was already empty.
void SettingsStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    changed({});
}

// Ids start at 1 and only grow, so the id of a removed listener is not handed out again.
int SettingsStore::addChangeListener(ChangeListener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

// Unknown ids are ignored. During a notification this edits the live list and not the copy being
// walked, so the removed listener can still be called in that round.
void SettingsStore::removeChangeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void SettingsStore::changed(std::string_view key) {
    // A listener may add or remove listeners; call the ones present now.
    const auto now = listeners_;
    for (const auto& [id, listener] : now) listener(key);
}

bool SettingsStore::save() {
    std::string error;
    if (!AtomicFile::write(file_, SettingsFile::encode(values_), error)) {
        Log::error("SettingsStore: cannot save " + file_.string() + ": " + error);
        return false;
    }
    return true;
}

void SettingsStore::load() {
    // Runs before the existence test, so leftovers are dealt with even when the settings file
    // itself is absent.
    AtomicFile::removeLeftovers(file_);
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;

    std::ifstream in(file_, std::ios::binary);
    // On Linux a stream can open a directory, so an open stream alone does not prove there is a
    // file to read.
    if (!std::filesystem::is_regular_file(file_, ec) || !in.is_open()) {
        // Unreadable is not corrupt: leave it alone.
        Log::warning("SettingsStore: cannot read " + file_.string() + "; using defaults");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    // A failed decode leaves values_ empty, as it was at construction, so every getter then
    // returns its fallback.
    if (!SettingsFile::decode(text.str(), values_, problem)) moveAside(problem);
}

void SettingsStore::moveAside(const std::string& problem) {
    // Never overwrite an earlier copy: add a counter when the second repeats.
    const std::string base = file_.string() + ".corrupt-" + timestamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    // The first choice has no counter; if it is taken, "-1" is tried, then "-2". The error_code
    // overload returns false on a failed check, which ends the loop.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);

    // The new name is in the same folder, so the rename stays within one directory.
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::warning("SettingsStore: " + file_.string() + " is corrupt (" + problem + ") and could not be moved aside (" +
                     ec.message() + "); using defaults");
        return;
    }
    Log::warning("SettingsStore: " + file_.string() + " is corrupt (" + problem + "); moved it to " + aside.string() +
                 " and using defaults");
}

} // namespace dusk
