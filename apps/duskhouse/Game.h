#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "ai/AiAssetLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Localization.h"
#include "platform/base/SettingsStore.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/window/Application.h"
#include "platform/window/StorePageReview.h"
#include "platform/window/WebPages.h"

namespace dusk {
class NavSystem;
class PhysicsSystem;
class RenderVisibility;
namespace ui {
class UiEventSystem;
}
}

// The whole game wired together: every component type the scenes may
// name, the settings, the texts, the layer names and the runtime. The
// executable and the scenario tests both start the game through it.
class Game {
public:
    struct Options {
        std::filesystem::path settingsFile;  // empty: the player's usual location
        bool soundDevice = true;             // false: sounds are only recorded (headless runs, tests)
        std::filesystem::path navCacheFolder; // empty: the player's cache folder
        std::filesystem::path soundCacheFolder; // empty: sounds are synthesised at every start
    };

    // Templates or root objects a background scene load parses each frame.
    static constexpr int kLoadStepsPerFrame = 2;

    explicit Game(const Options& options);
    ~Game();

    dusk::Runtime& runtime() { return *runtime_; }
    dusk::SettingsStore& settings() { return *settings_; }
    dusk::Localization& localization() { return *localization_; }
    dusk::AudioManager& audio() { return *audio_; }
    // The render components' state, with or without a window.
    dusk::RenderWorld& renderWorld() { return *renderWorld_; }
    const dusk::MaterialLibrary& materials() const { return materials_; }
    dusk::Application& application() { return application_; }

    // The UI event pass over the scenes' canvases, on a screen of this size
    // (the window's, or a headless one for play scripts). Started once
    // whoever polls device input has joined the frame, so that held thumb
    // sticks write their axes last.
    dusk::ui::UiEventSystem& startUi(glm::vec2 screenPx);
    void stopUi();
    dusk::ui::UiEventSystem* ui() { return ui_.get(); }

    // Loads a scene by name; false (the error logged) when it is refused.
    bool loadScene(const std::string& name);

private:
    void startPhysics(const std::filesystem::path& content);
    void startNavigation(const std::filesystem::path& cacheFolder);
    void startAudio(const Options& options, const std::filesystem::path& content);
    void startRendering(const std::filesystem::path& content);
    void startWebPages(const std::filesystem::path& content);

    dusk::ComponentRegistry registry_;
    std::unique_ptr<dusk::SettingsStore> settings_;
    std::unique_ptr<dusk::Localization> localization_;
    dusk::MaterialLibrary materials_;
    std::unique_ptr<dusk::RenderWorld> renderWorld_;
    dusk::Application application_;
    dusk::WebPages pages_;
    std::unique_ptr<dusk::StorePageReview> review_;
    std::unique_ptr<AiAssetLibrary> creatureGraphs_;  // for the whole game: assets keep their changes
    std::unique_ptr<dusk::Runtime> runtime_;
    std::unique_ptr<dusk::PhysicsSystem> physics_;  // goes before the runtime: colliders let go of it first
    std::unique_ptr<dusk::NavSystem> navigation_;
    std::unique_ptr<dusk::AudioBackend> audioBackend_;
    std::unique_ptr<dusk::AudioManager> audio_;
    std::unique_ptr<dusk::AudioSystem> audioSystem_;
    std::unique_ptr<dusk::AnimationSystem> animation_;  // poses and animation content
    std::unique_ptr<dusk::RenderVisibility> visibility_;
    std::unique_ptr<dusk::ui::UiEventSystem> ui_;  // tells renderers' objects when the cameras see them
};
