// The audio hook on SDL2_mixer: one mixer channel per voice, clips loaded once as chunks.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "platform/services/Audio.h"

namespace platform {

class SdlAudio : public Audio::Backend {
public:
    // Opens the audio device; false (and silence) when there is none.
    bool Open();
    void Close();
    ~SdlAudio() override { Close(); }

    void Play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;

private:
    void EnsureChannels(int voice);
    bool open_ = false;
    int channels_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace platform
