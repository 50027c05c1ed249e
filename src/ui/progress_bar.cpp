#include "ui/progress_bar.h"

#include <algorithm>

namespace ui {

void ProgressBar::setProgress(int value, int maximum)
{
    // A maximum below 1 becomes 1, so this never gives the busy state: (5, 0) shows 1 of 1.
    maximum = std::max(maximum, 1);
    set(std::clamp(value, 0, maximum), maximum);
}

void ProgressBar::set(int value, int maximum)
{
    if (value_ == value && maximum_ == maximum)
        return;
    value_ = value;
    maximum_ = maximum;
    notify();
}

}  // namespace ui
