// The main scene's bootstrap: once the record is loaded it starts the scene's music.
#include "../Common/ControlsFixture.h"
#include "Controls/MainControl.h"

using MainControlTest = ControlsFixture;

TEST_F(MainControlTest, InitCallBackStartsBackgroundMusicOne) {
    MakeSoundPlayer();
    UserControl::Instance = nullptr;  // no load here: the callback is called by hand
    auto* main = platform::Engine::Get().CreateObject("Main")->AddComponent<MainControl>();
    main->InitCallBack();
    platform::AudioSource* music = Channel(AudioSourceType::BackgroundMusic);
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->name, "Sounds/BG1");
    EXPECT_TRUE(music->isPlaying());
}
