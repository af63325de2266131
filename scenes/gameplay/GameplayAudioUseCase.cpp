/*
 * Turns the moments of a game into calls on the audio presenter, which does the loading and
 * playing. Start picks the music and begins a load whose callback enters the gameplay sound;
 * completion, loss and exit each leave it again. The handlers ask the presenter for a clip when it
 * is to be played and keep none here.
 */
#include "scenes/gameplay/GameplayAudioUseCase.h"

#include "base/Exceptions.h"
#include "base/Random.h"
#include "gameplay/audio/UIAudioUseCasePresenter.h"
#include "gameplay/themes/Theme.h"

namespace Korvanel::Games::Quillory::Scenes {

GameplayScene::GameplayAudioUseCase::GameplayAudioUseCase(UIAudioUseCasePresenter* presenter)
    : audioPresenter(presenter)
{
    if (audioPresenter == nullptr)
        throw Base::ArgumentNullException("audioPresenter");
}

void GameplayScene::GameplayAudioUseCase::Start(const UseCases::Gameplay::ScreenUI::Impl::Theme& t)
{
    const auto& music = t.BackgroundMusicFilePaths;
    std::string musicPath;
    if (!music.empty()) {
        const auto count = static_cast<std::int32_t>(music.size());
        // The draw must stay below count to index the list: with three files it is 0, 1 or 2. A
        // theme without music skips this and passes an empty path.
        musicPath = music[static_cast<std::size_t>(Base::Random::Unpredictable().Next(0, count))];
    }
    // The callback captures this local pointer instead of the use case, so it needs only the
    // presenter to be alive when it runs.
    UIAudioUseCasePresenter* presenter = audioPresenter;
    loading.emplace(presenter->LoadAudioAssetsAsync(std::move(musicPath), t.TileSelectedSoundEffectFilePath,
        t.TilesMatchedSoundEffectFilePath, t.GameCompletedSoundEffectFilePath, [presenter] { presenter->OnGameplayEnter(); }));
}

void GameplayScene::GameplayAudioUseCase::HandleGameCompleted()
{
    audioPresenter->OnGameplayExit();
    audioPresenter->PlaySoundEffect(audioPresenter->GameCompletedSoundEffect());
}

void GameplayScene::GameplayAudioUseCase::HandleGameOver()
{
    audioPresenter->OnGameplayExit();
}

void GameplayScene::GameplayAudioUseCase::HandleTileSelected()
{
    audioPresenter->PlaySoundEffect(audioPresenter->TileSelectedSoundEffect());
}

void GameplayScene::GameplayAudioUseCase::HandleTilesMatched()
{
    audioPresenter->PlaySoundEffect(audioPresenter->TilesMatchedSoundEffect());
}

void GameplayScene::GameplayAudioUseCase::HandleExitToMainMenu()
{
    audioPresenter->OnGameplayExit();
}

} // namespace Korvanel::Games::Quillory::Scenes
