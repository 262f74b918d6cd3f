#pragma once

#include <string>
#include <vector>

namespace dusk {

// What game code asks of the application and its screen: the cursor, the
// target frame rate, screen sleep, quitting and web pages to open. Plain
// state the runtime offers as a service: the windowed loop applies it to
// the window each frame, a headless run only keeps it (so tests can read
// what was asked, and nothing is ever opened).
struct Application {
    bool cursorLocked = true;   // held in the window, motion turns the view
    bool cursorVisible = false;
    int targetFrameRate = 60;   // 0 or less: as fast as the display allows
    bool screenSleepAllowed = false;
    int captureFrameRate = 0;   // frames a second a frame capture records at (0: as played)
    bool quitRequested = false;

    // Every address asked for, in order; the window opens each once in the browser.
    std::vector<std::string> urlsAsked;

    void quit() { quitRequested = true; }
    void openUrl(std::string url) { urlsAsked.push_back(std::move(url)); }
};

} // namespace dusk
