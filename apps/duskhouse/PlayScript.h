#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "core/InputManager.h"

// One timed step of a play script (the format is in docs/automation.md).
struct PlayStep {
    enum class Kind { Wait, Hold, Press, Look, WalkTo, Tap, Set, Until, Screenshot, Quit, Scene };

    Kind kind = Kind::Wait;
    int index = 0;         // place in the script, from 0
    double seconds = 0.0;  // wait; hold's "for"; until's and walk_to's "timeout"
    veldrift::InputManager::eInput input = veldrift::InputManager::INPUT_INTERACT;  // hold, press
    float value = 1.0f;    // hold: the axis value
    glm::vec2 angles{0.0f};  // look: yaw, pitch in degrees
    glm::vec3 point{0.0f};   // walk_to
    glm::vec2 canvas{0.0f};  // tap, in canvas units
    nlohmann::json fields;   // set: the settings; until: the event and fields to match
    std::string file;        // screenshot; scene: its name

    // "step 3 (until)", for messages.
    std::string label() const;
};

// A script that cannot be read: the message names the file, the step's
// index and the field.
class PlayScriptError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A play script: a JSON array of steps, checked whole when it is read.
class PlayScript {
public:
    static PlayScript read(const std::filesystem::path& file);
    // `source` names the text in messages.
    static PlayScript parse(const std::string& text, const std::string& source);

    const std::vector<PlayStep>& steps() const { return steps_; }
    // The scene a `scene` step at the head names, or empty.
    std::string openingScene() const;

private:
    std::vector<PlayStep> steps_;
};
