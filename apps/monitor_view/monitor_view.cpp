// The window of the panel's monitor, on Qt with Qt Charts: a module of its
// own that panelsetup loads when "Монитор…" is first pressed, so that the
// program starts without Qt Charts. It draws what the configurator's
// monitor model (configurator/app/monitor_window.h) keeps and asks it for
// everything it does; the symbols of the model come from the program.
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "configurator/app/monitor_window.h"
#include "platform/error.h"
#include "platform/say.h"

namespace {

using configurator::app::MonitorWindow;
using configurator::monitor::Millis;
using configurator::monitor::Sample;
using platform::say;

// Every text shown in the window goes through here; fromStdString reads the bytes as UTF-8.
QString q(const std::string& text) { return QString::fromStdString(text); }

// One plot over the session: the temperature or a level, with its gaps.
struct Plot {
    QChart* chart = new QChart;
    QChartView* view = new QChartView(chart);
    QDateTimeAxis* x = new QDateTimeAxis;
    QValueAxis* y = new QValueAxis;
    // Maps a sample to the number plotted, or to nullopt where it has none; draw breaks the line
    // at each nullopt.
    std::function<std::optional<double>(const Sample&)> value;
    // Builds the chart title from the value of the newest sample, so it must also handle nullopt.
    std::function<std::string(std::optional<double>)> lastText;
};

// A top-level window over the monitor model. It repaints itself from the model's record when the
// model's changed signal fires and it is visible. A one-second timer also repaints it when the
// link state flips without a frame arriving.
class MonitorView : public QWidget {
public:
    // Qt::Window makes it a separate top-level window, even though it has a parent.
    MonitorView(MonitorWindow& model, QWidget* parent) : QWidget(parent, Qt::Window), m_(model)
    {
        setWindowTitle(q(say("program", "Монитор прибора")));
        auto* layout = new QHBoxLayout(this);
        auto* left = new QVBoxLayout;
        layout->addLayout(left, 0);
        auto* right = new QVBoxLayout;
        layout->addLayout(right, 1);

        auto* states = new QGroupBox(q(say("program", "Входы и выходы")));
        auto* grid = new QGridLayout(states);
        grid->addWidget(new QLabel(q(say("program", "Вход"))), 0, 1);
        grid->addWidget(new QLabel(q(say("program", "Срабатываний"))), 0, 2);
        grid->addWidget(new QLabel(q(say("program", "Изменился"))), 0, 3);
        // One row per input at grid rows 1 to 8, under the header in row 0; array index i stands
        // for input i + 1.
        for (int i = 0; i < 8; ++i) {
            lamps_[i] = new QLabel;
            lamps_[i]->setFixedSize(16, 16);
            names_[i] = new QLabel;
            trips_[i] = new QLabel;
            changes_[i] = new QLabel;
            grid->addWidget(lamps_[i], i + 1, 0);
            grid->addWidget(names_[i], i + 1, 1);
            grid->addWidget(trips_[i], i + 1, 2);
            grid->addWidget(changes_[i], i + 1, 3);
        }
        // Outputs take rows 10 to 12. The model numbers outputs from 1, so button o switches
        // output o + 1.
        for (int o = 0; o < 3; ++o) {
            outputs_[o] = new QLabel;
            auto* button = new QPushButton(q(say("program", "Переключить")));
            connect(button, &QPushButton::clicked, this, [this, o] { guarded([&] { m_.switchOutput(o + 1); }); });
            grid->addWidget(outputs_[o], 10 + o, 1, 1, 2);
            grid->addWidget(button, 10 + o, 3);
        }
        // Spans the three columns of row 13, under the outputs.
        armed_ = new QLabel;
        grid->addWidget(armed_, 13, 1, 1, 3);
        left->addWidget(states);

        auto* walk = new QGroupBox(q(say("program", "Проверка входов")));
        auto* walkLayout = new QVBoxLayout(walk);
        walkText_ = new QLabel;
        walkText_->setTextFormat(Qt::RichText);
        walkLayout->addWidget(walkText_);
        auto* walkButtons = new QHBoxLayout;
        auto* startWalk = new QPushButton(q(say("program", "&Начать проверку")));
        connect(startWalk, &QPushButton::clicked, this, [this] { guarded([&] { m_.startWalkTest(); }); });
        auto* keep = new QPushButton(q(say("program", "Со&хранить запись")));
        connect(keep, &QPushButton::clicked, this, [this] { keepRecord(); });
        walkButtons->addWidget(startWalk);
        walkButtons->addWidget(keep);
        walkLayout->addLayout(walkButtons);
        left->addWidget(walk);

        auto* eventsBox = new QGroupBox(q(say("program", "События")));
        auto* eventsLayout = new QVBoxLayout(eventsBox);
        events_ = new QListWidget;
        eventsLayout->addWidget(events_);
        auto* saveEvents = new QPushButton(q(say("program", "Сохранить &CSV…")));
        connect(saveEvents, &QPushButton::clicked, this, [this] { guarded([&] { m_.saveEvents(); }); });
        eventsLayout->addWidget(saveEvents);
        left->addWidget(eventsBox, 1);

        // NoSensor becomes nullopt, so a missing sensor shows as a gap rather than as a number on
        // the plot.
        plots_[0].value = [](const Sample& s) -> std::optional<double> {
            if (s.temperature == Sample::NoSensor)
                return std::nullopt;
            return s.temperature;
        };
        plots_[0].lastText = [](std::optional<double> v) {
            return v ? say("program", "Температура: %1 °C").arg(int(*v)).str()
                     : say("program", "Температура: нет датчика").str();
        };
        plots_[1].value = [](const Sample& s) -> std::optional<double> {
            // The helper yields hundredths of a volt, which are plotted in volts: 1234 becomes
            // 12.34.
            return configurator::monitor::input6Hundredths(s.input6Level) / 100.0;
        };
        plots_[1].lastText = [](std::optional<double> v) {
            // With no value at the newest sample, the title reads 0.00 V.
            return say("program", "Вход 6: %1 В").arg(QString::number(v.value_or(0), 'f', 2).toStdString()).str();
        };
        plots_[2].value = [](const Sample& s) -> std::optional<double> {
            return configurator::monitor::input8Hundredths(s.input8Level) / 100.0;
        };
        plots_[2].lastText = [](std::optional<double> v) {
            return say("program", "Вход 8 (питание): %1 В").arg(QString::number(v.value_or(0), 'f', 2).toStdString()).str();
        };
        // The horizontal rubber band zooms only the time axis; while a chart is zoomed, draw
        // leaves both of its axes alone.
        for (Plot& p : plots_) {
            p.chart->legend()->hide();
            p.x->setFormat("HH:mm:ss");
            p.chart->addAxis(p.x, Qt::AlignBottom);
            p.chart->addAxis(p.y, Qt::AlignLeft);
            p.view->setRenderHint(QPainter::Antialiasing);
            p.view->setRubberBand(QChartView::HorizontalRubberBand);
            p.view->setMinimumSize(420, 170);
            right->addWidget(p.view, 1);
        }
        auto* unzoom = new QPushButton(q(say("program", "&Весь сеанс")));
        unzoom->setToolTip(q(say("program", "Выделите мышью отрезок графика, чтобы увеличить его")));
        // Resets the zoom and then redraws, so that draw fits the axes to the whole session again.
        connect(unzoom, &QPushButton::clicked, this, [this] {
            for (Plot& p : plots_)
                p.chart->zoomReset();
            redraw();
        });
        right->addWidget(unzoom, 0, Qt::AlignRight);

        // Held in changed_ so the subscription lasts as long as the view. A hidden view skips
        // redraws, and panelsetupOpenMonitor redraws each time the window is opened.
        changed_ = m_.changed.subscribe([this] {
            if (isVisible())
                redraw();
        });
        // A panel that falls silent is seen even though no frame comes.
        connect(&looking_, &QTimer::timeout, this, [this] {
            // The link state is taken before checkSilence and compared after it, so the window
            // repaints only when the check changed that state.
            const bool linked = m_.record().linked();
            m_.checkSilence();
            if (linked != m_.record().linked())
                redraw();
        });
        looking_.start(1000);
        resize(1100, 720);
    }

