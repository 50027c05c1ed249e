#include "qt/window_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/say.h"
#include "qt/picture_files.h"
#include "qt/text_fit.h"
#include "qt/translations.h"
#include "qt/unhandled.h"

namespace qt {

// ---------------------------------------------------------------- units

int Twips::px(int twips) const { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

QRect Twips::rect(const ui::Rect& r) const
{
    // Edges are rounded, not sizes, so neighbours stay flush.
    int left = px(r.left), top = px(r.top);
    return QRect(left, top, px(r.left + r.width) - left, px(r.top + r.height) - top);
}

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The windows were laid out for a font of this size in points.
constexpr double DesignPoints = 8.25;
// The size of the design font that makes the texts take the same room.
constexpr double FontPoints = 7.5;
// The smallest font the window tables give, in design points: no text is
// drawn smaller, so every caption stays readable.
constexpr double SmallestDesignPoints = 7;
constexpr double SmallestPoints = SmallestDesignPoints * FontPoints / DesignPoints;

// The window frame around the client area of a fixed-border window.
constexpr int FrameWidth = 90;    // both sides together, 1/1440 inch
constexpr int FrameHeight = 405;  // title bar and borders

QColor colorOf(std::int32_t color, const QPalette& palette)
{
    switch (color) {
    case ui::color::Highlight: return palette.color(QPalette::Highlight);
    case ui::color::ButtonFace: return palette.color(QPalette::Button);
    case ui::color::WindowBackground: return palette.color(QPalette::Base);
    default: break;
    }
    if (color < 0)
        return palette.color(QPalette::Button);
    // Plain colours are stored as 0x00BBGGRR.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Qt::Alignment horizontalOf(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

QFont fontFor(const ui::ControlRow& design, const QFont& base)
{
    QFont font = base;
    if (design.fontPoints > 0)
        font.setPointSizeF(std::max<double>(design.fontPoints, SmallestDesignPoints) * FontPoints / DesignPoints);
    font.setBold(design.bold);
    if (design.fixedPitch) {
        font.setFamily(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

// The background of a control or cell whose setting was changed: a warm
// colour under black text, plain beside the white fields and grey buttons
// and still clear under the blue focus frame and at any scale.
const QColor ChangeColour(255, 214, 102);

// Shows a control's change mark: the control's own palette while unmarked,
// the change colour under black text while marked. `plain` keeps the
// palette the control had before it was first marked.
void showChangeMark(const ui::Control& control, QWidget* w, std::optional<QPalette>& plain)
{
    switch (control.kind()) {
    case ui::Kind::TextField: case ui::Kind::List: case ui::Kind::CheckBox: case ui::Kind::Label: break;
    default: return;
    }
    // A label sets its own palette on every change, so it has nothing to restore.
    const bool restores = control.kind() != ui::Kind::Label;
    if (!control.changeMarked()) {
        if (restores && plain) {
            w->setPalette(*plain);
            w->setAutoFillBackground(false);
            plain.reset();
        }
        return;
    }
    if (restores && !plain)
        plain = w->palette();
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(group, role, ChangeColour);
        if (group != QPalette::Disabled)
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                palette.setColor(group, role, Qt::black);
    }
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// The frame that shows which control has the focus: the highlight colour,
// plain enough to see on any background.
void drawFocusFrame(QPainter& painter, const QRect& area)
{
    painter.save();
    QPen pen(QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight));
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

// A command button whose caption wraps onto more lines when it is long.
class WrapButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Where the caption is drawn.
    QRect captionArea() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        QRect area = captionArea();
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// A check box that leaves its state to the model (a click only reports
// the click) and wraps a long caption when it is tall enough.
class ModelCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    // Where the caption is drawn: right of the box.
    QRect captionArea() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        return rect().adjusted(indicator.right() + 4, 0, 0, 0);
    }

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void paintBox(QPaintEvent*)
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;  // the focus is framed below
        QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_CheckBox, option);
        if (caption.isEmpty())
            return;
        QRect area = captionArea();
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        QRect used;
        painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, caption, &used);
        if (hasFocus())
            drawFocusFrame(painter, used.adjusted(-1, 0, 1, 0).intersected(rect()));
    }
    void paintEvent(QPaintEvent* event) override
    {
        paintBox(event);
        // A box without caption shows its focus around the box itself.
        if (hasFocus() && text().isEmpty()) {
            QStylePainter painter(this);
            QStyleOptionButton option;
            initStyleOption(&option);
            drawFocusFrame(painter, style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this));
        }
    }
};

// A grid of cells that the keyboard reaches: Tab stops at it, the arrow
// keys move a cell cursor over the cells outside the fixed rows and
// columns, and Space acts as a click on the cell under the cursor.
class CellGrid : public QTableWidget {
public:
    explicit CellGrid(QWidget* parent) : QTableWidget(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setTabKeyNavigation(false);
        setItemDelegate(new CursorDelegate(this));
    }
    int fixedRows = 0, fixedCols = 0;
    std::function<void(int row, int col)> onCellPress;
    // The tooltip of the cell showing `text`, made when it is asked for.
    std::function<QString(int row, int col, const QString& text)> cellTip;

