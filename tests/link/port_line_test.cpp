#include "link/line.h"

#include <gtest/gtest.h>

#include "sim/panel.h"
#include "support/bare_line.h"

namespace devlink {
namespace port_line_test {

using Line = support::BareLineOf<sim::Panel>;

TEST(PortLine, APauseEndsWhenAHandlerInItsEventPassRanAPauseOfItsOwn)
{
    // A second press of a button whose handler pauses (a double click on
    // the hang-up button) is handled in the first pause's event pass; its
    // pause takes over the one timer and stops it at its end.
    Line l;
    bool nestedEnded = false;
    l.loop.callLater(0, [&] {
        l.portLine.pause(300);
        nestedEnded = true;
    });
    const auto before = l.loop.now();
    l.portLine.pause(1000);
    EXPECT_TRUE(nestedEnded);
    EXPECT_EQ(l.loop.now() - before, std::chrono::milliseconds(300));
}

}  // namespace port_line_test
}  // namespace devlink