    void redraw()
    {
        const configurator::monitor::PanelRecord& r = m_.record();
        const auto& inputs = r.inputs();
        for (int i = 0; i < 8; ++i) {
            // The same for every input: all lamps turn grey until the panel has been heard, and
            // again after the link is lost.
            const bool known = r.heard() && r.linked();
            lamps_[i]->setStyleSheet(!known             ? "background: #bbbbbb; border-radius: 8px;"
                                     : inputs[i].alarm ? "background: #d62828; border-radius: 8px;"
                                                       : "background: #2a9d4a; border-radius: 8px;");
            lamps_[i]->setToolTip(q(inputs[i].alarm ? say("program", "тревога") : say("program", "норма")));
            names_[i]->setText(q(m_.inputName(i + 1)));
            trips_[i]->setText(QString::number(inputs[i].trips));
            // Shows a dash for an input that has not changed yet this session.
            changes_[i]->setText(inputs[i].lastChange ? q(r.clock().timeOfDay(*inputs[i].lastChange)) : "—");
        }
        for (int o = 0; o < 3; ++o) {
            // Bit o of the newest sample's outputs mask: 0b101 turns outputs 1 and 3 on. With no
            // newest sample, all outputs show as off.
            const bool on = r.last() && (r.last()->outputs >> o & 1);
            outputs_[o]->setText(q(m_.outputName(o + 1) + ": " +
                                   (on ? say("program", "включён").str() : say("program", "выключен").str())));
        }
        // The cases are tested in order; the guard state of the newest sample is read only once
        // the panel has been heard and is linked.
        armed_->setText(q(!r.heard()    ? say("program", "Прибор ещё не на связи").str()
                          : !r.linked() ? say("program", "Связь потеряна").str()
                          : r.last()->guard() ? say("program", "Под охраной").str()
                                              : say("program", "Снят с охраны").str()));
        // Appends only the events past the number already listed: with 5 rows and 7 events, it
        // adds the 6th and 7th. The list therefore relies on the events only ever growing.
        for (std::size_t e = events_->count(); e < r.events().size(); ++e)
            events_->addItem(q(r.clock().timeOfDay(r.events()[e].at) + "  " +
                               configurator::monitor::describe(r.events()[e])));
        events_->scrollToBottom();
        for (Plot& p : plots_)
            draw(p);
        drawWalkTest();
    }

private:
    // Any platform::Error thrown by a model action becomes an error box over this window instead
    // of escaping into the Qt event loop.
    void guarded(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const platform::Error& e) {
            QMessageBox::critical(this, windowTitle(), q(e.description()));
        }
    }

