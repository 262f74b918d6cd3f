#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace dusk {

class Time;

// What happened in the game, as events for automation to read: each one a
// JSON object {"t": game seconds, "frame": N, "event": NAME, ...fields}.
// Events go to a JSON Lines file when one is open and to the listeners (a
// play script waiting for one); with neither, recording costs nothing.
// The event names and their fields are declared once, in GameEvents.
class Journal {
public:
    using Event = nlohmann::ordered_json;
    using Listener = std::function<void(const Event&)>;

    explicit Journal(const Time& time) : time_(time) {}

    // Writes every later event to `file`, a line each, flushed as it goes so
    // that nothing is lost if the game stops. False, with why, when the
    // file cannot be written.
    bool open(const std::filesystem::path& file, std::string& error);

    int listen(Listener listener);
    void stopListening(int id);

    bool recording() const { return file_.is_open() || !listeners_.empty(); }
    // `fields` is an object of the event's own fields, in the order written.
    void record(std::string_view event, const Event& fields = Event::object());

private:
    const Time& time_;
    std::ofstream file_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

} // namespace dusk