    // A cell of the grid: its tooltip is made from its text and room only
    // when someone asks for it, never while the cells are filled.
    class Cell : public QTableWidgetItem {
    public:
        QVariant data(int role) const override
        {
            if (role == Qt::ToolTipRole)
                if (auto* grid = static_cast<const CellGrid*>(tableWidget()); grid && grid->cellTip)
                    return grid->cellTip(row(), column(), text());
            return QTableWidgetItem::data(role);
        }
    };

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        QModelIndex next = QTableWidget::moveCursor(action, modifiers);
        if (!next.isValid())
            return next;
        return model()->index(std::max(next.row(), fixedRows), std::max(next.column(), fixedCols));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QModelIndex current = currentIndex();
        if ((!current.isValid() || current.row() < fixedRows || current.column() < fixedCols) &&
            fixedRows < rowCount() && fixedCols < columnCount())
            setCurrentCell(fixedRows, fixedCols);
        QTableWidget::focusInEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QTableWidget::paintEvent(event);
        // The lines between the cells, one device pixel wide whatever the
        // scale, so that no fractional scale loses them under the cells.
        QPainter painter(viewport());
        QPen pen(palette().color(QPalette::Mid));
        pen.setCosmetic(true);
        pen.setWidth(0);
        painter.setPen(pen);
        int right = std::min(viewport()->width(), columnViewportPosition(columnCount() - 1) + columnWidth(columnCount() - 1));
        int bottom = std::min(viewport()->height(), rowViewportPosition(rowCount() - 1) + rowHeight(rowCount() - 1));
        for (int c = 0; c < columnCount(); ++c) {
            int x = columnViewportPosition(c) + columnWidth(c) - 1;
            if (columnWidth(c) > 1)
                painter.drawLine(QLineF(x + 0.5, 0, x + 0.5, bottom));
        }
        for (int r = 0; r < rowCount(); ++r) {
            int y = rowViewportPosition(r) + rowHeight(r) - 1;
            if (rowHeight(r) > 1)
                painter.drawLine(QLineF(0, y + 0.5, right, y + 0.5));
        }
    }
    bool event(QEvent* event) override
    {
        bool handled = QTableWidget::event(event);
        if (event->type() == QEvent::Paint) {
            // The border, drawn the same way as the lines.
            QPainter painter(this);
            QPen pen(palette().color(QPalette::Dark));
            pen.setCosmetic(true);
            pen.setWidth(0);
            painter.setPen(pen);
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        return handled;
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
            if (onCellPress && currentRow() >= 0 && currentColumn() >= 0)
                onCellPress(currentRow(), currentColumn());
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    // Frames the cell under the cursor while the grid has the focus.
    class CursorDelegate : public QStyledItemDelegate {
    public:
        explicit CursorDelegate(CellGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QStyleOptionViewItem plain = option;
            plain.state &= ~QStyle::State_HasFocus;
            QStyledItemDelegate::paint(painter, plain, index);
            if (grid_->hasFocus() && index == grid_->currentIndex()) {
                painter->save();
                QPen pen(grid_->palette().color(QPalette::Active, QPalette::Highlight));
                pen.setWidth(2);
                painter->setPen(pen);
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
                painter->restore();
            }
        }

    private:
        CellGrid* grid_;
    };
};

// A label that reports presses.
// A combo box that tells its model before its entries drop down, so that
// the model can bring them up to date first.
class DropDownComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;

    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        passFontOn();
        // Every entry shows whole, however narrow the list: Qt widens the
        // drop-down of a list that cannot be typed into, not of one that can.
        const int scrollBar = count() > maxVisibleItems() ? view()->verticalScrollBar()->sizeHint().width() : 0;
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + scrollBar);
        QComboBox::showPopup();
    }

protected:
    // The toolkit makes a list's drop-down as soon as the list's font
    // changes, only to pass the font on to it, and the window sets the font
    // of every list it makes: each list would carry a drop-down of its own
    // from the start. A list that cannot be typed into passes its font on
    // when it first drops down instead.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !isEditable() && !hasDropDown()) {
            fontForDropDown_ = true;
            QWidget::changeEvent(event);
            return;
        }
        QComboBox::changeEvent(event);
    }

private:
    bool hasDropDown() const
    {
        for (const QObject* child : children())
            if (child->inherits("QComboBoxPrivateContainer"))
                return true;
        return false;
    }
    void passFontOn()
    {
        if (!fontForDropDown_)
            return;
        fontForDropDown_ = false;
        QEvent change(QEvent::FontChange);
        QComboBox::changeEvent(&change);
    }

    bool fontForDropDown_ = false;
};

class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onPress)
            onPress();
        QLabel::mousePressEvent(event);
    }
};

// A picture box: shows the named drawing of the registry.
class PictureBox : public QWidget {
public:
    PictureBox(const ui::Picture& model, const Drawings& drawings, QWidget* parent)
        : QWidget(parent), model_(model), drawings_(drawings)
    {
    }
    std::function<void()> onPress;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawings_.draw(model_.picture(), painter, rect());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onPress)
            onPress();
    }

private:
    const ui::Picture& model_;
    const Drawings& drawings_;
};

// A drawn line: a filled strip of its thickness.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), palette().color(QPalette::WindowText)); }
};

