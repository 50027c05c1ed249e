// What the firmware loader tells the user, in the window and in a scripted
// upload, comes in the language the program speaks: whole sentences with
// their figures in place, the unit counts in each language's own forms and
// the window's captions quoted as the window shows them.
#include <gtest/gtest.h>

#include <sstream>

#include "link/port_buttons.h"
#include "loader/scripted_upload.h"
#include "loader/upload_texts.h"
#include "platform/language.h"
#include "qt/translations.h"
#include "program_speaks.h"
#include "support/loader_session.h"

namespace loader_sentences_test {

using platform::Language;
using support::LoaderSession;

struct Expected {
    Language language;
    const char* units[6];       // 1, 2, 5, 11, 21 and 22 units
    const char* done;           // the result line of a whole upload of 3 units
    const char* portGone;       // how the message of a vanished port ends
    const char* opening;        // the scripted upload's first line
    const char* waiting;        // its stage while the boot loader is awaited
    const char* progress;       // its line after the first of 3 blocks
    const char* refused[2];     // its refusal of a file that is no firmware, and the hint
};

const Expected expectations[] = {
    {Language::Ukrainian,
     {"1 одиниця", "2 одиниці", "5 одиниць", "11 одиниць", "21 одиниця", "22 одиниці"},
     "Готово: прошивку завантажено, надіслано 3 з 3 одиниць по 130 байт.",
     "Під’єднайте прилад і натисніть \"Відкрити порт\" — на цьому або на іншому порту.",
     "Відкриваю порт /dev/ttyBOOT",
     "Чекаю на відповідь ...",
     "Завантажено: 33 % (1 з 3), Помилки з'єднання: 0, Помилки запису в пам'ять: 0",
     {"Файл «random.bin» не надіслано: одиниць по 130 байт у файлі 157, а заголовок оголошує 68.",
      "Щоб усе ж надіслати його, додайте --force."}},
    {Language::English,
     {"1 unit", "2 units", "5 units", "11 units", "21 units", "22 units"},
     "Done: the firmware is uploaded, 3 of 3 units of 130 bytes sent.",
     "Connect the panel and press \"Open port\" — on this port or another.",
     "Opening the port /dev/ttyBOOT",
     "Waiting for the answer ...",
     "Uploaded: 33 % (1 of 3), Connection errors: 0, Memory write errors: 0",
     {"The file “random.bin” was not sent: it holds 157 units of 130 bytes, while its header announces 68.",
      "To send it all the same, add --force."}},
};

class LoaderSays : public ::testing::TestWithParam<Expected> {
protected:
    ProgramSpeaks speaks_{GetParam().language, "fwflasher"};
};

TEST_P(LoaderSays, UnitCountsInTheLanguagesOwnForms)
{
    const int counts[] = {1, 2, 5, 11, 21, 22};
    for (std::size_t i = 0; i < std::size(counts); ++i)
        EXPECT_EQ(loader::unitsText(counts[i]), GetParam().units[i]);
}

TEST_P(LoaderSays, TheResultOfAnUploadAndAVanishedPortInTheWindow)
{
    LoaderSession s;
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(3, loader::Family::RZ, 3)));
    EXPECT_EQ(s.w.resultLine().caption(), GetParam().done);

    s.host.messages.clear();
    s.port.vanishNow();
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_TRUE(s.host.messages[0].text.ends_with(GetParam().portGone)) << s.host.messages[0].text;
}

TEST_P(LoaderSays, TheLinesOfAScriptedUpload)
{
    const Expected& e = GetParam();
    {
        LoaderSession s;
        std::ostringstream out, err;
        loader::ScriptedUpload request;
        request.port = "/dev/ttyBOOT";
        request.file = LoaderSession::firmwareFile(LoaderSession::firmware(3, loader::Family::RZ, 3));
        ASSERT_EQ(loader::runScriptedUpload(request, s.loop, s.port, out, err), loader::upload_exit::Uploaded)
            << err.str();
        EXPECT_TRUE(out.str().starts_with(std::string(e.opening) + "\n")) << out.str();
        EXPECT_TRUE(contains(out.str(), std::string("\n") + e.waiting + "\n")) << out.str();
        EXPECT_TRUE(contains(out.str(), std::string("\n") + e.progress + "\n")) << out.str();
        EXPECT_TRUE(contains(out.str(), std::string("\n") + e.done + "\n")) << out.str();
    }
    {
        LoaderSession s;
        std::ostringstream out, err;
        loader::ScriptedUpload request;
        request.port = "/dev/ttyBOOT";
        request.file = LoaderSession::firmwareFile(LoaderSession::notFirmware(), "random.bin");
        EXPECT_EQ(loader::runScriptedUpload(request, s.loop, s.port, out, err), loader::upload_exit::FileProblem);
        EXPECT_TRUE(err.str().starts_with(e.refused[0])) << err.str();
        EXPECT_TRUE(contains(err.str(), std::string("\n") + e.refused[1] + "\n")) << err.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LoaderSays, ::testing::ValuesIn(expectations), [](const auto& info) {
    return std::string(platform::languageCode(info.param.language));
});

}  // namespace loader_sentences_test
