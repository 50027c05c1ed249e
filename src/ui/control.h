#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/control_row.h"

namespace ui {

// A control of a window: the headless model that the behaviour works on
// and the view mirrors. Every property change notifies the observers.
class Control {
public:
    explicit Control(const ControlRow& design);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return design_.kind; }
    const std::string& name() const { return design_.name; }
    const ControlRow& design() const { return design_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(const std::string& text);
    const Rect& place() const { return place_; }
    void setPlace(const Rect& place);
    // Shown distinctly: the setting the control holds differs from the
    // configuration the window last took from the panel, a file or the
    // factory values.
    bool changeMarked() const { return changeMarked_; }
    void setChangeMarked(bool on);

    // The view subscribes here and re-reads the control on every call.
    void observe(std::function<void()> observer) { observers_.push_back(std::move(observer)); }

    // While one lives, the control's changes tell the observers once, as
    // it ends, instead of each as it is made: many cells of a grid set in a
    // row are shown once.
    class Batch {
    public:
        explicit Batch(Control& control) : control_(control) { ++control_.batches_; }
        ~Batch() noexcept(false);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Control& control_;
    };

protected:
    void notify();

private:
    ControlRow design_;
    bool enabled_;
    bool visible_;
    std::string toolTip_;
    Rect place_;
    bool changeMarked_ = false;
    std::vector<std::function<void()>> observers_;
    int batches_ = 0;
    bool changedInBatch_ = false;
};

}  // namespace ui
