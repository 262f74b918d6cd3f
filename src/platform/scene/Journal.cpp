#include "platform/scene/Journal.h"

#include <cmath>
#include <system_error>

#include "platform/scene/Time.h"

namespace dusk {

bool Journal::open(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    file_.open(file, std::ios::out | std::ios::trunc);
    if (!file_) {
        error = "cannot write the journal '" + file.string() + "'";
        return false;
    }
    return true;
}

int Journal::listen(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Journal::stopListening(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Journal::record(std::string_view event, const Event& fields) {
    if (!recording()) return;
    Event line = Event::object();
    // Game time to the tenth of a millisecond: enough to order events, and
    // the same text on every run of the same seed and script.
    line["t"] = std::round(time_.time() * 10000.0) / 10000.0;
    line["frame"] = time_.frameCount();
    line["event"] = event;
    for (const auto& [key, value] : fields.items()) line[key] = value;
    if (file_.is_open()) {
        file_ << line.dump() << '\n';
        file_.flush();
    }
    // A listener may stop listening while it is told: walk a copy.
    const auto listeners = listeners_;
    for (const auto& entry : listeners) entry.second(line);
}

} // namespace dusk
