/*
 * Carries out platform::Host's requests with Qt. Message boxes and file dialogs are modal and
 * parented to the active window. The platform's icons, button sets and filter strings are
 * translated into Qt's, and addresses are passed to the desktop's handler. A picture's check goes
 * through picture(), so the window later finds it already decoded. quit() hands over to onQuit
 * when the program has set one.
 */
#include "qt/qt_host.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPixmap>
#include <QPushButton>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

#include "qt/picture_files.h"

namespace qt {
namespace {

QMessageBox::Icon iconOf(platform::MessageIcon icon)
{
    switch (icon) {
    case platform::MessageIcon::Critical: return QMessageBox::Critical;
    case platform::MessageIcon::Question: return QMessageBox::Question;
    case platform::MessageIcon::Exclamation: return QMessageBox::Warning;
    case platform::MessageIcon::Information: return QMessageBox::Information;
    // Any other icon value shows the box without an icon.
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

bool QtHost::messageOffering(const std::string& text, const std::string& title, platform::MessageIcon icon,
                             const std::string& offer)
{
    QMessageBox box(iconOf(icon), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Ok answers Enter, Escape and the close button alike, so only a click on the added offer
    // button returns true.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    QPushButton* check = box.addButton(QString::fromStdString(offer), QMessageBox::ActionRole);
    box.exec();
    return box.clickedButton() == check;
}

platform::MessageAnswer QtHost::messageBox(const std::string& text, const std::string& title,
                                           platform::MessageIcon icon, platform::MessageButtons buttons)
{
    QMessageBox box(iconOf(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    switch (buttons) {
    case platform::MessageButtons::YesNo:
    case platform::MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // YesNo starts on Yes and YesNoDefaultNo on No; Escape answers No for both.
        box.setDefaultButton(buttons == platform::MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case platform::MessageButtons::YesNoCancel:
        // Escape and the title bar's close button answer Cancel: nothing happens.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    // Every other button set gets a single Ok.
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return platform::MessageAnswer::Yes;
    case QMessageBox::No: return platform::MessageAnswer::No;
    case QMessageBox::Cancel: return platform::MessageAnswer::Cancel;
    default: break;
    }
    // Reached when exec() returns none of these standard buttons: YesNoCancel reads as Cancel, a
    // yes-or-no set as No, and anything else as Ok.
    if (buttons == platform::MessageButtons::YesNoCancel)
        return platform::MessageAnswer::Cancel;
    return platform::asksYesOrNo(buttons) ? platform::MessageAnswer::No : platform::MessageAnswer::Ok;
}

QString QtHost::qtFilter(const std::string& filter)
{
    // Parts pair up as description then patterns; 'Config files|*.cfq|All|*.*|' splits into five
    // parts, giving pairs at 0 and 2, and the empty fifth part is dropped because it has no
    // partner.
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        // An empty pair, as from '||', adds nothing.
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        // Qt separates a filter's patterns with blanks: '*.cfg;*.txt' becomes '*.cfg *.txt'.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already names its patterns shows them once.
        if (description.endsWith(QStringLiteral("(%1)").arg(patterns)))
            entries << description;
        else
            entries << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    // Qt's file dialogs separate filters with double semicolons.
    return entries.join(QStringLiteral(";;"));
}

std::optional<std::string> QtHost::fileDialog(const platform::FileDialogRequest& request)
{
    QWidget* parent = QApplication::activeWindow();
    QString title = QString::fromStdString(request.title);
    QString initial = QString::fromStdString(request.initialName);
    QString filter = qtFilter(request.filter);
    QString chosen;
    if (request.forSaving) {
        // The program decides itself what an existing file means.
        chosen = QFileDialog::getSaveFileName(parent, title, initial, filter, nullptr,
                                              QFileDialog::DontConfirmOverwrite);
    } else {
        chosen = QFileDialog::getOpenFileName(parent, title, initial, filter);
    }
    // A cancelled dialog gives an empty name.
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

void QtHost::openUrl(const std::string& url)
{
    // fromUserInput turns a local path or a bare host name into a file or web address; whether the
    // desktop opened it is not reported.
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(url)));
}

bool QtHost::canShowPicture(const std::string& path)
{
    // Loaded as the window loads it: the picture is then kept, and the
    // window shows it without decoding it again.
    return !picture(QString::fromStdString(path)).isNull();
}

void QtHost::quit()
{
    // With no onQuit set, the main event loop is left with status 0.
    if (onQuit)
        onQuit();
    else
        QCoreApplication::exit(0);
}

}  // namespace qt
