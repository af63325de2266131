#pragma once

#include "common/context/GameContext.h"
#include "common/crosspromotion/CrossPromotionAdProvider.h"
#include "common/persistence/PersistentDataPathHelper.h"
#include "common/utils/MainThreadHelper.h"

namespace Quillory::Testing {

// Puts the per-process state of the common layer's base back to how a fresh process finds
// it: the chosen data folders, the main-thread queue, the quitting flag.
class CommonStaticReset {
public:
    static void All()
    {
        Korvanel::Common::Persistence::PersistentDataPathHelper::ResetCache();
        Korvanel::Common::Utils::MainThreadHelper::Queue().clear();
        Korvanel::Common::Context::GameContext::isApplicationQuitting = false;
    }
    // The banners' rotation, as if no ad had been picked yet.
    static void CrossPromotion() { Korvanel::Common::CrossPromotion::Impl::CrossPromotionAdProvider::previousIndex = 0; }
    // The data folders as if the process had chosen these.
    static void UseDataFolders(std::vector<std::string> paths)
    {
        Korvanel::Common::Persistence::PersistentDataPathHelper::Folders folders;
        folders.paths = std::move(paths);
        Korvanel::Common::Persistence::PersistentDataPathHelper::ResetCache(std::move(folders));
    }
};

} // namespace Quillory::Testing