// Tabs in one row sharing the width of the tab control evenly.
class EvenTabBar : public QTabBar {
public:
    explicit EvenTabBar(int rowWidth) : rowWidth_(rowWidth) { setExpanding(false); }

protected:
    QSize tabSizeHint(int index) const override
    {
        // Every tab is as high as a one-line caption in the bar's font. The
        // toolkit's own hint lays out the whole bar, asking each tab for its
        // size, for each tab it is asked about: the height is asked once
        // and kept until the font or the style changes.
        if (!height_)
            height_ = QTabBar::tabSizeHint(index).height();
        int share = rowWidth_ / std::max(1, count());
        // The last tab takes what the division leaves over.
        if (index == count() - 1)
            share = rowWidth_ - share * (count() - 1);
        return QSize(share, *height_);
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            height_.reset();
        QTabBar::changeEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        // The captions are drawn over the tab shapes; a caption longer than
        // its tab is set narrower rather than cut off.
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            QRect area = option.rect.adjusted(3, 0, -3, 0);
            int needed = painter.fontMetrics().horizontalAdvance(option.text);
            double squeeze = needed > area.width() ? double(area.width()) / needed : 1.0;
            painter.save();
            painter.translate(area.center().x() + 1, area.top());
            painter.scale(squeeze, 1.0);
            QRect text(-needed / 2 - 1, 0, needed + 2, area.height());
            painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            painter.drawText(text, Qt::AlignCenter, option.text);
            painter.restore();
        }
    }

private:
    int rowWidth_;
    mutable std::optional<int> height_;
};

class EvenTabWidget : public QTabWidget {
public:
    EvenTabWidget(int rowWidth, QWidget* parent) : QTabWidget(parent)
    {
        auto* bar = new EvenTabBar(rowWidth);
        setTabBar(bar);
        setUsesScrollButtons(false);
        tabBar()->setElideMode(Qt::ElideNone);
    }
};

// Lightweight controls lie beneath the windowed ones of the same parent.
bool isLightweight(ui::Kind kind)
{
    return kind == ui::Kind::Label || kind == ui::Kind::Line || kind == ui::Kind::Image;
}

}  // namespace

// ---------------------------------------------------------------- binder

// Makes the widget of one control and binds it both ways.
class WindowView::Binder {
public:
    static constexpr const char* BaseFontProperty = "designFont";

    explicit Binder(WindowView& view) : view_(view) {}

    QWidget* make(ui::Control& control, QWidget* parent)
    {
        switch (control.kind()) {
        case ui::Kind::TabControl: return tabs(static_cast<ui::TabControl&>(control), parent);
        case ui::Kind::TextField: return text(static_cast<ui::TextField&>(control), parent);
        case ui::Kind::CheckBox: return check(static_cast<ui::CheckBox&>(control), parent);
        case ui::Kind::List: return list(static_cast<ui::List&>(control), parent);
        case ui::Kind::Label: return label(static_cast<ui::Label&>(control), parent);
        case ui::Kind::Button: return button(static_cast<ui::Button&>(control), parent);
        case ui::Kind::Grid: return grid(static_cast<ui::Grid&>(control), parent);
        case ui::Kind::Picture: return picture(static_cast<ui::Picture&>(control), parent);
        case ui::Kind::Image: return image(static_cast<ui::Picture&>(control), parent);
        case ui::Kind::Line: return line(control, parent);
        case ui::Kind::ProgressBar: return progressBar(static_cast<ui::ProgressBar&>(control), parent);
        case ui::Kind::Timer: return nullptr;
        }
        return nullptr;
    }

private:
    // Runs a user's action on the model, unless the view itself is busy
    // copying the model into the widgets.
    void user(const std::function<void()>& action)
    {
        if (view_.updating_ > 0)
            return;
        guarded(action);
    }

    // Registers how a widget follows its control, and runs it once.
    void follow(ui::Control& control, QWidget* widget, std::function<void()> refresh)
    {
        auto plainPalette = std::make_shared<std::optional<QPalette>>();
        auto full = [this, &control, widget, refresh = std::move(refresh), plainPalette] {
            ++view_.updating_;
            widget->setGeometry(view_.units_.rect(control.place()));
            widget->setEnabled(control.enabled());
            widget->setVisible(control.visible());
            widget->setToolTip(view_.shown(control.toolTip()));
            refresh();
            showChangeMark(control, widget, *plainPalette);
            --view_.updating_;
        };
        std::weak_ptr<bool> alive = view_.alive_;
        control.observe([alive, full] {
            if (auto on = alive.lock(); on && *on)
                full();
        });
        view_.refreshers_.push_back(full);
        widget->setFont(fontFor(control.design(), view_.font()));
        widget->setProperty(BaseFontProperty, widget->font());
        if (!control.design().tabStop)
            widget->setFocusPolicy(Qt::NoFocus);
        full();
    }

    // Shows the caption whole in the room the control gives it; a caption
    // that has to be shortened is whole in the tooltip.
    QString fitted(QWidget* w, const ui::Control& control, const QString& caption, const QSize& room,
                   Wrapping wrapping) const
    {
        QFont base = w->property(BaseFontProperty).value<QFont>();
        FittedText fit = fitText(caption, base, room, wrapping, SmallestPoints);
        w->setFont(fit.font);
        if (fit.shortened) {
            QString tip = view_.shown(control.toolTip());
            w->setToolTip(tip.isEmpty() ? caption : caption + QLatin1Char('\n') + tip);
        }
        return fit.text;
    }

