/*
 * Checks the window side of the summary: the summary button, the device facts added after a panel
 * read, saving as a PDF, and the warning about settings not yet written. The fixture starts the
 * program in a ready work folder and replaces the summary window's show callback with one that
 * stores each document, so a test inspects what would have been displayed. Documents are searched
 * with tells, which looks for an item heading holding an exact sentence. Events such as
 * readApplied are raised directly to drive the summary without a real read, and the host's file
 * dialogs and message boxes are scripted through p.host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "configurator/app/summary_window.h"
#include "configurator/app/window_summary.h"
#include "configurator/editor/form1_controls.h"
#include "platform/error.h"
#include "support/editor_window.h"
#include "support/panel_session.h"

namespace summary_window_test {

// True when any section has an item with this heading whose sentences include this one exactly;
// the device facts sit under an empty heading.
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
        // Captures each document instead of displaying it.
        p.app.summaryWindow().show = [this](const summary::Document& d) { shown.push_back(d); };
    }
    configurator::app::SummaryWindow& summaries() { return p.app.summaryWindow(); }

    support::WorkFolder folder{support::readyFolder()};
    support::Program p{"."};
    std::vector<summary::Document> shown;
    std::vector<std::string> made;  // the pages made into documents
    configurator::app::PdfMaker pdf = [this](const std::string& page) {
        made.push_back(page);
        return "%PDF " + page;
    };
};

TEST_F(SummaryWindowTest, TheButtonShowsWhatTheWindowHoldsAtTheClick)
{
    // The summary reflects the window at the moment of the click: before a read it starts with the
    // inputs, and a phone typed afterwards shows only in the next click's document.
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
    // A read that failed its checksum adds no device section; an applied one does, whatever its
    // cause, stamped with the clock's time as day.month.year hours:minutes:seconds with leading
    // zeros.
    p.app.events().readApplied.notify({configurator::editor::ReadResult::ChecksumFailed, configurator::editor::ReadCause::User});
    EXPECT_NE(summaries().current().sections.front().title, "Прибор") << "a failed read brings nothing";
    p.app.events().readApplied.notify({configurator::editor::ReadResult::Applied, configurator::editor::ReadCause::Automatic});
    const summary::Document d = summaries().current();
    ASSERT_EQ(d.sections.front().title, "Прибор");
    EXPECT_TRUE(tells(d, "", "Настройки считаны: 13.12.2026 09:05:07."));
}

// The facts are those of the panel the window shows, not the labels' texts.
TEST_F(SummaryWindowTest, ThePanelsFactsAreTheShownDevicesNotTheLabelsTexts)
{
    p.clock.time = {2026, 12, 13, 9, 5, 7};
    p.w.showSerial("Q0012345");
    p.w.showFirmware("RZ4.5");
    p.app.events().readApplied.notify({configurator::editor::ReadResult::Applied, configurator::editor::ReadCause::User});
    // Overwriting the label captions after the read must not change the facts, which come from the
    // serial and firmware shown through the window.
    p.w[form1::Label_ID].setCaption("typed over");
    p.w[form1::Label_version].setCaption("typed over");

    const summary::Document d = summaries().current();
    ASSERT_EQ(d.sections.front().title, "Прибор");
    EXPECT_TRUE(tells(d, "", "Серийный номер: Q0012345."));
    EXPECT_TRUE(tells(d, "", "Версия прошивки: RZ4.5."));

    // A cancelled dialog still records the name it offered, built from the serial and ending in
    // "-сводка.pdf".
    p.host.files = {std::nullopt};
    summaries().savePdf(d, pdf);
    ASSERT_EQ(p.host.dialogs.size(), 1u);
    EXPECT_EQ(p.host.dialogs[0].initialName, "Q0012345-сводка.pdf");
}

TEST_F(SummaryWindowTest, SavePdfAsksForTheFileAndTellsAFailure)
{
    const summary::Document d = summaries().current();
    // A chosen name without a PDF extension gets ".pdf"; an upper-case ".PDF" counts as one and is
    // kept; a cancel writes nothing and says nothing; a missing folder, a pipe or a device each
    // give one critical message and no file.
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
    // The folder and the named pipe the cases refer to must exist before the dialog returns them.
    std::filesystem::create_directory("out");
    ::mkfifo("pipe", 0644);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("(cancelled)"));
        // Cleared per case so the maker's pages and the messages are counted for that case alone.
        made.clear();
        p.host.messages.clear();
        p.host.files = {c.chosen};
        EXPECT_EQ(summaries().savePdf(d, pdf), c.saved);
        ASSERT_FALSE(p.host.dialogs.empty());
        EXPECT_TRUE(p.host.dialogs.back().forSaving);
        EXPECT_EQ(p.host.dialogs.back().filter, "PDF-документ (*.pdf)|*.pdf|");
        if (c.saved) {
            ASSERT_EQ(made.size(), 1u);
            // The page handed to the maker is the document's HTML, and the file holds exactly what
            // the maker returned.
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

TEST(UnwrittenSettings, TheWarningCountsInTheRightFormAndComesFirst)
{
    const std::string rest = " в окне не записаны в прибор: сводка описывает окно, а прибор работает по-прежнему.";
    const std::string restOfOne = " в окне не записана в прибор: сводка описывает окно, а прибор работает по-прежнему.";
    const struct {
        std::size_t count;
        std::string warning;  // empty: none
    } cases[] = {
        {0, ""},
        {1, "1 настройка" + restOfOne},
        {2, "2 настройки" + rest},
        {4, "4 настройки" + rest},
        {5, "5 настроек" + rest},
        {11, "11 настроек" + rest},
        {12, "12 настроек" + rest},
        {21, "21 настройка" + restOfOne},
        {22, "22 настройки" + rest},
        {111, "111 настроек" + rest},
        {114, "114 настроек" + rest},
    };
    for (const auto& c : cases) {
        summary::Document d;
        d.warnings = {"Код SMS-команд не задан."};
        // The plural follows the count: 1 and 21 take "настройка" with the singular verb; 2, 4 and
        // 22 take "настройки"; 5, 11, 12, 111 and 114 take "настроек". A count of 0 adds nothing;
        // any other count puts its warning before the one already there.
        configurator::app::warnOfUnwrittenSettings(d, c.count);
        if (c.warning.empty()) {
            EXPECT_EQ(d.warnings.size(), 1u) << c.count;
            continue;
        }
        ASSERT_EQ(d.warnings.size(), 2u) << c.count;
        EXPECT_EQ(d.warnings[0], c.warning);
    }
}

// Only once the panel's settings are known does the summary say that the
// window holds what the panel does not; a write clears it.
TEST(UnwrittenSettings, TheWindowsSummaryWarnsOfWhatAWriteWouldStillChange)
{
    // Before any panel read there is nothing to compare with, so this edit gives no warning.
    support::PanelSession s;
    s.w.text("Text_len_beep").userEdit("90");
    auto firstWarning = [&] {
        const summary::Document d = s.app.summaryWindow().current();
        return d.warnings.empty() ? std::string() : d.warnings.front();
    };
    EXPECT_EQ(firstWarning().find("не записан"), std::string::npos) << "nothing read yet";

    s.linkUpAndUnlocked();
    s.w.text("Text_len_beep").userEdit("90");
    s.w.check("Check_only_al_beep").userClick();
    s.loop.runFor(10);
    // After the read, two edits give "2 настройки" at the start of the first warning; rfind at
    // position 0 tests for a prefix.
    EXPECT_EQ(firstWarning().rfind("2 настройки в окне не записаны в прибор", 0), 0u) << firstWarning();

    s.w.button("Command_send").userClick();
    // Waits for the write to succeed, then longer for what follows it to settle, after which no
    // unwritten warning remains.
    s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; });
    s.loop.runFor(3000);
    EXPECT_EQ(firstWarning().find("не записан"), std::string::npos) << firstWarning();
}

}  // namespace summary_window_test
