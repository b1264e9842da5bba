// The sound player: channels by name, effects on the first idle channel (dropped when all five
// play), the music switch, and the saved volume and mute settings.
#include "../Common/ControlsFixture.h"
#include "Controls/AudioSourceControl.h"

using platform::AudioSource;
using AudioSourceControlTest = ControlsFixture;

// Drives the sound player through Play, ResetAudioSourceState and SetBackgroundMusic, and reads
// the outcome from its channels. Channel 0 carries the music and channels 1 to 5 the effects.
// Clips advance only when Tick runs frames, so sounds started without a Tick between them overlap.
// The settings come from the player record the fixture holds.
TEST_F(AudioSourceControlTest, EffectsTakeTheFirstIdleChannelAndTheSixthIsDropped) {
    AudioSourceControl* a = MakeSoundPlayer();
    ASSERT_EQ(AudioSourceControl::Instance, a);
    EXPECT_EQ(a->m_Dic.size(), 6u);
    EXPECT_EQ(a->GetStackFeedback(AudioSourceType::ClickAudioSource3)->name, "ClickAudioSource3");
    EXPECT_TRUE(a->gameObject()->parent() == platform::Engine::Get().persistentRoot());
    const AudioClipType order[] = {AudioClipType::DefaultButton, AudioClipType::call,
                                   AudioClipType::Pop,           AudioClipType::skill,
                                   AudioClipType::chest,         AudioClipType::receive};
    // No frame runs between the six calls, so no channel falls idle and the last one, receive,
    // finds none.
    for (AudioClipType t : order) a->Play(t);
    EXPECT_EQ(EffectsPlaying(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Channel(static_cast<AudioSourceType>(i))->clip->name, "Sounds/" + ToString(order[i - 1]))
            << i;
    // A second later the clips have ended: channel 1 takes the next one.
    Tick(46);
    // Zero also shows that the dropped sound was not queued for a free channel.
    EXPECT_EQ(EffectsPlaying(), 0);
    a->Play(AudioClipType::Alert);
    EXPECT_EQ(Channel(AudioSourceType::ClickAudioSource1)->clip->name, "Sounds/Alert");
    EXPECT_FALSE(Channel(AudioSourceType::BackgroundMusic)->isPlaying());
}

TEST_F(AudioSourceControlTest, SavedSettingsSetVolumeAndMutes) {
    AudioSourceControl* a = MakeSoundPlayer();
    // Until the first call the channels keep the layout's settings.
    EXPECT_FLOAT_EQ(Channel(AudioSourceType::BackgroundMusic)->volume, 0.8f);
    struct Case {
        int volume, sound, music;
        bool musicMuted, effectsMuted;
    };
    // SSound mutes the music channel and SMusic the five effect channels; any value but 0 mutes,
    // as the 2 and 5 of the last case show.
    const Case cases[] = {
        {50, 0, 0, false, false}, {100, 1, 0, true, false}, {0, 0, 1, false, true}, {73, 2, 5, true, true}};
    for (const Case& c : cases) {
        user.m_SData->SVolume = c.volume;
        user.m_SData->SSound = c.sound;
        user.m_SData->SMusic = c.music;
        // Volume is stored as a percentage: 73 becomes 0.73 on all six channels, muted or not.
        a->ResetAudioSourceState();
        for (int i = 0; i <= 5; ++i) {
            AudioSource* s = Channel(static_cast<AudioSourceType>(i));
            EXPECT_FLOAT_EQ(s->volume, c.volume / 100.0f) << c.volume;
            EXPECT_EQ(s->mute, i == 0 ? c.musicMuted : c.effectsMuted) << c.volume << " channel " << i;
        }
    }
}

TEST_F(AudioSourceControlTest, BackgroundMusicRestartsFromItsBeginning) {
    AudioSourceControl* a = MakeSoundPlayer();
    a->SetBackgroundMusic(AudioClipType::BG1);
    AudioSource* music = Channel(AudioSourceType::BackgroundMusic);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "Sounds/BG1");
    Tick(20);
    EXPECT_GT(music->time(), 0.4);
    // Asking for the clip that is already playing still rewinds it to 0.
    a->SetBackgroundMusic(AudioClipType::BG1);
    EXPECT_EQ(music->time(), 0);
    EXPECT_TRUE(music->isPlaying());
    Tick(100);  // the music loops
    EXPECT_TRUE(music->isPlaying());
    a->SetBackgroundMusic(AudioClipType::Empty);  // no clip: silence
    EXPECT_FALSE(music->isPlaying());
}