    QWidget* tabs(ui::TabControl& model, QWidget* parent)
    {
        // The tabs share one row evenly, as the window was designed.
        auto* w = new EvenTabWidget(view_.units_.px(model.place().width) - 2, parent);
        for (int i = 0; i < model.count(); ++i) {
            auto* page = new QWidget;
            w->addTab(page, view_.shown(model.caption(i)));
            view_.pages_.push_back(page);
        }
        view_.pagesOwner_ = w;
        QObject::connect(w, &QTabWidget::currentChanged, w, [this, &model](int index) {
            view_.buildPage(index);
            user([&] { model.setCurrent(index); });
        });
        follow(model, w, [this, &model, w] {
            // A tab that holds changed settings counts them after its caption.
            for (int i = 0; i < model.count() && i < w->count(); ++i)
                w->setTabText(i, view_.shown(model.caption(i)) +
                                     (model.changeCount(i) > 0 ? QStringLiteral(" (%1)").arg(model.changeCount(i))
                                                               : QString()));
            w->setCurrentIndex(model.current());
        });
        return w;
    }

    static QString shownText(QString s)
    {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return s;
    }

    static std::string modelText(QString text)
    {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return text.toStdString();
    }

    // A field the user cannot edit shows the program's own text, in the
    // window's language; any other holds the user's or the panel's text.
    QString fieldText(const ui::TextField& model) const
    {
        return model.design().locked ? view_.shown(model.text()) : qs(model.text());
    }

    QWidget* text(ui::TextField& model, QWidget* parent)
    {
        if (model.design().multiLine) {
            auto* w = new QPlainTextEdit(parent);
            w->setReadOnly(model.design().locked);
            if (model.design().locked)
                w->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            if (model.design().noWrap) {
                w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                w->setLineWrapMode(QPlainTextEdit::NoWrap);
            } else {
                w->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            }
            QObject::connect(w, &QPlainTextEdit::textChanged, w, [this, &model, w] {
                user([&] { model.userEdit(modelText(w->toPlainText())); });
            });
            auto lastCaret = std::make_shared<int>(-1);
            follow(model, w, [this, &model, w, lastCaret] {
                QString wanted = shownText(fieldText(model));
                bool replaced = w->toPlainText() != wanted;
                if (replaced)
                    w->setPlainText(wanted);
                if (replaced || model.caret() != *lastCaret) {
                    QTextCursor cursor = w->textCursor();
                    cursor.setPosition(std::min<int>(model.caret(), static_cast<int>(w->document()->characterCount()) - 1));
                    w->setTextCursor(cursor);
                    w->ensureCursorVisible();
                    *lastCaret = model.caret();
                }
                if (model.allSelected())
                    w->selectAll();
            });
            return w;
        }
        auto* w = new QLineEdit(parent);
        w->setReadOnly(model.design().locked);
        w->setTextMargins(1, 0, 1, 0);
        QObject::connect(w, &QLineEdit::textEdited, w, [this, &model](const QString& typed) {
            user([&] { model.userEdit(typed.toStdString()); });
        });
        follow(model, w, [this, &model, w] {
            w->setAlignment(horizontalOf(model.design().alignment) | Qt::AlignVCenter);
            w->setEchoMode(model.masked() ? QLineEdit::Password : QLineEdit::Normal);
            QString wanted = fieldText(model);
            if (w->text() != wanted) {
                // A correction of typed text keeps the caret where the user was.
                int caret = w->cursorPosition();
                w->setText(wanted);
                if (w->hasFocus())
                    w->setCursorPosition(std::min<int>(caret, static_cast<int>(wanted.size())));
                else
                    w->setCursorPosition(0);
            }
            if (model.allSelected() && w->selectedText() != w->text())
                w->selectAll();
        });
        return w;
    }

    QWidget* check(ui::CheckBox& model, QWidget* parent)
    {
        auto* w = new ModelCheckBox(parent);
        QObject::connect(w, &QCheckBox::clicked, w, [this, &model] { user([&] { model.userClick(); }); });
        follow(model, w, [this, &model, w] {
            w->setText(fitted(w, model, view_.shown(model.caption()), w->captionArea().size(), Wrapping::Preferred));
            w->setTristate(model.value() == 2);
            w->setCheckState(model.value() == 1 ? Qt::Checked : model.value() == 2 ? Qt::PartiallyChecked
                                                                                   : Qt::Unchecked);
        });
        return w;
    }

