/*
 * Turns a settings map into JSON text and back, keeping ints and floats apart by how the number is
 * written. encode passes floats through shortestDouble, and decode narrows parsed numbers to the
 * map's own types through decodeValue. Decoding failures come back as false with a sentence in
 * error; parse failures arrive as a LoadError and are caught here.
 */
#include "platform/base/SettingsFile.h"

#include "platform/base/ContentJson.h"
#include "platform/base/LoadError.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace dusk {

namespace {

using Json = nlohmann::json;

// Leaving a number case by break means the value does not fit, and the code after the switch words
// the error. 3000000000, for instance, parses as unsigned, exceeds 2147483647 and is refused
// instead of wrapping.
bool decodeValue(const std::string& key, const Json& json, SettingMap& out, std::string& error) {
    switch (json.type()) {
    case Json::value_t::number_integer: {
        const auto v = json.get<Json::number_integer_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) break;
        out.emplace(key, static_cast<int>(v));
        return true;
    }
    case Json::value_t::number_unsigned: {
        const auto v = json.get<Json::number_unsigned_t>();
        if (v > static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max())) break;
        out.emplace(key, static_cast<int>(v));
        return true;
    }
    case Json::value_t::number_float: {
        const double v = json.get<double>();
        // Past this, rounding to float gives infinity; just below it gives
        // FLT_MAX, whose shortest text ("3.4028235e+38") lies above FLT_MAX.
        const double floatLimit = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
        if (!std::isfinite(v) || std::fabs(v) >= floatLimit) break;
        out.emplace(key, static_cast<float>(v));
        return true;
    }
    case Json::value_t::string: out.emplace(key, json.get<std::string>()); return true;
    default: break;
    }
    if (json.is_number()) {
        error = "key '" + key + "' holds " + json.dump() + ", which is out of range";
    } else {
        error = "key '" + key + "' has type " + std::string(json.type_name()) +
                "; only int, float and string values are stored";
    }
    return false;
}

} // namespace

std::string SettingsFile::encode(const SettingMap& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) json[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) json[key] = shortestDouble(*f);
        else json[key] = std::get<std::string>(value);
    }
    return json.dump(2) + "\n";
}

double shortestDouble(float value) {
    // 0.1f becomes the text 0.1 and then the double 0.1, where a plain cast would give
    // 0.10000000149011612. One byte is held back for the terminator strtod needs.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

bool SettingsFile::decode(std::string_view text, SettingMap& values, std::string& error) {
    Json json;
    try {
        json = parseContentJson(text, "");
    } catch (const LoadError& e) {
        error = e.what();
        return false;
    }
    if (!json.is_object()) {
        error = std::string("the top level is ") + json.type_name() + ", not an object of keys";
        return false;
    }
    // Collected apart from values, so a bad entry after several good ones leaves the caller's map
    // untouched.
    SettingMap decoded;
    for (const auto& [key, value] : json.items()) {
        if (!decodeValue(key, value, decoded, error)) return false;
    }
    values = std::move(decoded);
    return true;
}

} // namespace dusk
