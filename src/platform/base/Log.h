#pragma once

#include <filesystem>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

enum class LogLevel { Message, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The debug log. Lines go to stderr unless a capture is installed; the
// texts are part of the game's behaviour, so tests read them back.
class Log {
public:
    static void message(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Echo to stderr (default on). Captures keep working when it is off.
    static void setEcho(bool on);
    // From now on every line also goes to `file` (its folder made if
    // needed; the previous run's log kept beside it as "<name>.old").
    // False, with the reason on stderr, when it cannot be written.
    static bool writeToFile(const std::filesystem::path& file);
};

// Records every log line while alive; nests (the innermost sees all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    int count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* previous_;
};

const char* logLevelName(LogLevel level);

} // namespace dusk
