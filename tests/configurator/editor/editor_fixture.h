#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "configurator/editor/catalogue.h"
#include "configurator/editor/main_window.h"
#include "configurator/editor/procedures.h"
#include "configurator/editor/setting_controls.h"
#include "configurator/editor/start_up.h"
#include "configurator/editor/validation.h"
#include "support/editor_window.h"
#include "support/work_folder.h"

namespace editor_test {

// A window after a normal start-up (logo and caption file present). The
// text rules are hooked once more before the start, the same way the program
// hooks them, so that a test can look at the texts they remember.
class StartedEditor : public ::testing::Test {
protected:
    StartedEditor() { e.start(); }

    support::WorkFolder folder{support::readyFolder()};
    support::Program e;
    std::shared_ptr<configurator::editor::RememberedTexts> remembered = configurator::editor::wireValidationRules(e.w);
    configurator::editor::MainWindow& w = e.w;
    configurator::link::Session& session = e.session;
};

}  // namespace editor_test
