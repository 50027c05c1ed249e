// The monitor without a window over the real Qt port and a real
// pseudo-terminal whose far end closes in the middle of the recording: the
// run ends at once with the port's code and writes what it recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "configurator/app/batch_mode.h"
#include "far_end.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "sim/panel.h"
#include "support/work_folder.h"

namespace monitor_over_pty_test {

using support::FarEnd;
using support::ProgramSide;
using Clock = std::chrono::steady_clock;

TEST(MonitorOverPty, AFarEndThatClosesEndsTheRecordingWithThePortCodeAndKeepsWhatWasRecorded)
{
    support::WorkFolder folder;
    FarEnd<sim::Panel> far;
    far.device.announcePeriodMs = 300;
    far.device.inputs = 0x01;
    // The far end goes away 3 s after it starts.
    far.loop.callLater(3000, [&far] { far.terminal.vanish(); });
    far.start();

    ProgramSide program;
    platform::SystemClock clock;
    platform::FixedRegional regional{"."};
    std::ostringstream out, err;
    configurator::app::BatchRequest request{.action = configurator::app::BatchRequest::Action::Monitor,
                                            .port = far.path()};
    request.monitorSeconds = 60;
    request.csvFile = "panel.csv";
    const auto started = Clock::now();
    const int code = configurator::app::runBatch(request, program.loop, program.logged, clock, regional, out, err);

    EXPECT_EQ(code, configurator::app::batch_exit::PortProblem) << out.str() << err.str();
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(20));
    EXPECT_NE(out.str().find("csv: "), std::string::npos) << out.str();
    std::ifstream csv("panel.csv");
    std::string header, row;
    std::getline(csv, header);
    EXPECT_EQ(header.rfind("time,input1,", 0), 0u) << header;
    ASSERT_TRUE(std::getline(csv, row));
    EXPECT_NE(row.find("T"), std::string::npos) << row;
    EXPECT_NE(row.find(",1,0,0,0,0,0,0,0,"), std::string::npos) << row;
}

}  // namespace monitor_over_pty_test
