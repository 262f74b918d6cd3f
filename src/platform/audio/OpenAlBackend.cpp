/*
 * Plays clips through OpenAL, either on an output device or on a loopback device that renders into
 * memory. Both ways of opening create a context and then a fixed pool of sources, which play hands
 * out. Callers hold voice numbers instead of source names; a number leads to its source until
 * stop, update or a later play takes it away. OpenAL calls act on the current context, so methods
 * make this backend's context current before using it.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/base/Log.h"

namespace dusk {

namespace {

// Enough for a house full of one-shots plus music and looping sources.
constexpr std::size_t kMaxSources = 32;

// World (left-handed, z forward) to OpenAL (right-handed, -z forward).
ALfloat* toAl(glm::vec3 v, ALfloat* out) {
    // Flipping z alone changes the handedness, and it serves directions as well as points: forward
    // (0, 0, 1) becomes (0, 0, -1).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
    return out;
}

void logAlError(const char* what) {
    // Reading the error also clears it. What is reported may come from any call since the last
    // read, not just the latest one.
    const ALenum err = alGetError();
    if (err != AL_NO_ERROR) {
        Log::error(std::string("OpenAlBackend:: ") + what + " failed: " + alGetString(err));
    }
}

} // namespace

// Owns the device and its context. The openers fill it step by step, so an early return releases
// whatever had been opened by then.
struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only by openLoopback; renderLoopback takes null to mean a normal output device.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

    ~Device() {
        if (context != nullptr) {
            // The order matters: a context must not be current when it is destroyed, and a device
            // cannot be closed while it still has contexts.
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) alcCloseDevice(device);
    }
    void makeCurrent() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }
};

// A null name opens the system's default device. Null is returned when the device, its context or
// the source pool cannot be had.
std::unique_ptr<OpenAlBackend> OpenAlBackend::openDevice(const char* deviceName) {
    auto dev = std::make_unique<Device>();
    dev->device = alcOpenDevice(deviceName);
    if (dev->device == nullptr) {
        Log::warning("OpenAlBackend:: no audio output device could be opened");
        return nullptr;
    }
    dev->context = alcCreateContext(dev->device, nullptr);
    if (dev->context == nullptr) {
        Log::warning("OpenAlBackend:: the audio device refused a context");
        return nullptr;
    }
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(std::move(dev)));
    if (!backend->createPool()) return nullptr;
    return backend;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int sampleRate) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_FALSE) {
        Log::warning("OpenAlBackend:: ALC_SOFT_loopback is not available");
        return nullptr;
    }
    // The loopback calls belong to an extension, so their addresses are asked for at run time.
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto dev = std::make_unique<Device>();
    dev->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (openLoop == nullptr || dev->renderSamples == nullptr) return nullptr;
    dev->device = openLoop(nullptr);
    if (dev->device == nullptr) return nullptr;
    // Pairs of key and value, ended by a 0. Stereo float is the layout renderLoopback's span has
    // to have, and HRTF is turned off so that the output is ordinary stereo.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate,
                                 ALC_HRTF_SOFT, ALC_FALSE,
                                 0};
    dev->context = alcCreateContext(dev->device, attributes);
    if (dev->context == nullptr) {
        Log::warning("OpenAlBackend:: the loopback device refused stereo float output");
        return nullptr;
    }
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(std::move(dev)));
    if (!backend->createPool()) return nullptr;
    return backend;
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {
    device_->makeCurrent();
    const ALCchar* name = alcGetString(device_->device, ALC_DEVICE_SPECIFIER);
    deviceName_ = name != nullptr ? name : "";
    // Inverse-distance roll-off between each voice's min and max distance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

// Sources go first, because OpenAL refuses to delete a buffer that is still attached to one. The
// context outlives this body, as device_ is destroyed only after it.
OpenAlBackend::~OpenAlBackend() {
    device_->makeCurrent();
    for (const Source& s : sources_) {
        alSourceStop(s.name);
        alSourcei(s.name, AL_BUFFER, 0);
        alDeleteSources(1, &s.name);
    }
    if (!buffers_.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    }
}

bool OpenAlBackend::createPool() {
    device_->makeCurrent();
    // Clears an older error, which would otherwise look like a failure of the first source.
    alGetError();
    while (sources_.size() < kMaxSources) {
        ALuint name = 0;
        alGenSources(1, &name);
        // A device may allow fewer sources than asked for; the pool then keeps those it got, and
        // only an empty pool is a failure.
        if (alGetError() != AL_NO_ERROR) break;
        sources_.push_back({name});
    }
    if (sources_.empty()) {
        Log::warning("OpenAlBackend:: the audio device gave no sources");
        return false;
    }
    Log::message("OpenAlBackend:: opened '" + deviceName_ + "' with " +
                 std::to_string(sources_.size()) + " voices");
    return true;
}

ClipId OpenAlBackend::loadClip(std::string_view name, const PcmClip& clip) {
    device_->makeCurrent();
    std::vector<std::int16_t> pcm(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first, since a sample beyond 1 would not fit 16 bits. 1.0 becomes 32767,
        // 0.5 becomes 16384 and -1.0 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    // OpenAL places only mono buffers in space, so the format matters for 3-D sounds. The size is
    // in bytes, not samples.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        Log::error("OpenAlBackend:: could not upload clip '" + std::string(name) + "'");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.push_back(buffer);
    // The id is the buffer's index plus one, which keeps 0 free for failure. Buffers are removed
    // only in the destructor, so an id stays valid as long as the backend.
    return static_cast<ClipId>(buffers_.size());
}

VoiceId OpenAlBackend::play(const VoiceParams& params) {
    if (params.clip == 0 || params.clip > buffers_.size()) return 0;
    Source* source = freeSource();
    if (source == nullptr) {
        Log::warning("OpenAlBackend:: all voices busy, '" + params.sound + "' not played");
        return 0;
    }
    device_->makeCurrent();
    const ALuint s = source->name;
    ALfloat v[3];
    // The source may still be sounding when freeSource gives up a one-shot, and OpenAL does not
    // let a playing source change its buffer.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffers_[params.clip - 1]));
    alSourcei(s, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    alSourcef(s, AL_GAIN, params.gain);
    // OpenAL accepts only pitches above zero, hence the floor.
    alSourcef(s, AL_PITCH, std::max(params.pitch, 0.01f));
    if (params.spatial) {
        // Sources are reused, so both branches set the relative flag, position and roll-off again.
        // With a minDistance of 1, a sound 4 units away is heard at 1 / (1 + 3) = 0.25 of its
        // gain.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(s, AL_POSITION, toAl(params.position, v));
        alSourcef(s, AL_REFERENCE_DISTANCE, params.minDistance);
        alSourcef(s, AL_MAX_DISTANCE, params.maxDistance);
        alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        // At the listener's own position: centred, never attenuated.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcefv(s, AL_POSITION, toAl(glm::vec3(0.0f), v));
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    }
    alSourcePlay(s);
    logAlError("play");
    // A new number replaces the old one, so a handle to a sound that was cut off here finds no
    // source any more.
    source->voice = nextVoice_++;
    source->startOrder = ++startCounter_;
    source->loop = params.loop;
    return source->voice;
}

void OpenAlBackend::stop(VoiceId voice) {
    if (Source* s = sourceOf(voice)) {
        device_->makeCurrent();
        alSourceStop(s->name);
        // Frees the source at once, without waiting for update.
        s->voice = 0;
    }
}

bool OpenAlBackend::isPlaying(VoiceId voice) const {
    const Source* s = sourceOf(voice);
    // A stopped, finished or replaced voice ends up here once its number is gone; the state check
    // below covers one that ended since the last update.
    if (s == nullptr) return false;
    device_->makeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(s->name, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

void OpenAlBackend::setGain(VoiceId voice, float gain) {
    if (Source* s = sourceOf(voice)) {
        device_->makeCurrent();
        alSourcef(s->name, AL_GAIN, gain);
    }
}

void OpenAlBackend::setPitch(VoiceId voice, float pitch) {
    if (Source* s = sourceOf(voice)) {
        device_->makeCurrent();
        alSourcef(s->name, AL_PITCH, std::max(pitch, 0.01f));
    }
}

void OpenAlBackend::setPosition(VoiceId voice, glm::vec3 position) {
    if (Source* s = sourceOf(voice)) {
        device_->makeCurrent();
        ALint relative = AL_FALSE;
        // The relative flag set in play is the only record of whether a voice is plain.
        alGetSourcei(s->name, AL_SOURCE_RELATIVE, &relative);
        if (relative == AL_TRUE) return;  // plain voices stay at the listener
        ALfloat v[3];
        alSourcefv(s->name, AL_POSITION, toAl(position, v));
    }
}

void OpenAlBackend::setListener(const ListenerPose& pose) {
    device_->makeCurrent();
    ALfloat p[3];
    alListenerfv(AL_POSITION, toAl(pose.position, p));
    // OpenAL wants six numbers here, forward first and then up.
    ALfloat orientation[6];
    toAl(pose.forward, orientation);
    toAl(pose.up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::setMasterGain(float gain) {
    device_->makeCurrent();
    alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

void OpenAlBackend::update(double) {
    // Sources that finished by themselves give their voice up here, so a
    // stale handle never steers a source that was handed to a new sound.
    device_->makeCurrent();
    for (Source& s : sources_) {
        if (s.voice == 0) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(s.name, AL_SOURCE_STATE, &state);
        // Looping sources do not stop by themselves, so they keep their voice until stop is
        // called.
        if (state == AL_STOPPED) s.voice = 0;
    }
}

bool OpenAlBackend::renderLoopback(std::span<float> interleavedStereo) {
    if (device_->renderSamples == nullptr) return false;
    device_->makeCurrent();
    // OpenAL counts in frames of two samples: a span of 960 floats asks for 480 frames. Each call
    // moves the mix on by that much.
    device_->renderSamples(device_->device, interleavedStereo.data(),
                           static_cast<ALCsizei>(interleavedStereo.size() / 2));
    return true;
}

OpenAlBackend::Source* OpenAlBackend::sourceOf(VoiceId voice) {
    // The const overload does the search. Dropping const is allowed because this object is not
    // const here.
    return const_cast<Source*>(std::as_const(*this).sourceOf(voice));
}

const OpenAlBackend::Source* OpenAlBackend::sourceOf(VoiceId voice) const {
    // Idle sources carry voice 0, so without this check a null handle would match one of them.
    if (voice == 0) return nullptr;
    for (const Source& s : sources_) {
        if (s.voice == voice) return &s;
    }
    return nullptr;
}

// Prefers an idle or finished source, then the one-shot that started first. Loops are never taken,
// so the result is null when all sources are looping. The caller must stop the source and give it
// a new voice number, as it may still be playing.
OpenAlBackend::Source* OpenAlBackend::freeSource() {
    device_->makeCurrent();
    Source* oldestOneShot = nullptr;
    for (Source& s : sources_) {
        if (s.voice == 0) return &s;
        ALint state = AL_STOPPED;
        alGetSourcei(s.name, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) return &s;
        if (!s.loop && (oldestOneShot == nullptr || s.startOrder < oldestOneShot->startOrder)) {
            oldestOneShot = &s;
        }
    }
    return oldestOneShot;
}

} // namespace dusk
