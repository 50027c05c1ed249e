#pragma once
#include "ui/control.h"

namespace ui {

// A progress bar: how much of a known amount is done, or, while the amount
// is not known yet, that work goes on (a busy bar).
class ProgressBar : public Control {
public:
    explicit ProgressBar(const ControlRow& design) : Control(design) {}

    // The amount the bar stands for; 0 shows a busy bar.
    int maximum() const { return maximum_; }
    // 0 to maximum.
    int value() const { return value_; }

    // Starts the bar over as busy, at 0.
    void setBusy() { set(0, 0); }
    // Shows `value` of `maximum`; a value beyond the maximum shows full.
    void setProgress(int value, int maximum);

private:
    void set(int value, int maximum);

    int maximum_ = 0;
    int value_ = 0;
};

}  // namespace ui
