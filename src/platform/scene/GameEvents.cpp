/*
 * Turns happenings in the game into journal entries, each an event name with a short list of named
 * fields. Each function asks journal.recording() first, directly or through the record helper, so
 * with recording off no field list is built and the call ends there. No state is kept here: values
 * are neither range-checked nor compared with earlier ones, so a caller that reports the same
 * thing twice asks for two entries.
 */
#include "platform/scene/GameEvents.h"

#include "platform/scene/Journal.h"
#include "platform/base/SettingsFile.h"

namespace dusk::events {

namespace {
// Serves the events that have exactly one text field; those with numbers, flags or several fields
// build their own list so that each value keeps its type. The views don't own their text, which
// must stay alive for the whole call.
void record(Journal& journal, std::string_view event, std::string_view key, std::string_view value) {
    if (journal.recording()) journal.record(event, {{key, value}});
}
} // namespace

// With "Attic" as the scene, this records scene_loaded with the field scene set to "Attic".
void sceneLoaded(Journal& journal, std::string_view scene) { record(journal, "scene_loaded", "scene", scene); }
void creatureState(Journal& journal, std::string_view state) { record(journal, "creature_state", "state", state); }
void itemTaken(Journal& journal, std::string_view item) { record(journal, "item_taken", "item", item); }
void itemStored(Journal& journal, std::string_view item) { record(journal, "item_stored", "item", item); }
void message(Journal& journal, std::string_view term) { record(journal, "message", "term", term); }

void dayStarted(Journal& journal, int day, int difficulty) {
    if (journal.recording()) journal.record("day_started", {{"day", day}, {"difficulty", difficulty}});
}

void playerDied(Journal& journal, int day) {
    if (journal.recording()) journal.record("player_died", {{"day", day}});
}

void continueOffered(Journal& journal, int day) {
    if (journal.recording()) journal.record("continue_offered", {{"day", day}});
}

void gameOver(Journal& journal, std::string_view ending) { record(journal, "game_over", "ending", ending); }

void creatureHeard(Journal& journal, float x, float y, float z) {
    if (journal.recording()) journal.record("creature_heard", {{"x", x}, {"y", y}, {"z", z}});
}

// One event covers both directions, told apart by the flag, so going into hiding and coming out
// give two player_hidden entries, true and then false.
void playerHidden(Journal& journal, bool hidden) {
    if (journal.recording()) journal.record("player_hidden", {{"hidden", hidden}});
}

void flashlight(Journal& journal, bool on) {
    if (journal.recording()) journal.record("flashlight", {{"on", on}});
}

void shot(Journal& journal, std::string_view hit) { record(journal, "shot", "hit", hit); }

// The total comes from the caller; nothing is added up here.
void weaponPart(Journal& journal, int count) {
    if (journal.recording()) journal.record("weapon_part", {{"count", count}});
}

void menu(Journal& journal, std::string_view name, bool open) {
    if (journal.recording()) journal.record("menu", {{"name", name}, {"open", open}});
}

// Both texts have the same type, so swapped arguments would compile and simply land under the
// wrong field.
void itemUsed(Journal& journal, std::string_view item, std::string_view target) {
    if (journal.recording()) journal.record("item_used", {{"item", item}, {"target", target}});
}

// The three overloads write the same event and differ only in the type of value, so a reader must
// accept a whole number, a fraction or a text. A bool argument picks this one and is stored as 1
// or 0.
void settingChanged(Journal& journal, std::string_view key, int value) {
    if (journal.recording()) journal.record("setting_changed", {{"key", key}, {"value", value}});
}

void settingChanged(Journal& journal, std::string_view key, float value) {
    // Passed through shortestDouble rather than raw, because a float widened as it stands shows
    // its rounding: 0.1f becomes 0.10000000149011612.
    if (journal.recording()) journal.record("setting_changed", {{"key", key}, {"value", shortestDouble(value)}});
}

void settingChanged(Journal& journal, std::string_view key, std::string_view value) {
    if (journal.recording()) journal.record("setting_changed", {{"key", key}, {"value", value}});
}

// Nothing here drops repeated percentages, so the caller decides how often progress is written.
void sceneLoading(Journal& journal, std::string_view scene, int percent) {
    if (journal.recording()) journal.record("scene_loading", {{"scene", scene}, {"percent", percent}});
}

void door(Journal& journal, std::string_view name, bool open) {
    if (journal.recording()) journal.record("door", {{"name", name}, {"open", open}});
}

void windowEscape(Journal& journal, std::string_view window) { record(journal, "window_escape", "window", window); }
void placed(Journal& journal, std::string_view item, std::string_view spot) {
    if (journal.recording()) journal.record("placed", {{"item", item}, {"spot", spot}});
}

void cinematic(Journal& journal, std::string_view name, std::string_view phase) {
    if (journal.recording()) journal.record("cinematic", {{"name", name}, {"phase", phase}});
}

void demonCollected(Journal& journal, int count) {
    if (journal.recording()) journal.record("demon_collected", {{"count", count}});
}

void puzzleSolved(Journal& journal, std::string_view name) { record(journal, "puzzle_solved", "name", name); }

// The reason is written on success too, so both fields are present in either case.
void download(Journal& journal, bool ok, std::string_view reason) {
    if (journal.recording()) journal.record("download", {{"ok", ok}, {"reason", reason}});
}

void reward(Journal& journal, std::string_view kind) { record(journal, "reward", "kind", kind); }

void altar(Journal& journal, int delivered) {
    if (journal.recording()) journal.record("altar", {{"delivered", delivered}});
}

void caption(Journal& journal, std::string_view term, std::string_view direction) {
    if (journal.recording()) journal.record("caption", {{"term", term}, {"direction", direction}});
}

// Action, device and control are all plain texts, so only their order at the call keeps them in
// the right fields.
void bindingChanged(Journal& journal, std::string_view action, std::string_view device, std::string_view control) {
    if (journal.recording()) {
        journal.record("binding_changed", {{"action", action}, {"device", device}, {"control", control}});
    }
}

} // namespace dusk::events
