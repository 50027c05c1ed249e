/*
 * Runs the batch summary action against a simulated panel bench and checks exit codes, printed
 * text, written files and argument parsing. The fixture's run clears both streams and passes a
 * fixed clock, regional settings and a PDF maker that records each page it is given, so a test can
 * tell which page became which document. Files are prepared by copying the factory fixture and
 * swapping single values in it. A request that names a port instead of a file reads the panel
 * first and opens its summary with the panel's facts.
 */
#include <sstream>

#include "configurator/app/batch_mode.h"
#include "configurator/files/files_fixture.h"
#include "panel_bench.h"
#include "platform/error.h"

namespace summary_batch_test {

using configurator::app::BatchRequest;
using files_test::readBytes;
using files_test::writeBytes;
namespace batch_exit = configurator::app::batch_exit;

// Replaces one setting's value in a tab-separated, CRLF-ended configuration text:
// "Form1.Text_pin.Text\t<old>\r\n" becomes "Form1.Text_pin.Text\tQ7\r\n". A key that is absent
// records a test failure naming it.
std::string replaced(std::string file, const std::string& key, const std::string& value)
{
    auto at = file.find(key + "\t");
    EXPECT_NE(at, std::string::npos) << key;
    // The replaced span runs from the key to just before the CRLF, so the key, tab and old value
    // go and the line ending stays.
    file.replace(at, file.find("\r\n", at) - at, key + "\t" + value);
    return file;
}

class SummaryBatchTest : public ::testing::Test {
protected:
    int run(BatchRequest request)
    {
        // Emptied on every run so each check sees only that run's output.
        out.str("");
        err.str("");
        return configurator::app::runBatch(request, bench->loop, bench->port, clock, regional, out, err, {}, pdf);
    }
    static BatchRequest summaryOf(const std::string& file)
    {
        return BatchRequest{.action = BatchRequest::Action::Summary, .file = file};
    }

