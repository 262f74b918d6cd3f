/*
 * Sets the application's capture rate at start and creates the output folder; an existing folder
 * is no error, and a failure is logged without stopping the game.
 */
#include "game/Capturas.h"

#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/window/Application.h"

void Capturas::start() {
    if (auto* app = runtime().service<dusk::Application>()) app->captureFrameRate = frameRate;
    std::error_code error;
    std::filesystem::create_directories(kFolder, error);
    if (error) dusk::Log::warning(std::string("Capturas:: cannot make the folder '") + kFolder + "': " + error.message());
}