    QWidget* list(ui::List& model, QWidget* parent)
    {
        auto* w = new DropDownComboBox(parent);
        w->beforePopup = [this, &model] { user([&] { model.userDropDown(); }); };
        // The design text is what the list shows, not a faint hint: it reads
        // like any entry while the list is enabled.
        QPalette palette = w->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::PlaceholderText, palette.color(group, QPalette::ButtonText));
        w->setPalette(palette);
        QObject::connect(w, &QComboBox::activated, w, [this, &model](int index) {
            user([&] { model.userSelect(index); });
        });
        if (model.design().editable) {
            // Typed text is the model's to judge when the user confirms it
            // (Enter, or leaving the field); the field then shows the
            // entry the model chose.
            w->setEditable(true);
            w->setInsertPolicy(QComboBox::NoInsert);
            // Leaving the field also ends the editing, and that happens when
            // the window goes away too: then nothing is left to tell.
            std::weak_ptr<bool> alive = view_.alive_;
            QObject::connect(w->lineEdit(), &QLineEdit::editingFinished, w, [this, alive, &model, w] {
                if (auto on = alive.lock(); !on || !*on)
                    return;
                const std::string typed = w->currentText().toStdString();
                user([&] { model.userEnter(typed); });
                if (w->currentText() != qs(model.fieldText()))
                    w->setEditText(qs(model.fieldText()));
            });
        }
        // The widest entry, measured again only when the entries or the
        // language change.
        struct Widest {
            std::vector<std::string> items;
            int language;
            QString text;
        };
        auto widest = std::make_shared<std::optional<Widest>>();
        // The width of each text measured so far in the list's own font.
        auto widths = std::make_shared<QHash<QString, double>>();
        follow(model, w, [this, &model, w, widest, widths] {
            const bool typed = model.design().editable;  // a typed entry is the user's own
            w->setPlaceholderText(typed ? qs(model.design().caption) : view_.shown(model.design().caption));
            auto entry = [this, w](const std::string& item) { return w->isEditable() ? qs(item) : view_.shown(item); };
            // Entries added after those shown are added to them (a list
            // filled entry by entry); any other change shows them afresh.
            int kept = 0;
            while (kept < std::min(w->count(), model.count()) &&
                   w->itemText(kept) == entry(model.items()[static_cast<std::size_t>(kept)]))
                ++kept;
            if (kept < w->count()) {
                w->clear();
                kept = 0;
            }
            QStringList added;
            for (int i = kept; i < model.count(); ++i)
                added.append(entry(model.items()[static_cast<std::size_t>(i)]));
            w->addItems(added);
            if (w->currentIndex() != model.listIndex())
                w->setCurrentIndex(model.listIndex());
            if (w->isEditable() && w->currentText() != qs(model.fieldText()))
                w->setEditText(qs(model.fieldText()));
            // One font for every entry, the widest included, so the text
            // keeps its size whatever is selected.
            QStyleOptionComboBox option;
            option.initFrom(w);
            option.editable = false;
            QSize room = w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w).size();
            if (!*widest || (*widest)->items != model.items() || (*widest)->language != view_.language_) {
                QString text = w->placeholderText();
                QFontMetricsF metrics(w->property(BaseFontProperty).value<QFont>());
                if (widths->size() > 1024)  // entries that keep changing start it afresh
                    widths->clear();
                auto widthOf = [&metrics, &widths](const QString& shown) {
                    auto known = widths->constFind(shown);
                    if (known != widths->constEnd())
                        return *known;
                    return *widths->insert(shown, metrics.horizontalAdvance(shown));
                };
                double width = widthOf(text);
                for (const std::string& item : model.items()) {
                    const QString shown = w->isEditable() ? qs(ui::List::nameOf(item)) : entry(item);
                    if (const double shownWidth = widthOf(shown); shownWidth > width) {
                        text = shown;
                        width = shownWidth;
                    }
                }
                *widest = Widest{model.items(), view_.language_, text};
            }
            fitted(w, model, (*widest)->text, room, Wrapping::Never);
        });
        return w;
    }

    QWidget* label(ui::Label& model, QWidget* parent)
    {
        auto* w = new ClickLabel(parent);
        w->setTextFormat(Qt::PlainText);
        // The platform's labels break a caption that is wider than the
        // label onto the following lines, whatever their wrap setting says
        // about sizing; several captions are laid out to rely on it.
        w->setWordWrap(true);
        w->setAlignment(horizontalOf(model.design().alignment) | Qt::AlignTop);
        w->onPress = [this, &model] { user([&] { model.userClick(); }); };
        follow(model, w, [this, &model, w] {
            // A word-wrapped label keeps its designed lines; another shows
            // its caption on one line wherever a font allows.
            QSize room = w->contentsRect().size() - QSize(2, 0);
            w->setText(fitted(w, model, view_.shown(model.caption()), room,
                              model.design().wordWrap ? Wrapping::Designed : Wrapping::Preferred));
            bool filled = !model.design().transparent;
            w->setAutoFillBackground(filled);
            if (filled) {
                QPalette palette = w->parentWidget()->palette();
                palette.setColor(QPalette::Window, colorOf(model.backColor(), palette));
                w->setPalette(palette);
            }
        });
        return w;
    }

    QWidget* button(ui::Button& model, QWidget* parent)
    {
        auto* w = new WrapButton(parent);
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, w, [this, &model] { user([&] { model.userClick(); }); });
        follow(model, w, [this, &model, w] {
            w->setText(fitted(w, model, view_.shown(model.caption()), w->captionArea().size(), Wrapping::Designed));
            QPalette palette = w->parentWidget()->palette();
            if (model.backColor() != ui::color::ButtonFace) {
                // A disabled button keeps the look of every disabled button,
                // so its own colour never makes it look usable.
                for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                    palette.setColor(group, QPalette::Button, colorOf(model.backColor(), palette));
                    if (model.backColor() == ui::color::Highlight)
                        palette.setColor(group, QPalette::ButtonText, palette.color(QPalette::HighlightedText));
                }
            }
            w->setPalette(palette);
        });
        return w;
    }

    // A cell shows its text clipped at its border; a text cut so is whole
    // in the cell's tooltip.
    QString cellTip(const CellGrid* grid, const ui::Grid& model, const QString& text, int width, int height) const
    {
        if (text.isEmpty())
            return {};
        // The item's text margins and the line closing the cell; a text
        // counts as whole only with a pixel to spare on either side.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QSize room(width - 2 * margin - 3, height - 1);
        if (fitsWhole(text, grid->font(), room, grid->wordWrap()))
            return {};
        const QString tip = view_.shown(model.toolTip());
        return tip.isEmpty() ? text : text + QLatin1Char('\n') + tip;
    }

    QWidget* grid(ui::Grid& model, QWidget* parent)
    {
        auto* w = new CellGrid(parent);
        w->fixedRows = model.fixedRows();
        w->fixedCols = model.fixedCols();
        w->onCellPress = [this, &model](int row, int col) { user([&] { model.userClick(row, col); }); };
        w->cellTip = [this, &model, w](int row, int col, const QString& text) {
            return cellTip(w, model, text, w->columnWidth(col), w->rowHeight(row));
        };
        w->horizontalHeader()->hide();
        w->verticalHeader()->hide();
        w->horizontalHeader()->setMinimumSectionSize(1);
        w->verticalHeader()->setMinimumSectionSize(1);
        w->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        w->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        w->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w->setSelectionMode(QAbstractItemView::NoSelection);
        w->setWordWrap(true);
        w->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        // A grid shows its cells as laid out, clipped at its border, like the
        // fixed tables of the original window: no scroll bars and no "...".
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setTextElideMode(Qt::ElideNone);
        QObject::connect(w, &QTableWidget::cellClicked, w, [this, &model](int row, int col) {
            user([&] { model.userClick(row, col); });
        });
        const Twips& units = view_.units_;
        auto shownLanguage = std::make_shared<int>(-1);  // the language the cell texts were shown in
        // Each cell's text and mark as last copied into its item: a refresh
        // passes over the cells where neither has changed since, unless the
        // language has changed.
        struct Copied {
            std::string text;
            bool changeMarked = false;
        };
        struct CopiedCells {
            int rows = -1, cols = -1;
            std::vector<std::optional<Copied>> cells;  // row by row
        };
        auto copied = std::make_shared<CopiedCells>();
        follow(model, w, [this, &model, w, &units, shownLanguage, copied] {
            if (w->rowCount() != model.rows())
                w->setRowCount(model.rows());
            if (w->columnCount() != model.cols())
                w->setColumnCount(model.cols());
            if (copied->rows != model.rows() || copied->cols != model.cols()) {
                copied->rows = model.rows();
                copied->cols = model.cols();
                copied->cells.assign(static_cast<std::size_t>(model.rows()) * static_cast<std::size_t>(model.cols()),
                                     std::nullopt);
            }
            QColor fixed = w->palette().color(QPalette::Button);
            // Every cell's text is to be shown again in the new language.
            const bool newLanguage = *shownLanguage != view_.language_;
            *shownLanguage = view_.language_;
            for (int c = 0; c < model.cols(); ++c)
                if (w->columnWidth(c) != units.px(model.colWidth(c)))
                    w->setColumnWidth(c, units.px(model.colWidth(c)));
            // Only grids with rows tall enough for two lines wrap their texts.
            bool tallRows = false;
            for (int r = 0; r < model.rows(); ++r)
                tallRows = tallRows || model.rowHeight(r) >= 480;
            if (w->wordWrap() != tallRows)
                w->setWordWrap(tallRows);
            for (int r = 0; r < model.rows(); ++r) {
                if (w->rowHeight(r) != units.px(model.rowHeight(r)))
                    w->setRowHeight(r, units.px(model.rowHeight(r)));
                for (int c = 0; c < model.cols(); ++c) {
                    const std::string& cellText = model.cell(r, c);
                    const bool changeMarked = model.cellChangeMarked(r, c);
                    std::optional<Copied>& last =
                        copied->cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(model.cols()) +
                                      static_cast<std::size_t>(c)];
                    if (!newLanguage && last && last->changeMarked == changeMarked && last->text == cellText)
                        continue;
                    last = Copied{cellText, changeMarked};
                    QTableWidgetItem* item = w->item(r, c);
                    if (!item) {
                        item = new CellGrid::Cell;
                        item->setFlags(Qt::ItemIsEnabled);
                        if (r < model.fixedRows() || c < model.fixedCols())
                            item->setBackground(fixed);
                        w->setItem(r, c, item);
                    }
                    if (item->data(Qt::UserRole).toBool() != changeMarked) {
                        item->setData(Qt::UserRole, changeMarked);
                        item->setBackground(changeMarked ? QBrush(ChangeColour)
                                            : r < model.fixedRows() || c < model.fixedCols() ? QBrush(fixed)
                                                                                             : QBrush());
                        item->setForeground(changeMarked ? QBrush(Qt::black) : QBrush());
                    }
                    QString text = view_.shown(cellText);
                    const bool changed = item->text() != text;
                    if (changed) {
                        item->setText(text);
                        // Marks and short values sit in the middle of their cells.
                        item->setTextAlignment(text.size() <= 3 ? Qt::AlignCenter
                                                                : Qt::AlignVCenter | Qt::AlignLeft);
                    }
                }
            }
        });
        return w;
    }

    QWidget* picture(ui::Picture& model, QWidget* parent)
    {
        auto* w = new PictureBox(model, view_.drawings_, parent);
        w->onPress = [this, &model] { user([&] { model.userClick(); }); };
        follow(model, w, [w] { w->update(); });
        return w;
    }

    QWidget* image(ui::Picture& model, QWidget* parent)
    {
        auto* w = new ClickLabel(parent);
        w->onPress = [this, &model] { user([&] { model.userClick(); }); };
        auto shownFile = std::make_shared<std::string>();
        follow(model, w, [&model, w, shownFile] {
            if (model.file() == *shownFile && !w->pixmap().isNull())
                return;
            *shownFile = model.file();
            const QPixmap pixmap = qt::picture(qs(model.file()));
            w->setPixmap(pixmap.isNull() ? QPixmap()
                                         : pixmap.scaled(w->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        });
        return w;
    }

    QWidget* progressBar(ui::ProgressBar& model, QWidget* parent)
    {
        auto* w = new QProgressBar(parent);
        w->setAlignment(Qt::AlignCenter);
        w->setFocusPolicy(Qt::NoFocus);
        auto formatLanguage = std::make_shared<int>(-1);  // the language the format was said in
        follow(model, w, [this, &model, w, formatLanguage] {
            if (*formatLanguage != view_.language_) {
                // The amount itself: a percentage beside it may round otherwise.
                w->setFormat(QString::fromStdString(platform::say("qt", "%v из %m")));
                *formatLanguage = view_.language_;
            }
            // A range of 0 to 0 is Qt's busy bar.
            w->setRange(0, model.maximum());
            w->setValue(model.value());
            w->setTextVisible(model.maximum() > 0);
        });
        return w;
    }

    QWidget* line(ui::Control& model, QWidget* parent)
    {
        auto* w = new LineWidget(parent);
        const Twips& units = view_.units_;
        follow(model, w, [&model, w, &units] {
            // The place gives where the line runs; its thickness is in pixels.
            const ui::ControlRow& design = model.design();
            QRect r = units.rect(model.place());
            int thickness = std::max(1, design.thickness);
            if (design.vertical)
                w->setGeometry(r.left(), r.top(), thickness, std::max(1, r.height()));
            else
                w->setGeometry(r.left(), r.top(), std::max(1, r.width()), thickness);
        });
        return w;
    }

    WindowView& view_;
};

// ---------------------------------------------------------------- view

WindowView::WindowView(ui::Window& model, const Drawings& drawings, QWidget* parent)
    : WindowView(model, Made::AtOnce, drawings, parent)
{
}

WindowView::WindowView(ui::Window& model, Made made, const Drawings& drawings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      model_(model), drawings_(drawings), alive_(std::make_shared<bool>(true))
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        units_.dpi = screen->logicalDotsPerInchX();
    setFont(designFont());
    setObjectName(qs(model.design().name));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window has its size from the start, whenever its widgets are made.
    canvasSize_ = designedCanvas();
    if (made == Made::AtOnce)
        build();
    fitScreen();
    std::weak_ptr<bool> alive = alive_;
    model_.observe([this, alive] {
        if (auto on = alive.lock(); on && *on)
            refreshWindow();
    });
    refreshWindow();
    qApp->installEventFilter(this);
}

WindowView::~WindowView() { *alive_ = false; }


QFont WindowView::designFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(FontPoints);
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::Unstretched);
    return font;
}

