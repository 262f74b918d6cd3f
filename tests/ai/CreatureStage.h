/*
 * Sets up what is needed to draw the creature without showing a window. The constructor opens the
 * window and renderer, registers components, provides the services, creates the animation, physics
 * and render systems, and loads the scene text by way of a temporary file. The caller checks ok(),
 * moves things through runtime(), and calls save for each picture.
 */
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ai/AiComponents.h"
#include "platform/anim/AnimComponents.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/ImageFile.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextDraw.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneLoader.h"
#include "platform/window/Window.h"

// A hidden window drawing a small scene with the creature in it, for the
// picture tools: the scene text is loaded with the game's materials, layers
// and animation content, and `save` writes the current frame as a PNG.
class CreatureStage {
public:
    // Failures are reported on stderr and leave ok() false. If no renderer could be made, the
    // systems are never created, so save must not be called unless ok() is true.
    CreatureStage(const std::string& sceneName, const char* sceneText, glm::ivec2 size) : size_(size) {
        // The window's own size doesn't matter to the pictures, which are rendered at size_.
        window_ = dusk::Window::open({.size = {320, 180}, .hidden = true, .vsync = false});
        renderer_ = window_ ? dusk::Renderer::create() : nullptr;
        if (!renderer_) {
            std::fprintf(stderr, "%s: no window to draw in\n", sceneName.c_str());
            return;
        }
        const std::filesystem::path content = DUSK_CONTENT_DIR;
        // Components and services come before the load, because the scene text names component
        // types and materials.
        dusk::registerRenderComponents(registry_);
        dusk::registerAnimComponents(registry_);
        dusk::registerPhysicsComponents(registry_);
        registerAiComponents(registry_);
        materials_.load(content / "render" / "materials.json", content);
        runtime_.layers().loadNames(content / "physics" / "layers.json");
        runtime_.setService(&materials_);
        runtime_.setService(&world_);
        animation_ = std::make_unique<dusk::AnimationSystem>(runtime_, content);
        physics_ = std::make_unique<dusk::PhysicsSystem>(runtime_);
        render_ = std::make_unique<dusk::RenderSystem>(*renderer_, world_, content);
        render_->setTargetSize(size_);

        const std::filesystem::path file = std::filesystem::temp_directory_path() / (sceneName + ".json");
        // The unnamed stream is closed at the end of this statement, so the text is fully on disk
        // before the loader opens it. Two stages with the same scene name share this file.
        std::ofstream(file) << sceneText;
        auto op = runtime_.sceneLoader().loadFile(file);
        if (!op->succeeded()) {
            std::fprintf(stderr, "%s\n", op->error().c_str());
            return;
        }
        // Turned off only after loading, so messages from the load can still appear. The setting
        // is global, not limited to this stage.
        dusk::Log::setEcho(false);
        loaded_ = true;
    }

    bool ok() const { return loaded_; }
    dusk::Runtime& runtime() { return runtime_; }

    // Draws the scene as it stands, captioned, into folder/name.png.
    bool save(const std::string& folder, const std::string& name, const std::string& caption) {
        // A frame of zero length takes up changes made since the last one, such as a moved camera,
        // without advancing time.
        runtime_.frame(0.0f);
        dusk::DrawList list = render_->buildDrawList();
        list.overlay.text(renderer_->font(), {16, 12}, caption, 18.0f, {0.7f, 0.7f, 0.65f, 0.8f});
        // The file is written only if rendering succeeded, and its path is printed only once both
        // steps have.
        if (!renderer_->renderToImage(list, size_, frame_) || !dusk::writePng(folder + "/" + name + ".png", frame_)) {
            return false;
        }
        std::printf("%s/%s.png\n", folder.c_str(), name.c_str());
        return true;
    }

private:
    glm::ivec2 size_;
    // Members are destroyed in reverse order: the three systems go before the runtime, world and
    // renderer they use, and the renderer before its window.
    std::unique_ptr<dusk::Window> window_;
    std::unique_ptr<dusk::Renderer> renderer_;
    dusk::ComponentRegistry registry_;
    dusk::MaterialLibrary materials_;
    dusk::RenderWorld world_{materials_};
    dusk::Runtime runtime_{registry_};
    std::unique_ptr<dusk::AnimationSystem> animation_;
    std::unique_ptr<dusk::PhysicsSystem> physics_;
    std::unique_ptr<dusk::RenderSystem> render_;
    dusk::Image frame_;
    bool loaded_ = false;
};