    // Converts a session time to wall-clock time through the record's clock, to the second;
    // milliseconds are dropped.
    QDateTime timeOf(Millis at) const
    {
        const platform::LocalDateTime t = m_.record().clock().wallTime(at);
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    }

    // The session as lines broken where the value or the link is missing.
    void draw(Plot& p)
    {
        // Each call rebuilds every series from the full history, deleting the old ones first.
        const auto& history = m_.record().history();
        for (QAbstractSeries* s : p.chart->series()) {
            p.chart->removeSeries(s);
            delete s;
        }
        QLineSeries* line = nullptr;
        double low = 0, high = 1;
        bool any = false;
        std::optional<double> last;
        for (const Sample& s : history) {
            // A sample taken while the link was down counts as missing, the same as a sample
            // without a value.
            const std::optional<double> v = s.linked ? p.value(s) : std::nullopt;
            // Set for every sample, so the title follows the last sample, even when that sample is
            // a gap.
            last = v;
            if (!v) {
                // A gap ends the current series, and the next value starts a new series.
                line = nullptr;
                continue;
            }
            if (!line) {
                line = new QLineSeries;
                line->setPointsVisible(true);  // a value heard once between gaps is a point
                p.chart->addSeries(line);
                line->attachAxis(p.x);
                line->attachAxis(p.y);
            }
            line->append(double(timeOf(s.at).toMSecsSinceEpoch()), *v);
            // The first value sets both bounds. The starting 0 and 1 remain only when no sample
            // has a value, which gives a y range of 0 to 2.
            low = any ? std::min(low, *v) : *v;
            high = any ? std::max(high, *v) : *v;
            any = true;
        }
        p.chart->setTitle(q(p.lastText(last)));
        if (p.chart->isZoomed() || history.empty())
            return;
        // One extra second keeps the range wide enough when the session holds a single sample.
        p.x->setRange(timeOf(history.front().at), timeOf(history.back().at).addSecs(1));
        // The margin is 10% of the span, but at least 1. Levels from 11.8 to 12.6 give a margin of
        // 1 and a range of 10.8 to 13.6; temperatures from -5 to 3 give -6 to 4.
        const double margin = std::max(1.0, (high - low) * 0.1);
        // A level is never below zero volts.
        p.y->setRange(low >= 0 ? std::max(0.0, low - margin) : low - margin, high + margin);
    }

