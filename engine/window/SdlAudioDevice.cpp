/*
 * Plays the voices given to Output through a callback that SDL runs on its own thread. Output
 * fetches each clip's samples from a cache, decoding on first use, and replaces the playing set;
 * Mix adds that set into SDL's buffer and moves the playheads. The two share playing_, guarded by
 * mutex_, whereas the decode cache is used only from Output and takes no lock.
 */
#include "engine/window/SdlAudioDevice.h"

#include <SDL.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// SDL counts bytes and Mix counts stereo frames of two floats: 8192 bytes are 1024 frames.
void Callback(void* device, Uint8* stream, int bytes) {
    static_cast<SdlAudioDevice*>(device)->Mix(reinterpret_cast<float*>(stream),
                                              bytes / static_cast<int>(2 * sizeof(float)));
}

// Any channel count and rate to stereo at rate, by nearest-sample stepping.
std::vector<float> ToStereo(const float* in, long long frames, int channels, int inRate, int rate) {
    // Source frames per output frame. From 22050 to 44100 it is 0.5, so each source frame is used
    // twice; a higher input rate skips some. Mono is copied to both sides, and channels past the
    // second are dropped.
    const double step = static_cast<double>(inRate) / rate;
    const long long outFrames = static_cast<long long>(frames / step);
    std::vector<float> out(static_cast<size_t>(outFrames) * 2);
    for (long long i = 0; i < outFrames; ++i) {
        long long src = std::min(frames - 1, static_cast<long long>(i * step));
        float left = in[src * channels];
        float right = channels > 1 ? in[src * channels + 1] : left;
        out[static_cast<size_t>(i) * 2] = left;
        out[static_cast<size_t>(i) * 2 + 1] = right;
    }
    return out;
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    // Created before the device is opened because its address is handed to SDL as the callback's
    // userdata.
    auto device = std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = device.get();
    // The final 0 permits no changes to the format, so SDL converts for the hardware and Mix can
    // rely on stereo floats at kRate.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->device_ == 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        // Balances the init above; device_ is still 0, so the destructor won't do it a second
        // time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, and callbacks start only from here.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_) {
        // Closing stops the callback before the mutex and the playing set it uses are destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Cached by the clip's address for the device's lifetime. A failed decode is cached too, as empty
// samples, so it is warned about once and not retried.
std::shared_ptr<const SdlAudioDevice::Pcm> SdlAudioDevice::Decode(const AudioClip& clip) {
    auto found = decoded_.find(&clip);
    if (found != decoded_.end()) return found->second;
    auto pcm = std::make_shared<Pcm>();
    const std::string path = clip.SourcePath().string();
    const std::string extension = clip.SourcePath().extension().string();
    if (extension == ".ogg") {
        int channels = 0, rate = 0;
        short* samples = nullptr;
        int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &samples);
        if (frames > 0 && samples) {
            std::vector<float> floats(static_cast<size_t>(frames) * channels);
            for (size_t i = 0; i < floats.size(); ++i)
                floats[i] = samples[i] / 32768.0f;
            pcm->samples = ToStereo(floats.data(), frames, channels, rate, kRate);
        }
        free(samples);
    } else if (!path.empty()) {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
            SDL_AudioCVT convert;
            SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, kRate);
            // SDL converts in place and may need len_mult times the input size along the way, so
            // the buffer is allocated for that peak.
            std::vector<Uint8> data(static_cast<size_t>(length) * std::max(1, convert.len_mult));
            std::copy_n(buffer, length, data.begin());
            convert.buf = data.data();
            convert.len = static_cast<int>(length);
            if (convert.needed) SDL_ConvertAudio(&convert);
            // len_cvt is filled in by the conversion; when none is needed the input length is
            // already the result.
            const size_t floats =
                static_cast<size_t>(convert.needed ? convert.len_cvt : convert.len) / sizeof(float);
            pcm->samples.assign(reinterpret_cast<float*>(data.data()),
                                reinterpret_cast<float*>(data.data()) + floats);
            SDL_FreeWAV(buffer);
        }
    }
    if (pcm->samples.empty()) Log::Warning("Can't decode the sound " + clip.Name() + " from " + path);
    decoded_[&clip] = pcm;
    return pcm;
}

// The given list is the complete set: a source missing from it stops sounding at the final swap.
void SdlAudioDevice::Output(std::span<const AudioVoice> voices) {
    std::map<int, Playing> next;
    for (const AudioVoice& voice : voices) {
        if (!voice.clip) continue;
        auto pcm = Decode(*voice.clip);
        Playing playing{voice, pcm, voice.time * kRate};
        // Locked after Decode, so reading a file doesn't keep the audio thread waiting.
        std::lock_guard lock(mutex_);
        auto current = playing_.find(voice.sourceId);
        // Keep our own playhead unless the system's has jumped (a restart or a seek).
        if (current != playing_.end() && current->second.pcm == pcm &&
            std::abs(current->second.position - playing.position) < kRate * 0.25) {
            playing.position = current->second.position;
        }
        next[voice.sourceId] = std::move(playing);
    }
    std::lock_guard lock(mutex_);
    playing_ = std::move(next);
}

void SdlAudioDevice::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& [id, p] : playing_) {
        const auto& samples = p.pcm->samples;
        const double length = static_cast<double>(samples.size() / 2);
        // A clip that failed to decode has no frames; skipping it also keeps fmod from dividing by
        // zero.
        if (length == 0) continue;
        // Panning only lowers the far side: pan 0.5 gives left half gain and right full gain.
        const float left = p.voice.gain * std::min(1.0f, 1.0f - p.voice.pan);
        const float right = p.voice.gain * std::min(1.0f, 1.0f + p.voice.pan);
        for (int i = 0; i < frames; ++i) {
            // A finished one-shot stays in the set, silent, until Output drops it. A loop keeps
            // its overshoot, so 100.5 in a 100-frame clip continues at 0.5.
            if (p.position >= length) {
                if (!p.voice.loop) break;
                p.position = std::fmod(p.position, length);
            }
            const size_t at = static_cast<size_t>(p.position) * 2;
            out[i * 2] += samples[at] * left;
            out[i * 2 + 1] += samples[at + 1] * right;
            // Pitch is the step in clip frames per output frame, so 2 plays twice as fast and an
            // octave higher.
            p.position += p.voice.pitch;
        }
    }
    // Clamped after all voices are summed, since together they can exceed full scale.
    for (int i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
