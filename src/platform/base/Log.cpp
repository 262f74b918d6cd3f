/*
 * Sends each log line to every live capture, to stderr if echo is on, and to the log file if one
 * is open. The sinks are plain globals without a lock, so calls must not overlap between threads.
 * message(), warning() and error() all go through write(), where a new sink would belong.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace dusk {

namespace {
// Innermost live capture, the head of a chain linked by previous_. Not owned: each capture adds
// itself on construction and takes itself off on destruction.
LogCapture* gCapture = nullptr;
bool gEcho = true;
std::FILE* gFile = nullptr;
} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Message: return "message";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::message(std::string_view text) { write(LogLevel::Message, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    for (LogCapture* c = gCapture; c != nullptr; c = c->previous_) {
        c->lines_.push_back({level, std::string(text)});
    }
    if (gEcho) {
        // A string_view need not end in a null, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(text.size()), text.data());
    }
    if (gFile != nullptr) {
        std::fprintf(gFile, "[%s] %.*s\n", logLevelName(level), static_cast<int>(text.size()), text.data());
    }
}

bool Log::writeToFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Errors here and from creating the folder are ignored: on a first run there is no old log to
    // rename, and fopen below decides whether the file is usable.
    std::filesystem::rename(file, std::filesystem::path(file) += ".old", ec);
    std::FILE* opened = std::fopen(file.c_str(), "w");
    if (opened == nullptr) {
        std::fprintf(stderr, "[warning] cannot write the log file %s\n", file.c_str());
        return false;
    }
    std::setvbuf(opened, nullptr, _IOLBF, 0); // a crash loses no line
    // The earlier file is closed only once the new one is open, so a failed call leaves logging as
    // it was.
    if (gFile != nullptr) std::fclose(gFile);
    gFile = opened;
    return true;
}

void Log::setEcho(bool on) { gEcho = on; }

LogCapture::LogCapture() : previous_(gCapture) { gCapture = this; }

LogCapture::~LogCapture() {
    // Captures are strictly nested (scoped), so this one is the innermost.
    gCapture = previous_;
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one. An empty text matches
// every line.
int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (const LogLine& line : lines_) {
        if (line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

} // namespace dusk
