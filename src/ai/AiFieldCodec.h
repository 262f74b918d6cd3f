#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "ai/AiFilePlace.h"

// Decodes one authored value of a decision or action kind. A kind with a
// field of another type adds a specialisation next to it.
template <class M>
struct AiFieldCodec;

template <>
struct AiFieldCodec<bool> {
    static void read(const nlohmann::json& v, bool& out, const AiFilePlace& place);
};
template <>
struct AiFieldCodec<int> {
    static void read(const nlohmann::json& v, int& out, const AiFilePlace& place);
};
template <>
struct AiFieldCodec<float> {
    static void read(const nlohmann::json& v, float& out, const AiFilePlace& place);
};
template <>
struct AiFieldCodec<std::string> {
    static void read(const nlohmann::json& v, std::string& out, const AiFilePlace& place);
};

// "a string", "an array"... for messages that say what was found.
std::string aiJsonKind(const nlohmann::json& v);
void aiExpect(bool ok, const char* wanted, const nlohmann::json& v, const AiFilePlace& place);
