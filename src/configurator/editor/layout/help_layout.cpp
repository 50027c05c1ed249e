/*
 * Builds the window shown when the cable link is silent. It holds a bold wrapped message, a locked
 * multi-line text with the connection steps, and one close button. Every control is given tab -1,
 * and no tab control is set for this window.
 */
#include "configurator/editor/layout/help_layout.h"

#include "configurator/editor/layout/row_helpers.h"

namespace configurator::editor::layout {

ui::WindowTable helpTable()
{
    ui::WindowTable w;
    w.name = "Form_help";
    w.caption = "НЕТ СВЯЗИ ЧЕРЕЗ КАБЕЛЬ";
    w.width = 8400;
    w.height = 6600;

    // Word wrap lets the long message fill the 1200-high box over several lines instead of one.
    ui::ControlRow upper = label("Label1", -1, {240, 120, 7800, 1200},
                                  "Нет связи с прибором - попробуйте нажать кратковременно на кнопку в устройстве. "
                                  "Произойдет рестарт и попытка соединения. Если не помагает - закройте программу, "
                                  "отключите и снова подключите кабель к ПК, попробуйте снова. Ниже фрагмент "
                                  "электронной инструкции ...");
    upper.wordWrap = true;
    upper.bold = true;
    w.controls.push_back(upper);

    // The steps are separated by \r\n line breaks, which only show because multiLine is set below.
    ui::ControlRow lower = text("Text1", -1, {240, 1440, 7800, 3960},
                                 "Последовательность действий при использовании кабеля:\r\n"
                                 "1) выключить Устройство - кратковременно нажать на кнопку и через пару секунд "
                                 "выключить внешнее напряжение питания;\r\n"
                                 "2) соединить кабель с компьютером и штыревым разъемом на плате;\r\n"
                                 "3) запустить программу-конфигуратор, выбрать соответствующий порт, нажать кнопку "
                                 "\"Соединиться\";\r\n"
                                 "4) подать на Устройство внешнее питание (оно должно далее присутствовать на "
                                 "протяжении всего процесса конфигурирования). В случае успешного соединения "
                                 "произойдет \"подмигивание\" признака соединения в окне программы, а в Устройстве "
                                 "будет \"гореть\" светодиод.\r\n"
                                 "Если п.4 не выполняется, то либо неверно выбран номер порта, либо неисправен "
                                 "кабель, либо неисправен вход Устройства. Поменяйте номер порта, проверьте "
                                 "соединение кабеля и повторите все, начиная с п.1.\r\n");
    lower.multiLine = true;
    lower.locked = true;  // the window is a message: its text is read, not edited
    w.controls.push_back(lower);

    // The close button is flagged as both the default and the cancel button, so this one button
    // serves both roles.
    ui::ControlRow close = button("Command1", -1, {3240, 5580, 1800, 495}, "Закрыть");
    close.defaultButton = true;
    close.cancelButton = true;
    w.controls.push_back(close);
    return w;
}

}  // namespace configurator::editor::layout