QWidget* WindowView::builtWidget(const std::string& name) const
{
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

QWidget* WindowView::widget(const std::string& name)
{
    if (QWidget* w = builtWidget(name))
        return w;
    if (!built())
        build();
    if (QWidget* w = builtWidget(name))
        return w;
    for (const auto& control : model_.controls())
        if (control->name() == name) {
            buildPage(control->design().tab);
            break;
        }
    return builtWidget(name);
}

void WindowView::buildAllPages()
{
    if (!built())
        build();
    for (int tab = 0; tab < static_cast<int>(pages_.size()); ++tab)
        buildPage(tab);
}

QWidget* WindowView::parentFor(const ui::ControlRow& design) const
{
    if (design.tab >= 0 && design.tab < static_cast<int>(pages_.size()))
        return pages_[static_cast<std::size_t>(design.tab)];
    return canvas_;
}

QSize WindowView::designedCanvas() const
{
    // The client area is the designed outer size less the frame, grown where
    // the design reaches past it so that no control is cut off.
    int width = model_.design().width - FrameWidth, height = model_.design().height - FrameHeight;
    for (const auto& control : model_.controls()) {
        const ui::ControlRow& design = control->design();
        if (design.tab >= 0 || design.kind == ui::Kind::Timer)
            continue;
        width = std::max(width, design.place.left + design.place.width);
        height = std::max(height, design.place.top + design.place.height);
    }
    return QSize(units_.px(width), units_.px(height));
}

void WindowView::build()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    canvas_ = new QWidget;
    scroll->setWidget(canvas_);
    // Above any line added below the window.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, scroll);

    binder_ = std::make_unique<Binder>(*this);
    Binder& binder = *binder_;
    // The tab control first: its pages hold the controls of the tabs.
    for (const auto& control : model_.controls())
        if (control->kind() == ui::Kind::TabControl && control->name() == model_.design().tabControl)
            widgets_[control->name()] = binder.make(*control, canvas_);

    pageBuilt_.assign(pages_.size(), false);
    // The controls outside the pages, then those of the page on show.
    buildPage(-1);
    if (auto* tabs = qobject_cast<QTabWidget*>(pagesOwner_))
        buildPage(tabs->currentIndex());
    canvas_->setFixedSize(canvasSize_);
}