    support::WorkFolder folder;
    std::unique_ptr<files_test::Bench> bench = std::make_unique<files_test::Bench>();
    // The time the panel read is stamped with, expected later as 12.12.2026 14:15:02.
    platform::FixedClock clock{{2026, 12, 12, 14, 15, 2}};
    platform::FixedRegional regional;
    std::ostringstream out, err;
    std::vector<std::string> pdfsMade;  // the pages made into documents
    // Returns the page behind a "%PDF " prefix so a written PDF file can be matched to the page it
    // came from.
    configurator::app::PdfMaker pdf = [this](const std::string& page) {
        pdfsMade.push_back(page);
        return "%PDF " + page;
    };
};

// The factory file warns; one with an owner's number and a code of its own
// does not; a file that cannot be read is a file problem. The panel is
// never touched for a file.
TEST_F(SummaryBatchTest, ExitsAsADiffDoesByWhetherItWarns)
{
    const std::string factory = files_test::fixture("factory.cfq");
    writeBytes("factory.cfq", factory);
    // Turns the factory file into one that should raise no warning: an owner's phone,
    // Check_ringN.Value set to 0 for N from 2 to 8, a code of its own, an e-mail and phone(9).
    std::string sound = replaced(factory, "Form1.phone(1).Text", "+380671234567");
    for (int owner = 2; owner <= 8; ++owner)
        sound = replaced(sound, "Form1.Check_ring" + std::to_string(owner) + ".Value", "0");
    sound = replaced(sound, "Form1.Text_pin.Text", "Q7");
    sound = replaced(sound, "Form1.Text_email.Text", "alarm@example.org");
    sound = replaced(sound, "Form1.phone(9).Text", "+380670000000");
    writeBytes("sound.cfq", sound);

    // A file with warnings ends with Warns, and its first warning follows the heading and the
    // "Проверьте:" line.
    EXPECT_EQ(run(summaryOf("factory.cfq")), batch_exit::Warns) << err.str();
    EXPECT_NE(out.str().find("Настройки прибора простыми словами\n\nПроверьте:\n  ! Вход 1 «Dver» включён"),
              std::string::npos)
        << out.str();

    EXPECT_EQ(run(summaryOf("sound.cfq")), batch_exit::Ok) << out.str();
    EXPECT_NE(out.str().find("Проверьте: замечаний нет.\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  Хозяин-1\n    Номер +380671234567.\n    Звонок о тревоге: входы 1, 2 и 4.\n"),
              std::string::npos)
        << out.str();

    // A missing file is a FileProblem, reported on err with the program name, the action and the
    // file.
    EXPECT_EQ(run(summaryOf("missing.cfq")), batch_exit::FileProblem);
    EXPECT_NE(err.str().find("panelsetup: summary missing.cfq: "), std::string::npos) << err.str();
    // Covers all three runs: summarising files sends nothing to the panel.
    EXPECT_TRUE(bench->panel.heard().empty());
}

TEST_F(SummaryBatchTest, WritesThePageAndThePdfInsteadOfPrinting)
{
    writeBytes("factory.cfq", files_test::fixture("factory.cfq"));
    BatchRequest request = summaryOf("factory.cfq");
    request.htmlFile = "out.html";
    request.pdfFile = "out.pdf";
    EXPECT_EQ(run(request), batch_exit::Warns) << err.str();
    // With output files set, the summary text is not printed; only one line per file written and
    // the warning count, six for the factory file, appear.
    EXPECT_EQ(out.str().find("Проверьте"), std::string::npos) << "nothing printed but the steps";
    EXPECT_NE(out.str().find("summary: записан out.html\nsummary: записан out.pdf\nsummary: предупреждений: 6\n"),
              std::string::npos)
        << out.str();
    const std::string page = readBytes("out.html");
    EXPECT_NE(page.find("<li>Код SMS-команд заводской («5j»)"), std::string::npos);
    // The maker is called exactly once, with the very page written to out.html.
    ASSERT_EQ(pdfsMade, std::vector<std::string>{page});
    EXPECT_EQ(readBytes("out.pdf"), "%PDF " + page);

    // Each unwritable output on its own ends as a FileProblem, with its path in the message.
    request.htmlFile = "";
    request.pdfFile = "no-such-folder/out.pdf";
    EXPECT_EQ(run(request), batch_exit::FileProblem);
    EXPECT_NE(err.str().find("summary no-such-folder/out.pdf: Путь не найден: no-such-folder/out.pdf"),
              std::string::npos)
        << err.str();
    request.pdfFile = "";
    request.htmlFile = "no-such-folder/out.html";
    EXPECT_EQ(run(request), batch_exit::FileProblem);
    EXPECT_NE(err.str().find("summary no-such-folder/out.html: "), std::string::npos) << err.str();
}

TEST_F(SummaryBatchTest, ThePanelIsReadFirstAndItsFactsOpenTheSummary)
{
    // No file and a port: the panel is read, so the output carries the read step and the device
    // section comes before the inputs.
    BatchRequest request{.action = BatchRequest::Action::Summary};
    request.port = "/dev/ttyPANEL";
    EXPECT_EQ(run(request), batch_exit::Warns) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("read: L    OK\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nПрибор\n  Серийный номер: "), std::string::npos) << text;
    EXPECT_NE(text.find("\n  Настройки считаны: 12.12.2026 14:15:02.\n"), std::string::npos) << text;
    EXPECT_LT(text.find("Прибор\n"), text.find("Входы\n"));
}

TEST(SummaryArguments, TellOneFileOrThePanel)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: a request
        std::string file = {}, html = {}, pdf = {};
    } cases[] = {
        {{"--summary", "a.cfq"}, "", "a.cfq", "", ""},
        {{"--port", "p", "--summary"}, "", "", "", ""},
        {{"--summary", "--port", "p", "--pdf", "o.pdf"}, "", "", "", "o.pdf"},
        {{"--summary", "a.cfq", "--html", "o.html", "--pdf", "o.pdf"}, "", "a.cfq", "o.html", "o.pdf"},
        {{"--summary"}, "--summary описывает один файл или прибор на --port PATH"},
        {{"--summary", "a.cfq", "--port", "p"}, "--summary описывает один файл или прибор на --port PATH"},
        {{"--html", "o.html"}, "--html и --pdf используются только с --summary"},
        {{"--port", "p", "--read-to", "a.cfq", "--pdf", "o.pdf"}, "--html и --pdf используются только с --summary"},
        {{"--summary", "a.cfq", "--info", "--port", "p"}, "только одно"},
        {{"--summary", "a.cfq", "--pdf"}, "--pdf: не указано значение"},
    };
    for (const Case& c : cases) {
        auto parsed = configurator::app::parseBatchArguments(c.args);
        // An empty error marks a row that must parse into a Summary request with exactly the given
        // file, HTML and PDF paths; other rows need only contain the error text.
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(parsed.request) << parsed.error;
            EXPECT_EQ(parsed.request->action, BatchRequest::Action::Summary);
            EXPECT_EQ(parsed.request->file, c.file);
            EXPECT_EQ(parsed.request->htmlFile, c.html);
            EXPECT_EQ(parsed.request->pdfFile, c.pdf);
        } else {
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
        }
    }
}

}  // namespace summary_batch_test
