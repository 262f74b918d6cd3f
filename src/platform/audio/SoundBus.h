#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dusk {

// The mixer group a sound plays on; each has its own volume beside the
// master volume (a player may want the music quieter than the creature).
enum class SoundBus : std::uint8_t { Effects, Interface, Music, Count };

constexpr std::string_view soundBusName(SoundBus bus) {
    switch (bus) {
        case SoundBus::Interface: return "interface";
        case SoundBus::Music: return "music";
        default: return "effects";
    }
}

constexpr std::optional<SoundBus> soundBusNamed(std::string_view name) {
    for (auto bus : {SoundBus::Effects, SoundBus::Interface, SoundBus::Music}) {
        if (soundBusName(bus) == name) return bus;
    }
    return std::nullopt;
}

} // namespace dusk
