/*
 * Builds the engine's parts in dependency order and keeps them for the life of the game. Component
 * types go into the registry first, then settings, texts and the runtime are made, and the systems
 * for physics, navigation, animation, audio and rendering are attached to that runtime. Content
 * that fails to load is mostly logged or replaced by a default, so construction goes on. The UI is
 * started and stopped separately, by whoever owns the screen.
 */
#include "Game.h"

#include "ai/AiComponents.h"
#include "ai/CreatureKinds.h"
#include "core/CoreComponents.h"
#include "game/GameComponents.h"
#include "interaction/InteractionComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/nav/NavSystem.h"
#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/physics/LayerMatrixFile.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderVisibility.h"
#include "platform/base/LoadError.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiComponents.h"
#include "puzzles/PuzzleComponents.h"
#include "rewards/RewardComponents.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/HudComponents.h"

Game::Game(const Options& options) {
    registerCoreComponents(registry_);
    registerGameComponents(registry_);
    registerInteractionComponents(registry_);
    registerHudComponents(registry_);
    registerUiComponents(registry_);
    registerNavComponents(registry_);
    registerAiComponents(registry_);
    registerPuzzleComponents(registry_);
    registerRewardComponents(registry_);
    dusk::registerAudioComponents(registry_);
    dusk::registerAnimComponents(registry_);
    dusk::registerRenderComponents(registry_);
    dusk::registerPhysicsComponents(registry_);
    const std::filesystem::path content = dusk::SceneLoader::contentRoot();
    settings_ = options.settingsFile.empty() ? std::make_unique<dusk::SettingsStore>()
                                             : std::make_unique<dusk::SettingsStore>(options.settingsFile);
    // Reads through the settings store, which therefore has to exist first.
    localization_ = std::make_unique<dusk::Localization>(content / "text", *settings_);
    runtime_ = std::make_unique<dusk::Runtime>(registry_);
    runtime_->setSettings(settings_.get());
    runtime_->setLocalization(localization_.get());
    try {
        runtime_->layers().loadNames(content / "physics" / "layers.json");
    } catch (const dusk::LoadError& e) {
        dusk::Log::error(e.what());
    }
    startPhysics(content);
    startNavigation(options.navCacheFolder);
    creatureGraphs_ = std::make_unique<AiAssetLibrary>(content);
    // The creature kinds are registered before the library is offered as a service, so whoever
    // finds it there finds them filled in.
    registerCreatureKinds(creatureGraphs_->kinds());
    runtime_->setService(creatureGraphs_.get());
    animation_ = std::make_unique<dusk::AnimationSystem>(*runtime_, content);
    startAudio(options.soundDevice, content);
    startRendering(content);
}

void Game::startRendering(const std::filesystem::path& content) {
    try {
        materials_.load(content / "render" / "materials.json", content);
    } catch (const dusk::LoadError& e) {
        dusk::Log::error(e.what());
    }
    renderWorld_ = std::make_unique<dusk::RenderWorld>(materials_);
    runtime_->setService(&materials_);
    runtime_->setService(renderWorld_.get());
    visibility_ = std::make_unique<dusk::RenderVisibility>(*runtime_, *renderWorld_);
    // GameWindow finds the application's requests through this service; it is set with or without
    // a window.
    runtime_->setService(&application_);
}

void Game::startPhysics(const std::filesystem::path& content) {
    // The same file that gave the layer names. When it yields no matrix, a default-constructed one
    // is used.
    const dusk::LayerMatrixLoad layers = dusk::LayerMatrixFile::load(content / "physics" / "layers.json");
    physics_ = std::make_unique<dusk::PhysicsSystem>(*runtime_, layers.matrix.value_or(dusk::LayerMatrix{}));
}

void Game::startNavigation(const std::filesystem::path& cacheFolder) {
    navigation_ = std::make_unique<dusk::NavSystem>(
        *runtime_, cacheFolder.empty() ? dusk::NavSystem::defaultCacheFolder() : cacheFolder);
}

void Game::startAudio(bool soundDevice, const std::filesystem::path& content) {
    if (soundDevice) audioBackend_ = dusk::OpenAlBackend::openDevice();
    // Reached both when no device was wanted and when none could be opened; only the second case
    // warns. Either way there is a backend to dereference below.
    if (!audioBackend_) {
        if (soundDevice) dusk::Log::warning("No sound device; sounds are recorded, not heard");
        audioBackend_ = std::make_unique<dusk::RecordingAudioBackend>();
    }
    // The manager works on the backend it is given. The backend is declared before it in the
    // class, so it is destroyed after it.
    audio_ = std::make_unique<dusk::AudioManager>(*audioBackend_);
    audio_->loadSounds(content / "sounds" / "sounds.json");
    audioSystem_ = std::make_unique<dusk::AudioSystem>(*runtime_, *audio_);
}

// Uninstalls the UI while the runtime and all other members still exist.
Game::~Game() { stopUi(); }

// Calling this again keeps the running event system and only gives it the new screen size.
dusk::ui::UiEventSystem& Game::startUi(glm::vec2 screenPx) {
    if (!ui_) {
        ui_ = std::make_unique<dusk::ui::UiEventSystem>(*runtime_);
        ui_->install();
    }
    ui_->setScreen(screenPx);
    return *ui_;
}

// Does nothing when no UI is running, so the window's destructor and the game's can both call it.
void Game::stopUi() {
    if (ui_) ui_->uninstall();
    ui_.reset();
}

bool Game::loadScene(const std::string& name) {
    // The outcome is read at once, with no frame run in between.
    auto op = runtime_->loadScene(name);
    return op->succeeded();
}