    // Until a walk test starts, shows instructions. After that, it lists one table row per input
    // and per output, followed by a line with the remaining count.
    void drawWalkTest()
    {
        const auto& walk = m_.walkTest();
        if (!walk) {
            walkText_->setText(q(say("program", "Нажмите «Начать проверку» и по очереди вызовите тревогу на каждом "
                                                "используемом входе.")));
            return;
        }
        const configurator::monitor::SessionClock& clock = m_.record().clock();
        QString text = "<table>";
        // Each row holds a tick, the HTML-escaped name (the label shows rich text), the time of
        // the first alarm and, if any, the time of the return to normal.
        for (const auto& input : walk->inputs()) {
            QString when;
            if (input.firstAlarm)
                when += q(say("program", "тревога %1").arg(clock.timeOfDay(*input.firstAlarm)));
            if (input.backToNormal)
                when += ", " + q(say("program", "норма %1").arg(clock.timeOfDay(*input.backToNormal)));
            text += QString("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                        .arg(input.ticked() ? "✔" : "☐", q(input.name).toHtmlEscaped(), when);
        }
        for (const auto& output : walk->outputs())
            text += QString("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                        .arg(output.reportedOn ? "✔" : "☐", q(output.name).toHtmlEscaped(),
                             output.reportedOn
                                 ? q(say("program", "включён %1").arg(clock.timeOfDay(*output.reportedOn)))
                                 : QString());
        text += "</table><p><b>" +
                q(walk->done() ? say("program", "Готово: все используемые входы проверены.").str()
                               : say("program", "Осталось проверить входов: %1").arg(walk->untested().size()).str()) +
                "</b></p>";
        walkText_->setText(text);
    }

    // An empty result means no walk test has been started. A failed save is reported with its
    // reason instead of escaping.
    void keepRecord()
    {
        try {
            const auto file = m_.keepWalkTestRecord();
            if (!file) {
                QMessageBox::information(this, windowTitle(), q(say("program", "Проверка входов ещё не начата.")));
                return;
            }
            QMessageBox::information(
                this, windowTitle(),
                q(say("program", "Запись проверки сохранена в %1; она войдёт и в сводку.").arg(file->string())));
        } catch (const platform::Error& e) {
            QMessageBox::critical(this, windowTitle(),
                                  q(say("program", "Запись проверки не сохранена: %1").arg(e.description())));
        }
    }

    MonitorWindow& m_;
    // Made in the constructor and indexed 0 to 7 by input; redraw only sets their texts and
    // styles.
    std::array<QLabel*, 8> lamps_{}, names_{}, trips_{}, changes_{};
    std::array<QLabel*, 3> outputs_{};
    QLabel* armed_ = nullptr;
    QLabel* walkText_ = nullptr;
    QListWidget* events_ = nullptr;
    // Index 0 holds the temperature, index 1 input 6 and index 2 input 8.
    std::array<Plot, 3> plots_;
    QTimer looking_;
    platform::Subscription changed_;
};

}  // namespace

// Exported under an unmangled name, so panelsetup can find it with QLibrary::resolve. The view is
// made on the first call from that model and parent; later calls reuse it and ignore their
// arguments. It redraws before showing, so it opens up to date.
extern "C" Q_DECL_EXPORT void panelsetupOpenMonitor(MonitorWindow* model, QWidget* parent)
{
    static MonitorView* view = nullptr;
    if (!view)
        view = new MonitorView(*model, parent);
    view->redraw();
    view->show();
    view->raise();
    view->activateWindow();
}
