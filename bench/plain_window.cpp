// The yardstick of the start-up benchmark: a plain Qt Widgets window of the
// configurator's size with seven tabs of a few controls each, built the
// way any small Qt program builds its window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Connect"), &window));
    auto* tabs = new QTabWidget(&window);
    layout->addWidget(tabs);
    for (int t = 1; t <= 7; ++t) {
        auto* page = new QWidget;
        auto* form = new QFormLayout(page);
        form->addRow(new QLabel(QStringLiteral("Settings of tab %1").arg(t)));
        form->addRow(QStringLiteral("Name"), new QLineEdit(QStringLiteral("value %1").arg(t)));
        auto* list = new QComboBox;
        list->addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        form->addRow(QStringLiteral("Mode"), list);
        form->addRow(new QCheckBox(QStringLiteral("Enabled")));
        form->addRow(new QPushButton(QStringLiteral("Apply")));
        tabs->addTab(page, QStringLiteral("Tab %1").arg(t));
    }
    // The configurator's client area at 96 dots per inch.
    window.setFixedSize(810, 539);
    window.show();
    return app.exec();
}
