#pragma once

#include "common/utils/IReadOnlyCircularList.h"

#include <deque>
#include <vector>

namespace Korvanel::Common::Utils {

class ReadOnlyCircularList final : public IReadOnlyCircularList {
public:
    // Throws std::invalid_argument for a missing ("array") or empty array.
    explicit ReadOnlyCircularList(const std::vector<int>* array);
    explicit ReadOnlyCircularList(const std::vector<int>& array)
        : ReadOnlyCircularList(&array)
    {
    }

    [[nodiscard]] int GetCurrentValue() const override { return queue.front(); }
    // The front value goes to the back.
    void SetNextValue() override;

private:
    std::deque<int> queue;
};

} // namespace Korvanel::Common::Utils
