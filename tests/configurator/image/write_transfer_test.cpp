/*
 * Checks send_all_parameters on its own by giving it a recording Line instead of a port. Each
 * paced write, whole write and pause is logged with the Label_ok caption current at that moment.
 * The fixture also collects every distinct caption the label shows. Tests compare the logged
 * sequence with the encoded image and its checksum, or check that a refused value logs nothing.
 */
#include <gtest/gtest.h>

#include "configurator/image/encoder.h"
#include "configurator/image/write_transfer.h"
#include "image/image_fixture.h"
#include "support/editor_window.h"

namespace write_transfer_test {

using support::EditorWindow;

// A line that records what the transfer does, in order, with the caption
// of Label_ok at that moment.
struct RecordingLine {
    struct Step {
        std::string what;  // "paced", "whole", "pause"
        std::string bytes;
        int milliseconds = 0;
        std::string caption;
    };

    explicit RecordingLine(configurator::editor::MainWindow& w) : w(w) {}

    configurator::image::Line line()
    {
        return {[this](const std::string& b) { steps.push_back({"paced", b, 0, caption()}); },
                [this](const std::string& b) { steps.push_back({"whole", b, 0, caption()}); },
                [this](int ms) { steps.push_back({"pause", "", ms, caption()}); },
                {}};
    }
    // Read at each step, so every record shows the progress caption current when the call
    // happened.
    std::string caption() const { return w.label("Label_ok").caption(); }

    configurator::editor::MainWindow& w;
    std::vector<Step> steps;
};

class WriteTransfer : public ::testing::Test {
protected:
    // Every caption Label_ok shows during the transfer.
    std::vector<std::string> captions;
    EditorWindow e;
    RecordingLine recorder{e.w};

    void SetUp() override
    {
        e.w.label("Label_ok").observe([this] {
            const std::string& c = e.w.label("Label_ok").caption();
            // Consecutive repeats are dropped, so a caption set twice in a row appears once.
            if (captions.empty() || captions.back() != c)
                captions.push_back(c);
        });
    }
};

TEST_F(WriteTransfer, SendsCommandSixteenBlocksWithPausesAndTheChecksum)
{
    e.w.text("Text_z(0)").setText("AB");
    EXPECT_TRUE(configurator::image::send_all_parameters(e.w, recorder.line()));

    // The window was completed before the image was built.
    EXPECT_EQ(e.w.text("Text_z(0)").text(), "ABxx");
    // Encoded after the send, from the completed window, so it matches what was sent.
    image::Image expected = configurator::image::encode(e.w);

    const auto& s = recorder.steps;
    // One paced command, sixteen blocks each followed by a pause, and the checksum: 1 + 32 + 1 =
    // 34 steps.
    ASSERT_EQ(s.size(), 1u + 2 * 16 + 1);
    EXPECT_EQ(s[0].what, "paced");
    EXPECT_EQ(s[0].bytes, std::string("\x01\x01\x02\x0A\x0C\x0E", 6));
    std::string sent;
    for (int k = 0; k < 16; ++k) {
        const auto& block = s[1 + 2 * k];
        const auto& pause = s[2 + 2 * k];
        EXPECT_EQ(block.what, "whole");
        EXPECT_EQ(block.bytes.size(), 64u);
        EXPECT_EQ(pause.what, "pause");
        EXPECT_EQ(pause.milliseconds, 500);
        sent += block.bytes;
    }
    EXPECT_EQ(sent, std::string(expected.begin(), expected.end()));
    EXPECT_EQ(s.back().what, "whole");
    // The checksum goes out as a single whole byte after the last pause.
    EXPECT_EQ(s.back().bytes, std::string(1, static_cast<char>(image::checksum(expected))));

    EXPECT_EQ(s[1].caption, "1%");  // the first block goes out under "1%"
    std::vector<std::string> expectedCaptions = {"%", "1%"};
    // The caption after block k is progressCaption(k, 16), so the list runs "%", "1%", then one
    // caption per block; index 3 is k = 2, that is 2 of 16.
    for (int k = 1; k <= 16; ++k)
        expectedCaptions.push_back(configurator::image::progressCaption(k, 16));
    EXPECT_EQ(captions, expectedCaptions);  // "100%" after block 16 and again after the checksum
    EXPECT_EQ(expectedCaptions[3], "13%");   // 12.5 rounds up
    EXPECT_EQ(expectedCaptions.back(), "100%");
    EXPECT_EQ(e.w.button("Command_send").backColor(), ui::color::Highlight);
}

TEST_F(WriteTransfer, RefusedValueSendsNothingAndSaysWhich)
{
    // 30 characters exceed the 24 that Text_ip holds, and the message must name both the key and
    // that limit.
    e.w[form1::Text_ip].setText(std::string(30, '1'));
    EXPECT_FALSE(configurator::image::send_all_parameters(e.w, recorder.line()));

    EXPECT_TRUE(recorder.steps.empty());
    ASSERT_EQ(e.host.messages.size(), 1u);
    EXPECT_NE(e.host.messages[0].text.find("Form1.Text_ip.Text"), std::string::npos);
    EXPECT_NE(e.host.messages[0].text.find("24"), std::string::npos);
    // The refusal comes before any progress caption is set, so the label stays empty.
    EXPECT_EQ(e.w.label("Label_ok").caption(), "");
}

}  // namespace write_transfer_test
