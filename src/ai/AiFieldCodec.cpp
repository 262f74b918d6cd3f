/*
 * Turns JSON values into typed fields, checking the JSON type before converting. A mismatch throws
 * out of aiExpect, so the target keeps its old value and the conversion is not reached.
 */
#include "ai/AiFieldCodec.h"

std::string aiJsonKind(const nlohmann::json& v) {
    switch (v.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an int";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    // Covers the library's remaining types, binary and discarded.
    default: return "an unreadable value";
    }
}

void aiExpect(bool ok, const char* wanted, const nlohmann::json& v, const AiFilePlace& place) {
    if (!ok) place.fail(std::string("expected ") + wanted + ", found " + aiJsonKind(v));
}

void AiFieldCodec<bool>::read(const nlohmann::json& v, bool& out, const AiFilePlace& place) {
    aiExpect(v.is_boolean(), "a bool", v, place);
    out = v.get<bool>();
}

void AiFieldCodec<int>::read(const nlohmann::json& v, int& out, const AiFilePlace& place) {
    // Unsigned values count as integers here, but 3.0 is a float to the parser and is refused.
    aiExpect(v.is_number_integer(), "an int", v, place);
    out = v.get<int>();
}

void AiFieldCodec<float>::read(const nlohmann::json& v, float& out, const AiFilePlace& place) {
    // Wider than the int check: 5 and 5.5 are both accepted.
    aiExpect(v.is_number(), "a number", v, place);
    out = v.get<float>();
}

void AiFieldCodec<std::string>::read(const nlohmann::json& v, std::string& out, const AiFilePlace& place) {
    aiExpect(v.is_string(), "a string", v, place);
    out = v.get<std::string>();
}
