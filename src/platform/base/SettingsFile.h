#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace dusk {

using SettingValue = std::variant<int, float, std::string>;
using SettingMap = std::map<std::string, SettingValue, std::less<>>;

// The double whose shortest decimal form is the float's shortest form, so
// JSON text shows "0.1" for 0.1f and reads back as exactly 0.1f.
double shortestDouble(float value);

// The on-disk form of the settings: one JSON object whose members are the
// keys; a JSON integer is an int, a number with a fraction or exponent is a
// float, a string is a string. Floats are written in their shortest exact
// form ("0.5", not "0.5000000000001") so the file stays readable.
class SettingsFile {
public:
    static std::string encode(const SettingMap& values);

    // Fills values and returns true, or returns false with a sentence saying
    // what is wrong (parse position, or the offending key). values is only
    // changed on success.
    static bool decode(std::string_view text, SettingMap& values, std::string& error);
};

} // namespace dusk
