// Every caption of the programs' windows is drawn whole and readable at the
// designed places, in every language the programs speak: the check behind
// the screenshots, measured with the fonts the widgets use.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include "configurator/link/port_status.h"
#include "configurator/modem/csd_tab.h"
#include "link/port_buttons.h"
#include "loader/loader_window.h"
#include "loader/upload_texts.h"
#include "modem/call_watch.h"
#include "modem/sms.h"
#include "platform/unconnected_port.h"
#include "platform/unseen_host.h"
#include "platform/virtual_event_loop.h"
#include "qt/translations.h"
#include "qt/window_view.h"
#include "program_speaks.h"
#include "qt_app.h"
#include "support/editor_window.h"
#include "support/panel_session.h"

namespace caption_fit_test {

// The smallest font the window tables give (7 points of the design font,
// 6.36 points of the font the view draws with) at 96 dots per inch.
constexpr double SmallestPixels = 7 * 7.5 / 8.25 * 96 / 72;

// A caption as its widget draws it: text, font, the space it has, and whether each line must stay
// unbroken; faultOf judges it.
struct Shown {
    QString text;
    QFont font;
    QSize room;
    bool oneLine;  // a caption that must not break onto further lines
};

// Splits at runs of whitespace and drops empty pieces, so leading, trailing or doubled spaces give
// no empty words.
QStringList wordsOf(const QString& text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); }

// What is wrong with a shown caption, or nothing.
QString faultOf(const Shown& s)
{
    QFontMetricsF metrics(s.font);
    // SmallestPixels is about 8.48 px, so the bar is about 7.98: a font of 8 px passes and one of
    // 7 px fails.
    if (QFontInfo(s.font).pixelSize() < SmallestPixels - 0.5)
        return QString("font of %1 px").arg(QFontInfo(s.font).pixelSize());
    // One-line captions: each line between '\n' marks must fit the width by itself; the height is
    // not checked.
    if (s.oneLine) {
        for (const QString& line : s.text.split('\n'))
            if (metrics.horizontalAdvance(line) > s.room.width())
                return QString("line \"%1\" is %2 px wide in %3 px").arg(line).arg(metrics.horizontalAdvance(line)).arg(s.room.width());
        return {};
    }
    // A word wider than the room cannot be wrapped, so it is a fault before any height is
    // measured.
    for (const QString& word : wordsOf(s.text))
        if (metrics.horizontalAdvance(word) > s.room.width())
            return QString("word \"%1\" is %2 px wide in %3 px").arg(word).arg(metrics.horizontalAdvance(word)).arg(s.room.width());
    // The text is laid out wrapped in the room's width inside a very tall box; if its lines need
    // more than the room's height plus half a pixel, it does not fit.
    QRectF used = metrics.boundingRect(QRectF(0, 0, s.room.width(), 1e6), Qt::TextWordWrap, s.text);
    if (used.height() > s.room.height() + 0.5)
        return QString("%1 px of lines in %2 px").arg(used.height()).arg(s.room.height());
    return {};
}

class CaptionFit : public ::testing::Test {
protected:
    CaptionFit() { qtApp(); }

    // Every caption-bearing control of the window that is shown.
    void expectAllWhole(qt::WindowView& view)
    {
        // Controls without a widget or not visible are skipped; each check is traced by the
        // control's name.
        for (const auto& control : view.model().controls()) {
            QWidget* w = view.widget(control->name());
            if (!w || !control->visible())
                continue;
            SCOPED_TRACE(control->name());
            // view.shown gives the designed caption in the window's language, which the tooltip
            // check compares against.
            expectWhole(control->design(), w, view.shown(control->design().caption));
        }
    }

