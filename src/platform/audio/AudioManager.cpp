/*
 * Turns sound names into backend voices and keeps them in step with real time. loadSounds fills
 * groups_ with rendered, uploaded clips. play, playAt and playOn go through start, which chooses
 * clip, gain and pitch and records a Voice; update later starts the delayed ones, moves those on
 * emitters and drops the finished. Sources live apart from these and stay until removed. Stored
 * gains leave out the bus volume, which is multiplied in on the way to the backend, so changing a
 * bus does not compound.
 */
#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/audio/RecipeCatalog.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/base/Log.h"

namespace dusk {

AudioManager::AudioManager(AudioBackend& backend, std::uint32_t seed)
    : backend_(backend), rng_(seed), music_(backend) {}

bool AudioManager::loadSounds(const std::filesystem::path& file) {
    const std::optional<SoundLibrary> library = SoundLibrary::load(file);
    if (!library) return false;
    loadSounds(*library);
    return true;
}

void AudioManager::loadSounds(const SoundLibrary& library) {
    // Every distinct recipe is rendered once, on all cores; each recipe has
    // its own seeded generator, so the result does not depend on the order.
    std::vector<const SynthRecipe*> recipes;
    std::vector<std::string> labels;
    std::map<std::string, std::size_t> slotOf;
    const auto want = [&](const SynthRecipe& recipe, std::string label) {
        // The sample rate is part of the key because the same recipe rendered at another rate is a
        // different clip.
        const std::string key = recipe.key() + "@" + std::to_string(library.sampleRate);
        // Skips recipes uploaded by an earlier load or already queued in this one. slotOf holds
        // the index shared by recipes, labels and rendered.
        if (clipCache_.contains(key) || slotOf.contains(key)) return;
        slotOf.emplace(key, recipes.size());
        recipes.push_back(&recipe);
        labels.push_back(std::move(label));
    };
    for (const auto& [name, track] : library.music) want(track.recipe, "music:" + name);
    for (const auto& [name, group] : library.groups) {
        for (std::size_t i = 0; i < group.clips.size(); ++i) want(group.clips[i], name + "#" + std::to_string(i + 1));
    }

    // Sized up front so that each worker writes only its own elements; the atomic counter hands
    // out each index once, and no lock is needed.
    std::vector<PcmClip> rendered(recipes.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            rendered[i] = RecipeCatalog::standard().render(*recipes[i], library.sampleRate);
        }
    };
    {
        // The jthreads join when this block closes, so every clip is rendered before the upload
        // loop reads it.
        std::vector<std::jthread> helpers;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // Counting starts at 1 because the calling thread works too: 8 cores and 3 recipes make 2
        // helpers. hardware_concurrency may report 0, hence the minimum of 1 above.
        for (unsigned c = 1; c < std::min<std::size_t>(cores, recipes.size()); ++c) helpers.emplace_back(work);
        work();
    }
    for (const auto& [key, slot] : slotOf) clipCache_.emplace(key, backend_.loadClip(labels[slot], rendered[slot]));

    const auto clipFor = [&](const SynthRecipe& recipe) {
        return clipCache_.at(recipe.key() + "@" + std::to_string(library.sampleRate));
    };
    for (const auto& [name, group] : library.groups) {
        LoadedGroup loaded{group, {}};
        for (const SynthRecipe& recipe : group.clips) {
            // Clips with id 0 are left out. A group that ends up with no clips is still
            // registered, but findOrWarn refuses to play it.
            if (const ClipId id = clipFor(recipe); id != 0) loaded.clips.push_back(id);
        }
        // Assigning to an existing entry keeps its address in the map, so the group pointers held
        // by current voices stay valid after a reload.
        groups_.insert_or_assign(name, std::move(loaded));
    }
    for (const auto& [name, track] : library.music) music_.addTrack(name, clipFor(track.recipe), track.volume);
    music_.setCrossfade(library.crossfade);
}

bool AudioManager::hasSound(std::string_view name) const { return groups_.find(name) != groups_.end(); }

const SoundGroup* AudioManager::sound(std::string_view name) const {
    const auto it = groups_.find(name);
    return it != groups_.end() ? &it->second.group : nullptr;
}

const AudioManager::LoadedGroup* AudioManager::findOrWarn(std::string_view sound) {
    const auto it = groups_.find(sound);
    if (it != groups_.end() && !it->second.clips.empty()) return &it->second;
    if (warned_.insert(std::string(sound)).second) {
        Log::warning("AudioManager:: no sound named '" + std::string(sound) + "'");
    }
    return nullptr;
}

float AudioManager::pick(const FloatRange& range, bool variation) {
    // Without variation no random number is drawn; a range of 0.8 to 1.2 gives 1.0.
    return variation ? rng_.range(range.min, range.max) : 0.5f * (range.min + range.max);
}

