#include "scenes/tutorial/TutorialUseCase.h"

#include "common/utils/PreferencesHelper.h"

namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl {

bool TutorialUseCase::IsCompleted()
{
    return Common::Utils::PreferencesHelper::HasKey(IsCompletedKey);
}

} // namespace Korvanel::Games::Quillory::UseCases::Tutorial::Impl