    // `caption`: the designed caption as the window's language shows it.
    void expectWhole(const ui::ControlRow& design, QWidget* w, const QString& caption)
    {
        std::optional<Shown> shown;
        // Only labels without a picture count; their room is the contents rectangle less 2 px of
        // width, and they are judged as wrapping unless the design says otherwise.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
            shown = Shown{label->text(), label->font(), label->contentsRect().size() - QSize(2, 0), false};
            // A label not designed to wrap keeps each line of its caption on one line.
            shown->oneLine = !design.wordWrap;
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // A button's room is the style's contents rectangle, narrowed by 1 px on each side.
            QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).adjusted(1, 0, -1, 0);
            shown = Shown{button->text(), button->font(), area.size(), false};
        } else if (auto* box = qobject_cast<QAbstractButton*>(w); box && !box->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(box);
            QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            // A check or option box's room starts 4 px right of its indicator and takes the box's
            // full height.
            shown = Shown{box->text(), box->font(), box->rect().adjusted(indicator.right() + 4, 0, 0, 0).size(), false};
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            // Starting at -1 checks the placeholder, then every item, each as one line in the edit
            // field's width; the early return skips the tooltip check below.
            for (int i = -1; i < list->count(); ++i) {
                QString entry = i < 0 ? list->placeholderText() : list->itemText(i);
                // An editable list's field shows an entry's name; the whole
                // entry shows when the list drops down.
                if (list->isEditable())
                    entry = QString::fromStdString(ui::List::nameOf(entry.toStdString()));
                QString fault = faultOf(Shown{entry, list->font(), field.size(), true});
                EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
            }
            return;
        }
        // Widgets of other kinds, and empty captions, are not measured.
        if (!shown || shown->text.isEmpty())
            return;
        // An ellipsis (U+2026) marks a shortened caption; its tooltip must then hold the first
        // three characters of the designed caption.
        if (shown->text.contains(QChar(0x2026))) {
            // Shortened: the whole caption is in the tooltip.
            EXPECT_TRUE(w->toolTip().contains(caption.simplified().left(3)))
                << w->toolTip().toStdString();
        }
        QString fault = faultOf(*shown);
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    }
};

TEST_F(CaptionFit, EveryCaptionOfTheMainWindowIsWholeAndReadable)
{
    support::EditorWindow e;
    qt::WindowView view(e.w.form1);
    expectAllWhole(view);
}

TEST_F(CaptionFit, TransferResultsAndProgressFitTheirLabel)
{
    support::EditorWindow e;
    qt::WindowView view(e.w.form1);
    // Each transfer result and progress text set on the label must fit and must not be shortened
    // with an ellipsis.
    for (const char* caption : {"L    OK", "S    OK", "L    :- (", "100%", "5%"}) {
        SCOPED_TRACE(caption);
        e.w.label("Label_ok").setCaption(caption);
        auto* label = qobject_cast<QLabel*>(view.widget("Label_ok"));
        ASSERT_NE(label, nullptr);
        expectWhole(e.w.label("Label_ok").design(), label, {});
        EXPECT_FALSE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
    }
}