VoiceParams AudioManager::voiceFor(const LoadedGroup& loaded, bool spatial, glm::vec3 position, float volume,
                                   float pitch, bool variation) {
    const SoundGroup& g = loaded.group;
    VoiceParams params;
    // With 3 clips, a draw of 0.7 gives 2.1 and so index 2; the min keeps a draw that rounds up to
    // 3 in range. The clip list must not be empty, which findOrWarn ensures for its callers.
    const std::size_t choice =
        variation ? std::min(loaded.clips.size() - 1, static_cast<std::size_t>(rng_.uniform() * loaded.clips.size()))
                  : 0;
    params.clip = loaded.clips[choice];
    params.sound = g.name;
    // The sound is 3-D only if both the call and its group ask for it.
    params.spatial = spatial && g.spatial;
    params.position = position;
    params.gain = pick(g.volume, variation) * std::max(volume, 0.0f);
    params.pitch = pick(g.pitch, variation) * std::max(pitch, 0.01f);
    params.loop = g.loop;
    params.minDistance = g.minDistance;
    params.maxDistance = g.maxDistance;
    return params;
}

SoundHandle AudioManager::start(std::string_view sound, bool spatial, glm::vec3 position, EmitterId emitter,
                                const PlayOptions& options) {
    const LoadedGroup* loaded = findOrWarn(sound);
    if (loaded == nullptr) return 0;
    Voice v{nextHandle_++, 0, &loaded->group,
            voiceFor(*loaded, spatial, position, options.volume, options.pitch, options.variation), emitter,
            now_ + std::max(options.delay, 0.0f)};
    // An undelayed sound starts here, and if the backend refuses it nothing is recorded and the
    // caller gets 0. A delayed one gets its handle now and waits with voice 0: a delay of 0.5 at
    // time 10 is due at 10.5.
    if (options.delay <= 0.0f) {
        v.voice = startVoice(v);
        if (v.voice == 0) return 0;
    }
    voices_.push_back(std::move(v));
    return voices_.back().handle;
}

SoundHandle AudioManager::play(std::string_view sound, const PlayOptions& options) {
    return start(sound, false, glm::vec3(0.0f), 0, options);
}

SoundHandle AudioManager::playAt(std::string_view sound, glm::vec3 position, const PlayOptions& options) {
    return start(sound, true, position, 0, options);
}

SoundHandle AudioManager::playOn(std::string_view sound, EmitterId emitter, const PlayOptions& options) {
    // The emitter's present position serves as the starting point; the id passed to start lets
    // update follow later moves.
    const glm::vec3* at = emitterPosition(emitter);
    if (at == nullptr) {
        Log::warning("AudioManager:: sound '" + std::string(sound) + "' asked for an emitter that does not exist");
        return 0;
    }
    return start(sound, true, *at, emitter, options);
}

void AudioManager::stop(SoundHandle handle) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.handle != handle) return false;
        if (v.voice != 0) backend_.stop(v.voice);
        return true;
    });
}

bool AudioManager::isPlaying(SoundHandle handle) const {
    for (const Voice& v : voices_) {
        if (v.handle == handle) return v.voice == 0 || backend_.isPlaying(v.voice);
    }
    return false;
}

void AudioManager::stopAll() {
    for (const Voice& v : voices_) {
        if (v.voice != 0) backend_.stop(v.voice);
    }
    voices_.clear();
}

EmitterId AudioManager::createEmitter(glm::vec3 position) {
    emitters_.emplace(nextEmitter_, position);
    return nextEmitter_++;
}

void AudioManager::moveEmitter(EmitterId emitter, glm::vec3 position) {
    if (const auto it = emitters_.find(emitter); it != emitters_.end()) it->second = position;
}

void AudioManager::removeEmitter(EmitterId emitter) {
    emitters_.erase(emitter);
    for (Voice& v : voices_) {
        // With the id cleared, update no longer steers the voice, which keeps the position last
        // copied into its params.
        if (v.emitter == emitter) v.emitter = 0;
    }
}

const glm::vec3* AudioManager::emitterPosition(EmitterId id) const {
    const auto it = emitters_.find(id);
    return it != emitters_.end() ? &it->second : nullptr;
}

bool AudioManager::playMusic(std::string_view clip) {
    if (music_.play(clip)) return true;
    // The prefix keeps music names apart from sound names in warned_, so a warning about one does
    // not silence the other.
    if (warned_.insert("music:" + std::string(clip)).second) {
        Log::warning("AudioManager:: no music clip named '" + std::string(clip) + "'");
    }
    return false;
}

void AudioManager::stopMusic() { music_.stop(); }

void AudioManager::setListener(glm::vec3 position, glm::quat orientation) {
    // Forward is the rotated +Z axis and up the rotated +Y axis.
    setListener(ListenerPose{position, orientation * glm::vec3(0.0f, 0.0f, 1.0f),
                             orientation * glm::vec3(0.0f, 1.0f, 0.0f)});
}

void AudioManager::setListener(const ListenerPose& pose) {
    listener_ = pose;
    backend_.setListener(pose);
}

void AudioManager::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_.setMasterGain(masterVolume_);
}