void WindowView::addBelow(QWidget* line)
{
    if (!built())
        build();
    layout()->addWidget(line);
    below_.push_back(line);
    fitScreen();
}

void WindowView::buildPage(int tab)
{
    const bool onPage = tab >= 0 && tab < static_cast<int>(pages_.size());
    if (onPage && pageBuilt_.size() != pages_.size())
        return;  // the tab control is being made; build() makes the page on show next
    if (onPage) {
        if (pageBuilt_[static_cast<std::size_t>(tab)])
            return;
        pageBuilt_[static_cast<std::size_t>(tab)] = true;
    }
    std::vector<QWidget*> lightweight;
    for (const auto& control : model_.controls()) {
        const int controlTab = control->design().tab;
        const bool controlOnPage = controlTab >= 0 && controlTab < static_cast<int>(pages_.size());
        if ((onPage ? controlTab != tab : controlOnPage) || widgets_.count(control->name()))
            continue;
        QWidget* w = binder_->make(*control, parentFor(control->design()));
        if (!w)
            continue;
        widgets_[control->name()] = w;
        if (isLightweight(control->kind()))
            lightweight.push_back(w);
    }
    for (auto it = lightweight.rbegin(); it != lightweight.rend(); ++it)
        (*it)->lower();
    if (onPage)
        settleFocusOrder();
}