TEST_F(CaptionFit, TheModemsSentencesFitTheirLabel)
{
    support::EditorWindow e;
    qt::WindowView view(e.w.form1);
    const std::string number = "+380671234567";
    // Dialing, SMS sending, SMS success and failure sentences, then one per call outcome below,
    // each with a further sentence appended, give the longest texts the modem label holds.
    std::vector<std::string> sentences = {modem::dialingSentence(number),
                                          modem::smsSendingSentence(number, "Ptolfi0b"),
                                          modem::smsOutcomeSentence(true, number, "+CMGS: 255"),
                                          modem::smsOutcomeSentence(false, number, "+CMS ERROR: 500")};
    struct News {
        modem::CallState now;
        modem::Answer answer;
        const char* line;
    } news[] = {
        {modem::CallState::Standing, modem::Answer::Connect, "CONNECT 9600/RLP"},
        {modem::CallState::Lost, modem::Answer::NoCarrier, "NO CARRIER"},
        {modem::CallState::Failed, modem::Answer::Busy, "BUSY"},
        {modem::CallState::Failed, modem::Answer::NoAnswer, "NO ANSWER"},
        {modem::CallState::Failed, modem::Answer::NoDialtone, "NO DIALTONE"},
        {modem::CallState::Failed, modem::Answer::Error, "+CME ERROR: 100"},
        {modem::CallState::Failed, modem::Answer::NoCarrier, "NO CARRIER"},
    };
    for (const News& n : news)
        sentences.push_back(modem::callSentence({n.now, {n.answer, n.line}}, number, "Позвонить") +
                            " Настройки в окне сохранены.");
    auto* label = qobject_cast<QLabel*>(view.widget("Label_modem_state"));
    ASSERT_NE(label, nullptr);
    for (const std::string& sentence : sentences) {
        SCOPED_TRACE(sentence);
        e.w.label("Label_modem_state").setCaption(sentence);
        expectWhole(e.w.label("Label_modem_state").design(), label, {});
        EXPECT_EQ(label->text(), QString::fromStdString(sentence));  // not shortened
    }
}

TEST_F(CaptionFit, EveryCaptionOfTheHelpWindowIsWholeAndReadable)
{
    support::EditorWindow e;
    qt::WindowView view(e.w.help);
    expectAllWhole(view);
}

// The same windows in each language the programs speak besides Russian.
class CaptionFitIn : public CaptionFit, public ::testing::WithParamInterface<platform::Language> {};

// Both windows of the configurator are measured in the parameter's language.
TEST_P(CaptionFitIn, EveryCaptionOfTheConfiguratorsWindowsIsWholeAndReadable)
{
    ProgramSpeaks speaking(GetParam(), "panelsetup");
    support::EditorWindow e;
    for (ui::Window* window : {&e.w.form1, &e.w.help}) {
        SCOPED_TRACE(window->design().name);
        qt::WindowView view(*window);
        expectAllWhole(view);
    }
}

TEST_P(CaptionFitIn, EveryCaptionOfTheLoadersWindowIsWholeAndReadable)
{
    ProgramSpeaks speaking(GetParam(), "fwflasher");
    platform::VirtualEventLoop loop;
    platform::UnconnectedPort port;
    platform::UnseenHost host;
    loader::LoaderWindow w({loop, port, host});
    // The port lists are filled so their lists hold entries to measure.
    devlink::fillPortLists(w.form1);
    qt::WindowView view(w.form1);
    // The upload button through an upload.
    for (std::size_t i = 0; i + 1 < w.texts.upload.size(); ++i) {
        SCOPED_TRACE(w.texts.upload[i]);
        w.uploadButton().setCaption(w.texts.upload[i]);
        expectAllWhole(view);
    }
}

