#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "configurator/app/summary_window.h"
#include "configurator/editor/form1_controls.h"
#include "platform/error.h"
#include "support/editor_window.h"

namespace summary_window_test {

bool tells(const summary::Document& d, const std::string& heading, const std::string& sentence)
{
    for (const auto& section : d.sections)
        for (const auto& item : section.items)
            if (item.heading == heading &&
                std::find(item.sentences.begin(), item.sentences.end(), sentence) != item.sentences.end())
                return true;
    return false;
}

class SummaryWindowTest : public ::testing::Test {
protected:
    SummaryWindowTest()
    {
        p.start();
        p.app.summaryWindow().show = [this](const summary::Document& d) { shown.push_back(d); };
    }
    app::SummaryWindow& summaries() { return p.app.summaryWindow(); }

    support::WorkFolder folder{support::readyFolder()};
    support::Program p{"."};
    std::vector<summary::Document> shown;
    std::vector<std::string> made;  // the pages made into documents
    app::PdfMaker pdf = [this](const std::string& page) {
        made.push_back(page);
        return "%PDF " + page;
    };
};

TEST_F(SummaryWindowTest, TheButtonShowsWhatTheWindowHoldsAtTheClick)
{
    p.w[form1::Command_summary].userClick();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sections.front().title, "Входы") << "no panel facts before a read";
    EXPECT_FALSE(tells(shown[0], "Хозяин-1", "Номер +380671234567."));

    p.w.form1.text("phone(1)").setText("+380671234567");
    p.w[form1::Command_summary].userClick();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(tells(shown[1], "Хозяин-1", "Номер +380671234567."));
}

TEST_F(SummaryWindowTest, AReadFromThePanelBringsItsFactsAndTheTimeOfTheRead)
{
    p.clock.time = {2026, 12, 13, 9, 5, 7};
    p.app.events().readApplied.notify({editor::ReadResult::ChecksumFailed, editor::ReadCause::User});
    EXPECT_NE(summaries().current().sections.front().title, "Прибор") << "a failed read brings nothing";
    p.app.events().readApplied.notify({editor::ReadResult::Applied, editor::ReadCause::Automatic});
    const summary::Document d = summaries().current();
    ASSERT_EQ(d.sections.front().title, "Прибор");
    EXPECT_TRUE(tells(d, "", "Настройки считаны: 13.12.2026 09:05:07."));
}

TEST_F(SummaryWindowTest, SavePdfAsksForTheFileAndTellsAFailure)
{
    const summary::Document d = summaries().current();
    const struct {
        std::optional<std::string> chosen;
        bool saved;
        const char* path;      // written, when saved
        const char* message;  // shown, when not empty
    } cases[] = {
        {"out/сводка", true, "out/сводка.pdf", ""},
        {"Copy.PDF", true, "Copy.PDF", ""},
        {std::nullopt, false, "", ""},
        {"no-folder/a.pdf", false, "", "Путь не найден: no-folder/a.pdf"},
        // A name that stands for something is the one asked about: a pipe
        // or a device is refused, never replaced nor passed by with ".pdf".
        {"pipe", false, "", "Это именованный канал, а не файл: pipe"},
        {"/dev/null", false, "", "Это устройство, а не файл: /dev/null"},
    };
    std::filesystem::create_directory("out");
    ::mkfifo("pipe", 0644);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("(cancelled)"));
        made.clear();
        p.host.messages.clear();
        p.host.files = {c.chosen};
        EXPECT_EQ(summaries().savePdf(d, pdf), c.saved);
        ASSERT_FALSE(p.host.dialogs.empty());
        EXPECT_TRUE(p.host.dialogs.back().forSaving);
        EXPECT_EQ(p.host.dialogs.back().filter, "PDF-документ (*.pdf)|*.pdf|");
        if (c.saved) {
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0], summary::toHtml(d));
            std::ifstream in(c.path, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "%PDF " + made[0]);
        }
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(p.host.messages.empty());
        } else {
            ASSERT_EQ(p.host.messages.size(), 1u);
            EXPECT_EQ(p.host.messages[0].text, c.message);
            EXPECT_EQ(p.host.messages[0].icon, platform::MessageIcon::Critical);
        }
    }
}

}  // namespace summary_window_test
