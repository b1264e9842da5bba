/*
 * Plays game voices through SDL_mixer, using the voice number directly as the channel number.
 * Until Open succeeds, the playback calls return quietly and IsPlaying gives false. Play grows the
 * channel pool and loads clips as needed, while the other playback calls ignore voices beyond the
 * pool.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "no audio device (%s): sound is off\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "no audio device (%s): sound is off\n", Mix_GetError());
        return false;
    }
    open_ = true;
    EnsureChannels(7);
    return true;
}

void SdlAudio::Close() {
    if (!open_) return;
    // Channels must stop before the chunks they read from are freed.
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
}

// At least doubles the pool, so rising voice numbers seldom reallocate: from 8 channels, voice 8
// gives 16 and voice 40 gives 41.
void SdlAudio::EnsureChannels(int voice) {
    if (voice < channels_) return;
    channels_ = std::max(voice + 1, channels_ * 2);
    Mix_AllocateChannels(channels_);
}

static int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudio::Play(int voice, const AudioClip& clip, bool loop, float volume) {
    if (!open_ || voice < 0) return;
    EnsureChannels(voice);
    auto it = chunks_.find(clip.path);
    // A failed load is stored as null, so that path stays silent and is not tried again until
    // Close clears the map.
    if (it == chunks_.end()) it = chunks_.emplace(clip.path, Mix_LoadWAV(clip.path.c_str())).first;
    if (!it->second) return;
    Mix_Volume(voice, MixVolume(volume));
    Mix_PlayChannel(voice, it->second, loop ? -1 : 0);
}

void SdlAudio::Stop(int voice) {
    if (open_ && voice >= 0 && voice < channels_) Mix_HaltChannel(voice);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (open_ && voice >= 0 && voice < channels_) Mix_Volume(voice, MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) {
    return open_ && voice >= 0 && voice < channels_ && Mix_Playing(voice) != 0;
}

}  // namespace platform
