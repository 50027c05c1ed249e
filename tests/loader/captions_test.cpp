/*
 * Checks the loader's caption file: CP1251 text of key, tab and caption lines that sets captions
 * in a LoaderWindow and the texts it holds for the upload button and the modem label.
 * writeCaptions must reproduce the hand-written default fixture byte for byte, reading that
 * fixture must change nothing, and each key must reach only its own text. The fixture helper and
 * writeFile work in a fresh work folder, and each test builds its window on an unconnected port
 * with a scripted host.
 */
#include "loader/captions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "files/caption_table.h"
#include "fixtures_dir.h"
#include "platform/error.h"
#include "platform/regular_file.h"
#include "platform/scripted_host.h"
#include "platform/virtual_event_loop.h"
#include "platform/unconnected_port.h"
#include "support/work_folder.h"
#include "platform/cp1251.h"

namespace loader {
namespace captions_test {

// Reads a fixture in binary, so line ends and CP1251 bytes reach the comparison unchanged.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(TEST_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CaptionsTest : ::testing::Test {
    void writeFile(const std::string& utf8Lines)
    {
        // Encodes the UTF-8 test text to CP1251, the file's encoding; binary mode keeps "\r\n" as
        // written.
        std::ofstream(CaptionFileName, std::ios::binary) << platform::cp1251::fromUtf8(utf8Lines);
    }

    // The window is declared last because it takes references to the loop, port and host above it.
    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    platform::UnconnectedPort port;
    platform::ScriptedHost host;
    LoaderWindow w{{loop, port, host}};
};

TEST_F(CaptionsTest, WrittenWithTheStartTextsItIsTheHandWrittenDefaultFile)
{
    // The button must show the idle upload text first, or the written file differs from the
    // default fixture.
    w.uploadButton().setCaption(w.texts.upload[0]);
    writeCaptions(w);
    // Compares the whole file, read with the caption file's size limit.
    EXPECT_EQ(platform::readRegularFile(CaptionFileName, files::kMaxCaptionFileBytes), fixture("default_loader_captions.txt"));
}

TEST_F(CaptionsTest, ReadingTheDefaultFileChangesNothing)
{
    std::ofstream(CaptionFileName, std::ios::binary) << fixture("default_loader_captions.txt");
    // A copy, so the texts can be compared after readCaptions has changed the window's own.
    const HeldTexts before = w.texts;
    readCaptions(w);
    EXPECT_EQ(w.texts.upload, before.upload);
    EXPECT_EQ(w.texts.modem, before.modem);
    EXPECT_EQ(w.form1.caption(), "Загрузчик ПО в устройство  ver 1.8_Q  от  01/12/10");
}

// Each key is read by its own fresh window in its own fresh folder, so no earlier case's file or
// text can leak into the next one.
TEST_F(CaptionsTest, EachKeyReachesItsOwnText)
{
    struct Case {
        const char* key;
        std::function<std::string(const LoaderWindow&)> shown;
    };
    const Case cases[] = {
        {"Form1.Caption", [](const LoaderWindow& w) { return w.form1.caption(); }},
        {"Form1.Cmd(0).Caption", [](const LoaderWindow& w) { return w.button("Cmd(0)").caption(); }},
        {"Form1.Cmd_atd.Caption", [](const LoaderWindow& w) { return w.button("Cmd_atd").caption(); }},
        {"Form1.Cmd_ath.Caption", [](const LoaderWindow& w) { return w.button("Cmd_ath").caption(); }},
        {"Form1.Check_csd_mode.Caption", [](const LoaderWindow& w) { return w.check("Check_csd_mode").caption(); }},
        {"Form1.Command_open_file.Caption2", [](const LoaderWindow& w) { return w.texts.upload[1]; }},
        {"Form1.Command_open_file.Caption3", [](const LoaderWindow& w) { return w.texts.upload[2]; }},
        {"Form1.Command_open_file.Caption4", [](const LoaderWindow& w) { return w.texts.upload[3]; }},
        {"Command_send_sms.Caption", [](const LoaderWindow& w) { return w.button("Command_send_sms").caption(); }},
        {"Form1.Label_vyr_ph.Caption", [](const LoaderWindow& w) { return w.label("Label_vyr_ph").caption(); }},
        {"Form1.Label5.Caption", [](const LoaderWindow& w) { return w.label("Label5").caption(); }},
        {"Form1.Label6.Caption", [](const LoaderWindow& w) { return w.label("Label6").caption(); }},
        {"Form1.Cmd(1).Caption", [](const LoaderWindow& w) { return w.button("Cmd(1)").caption(); }},
        {"Form1.Label_modem_problem.Caption1", [](const LoaderWindow& w) { return w.texts.modem[0]; }},
        {"Form1.Label_modem_problem.Caption2", [](const LoaderWindow& w) { return w.texts.modem[1]; }},
        {"Form1.Label_modem_problem.Caption3", [](const LoaderWindow& w) { return w.texts.modem[2]; }},
    };
    for (const Case& c : cases) {
        support::WorkFolder own;
        LoaderWindow fresh{{loop, port, host}};
        // Kept to show that keys other than the idle upload text leave the button's caption alone.
        const std::string buttonBefore = fresh.uploadButton().caption();
        writeFile(std::string(c.key) + "\tновый текст\r\n");
        readCaptions(fresh);
        EXPECT_EQ(c.shown(fresh), "новый текст") << c.key;
        // Only the idle text of the upload button shows at once.
        EXPECT_EQ(fresh.uploadButton().caption(), buttonBefore) << c.key;
    }
}

// Caption1 is the idle text: it becomes upload[0] and is also put on the button at once, unlike
// Caption2 to Caption4.
TEST_F(CaptionsTest, TheIdleUploadTextShowsAtOnce)
{
    writeFile("Form1.Command_open_file.Caption1\tПрошить\r\n");
    readCaptions(w);
    EXPECT_EQ(w.texts.upload[0], "Прошить");
    EXPECT_EQ(w.uploadButton().caption(), "Прошить");
}

TEST_F(CaptionsTest, OtherLinesArePassedOverAndACaptionKeepsFurtherTabs)
{
    // Comment lines, blank lines and unknown keys are passed over; a key must match exactly, so a
    // trailing space or other letter case does not count; everything after the first tab is the
    // caption; a last line without "\r\n" is still read.
    writeFile("// comment\r\n"
              "\r\n"
              "Form1.Combo_mic.Text0\tчужой ключ\r\n"
              "Form1.Cmd(1).Caption \tпробел в ключе\r\n"
              "form1.cmd(1).caption\tдругой регистр\r\n"
              "Form1.Cmd_ath.Caption\tОтбой\tи дальше\r\n"
              "Form1.Command_open_file.Caption4\tГотово:");  // last line without its end
    readCaptions(w);
    // Cmd(1) keeps its caption because neither the spaced key nor the lower-case key matched.
    EXPECT_EQ(w.button("Cmd(1)").caption(), "ВЫХОД");
    EXPECT_EQ(w.button("Cmd_ath").caption(), "Отбой\tи дальше");
    EXPECT_EQ(w.texts.upload[3], "Готово:");
}

// The fresh work folder holds no caption file, so readCaptions throws a platform::Error numbered
// FileNotFound.
TEST_F(CaptionsTest, AMissingFileIsAnError)
{
    try {
        readCaptions(w);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::errc::FileNotFound);
    }
}

}  // namespace captions_test
}  // namespace loader