void AudioManager::setBusVolume(SoundBus bus, float volume) {
    busVolume_[static_cast<std::size_t>(bus)] = std::clamp(volume, 0.0f, 1.0f);
    if (bus == SoundBus::Music) music_.setVolume(busGain(bus));
    for (const Voice& v : voices_) {
        // Computed from the stored gain, not the current one: 0.8 on a bus at 0.5 plays at 0.4 and
        // returns to 0.8 when the bus goes back to 1. Waiting voices need no change, since
        // startVoice reads the bus volume when they start.
        if (v.voice != 0 && v.group->bus == bus) backend_.setGain(v.voice, v.params.gain * busGain(bus));
    }
    for (const Source& s : sources_) {
        if (s.voice != 0 && s.bus == bus) {
            backend_.setGain(s.voice, s.groupGain * std::max(s.settings.volume, 0.0f) * busGain(bus));
        }
    }
}

VoiceId AudioManager::startVoice(const Voice& v) {
    // Works on a copy so that the bus volume does not get into the stored gain, which setBusVolume
    // multiplies again.
    VoiceParams params = v.params;
    params.gain *= busGain(v.group->bus);
    const VoiceId id = backend_.play(params);
    // The observer hears only of voices the backend accepted, and for a delayed sound only when it
    // really starts.
    if (id != 0 && observer_ != nullptr) observer_->soundStarted(*v.group, params.spatial, params.position);
    return id;
}

SourceId AudioManager::createSource(const SourceSettings& settings) {
    // Adding a source may move the others in memory, so a pointer from findSource must not be kept
    // across this call.
    sources_.push_back({nextSource_, settings});
    return nextSource_++;
}

AudioManager::Source* AudioManager::findSource(SourceId id) {
    for (Source& s : sources_) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

void AudioManager::playSource(SourceId id) {
    Source* s = findSource(id);
    if (s == nullptr) return;
    const LoadedGroup* loaded = findOrWarn(s->settings.sound);
    if (loaded == nullptr) return;
    // Playing a source again restarts it: the old voice is stopped before its id is overwritten.
    if (s->voice != 0) backend_.stop(s->voice);
    // Volume and pitch are passed as 1 so that the results are the group's share alone. They are
    // kept for setSourceVolume and setSourcePitch to scale later; each play draws new ones.
    VoiceParams params = voiceFor(*loaded, s->settings.spatial, s->settings.position, 1.0f, 1.0f, true);
    s->groupGain = params.gain;
    s->groupPitch = params.pitch;
    // The source's own spatial and loop settings replace those voiceFor took from the group.
    params.spatial = s->settings.spatial;
    params.loop = s->settings.loop;
    s->bus = loaded->group.bus;
    params.gain *= std::max(s->settings.volume, 0.0f) * busGain(s->bus);
    params.pitch *= std::max(s->settings.pitch, 0.01f);
    s->voice = backend_.play(params);
}

void AudioManager::stopSource(SourceId id) {
    if (Source* s = findSource(id); s != nullptr && s->voice != 0) {
        backend_.stop(s->voice);
        s->voice = 0;
    }
}

bool AudioManager::isSourcePlaying(SourceId id) const {
    for (const Source& s : sources_) {
        if (s.id == id) return s.voice != 0 && backend_.isPlaying(s.voice);
    }
    return false;
}

void AudioManager::setSourceVolume(SourceId id, float volume) {
    if (Source* s = findSource(id)) {
        s->settings.volume = volume;
        if (s->voice != 0) backend_.setGain(s->voice, s->groupGain * std::max(volume, 0.0f) * busGain(s->bus));
    }
}

void AudioManager::setSourcePitch(SourceId id, float pitch) {
    if (Source* s = findSource(id)) {
        s->settings.pitch = pitch;
        if (s->voice != 0) backend_.setPitch(s->voice, s->groupPitch * std::max(pitch, 0.01f));
    }
}

void AudioManager::setSourcePosition(SourceId id, glm::vec3 position) {
    if (Source* s = findSource(id)) {
        s->settings.position = position;
        if (s->voice != 0) backend_.setPosition(s->voice, position);
    }
}

void AudioManager::removeSource(SourceId id) {
    // Must come before the erase, which discards the voice id needed to stop the sound.
    stopSource(id);
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

void AudioManager::update(float realSeconds) {
    // Negative frame times count as 0, so the clock does not run backwards.
    now_ += std::max(realSeconds, 0.0f);
    backend_.update(now_);
    for (Voice& v : voices_) {
        if (v.emitter != 0) {
            // Done before the start check, so a delayed sound begins where its emitter is now, not
            // where it was when requested.
            if (const glm::vec3* at = emitterPosition(v.emitter)) v.params.position = *at;
        }
        if (v.voice == 0 && now_ >= v.startTime) {
            v.voice = startVoice(v);
            v.startTime = -1.0;  // started (or refused): never again
        } else if (v.voice != 0 && v.emitter != 0) {
            backend_.setPosition(v.voice, v.params.position);
        }
    }
    // Drops refused and finished voices. A waiting voice has a start time of at least 0, because
    // now_ begins at 0 and does not fall, so a negative time with no voice can only mean a
    // refusal.
    std::erase_if(voices_, [&](const Voice& v) {
        return (v.voice == 0 && v.startTime < 0.0) || (v.voice != 0 && !backend_.isPlaying(v.voice));
    });
    music_.update(realSeconds);
}

} // namespace dusk
