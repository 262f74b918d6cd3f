/*
 * Reads navigation build settings from JSON, checking each member against a table of names and
 * limits before accepting it. load() opens and parses a file, then hands the result to fromJson(),
 * which applies the members over the settings passed in. Work is done on a copy that replaces the
 * caller's settings only once everything has passed, so a failure changes nothing but the error
 * text. Reading stops at the first problem found.
 */
#include "platform/nav/NavBuildSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

namespace dusk {

namespace {

struct FloatField {
    const char* name;
    // Pointer to member, which lets one loop in fromJson() fill whichever setting the row names.
    float NavBuildSettings::*member;
    float min;
    float max;
};

struct IntField {
    const char* name;
    int NavBuildSettings::*member;
    int min;
    int max;
};

// Both limits are inclusive. A new row is enough to have a float setting read and checked, but one
// that shapes the bake must also go into bakedFields() of the bake cache, or old bakes would still
// match.
constexpr FloatField kFloatFields[] = {
    {"agentRadius", &NavBuildSettings::agentRadius, 0.01f, 10.0f},
    {"agentHeight", &NavBuildSettings::agentHeight, 0.05f, 20.0f},
    {"agentClimb", &NavBuildSettings::agentClimb, 0.0f, 10.0f},
    {"agentMaxSlope", &NavBuildSettings::agentMaxSlope, 0.0f, 89.0f},
    {"cellSize", &NavBuildSettings::cellSize, 0.01f, 2.0f},
    {"cellHeight", &NavBuildSettings::cellHeight, 0.005f, 2.0f},
    {"edgeMaxError", &NavBuildSettings::edgeMaxError, 0.1f, 10.0f},
};

// The layer format stores cell coordinates in a byte, hence the tile cap.
constexpr IntField kIntFields[] = {
    {"tileSize", &NavBuildSettings::tileSize, 8, 240},
    {"maxObstacles", &NavBuildSettings::maxObstacles, 1, 4096},
};

// Start of an error sentence, ending in a space for the caller to continue: nav.json: member
// "cellSize" must be a number.
std::string where(std::string_view source, std::string_view member) {
    return std::string(source) + ": member \"" + std::string(member) + "\" ";
}

bool readFloat(const nlohmann::json& value, std::string_view source, const FloatField& field, float& out,
               std::string& error) {
    if (!value.is_number()) {
        error = where(source, field.name) + "must be a number";
        return false;
    }
    const float v = value.get<float>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(v >= field.min && v <= field.max)) {
        std::ostringstream s;
        s << where(source, field.name) << "is " << v << ", outside " << field.min << ".." << field.max;
        error = s.str();
        return false;
    }
    out = v;
    return true;
}

bool readInt(const nlohmann::json& value, std::string_view source, const IntField& field, int& out,
             std::string& error) {
    // Goes by the JSON type, so 64 is accepted and 64.0 is not.
    if (!value.is_number_integer()) {
        error = where(source, field.name) + "must be an integer";
        return false;
    }
    // Compared in 64 bits before narrowing: 4294967360 cut to 32 bits would become 64 and pass as
    // a tileSize.
    const auto v = value.get<long long>();
    if (v < field.min || v > field.max) {
        error = where(source, field.name) + "is " + std::to_string(v) + ", outside " + std::to_string(field.min) +
                ".." + std::to_string(field.max);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool readExtents(const nlohmann::json& value, std::string_view source, glm::vec3& out, std::string& error) {
    if (!value.is_array() || value.size() != 3) {
        error = where(source, "queryExtents") + "must be an array of three numbers";
        return false;
    }
    glm::vec3 v;
    for (int i = 0; i < 3; ++i) {
        // Zero is refused as well as negative values. The type test must come first, since get()
        // throws on an item that is not a number.
        if (!value[i].is_number() || value[i].get<float>() <= 0.0f) {
            error = where(source, "queryExtents") + "item " + std::to_string(i) + " must be a positive number";
            return false;
        }
        v[i] = value[i].get<float>();
    }
    out = v;
    return true;
}

} // namespace

bool NavBuildSettings::fromJson(const nlohmann::json& json, std::string_view source, NavBuildSettings& settings,
                                std::string& error) {
    if (!json.is_object()) {
        error = std::string(source) + ": navigation settings must be a JSON object";
        return false;
    }
    // Starting from the current values makes each member optional: one absent from the JSON keeps
    // what the caller passed in.
    NavBuildSettings result = settings;
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const FloatField& f : kFloatFields) {
            if (key != f.name) continue;
            if (!readFloat(value, source, f, result.*f.member, error)) return false;
            known = true;
        }
        for (const IntField& f : kIntFields) {
            if (key != f.name) continue;
            if (!readInt(value, source, f, result.*f.member, error)) return false;
            known = true;
        }
        if (key == "queryExtents") {
            if (!readExtents(value, source, result.queryExtents, error)) return false;
            known = true;
        }
        // An unknown name is an error, so a misspelt setting is reported instead of silently
        // keeping its old value.
        if (!known) {
            error = where(source, key) + "is not a navigation setting";
            return false;
        }
    }
    // Waits until all members are read, because either value may come later in the JSON or from
    // the caller's settings. With a cellHeight of 0.25 the agentHeight must be at least 0.75, even
    // though the table alone allows 0.05.
    if (result.agentHeight < 3.0f * result.cellHeight) {
        error = where(source, "agentHeight") + "must span at least three cellHeight steps";
        return false;
    }
    settings = result;
    return true;
}

bool NavBuildSettings::load(const std::filesystem::path& file, NavBuildSettings& settings, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open the navigation settings";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    try {
        // The file path is passed along as the source name for messages. Only LoadError becomes a
        // false result here; other exceptions reach the caller.
        json = parseContentJson(text.str(), file.string());
    } catch (const LoadError& e) {
        error = e.what();
        return false;
    }
    return fromJson(json, file.string(), settings, error);
}

} // namespace dusk
