// The sound service behind AudioSource: voices, clips by resource name, and the hook to the
// window's mixer. Without a mixer (headless) it stays silent but keeps every voice's state, and
// a one-shot voice plays for its clip's length (read from the WAV header; 1 s when unknown).
#pragma once

#include <string>

#include "platform/engine/Assets.h"

namespace platform {

class Audio {
public:
    // What a mixer provides (platform/sdl implements it on SDL2_mixer).
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
        virtual void Stop(int voice) = 0;
        virtual void SetVolume(int voice, float volume) = 0;
        virtual bool IsPlaying(int voice) = 0;
    };

    static void SetBackend(Backend* b);
    static Backend* backend();

    static int NewVoice();
    // "Sounds/BG1" -> resources/Sounds/BG1.wav (or .ogg), loaded once; nullptr when missing.
    static AudioClipPtr LoadClip(const std::string& name);
    // Makes a clip findable again by the key returned (its name, or a made-up key).
    static std::string Remember(const AudioClipPtr& clip);
    // Seconds of a clip.
    static double ClipLength(const AudioClip& clip);
};

}  // namespace platform
