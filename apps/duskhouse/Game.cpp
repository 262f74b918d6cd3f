#include "Game.h"

#include "core/CoreComponents.h"
#include "platform/base/Log.h"
#include "platform/scene/LoadError.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"

Game::Game(const Options& options) {
    registerCoreComponents(registry_);
    const std::filesystem::path content = dusk::SceneLoader::contentRoot();
    settings_ = options.settingsFile.empty() ? std::make_unique<dusk::SettingsStore>()
                                             : std::make_unique<dusk::SettingsStore>(options.settingsFile);
    localization_ = std::make_unique<dusk::Localization>(content / "text", *settings_);
    runtime_ = std::make_unique<dusk::Runtime>(registry_);
    runtime_->setSettings(settings_.get());
    runtime_->setLocalization(localization_.get());
    try {
        runtime_->layers().loadNames(content / "physics" / "layers.json");
    } catch (const dusk::LoadError& e) {
        dusk::Log::error(e.what());
    }
}

bool Game::loadScene(const std::string& name) {
    auto op = runtime_->loadScene(name);
    return op->succeeded();
}
