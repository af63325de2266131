/*
 * Checks that two sound switches are read when the use case is built, then saved and announced
 * only when a set value differs from the current one. One test passes a gateway that writes each
 * save into a list, another passes no gateway, and the last goes through the real preferences
 * gateway. The latter two put an in-memory store in place of the current preferences for the
 * length of the test.
 */
#include "engine/platform/MemoryPlayerPrefs.h"
#include "engine/platform/PlayerPrefs.h"
#include "gameplay/audio/AudioUseCase.h"
#include "gameplay/audio/IAudioUseCaseGateway.h"
#include "gameplay/audio/PreferencesAudioUseCaseGateway.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::UseCases::Audio::Impl;

namespace {

// Counts the saves it is asked for.
class CountingGateway final : public IAudioUseCaseGateway {
public:
    explicit CountingGateway(std::vector<std::string>& saves)
        : saves(saves)
    {
    }
    bool LoadBackgroundMusicEnabledValue() override { return false; }
    bool LoadSoundEffectsEnabledValue() override { return true; }
    // std::to_string turns the bool into a digit, so saving true adds "music=1".
    void SaveBackgroundMusicEnabledValue(bool value) override { saves.push_back("music=" + std::to_string(value)); }
    void SaveSoundEffectsEnabledValue(bool value) override { saves.push_back("sounds=" + std::to_string(value)); }

private:
    std::vector<std::string>& saves;
};

// The lambda holds changes by reference, so the list must outlive the last change made through
// audio.
void RecordChanges(AudioUseCase& audio, std::vector<std::string>& changes)
{
    (void)audio.PropertyChanged().Subscribe(
        [&changes](const void*, const Base::PropertyChangedEventArgs& e) { changes.push_back(e.PropertyName); });
}

class PrefsScope {
public:
    // prefs is declared before previous, so it is already built when its address is installed
    // here, and the destructor puts the old store back before prefs goes.
    PrefsScope() : previous(Engine::PlayerPrefs::SetCurrent(&prefs)) { }
    ~PrefsScope() { Engine::PlayerPrefs::SetCurrent(previous); }
    Engine::MemoryPlayerPrefs prefs;

private:
    Engine::IPlayerPrefs* previous;
};

} // namespace

TEST(AudioUseCase, LoadsAtOnceAndSavesAndAnnouncesOnlyChanges)
{
    std::vector<std::string> saves;
    std::vector<std::string> changes;
    AudioUseCase audio(std::make_unique<CountingGateway>(saves));
    RecordChanges(audio, changes);
    EXPECT_FALSE(audio.BackgroundMusicEnabled());
    EXPECT_TRUE(audio.SoundEffectsEnabled());

    // Sounds load as on and music as off, so the second and third calls set what is already there
    // and must leave no trace.
    audio.SetSoundEffectsEnabled(false);
    audio.SetSoundEffectsEnabled(false);
    audio.SetBackgroundMusicEnabled(false);
    audio.SetBackgroundMusicEnabled(true);

    EXPECT_EQ(saves, (std::vector<std::string> { "sounds=0", "music=1" }));
    EXPECT_EQ(changes, (std::vector<std::string> { "SoundEffectsEnabled", "BackgroundMusicEnabled" }));
    EXPECT_FALSE(audio.SoundEffectsEnabled());
    EXPECT_TRUE(audio.BackgroundMusicEnabled());
}

TEST(AudioUseCase, WithoutAGatewayKeepsBothOnInMemory)
{
    PrefsScope scope;
    AudioUseCase audio(nullptr);
    EXPECT_TRUE(audio.BackgroundMusicEnabled());
    EXPECT_TRUE(audio.SoundEffectsEnabled());
    audio.SetBackgroundMusicEnabled(false);
    EXPECT_FALSE(audio.BackgroundMusicEnabled());
    EXPECT_TRUE(scope.prefs.AllEntries().empty());
}

TEST(PreferencesAudioUseCaseGateway, AbsentKeysAreOnAndValuesPersist)
{
    PrefsScope scope;
    {
        AudioUseCase audio(std::make_unique<PreferencesAudioUseCaseGateway>());
        EXPECT_TRUE(audio.BackgroundMusicEnabled());
        EXPECT_TRUE(audio.SoundEffectsEnabled());
        audio.SetSoundEffectsEnabled(false);
    }
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(scope.prefs.GetInt(PreferencesAudioUseCaseGateway::SoundEffectsEnabledKey, -1), 0);
    // Music was read but not set, so its key must still be missing.
    EXPECT_FALSE(scope.prefs.HasKey(PreferencesAudioUseCaseGateway::BackgroundMusicEnabledKey));

    AudioUseCase again(std::make_unique<PreferencesAudioUseCaseGateway>());
    EXPECT_TRUE(again.BackgroundMusicEnabled());
    EXPECT_FALSE(again.SoundEffectsEnabled());
    // A stored value other than 1 is off.
    scope.prefs.SetInt(PreferencesAudioUseCaseGateway::BackgroundMusicEnabledKey, 2);
    EXPECT_FALSE(PreferencesAudioUseCaseGateway().LoadBackgroundMusicEnabledValue());
}
