// A sound file read and, when accepted, every clip in it synthesised (one
// thread: fuzzing runs side by side with other work).
#include "FuzzInput.h"
#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/SoundLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto library = dusk::SoundLibrary::parse(fuzz::text(data, size), "fuzz.json");
    if (!library) return 0;
    const dusk::RecipeCatalog& catalog = dusk::RecipeCatalog::standard();
    for (const auto& [name, track] : library->music) catalog.render(track.recipe, library->sampleRate);
    for (const auto& [name, group] : library->groups) {
        for (const dusk::SynthRecipe& clip : group.clips) catalog.render(clip, library->sampleRate);
    }
    return 0;
}
