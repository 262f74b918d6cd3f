/*
 * Carries the file name and the path of a value through the readers, so that a check can report
 * where it failed. Each step down returns a new place and leaves the old one unchanged, so a
 * reader can keep a parent and derive many children from it. The checks either return the value,
 * converted where needed, or throw through fail.
 */
#include "platform/anim/ContentPlace.h"

#include <algorithm>

#include "platform/scene/FieldCodec.h"
#include "platform/base/LoadError.h"

namespace dusk {

// The top level has an empty path, so the first key gets no leading dot: "clips" and then "Open"
// give "clips.Open".
ContentPlace ContentPlace::key(std::string_view name) const {
    return ContentPlace(file_, where_.empty() ? std::string(name) : where_ + "." + std::string(name));
}

ContentPlace ContentPlace::index(size_t i) const {
    return ContentPlace(file_, where_ + "[" + std::to_string(i) + "]");
}

void ContentPlace::fail(std::string_view what) const {
    throw LoadError(file_ + ": " + (where_.empty() ? std::string("top level") : where_) + ": " + std::string(what));
}

const nlohmann::json& ContentPlace::object(const nlohmann::json& v) const {
    if (!v.is_object()) fail("expected an object, found " + jsonKindOf(v));
    return v;
}

const nlohmann::json& ContentPlace::array(const nlohmann::json& v) const {
    if (!v.is_array()) fail("expected an array, found " + jsonKindOf(v));
    return v;
}

float ContentPlace::number(const nlohmann::json& v) const {
    if (!v.is_number()) fail("expected a number, found " + jsonKindOf(v));
    return v.get<float>();
}

bool ContentPlace::boolean(const nlohmann::json& v) const {
    if (!v.is_boolean()) fail("expected true or false, found " + jsonKindOf(v));
    return v.get<bool>();
}

// An empty string fails like a wrong kind, so callers that accept one must check for themselves.
std::string ContentPlace::string(const nlohmann::json& v) const {
    if (!v.is_string() || v.get<std::string>().empty()) fail("expected a non-empty string, found " + jsonKindOf(v));
    return v.get<std::string>();
}

EventArg ContentPlace::argument(const nlohmann::json& v) const {
    if (v.is_null()) return {};
    if (v.is_boolean()) return v.get<bool>();
    // Integers must be tested first, because is_number is also true for them: 1 becomes an int and
    // 1.0 a float.
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    fail("expected null, a bool, a number or a string, found " + jsonKindOf(v));
}

// Expects an object, so callers check the kind with object() first. The first unknown key throws,
// and the list of known names is built only then.
void ContentPlace::onlyKeys(const nlohmann::json& object, std::initializer_list<std::string_view> known) const {
    for (const auto& [name, unused] : object.items()) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        std::string list;
        for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        fail("unknown key '" + name + "' (known: " + list + ")");
    }
}

} // namespace dusk
