#pragma once

#include "HudTestBase.h"

#include "platform/audio/AudioManager.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiEventSystem.h"

namespace veldrift::test {

// The HUD runtime with the UI event system on a 1280 x 720 screen, a driver
// that taps elements by path, and a recorded audio device that knows the
// menu sounds.
class MenuTest : public HudTest {
protected:
    MenuTest() {
        ui.install();
        ui.setScreen({1280, 720});
        audio.loadSounds(*dusk::SoundLibrary::parse(R"({ "sampleRate": 22050, "sounds": {
            "defaultMenuSelect": { "clips": [ { "synth": "tick", "seed": 1 } ] },
            "defaultMenuClick": { "clips": [ { "synth": "tick", "seed": 2 } ] },
            "menuOpen": { "clips": [ { "synth": "tick", "seed": 3 } ] } } })",
                                                    "sounds.json"));
        runtime.setService(&audio);
    }
    ~MenuTest() override { runtime.setService<dusk::AudioManager>(nullptr); }

    dusk::SceneObject* canvasObject(std::string name) {
        dusk::SceneObject* c = runtime.createObject(std::move(name));
        c->addComponent<dusk::ui::Canvas>();
        return c;
    }
    // A 200 x 60 element at a canvas position (from the centre, y up).
    dusk::SceneObject* placed(dusk::Transform& parent, std::string name, glm::vec2 at) {
        dusk::SceneObject* o = element(parent, std::move(name));
        auto* r = o->getComponent<dusk::ui::RectTransform>();
        r->anchoredPosition = at;
        r->sizeDelta = {200, 60};
        return o;
    }
    std::size_t played(const char* sound) const { return backend.playsOf(sound).size(); }
    void key(dusk::KeyCode k) {
        runtime.input().pressKey(k);
        frame();
        runtime.input().releaseKey(k);
        frame();
    }

    dusk::ui::UiEventSystem ui{runtime};
    dusk::ui::UiDriver driver{runtime, ui};
    dusk::RecordingAudioBackend backend;
    dusk::AudioManager audio{backend};
};

} // namespace veldrift::test