void WindowView::settleFocusOrder()
{
    // Widgets join the focus chain as they are made; a page made later is
    // moved to its place in the table's order. The tab control keeps its
    // place first, as it is made first.
    QWidget* previous = nullptr;
    for (const auto& control : model_.controls()) {
        QWidget* w = builtWidget(control->name());
        if (!w || w == pagesOwner_ || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void WindowView::fitScreen()
{
    // A screen smaller than the window gets a window that fits it, whose
    // content scrolls, rather than a window cut off at the screen's edge.
    QSize wanted = canvasSize_;
    for (QWidget* line : below_)
        wanted.rheight() += line->sizeHint().height();
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Room for the title bar and borders that the system adds.
        QSize available = screen->availableGeometry().size() - QSize(units_.px(FrameWidth), units_.px(FrameHeight));
        int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (wanted.height() > available.height())
            wanted.rwidth() += bar;
        if (wanted.width() > available.width())
            wanted.rheight() += bar;
        wanted = wanted.boundedTo(available);
    }
    setFixedSize(wanted);
}

void WindowView::refreshWindow()
{
    ++updating_;
    setWindowTitle(shown(model_.caption()));
    if (model_.shown() && !isVisible())
        show();
    else if (!model_.shown() && isVisible())
        hide();
    --updating_;
}

bool WindowView::belongsHere(QObject* object) const
{
    // A drop-down list's open popup is a window of its own inside the list.
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

bool WindowView::pressButtonMarked(bool ui::ControlRow::*mark)
{
    for (const auto& control : model_.controls()) {
        if (control->kind() != ui::Kind::Button || !(control->design().*mark))
            continue;
        auto* button = qobject_cast<QPushButton*>(builtWidget(control->name()));
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

QString WindowView::shown(const std::string& russian) const
{
    return translated(model_.design().name, russian);
}

bool WindowView::stepTab(int step)
{
    auto* tabs = qobject_cast<QTabWidget*>(pagesOwner_);
    if (!tabs || !tabs->isEnabled() || tabs->count() == 0)
        return false;
    if (auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget()); list && belongsHere(list))
        list->hidePopup();
    tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
    return true;
}

bool WindowView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isVisible() || !belongsHere(watched))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (key->key()) {
        case Qt::Key_Tab: return stepTab(modifiers & Qt::ShiftModifier ? -1 : 1);
        case Qt::Key_Backtab: return stepTab(-1);
        case Qt::Key_PageDown: return stepTab(1);
        case Qt::Key_PageUp: return stepTab(-1);
        default: break;
        }
    }
    if (modifiers == Qt::NoModifier && !QApplication::activePopupWidget()) {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!qobject_cast<QPushButton*>(watched) && pressButtonMarked(&ui::ControlRow::defaultButton))
                return true;
            break;
        case Qt::Key_Escape:
            if (pressButtonMarked(&ui::ControlRow::cancelButton))
                return true;
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowView::setVisible(bool visible)
{
    if (visible && !built())
        build();
    QWidget::setVisible(visible);
}

void WindowView::showTextsAgain()
{
    ++language_;
    refreshWindow();
    // Widgets not made yet will show their texts in the language of then.
    // A refresh may make widgets (the page of the current tab), which adds
    // theirs to the list.
    const std::vector<std::function<void()>> refreshers = refreshers_;
    for (const auto& refresh : refreshers)
        refresh();
}

void WindowView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        showTextsAgain();
    QWidget::changeEvent(event);
}

void WindowView::closeEvent(QCloseEvent* event)
{
    if (updating_ == 0 && model_.shown() && mayClose && !mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    if (updating_ == 0 && model_.shown()) {
        guarded([this] { model_.hide(); });
        emit closedByUser();
    }
}

}  // namespace qt
