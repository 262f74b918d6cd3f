#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/EventArg.h"

namespace dusk {

// Where a value sits in a content file while it is read: the file and the
// path to the value ("states.Walk.speed", "transitions[2].to"). Every check
// fails with one LoadError "file: place: what is wrong".
class ContentPlace {
public:
    ContentPlace(std::string_view file, std::string where = {}) : file_(file), where_(std::move(where)) {}

    ContentPlace key(std::string_view name) const;
    ContentPlace index(size_t i) const;
    const std::string& file() const { return file_; }
    const std::string& where() const { return where_; }

    [[noreturn]] void fail(std::string_view what) const;

    // Checks on the value found at this place.
    const nlohmann::json& object(const nlohmann::json& v) const;
    const nlohmann::json& array(const nlohmann::json& v) const;
    float number(const nlohmann::json& v) const;
    bool boolean(const nlohmann::json& v) const;
    std::string string(const nlohmann::json& v) const;
    // A call argument: null (none), a bool, an int, a number or a string.
    EventArg argument(const nlohmann::json& v) const;
    // Refuses any key of the object not in `known`.
    void onlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known) const;

private:
    std::string file_;
    std::string where_;
};

} // namespace dusk