TEST_P(CaptionFitIn, TheConfiguratorsOwnSentencesFitTheirLabels)
{
    ProgramSpeaks speaking(GetParam(), "panelsetup");
    // Finds the label by name in the window's model, checks it fits, and that its widget shows the
    // caption unshortened.
    auto expectFits = [this](qt::WindowView& view, const char* name) {
        const auto& said = static_cast<const ui::Label&>(*view.model().find(name));
        SCOPED_TRACE(said.caption());
        auto* label = qobject_cast<QLabel*>(view.widget(name));
        ASSERT_NE(label, nullptr);
        expectWhole(said.design(), label, {});
        EXPECT_EQ(label->text(), QString::fromStdString(said.caption()));  // not shortened
    };
    {
        // A panel with other firmware: the clock label warns; the status line names the port.
        support::PanelSession s;
        s.panel.version = "RZ4.4";
        qt::WindowView view(s.w.form1);
        s.linkUp();
        // The wait ends once the clock label has text after the link comes up.
        ASSERT_TRUE(s.runUntil([&] { return !s.w.label("Label_clock").caption().empty(); }));
        expectFits(view, "Label_clock");
        expectFits(view, "Label_port_state");
        // The waiting text for a long device path, with 59, is checked in the same label.
        s.w.label("Label_port_state").setCaption(configurator::link::PortStatusLine::waitingText("/dev/ttyUSB0", 59));
        expectFits(view, "Label_port_state");
        // smsFailureText is checked for failures 1 to 3.
        for (int failure = 1; failure <= 3; ++failure) {
            s.w.label("Label_modem_problem").setCaption(configurator::modem::CsdTab::smsFailureText(failure));
            expectFits(view, "Label_modem_problem");
        }
    }
    {
        // The longest of the modem's states: a modem that does not answer.
        support::PanelSession s(support::PanelSession::ThroughModem{});
        s.modem.silent = true;
        qt::WindowView view(s.w.form1);
        s.w.check("Check_csd_mode").userClick();
        s.connect();
        // A silent modem leaves the state label on a sentence naming an AT command; the wait ends
        // once it shows.
        ASSERT_TRUE(
            s.runUntil([&] { return s.w.label("Label_modem_state").caption().find("AT") != std::string::npos; }));
        expectFits(view, "Label_modem_state");
    }
}

TEST_P(CaptionFitIn, TheLoadersOwnSentencesFitTheirLabels)
{
    ProgramSpeaks speaking(GetParam(), "fwflasher");
    platform::VirtualEventLoop loop;
    platform::UnconnectedPort port;
    platform::UnseenHost host;
    loader::LoaderWindow w({loop, port, host});
    qt::WindowView view(w.form1);
    auto expectFits = [this, &view](ui::Label& said, const std::string& sentence) {
        SCOPED_TRACE(sentence);
        said.setCaption(sentence);
        auto* label = qobject_cast<QLabel*>(view.widget(said.name()));
        ASSERT_NE(label, nullptr);
        expectWhole(said.design(), label, {});
        EXPECT_EQ(label->text(), QString::fromStdString(sentence));  // not shortened
    };
    // Every modem failure text the loader has, set in turn on its modem label.
    for (std::size_t failure = 0; failure < w.texts.modem.size(); ++failure)
        expectFits(w[loader::form1::Label_modem_problem_], w.texts.modemFailure(failure));
    // The longest result lines: each end of an upload with the most figures.
    loader::UploadLimits limits;
    // 86400 * 1000 ms is a whole day, so sentences that quote the limits carry the most digits.
    limits.announcementMs = 86400 * 1000;
    limits.answerMs = 10000;
    loader::WrongFile wrong{"firmware-2010-12-01.vyq", 262144, loader::Family::RZ, {2016, 300, false}, {}};
    // One report for each of the six upload ends, with block counts such as 247 of 248 and 248 of
    // 300, and the wrong file only where the panel refused it.
    const loader::UploadReport reports[] = {
        {loader::UploadEnd::Completed, 248, 300, 0, 0, {}, {}, {}},
        {loader::UploadEnd::FileEnded, 247, 248, 0, 0, {}, {}, {}},
        {loader::UploadEnd::Refused, 0, 300, 0, 0, {}, wrong, {}},
        {loader::UploadEnd::ConnectionLost, 247, 248, 0, 0, {}, {}, {}},
        {loader::UploadEnd::NoAnnouncement, 0, 0, 0, 0, {}, {}, {}},
        {loader::UploadEnd::NoAnswer, 247, 248, 0, 0, {}, {}, {}},
    };
    for (const loader::UploadReport& report : reports)
        expectFits(w.resultLine(), loader::resultLine(report, limits));
}

// Runs each CaptionFitIn test once per language listed, each run named by its language code.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitIn,
                         ::testing::Values(platform::Language::Russian, platform::Language::Ukrainian,
                                           platform::Language::English),
                         [](const auto& info) { return std::string(platform::languageCode(info.param)); });

}  // namespace caption_fit_test
