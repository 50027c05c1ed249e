<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>configurator</name>
    <message>
        <source>Заменить все настройки в окне заводскими?

Прибор при этом не меняется: заводские настройки попадут в прибор, только когда вы нажмёте &quot;Записать настройки&quot;.</source>
        <translation>Replace every setting in the window with the factory settings?

The panel itself does not change: the factory settings reach the panel only when you press &quot;Write settings&quot;.</translation>
    </message>
    <message>
        <source>1 (отмечено) или 0 (не отмечено)</source>
        <translation>1 (ticked) or 0 (not ticked)</translation>
    </message>
    <message>
        <source>номер пункта списка от 0 до %1</source>
        <translation>the number of a list entry from 0 to %1</translation>
    </message>
    <message>
        <source>число, 1 (доступно) или 0 (недоступно)</source>
        <translation>a number, 1 (available) or 0 (unavailable)</translation>
    </message>
    <message>
        <source>число от 0 до 255, по биту на каждую из восьми клеток таблицы</source>
        <translation>a number from 0 to 255, one bit for each of the table&apos;s eight cells</translation>
    </message>
    <message>
        <source>%1 (подсвечено) или %2 (не подсвечено)</source>
        <translation>%1 (highlighted) or %2 (not highlighted)</translation>
    </message>
    <message>
        <source>любой текст</source>
        <translation>any text</translation>
    </message>
    <message>
        <source>Недопустимое изображение: %1</source>
        <translation>Invalid picture: %1</translation>
    </message>
    <message>
        <source>Файл загружен, но значения этих настроек заменены допустимыми:</source>
        <translation>The file is loaded, but the values of these settings were replaced with allowed ones:</translation>
    </message>
    <message>
        <source>«%1»: в файле &quot;%2&quot;, теперь &quot;%3&quot;</source>
        <translation>“%1”: &quot;%2&quot; in the file, now &quot;%3&quot;</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Сохранить в файл конфигурацию</source>
        <translation>Save the configuration to a file</translation>
    </message>
    <message>
        <source>Открыть файл с конфигурацией</source>
        <translation>Open a configuration file</translation>
    </message>
    <message>
        <source>значение пустое, а нужно число</source>
        <translation>the value is empty, but a number is needed</translation>
    </message>
    <message>
        <source>значение &quot;%1&quot; — не число</source>
        <translation>the value &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>число &quot;%1&quot; выходит за допустимые пределы</source>
        <translation>the number &quot;%1&quot; is out of the allowed range</translation>
    </message>
    <message>
        <source>значение &quot;%1&quot; недопустимо</source>
        <translation>the value &quot;%1&quot; is not allowed</translation>
    </message>
    <message>
        <source>«%1»: %2; допустимо: %3</source>
        <translation>“%1”: %2; allowed: %3</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не загружен: строка %2, %3.
Настройки в окне не изменены.</source>
        <translation>The file &quot;%1&quot; was not loaded: line %2, %3.
The settings in the window are unchanged.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не загружен: %2.
Настройки в окне не изменены.</source>
        <translation>The file &quot;%1&quot; was not loaded: %2.
The settings in the window are unchanged.</translation>
    </message>
    <message>
        <source>в файле нет ни одной настройки конфигурации</source>
        <translation>the file holds no configuration setting</translation>
    </message>
    <message>
        <source>настройки пришли неполными или искажёнными и не применены. Считайте их ещё раз.</source>
        <translation>the settings arrived incomplete or garbled and were not applied. Read them again.</translation>
    </message>
    <message>
        <source>Настройки в прибор не записаны.</source>
        <translation>The settings were not written to the panel.</translation>
    </message>
    <message>
        <source>Настройки из прибора не считаны.</source>
        <translation>The settings were not read from the panel.</translation>
    </message>
    <message>
        <source>Часы прибора не установлены.</source>
        <translation>The panel&apos;s clock was not set.</translation>
    </message>
    <message>
        <source>Выходы прибора не переключены.</source>
        <translation>The panel&apos;s outputs were not switched.</translation>
    </message>
    <message>
        <source>Настройки не записаны: в окне нет полной конфигурации, последнее чтение из устройства не завершилось без ошибки. Считайте настройки из устройства ещё раз, откройте полный файл конфигурации или нажмите &quot;Сброс в заводские настройки&quot;, затем запишите.</source>
        <translation>The settings were not written: the window holds no complete configuration, as the last read from the panel did not end without an error. Read the settings from the panel again, open a complete configuration file or press &quot;Reset to factory settings&quot;, then write.</translation>
    </message>
    <message>
        <source>Нет связи: прибор не отвечает на %1</source>
        <translation>No link: the panel does not answer on %1</translation>
    </message>
    <message>
        <source>Прибор не отвечает на %1 уже %2 с (кабель отключён или прибор выключен?).%3 Связь восстановится сама, как только прибор ответит; можно и выбрать другой порт и нажать &quot;%4&quot;.</source>
        <translation>The panel has not answered on %1 for %2 s (cable unplugged or panel switched off?).%3 The link comes back by itself as soon as the panel answers; you may also choose another port and press &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию в файл?</source>
        <translation>Save the configuration to a file?</translation>
    </message>
    <message>
        <source>Выход с конфигуратора</source>
        <translation>Leaving the configurator</translation>
    </message>
    <message>
        <source>Нет связи: порт %1 закрыт</source>
        <translation>No link: port %1 is closed</translation>
    </message>
    <message>
        <source>Ожидание ответа прибора на %1… %2 с</source>
        <translation>Waiting for the panel to answer on %1… %2 s</translation>
    </message>
    <message>
        <source>Прибор на связи: %1</source>
        <translation>The panel answers on %1</translation>
    </message>
    <message>
        <source>Время Устройства: %1</source>
        <translation>Panel time: %1</translation>
    </message>
    <message>
        <source>ОБНОВИТЕ версию ПО на %1 !!!</source>
        <translation>UPDATE the firmware to version %1 !!!</translation>
    </message>
    <message>
        <source>У Вас версия ПО %1. ОБНОВИТЕ на %2 !!!</source>
        <translation>Your firmware is version %1. UPDATE to %2 !!!</translation>
    </message>
    <message>
        <source>Модем не поддерживает текстовый режим отправки СМС</source>
        <translation>The modem does not support the text mode for sending SMS</translation>
    </message>
    <message>
        <source>Модем не дает ответа при формировании СМС</source>
        <translation>The modem gives no answer while the SMS is composed</translation>
    </message>
    <message>
        <source>Модем не дает OK при отправлении СМС</source>
        <translation>The modem gives no OK when the SMS is sent</translation>
    </message>
    <message>
        <source>Звонок прервался: прибор не на связи</source>
        <translation>The call broke off: the panel is not connected</translation>
    </message>
    <message>
        <source>Проверяю модем…</source>
        <translation>Checking the modem…</translation>
    </message>
    <message>
        <source>Кладу трубку…</source>
        <translation>Hanging up…</translation>
    </message>
    <message>
        <source>Настройки в окне сохранены.</source>
        <translation>The settings in the window are kept.</translation>
    </message>
    <message>
        <source>Модем отвечает. Введите номер прибора и нажмите «%1».</source>
        <translation>The modem answers. Enter the panel&apos;s number and press “%1”.</translation>
    </message>
    <message>
        <source>Модем не отвечает на команды AT. Проверьте, что модем включён и подключён к выбранному порту, или выберите другой порт и нажмите «%1».</source>
        <translation>The modem does not answer AT commands. Check that the modem is switched on and connected to the chosen port, or choose another port and press “%1”.</translation>
    </message>
    <message>
        <source>Модем не сообщил, чем закончился звонок на номер %1. Нажмите «%2» и позвоните снова.</source>
        <translation>The modem did not say how the call to %1 ended. Press “%2” and call again.</translation>
    </message>
    <message>
        <source>Звонок завершён. Чтобы соединиться снова, нажмите «%1».</source>
        <translation>The call has ended. To connect again, press “%1”.</translation>
    </message>
    <message>
        <source>выше +%1V</source>
        <translation>above +%1V</translation>
    </message>
    <message>
        <source>ниже +%1V</source>
        <translation>below +%1V</translation>
    </message>
    <message>
        <source>Мониторинг входа выключен</source>
        <translation>This input is not monitored</translation>
    </message>
    <message>
        <source>Внешнее питание +12В, вход нарушен при  &quot;понижении&quot; питания ниже +%1V</source>
        <translation>External supply +12V; the input trips when the supply &quot;drops&quot; below +%1V</translation>
    </message>
    <message>
        <source>Внешнее питание +12В, вход нарушен при &quot;повышении&quot; питания выше +%1V</source>
        <translation>External supply +12V; the input trips when the supply &quot;rises&quot; above +%1V</translation>
    </message>
    <message>
        <source>прибор %1</source>
        <translation>panel %1</translation>
    </message>
    <message>
        <source>Настройки, не записанные в прибор, от %1</source>
        <translation>Settings not written to the panel, saved %1</translation>
    </message>
    <message>
        <source>Копия настроек прибора %1 от %2</source>
        <translation>Backup of the settings of panel %1, saved %2</translation>
    </message>
    <message>
        <source>Копии настроек, сохранённые перед каждой записью в прибор, и настройки окна, сохранённые перед считыванием из прибора. Выберите строку мышью или стрелками и пробелом.</source>
        <translation>Backups of the settings saved before each write to the panel, and the window&apos;s settings saved before a read from the panel. Choose a row with the mouse, or with the arrow keys and Space.</translation>
    </message>
    <message>
        <source>Копии настроек прибора %1, сохранённые перед каждой записью, и настройки окна, сохранённые перед считыванием из прибора. Выберите строку мышью или стрелками и пробелом.</source>
        <translation>Backups of the settings of panel %1 saved before each write, and the window&apos;s settings saved before a read from the panel. Choose a row with the mouse, or with the arrow keys and Space.</translation>
    </message>
    <message>
        <source>Нет сохранённых настроек в папке %1</source>
        <translation>No saved settings in the folder %1</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>%1: в копии &quot;%2&quot;, в окне &quot;%3&quot;</source>
        <translation>%1: in the backup &quot;%2&quot;, in the window &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Настройки, не записанные в прибор, от %1 совпадают с настройками в окне.</source>
        <translation>The settings not written to the panel, saved %1, match the settings in the window.</translation>
    </message>
    <message>
        <source>Настройки, не записанные в прибор, от %1 отличаются от окна настройками (%2):

%3</source>
        <translation>The settings not written to the panel, saved %1, differ from the window in these settings (%2):

%3</translation>
    </message>
    <message>
        <source>Копия настроек прибора %1 от %2 совпадает с настройками в окне.</source>
        <translation>The backup of the settings of panel %1, saved %2, matches the settings in the window.</translation>
    </message>
    <message>
        <source>Копия настроек прибора %1 от %2 отличается от окна настройками (%3):

%4</source>
        <translation>The backup of the settings of panel %1, saved %2, differs from the window in these settings (%3):

%4</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1:
%2</source>
        <translation>Could not read the file %1:
%2</translation>
    </message>
    <message>
        <source>Загрузить в окно: %1?

Настройки в окне будут заменены. В прибор они попадут, только когда вы нажмёте &quot;%2&quot;; до тех пор отличия от прибора отмечены в окне.</source>
        <translation>Load into the window: %1?

The settings in the window will be replaced. They reach the panel only when you press &quot;%2&quot;; until then the differences from the panel are marked in the window.</translation>
    </message>
    <message>
        <source>Не удалось загрузить файл %1:
%2</source>
        <translation>Could not load the file %1:
%2</translation>
    </message>
    <message>
        <source>Все настройки в окне такие же, как при последнем считывании из прибора, загрузке файла или сбросе в заводские настройки.</source>
        <translation>All settings in the window are as they were at the last read from the panel, file load or reset to factory settings.</translation>
    </message>
    <message>
        <source>Изменено настроек: %1

%2</source>
        <translation>Settings changed: %1

%2</translation>
    </message>
    <message>
        <source>%1: было &quot;%2&quot;, стало &quot;%3&quot;</source>
        <translation>%1: was &quot;%2&quot;, now &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию настроек прибора перед записью:
%1

Записать настройки в прибор без копии?</source>
        <translation>Could not save a backup of the panel&apos;s settings before the write:
%1

Write the settings to the panel without a backup?</translation>
    </message>
    <message>
        <source>Настройки, подготовленные в окне и не записанные в прибор, заменяются считанными из прибора. Они сохранены в файл
%1
Вернуть их в окно можно кнопкой &quot;%2&quot;.</source>
        <translation>The settings prepared in the window and not written to the panel are being replaced by those read from the panel. They have been saved to the file
%1
The &quot;%2&quot; button brings them back into the window.</translation>
    </message>
    <message>
        <source>Настройки, подготовленные в окне, не записаны в прибор, и сохранить их не удалось:
%1

Настройки из прибора не считаны. Сохраните подготовленные кнопкой &quot;%2&quot;, затем нажмите &quot;%3&quot;.</source>
        <translation>The settings prepared in the window are not written to the panel, and they could not be saved:
%1

The settings were not read from the panel. Save the prepared settings with the &quot;%2&quot; button, then press &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Сохранить сводку в PDF</source>
        <translation>Save the summary as PDF</translation>
    </message>
    <message>
        <source>PDF-документ (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>сводка</source>
        <translation>summary</translation>
    </message>
    <message>
        <source>Записано и проверено: настройки, считанные из прибора после записи, совпадают с записанными.</source>
        <translation>Written and verified: the settings read back from the panel after the write match those written.</translation>
    </message>
    <message>
        <source>Записано и проверено: настройки, считанные из прибора %1 после записи, совпадают с записанными.</source>
        <translation>Written and verified: the settings read back from panel %1 after the write match those written.</translation>
    </message>
    <message>
        <source>%1: записано &quot;%2&quot;, в приборе &quot;%3&quot;</source>
        <translation>%1: written &quot;%2&quot;, in the panel &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Прибор подтвердил запись, но проверить её не удалось: настройки, считанные из прибора после записи, пришли повреждёнными. В окне оставлены записанные настройки. Нажмите &quot;%1&quot;, чтобы проверить ещё раз.</source>
        <translation>The panel confirmed the write, but it could not be verified: the settings read back from the panel after the write arrived damaged. The window keeps the settings written. Press &quot;%1&quot; to check again.</translation>
    </message>
    <message>
        <source>Настройки в окне не отличаются от считанных из прибора: запись ничего в приборе не изменит.

Записать настройки в прибор?</source>
        <translation>The settings in the window do not differ from those read from the panel: the write will change nothing in the panel.

Write the settings to the panel?</translation>
    </message>
    <message>
        <source>Настройки из прибора не считаны, и в окне ничего не изменено.

Записать настройки в прибор?</source>
        <translation>The settings have not been read from the panel, and nothing has been changed in the window.

Write the settings to the panel?</translation>
    </message>
    <message>
        <source>Запись изменит в приборе настройки (%1):

%2

Записать настройки в прибор?</source>
        <translation>The write will change these settings in the panel (%1):

%2

Write the settings to the panel?</translation>
    </message>
    <message>
        <source>Настройки из прибора не считаны; в окне изменены настройки (%1):

%2

Записать настройки в прибор?</source>
        <translation>The settings have not been read from the panel; settings changed in the window (%1):

%2

Write the settings to the panel?</translation>
    </message>
    <message>
        <source>%1: в приборе &quot;%2&quot;, будет &quot;%3&quot;</source>
        <translation>%1: in the panel &quot;%2&quot;, will be &quot;%3&quot;</translation>
    </message>
    <message>
        <source>АЛАРМ</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>норма</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1 (пропущено)</source>
        <translation>%1 (ignored)</translation>
    </message>
    <message>
        <source>заводские настройки</source>
        <translation>factory configuration</translation>
    </message>
    <message>
        <source>порт закрыт</source>
        <translation>the port closed</translation>
    </message>
    <message>
        <source>%1; прибор не считан</source>
        <translation>%1; the panel was not read</translation>
    </message>
    <message>
        <source>записан %1</source>
        <translation>wrote %1</translation>
    </message>
    <message>
        <source>порт не открыт</source>
        <translation>not open</translation>
    </message>
    <message>
        <source>прибор ответил</source>
        <translation>panel answered</translation>
    </message>
    <message>
        <source>ничего не сохранено</source>
        <translation>nothing saved</translation>
    </message>
    <message>
        <source>ничего не записано</source>
        <translation>nothing written</translation>
    </message>
    <message>
        <source>настройки от прибора не пришли за %1 с</source>
        <translation>no configuration from the panel within %1 s</translation>
    </message>
    <message>
        <source>контрольная сумма не совпала</source>
        <translation>checksum mismatch</translation>
    </message>
    <message>
        <source>настройки не приняты окном</source>
        <translation>not applied</translation>
    </message>
    <message>
        <source>строк: %1</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>поверх настроек прибора будут заменены значения файла: %1</source>
        <translation>over the panel&apos;s configuration %1 value(s) of the file will be replaced</translation>
    </message>
    <message>
        <source>строка %1 (%2) [%3]: в файле &quot;%4&quot;, будет записано &quot;%5&quot;</source>
        <translation>line %1 (%2) [%3]: &quot;%4&quot; in the file, &quot;%5&quot; will be written</translation>
    </message>
    <message>
        <source>значения файла были бы заменены: %1; ничего не записано (--strict)</source>
        <translation>%1 value(s) of the file would be replaced; nothing written (--strict)</translation>
    </message>
    <message>
        <source>строка %1 (%2): %3</source>
        <translation>line %1 (%2): %3</translation>
    </message>
    <message>
        <source>прибор перестал отвечать</source>
        <translation>the panel stopped answering</translation>
    </message>
    <message>
        <source>прибор отказался принять настройки</source>
        <translation>the panel refused the configuration</translation>
    </message>
    <message>
        <source>изменились бы настройки: %1; ничего не записано</source>
        <translation>%1 setting(s) would change; nothing written</translation>
    </message>
    <message>
        <source>прибор хранит записанные настройки</source>
        <translation>the panel holds the configuration written</translation>
    </message>
    <message>
        <source>прибор хранит не так, как записано, настройки: %1</source>
        <translation>the panel holds %1 setting(s) other than written</translation>
    </message>
    <message>
        <source>настройки одинаковы</source>
        <translation>same configuration</translation>
    </message>
    <message>
        <source>различаются настройки: %1</source>
        <translation>%1 setting(s) differ</translation>
    </message>
    <message>
        <source>PDF писать нечем</source>
        <translation>no PDF writer</translation>
    </message>
    <message>
        <source>предупреждений: %1</source>
        <translation>%1 warning(s)</translation>
    </message>
    <message>
        <source>без копии (--no-backup)</source>
        <translation>none (--no-backup)</translation>
    </message>
    <message>
        <source>из прибора ничего не считано, копии нет</source>
        <translation>nothing was read from the panel, no backup</translation>
    </message>
    <message>
        <source>%1; ничего не записано (--no-backup пишет без копии)</source>
        <translation>%1; nothing written (--no-backup writes without a backup)</translation>
    </message>
    <message>
        <source>прибор не ответил за %1 с</source>
        <translation>no answer from the panel within %1 s</translation>
    </message>
    <message>
        <source>как у компьютера</source>
        <translation>the same as the computer&apos;s</translation>
    </message>
    <message>
        <source>%1 д</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 ч</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>спешат на %1</source>
        <translation>%1 ahead of the computer</translation>
    </message>
    <message>
        <source>отстают на %1</source>
        <translation>%1 behind the computer</translation>
    </message>
    <message>
        <source>не сообщены (прибор сообщает свои часы только после того, как их установят)</source>
        <translation>not reported (the panel reports its clock only after its clock is set)</translation>
    </message>
    <message>
        <source>прибор %1, компьютер %2, %3</source>
        <translation>panel %1, computer %2, %3</translation>
    </message>
    <message>
        <source>прибор &quot;%1&quot;, это не дата и время</source>
        <translation>panel &quot;%1&quot;, not a date and time</translation>
    </message>
    <message>
        <source>нет датчика</source>
        <translation>no sensor</translation>
    </message>
    <message>
        <source>прибор её не сообщает</source>
        <translation>not reported by the panel</translation>
    </message>
    <message>
        <source>вход %1</source>
        <translation>input %1</translation>
    </message>
    <message>
        <source>выход %1</source>
        <translation>output %1</translation>
    </message>
    <message>
        <source>доступно</source>
        <translation>available</translation>
    </message>
    <message>
        <source>подсветка</source>
        <translation>backlight</translation>
    </message>
    <message>
        <source>номер телефона</source>
        <translation>phone number</translation>
    </message>
    <message>
        <source>номер e-mail сервиса</source>
        <translation>e-mail service number</translation>
    </message>
    <message>
        <source>Звонок</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>тип SMS</source>
        <translation>SMS type</translation>
    </message>
    <message>
        <source>режим</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>длина звонка</source>
        <translation>call length</translation>
    </message>
    <message>
        <source>ЗВОНОК</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>Постановка на охрану</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Снятие с охраны</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>ТЕМА</source>
        <translation>SUBJECT</translation>
    </message>
    <message>
        <source>фильтр*5c</source>
        <translation>filter*5s</translation>
    </message>
    <message>
        <source>термостат</source>
        <translation>thermostat</translation>
    </message>
    <message>
        <source>порог, *0.1 В</source>
        <translation>threshold, *0.1 V</translation>
    </message>
    <message>
        <source>короткий сигнал Сирены, с</source>
        <translation>short Siren signal, s</translation>
    </message>
    <message>
        <source>задержка тревоги</source>
        <translation>alarm delay</translation>
    </message>
    <message>
        <source>задержка тревоги, сек/мин</source>
        <translation>alarm delay, s/min</translation>
    </message>
    <message>
        <source>задержка охраны</source>
        <translation>arming delay</translation>
    </message>
    <message>
        <source>задержка охраны, сек/мин</source>
        <translation>arming delay, s/min</translation>
    </message>
    <message>
        <source>Автопостановка на охрану</source>
        <translation>Automatic arming</translation>
    </message>
    <message>
        <source>свойства входов</source>
        <translation>input properties</translation>
    </message>
    <message>
        <source>Хозяин-%1</source>
        <translation>Owner-%1</translation>
    </message>
    <message>
        <source>входы</source>
        <translation>inputs</translation>
    </message>
    <message>
        <source>Хозяева, включающие выход звонком</source>
        <translation>Owners who switch the output on by a call</translation>
    </message>
    <message>
        <source>Выход включает свой активный уровень при внешней температуре T меньше %1 и выключает его при Т больше %1</source>
        <translation>The output turns its active level on when the outside temperature T is below %1 and off when T is above %1</translation>
    </message>
    <message>
        <source>--read-to, --write-from и --info требуют --port PATH</source>
        <translation>--read-to, --write-from and --info need --port PATH</translation>
    </message>
    <message>
        <source>--no-backup, --verify и --strict используются только с --write-from</source>
        <translation>--no-backup, --verify and --strict go with --write-from</translation>
    </message>
    <message>
        <source>--dry-run используется только с --write-from</source>
        <translation>--dry-run goes with --write-from</translation>
    </message>
    <message>
        <source>--dry-run ничего не записывает, проверять нечего</source>
        <translation>--dry-run writes nothing to verify</translation>
    </message>
    <message>
        <source>--diff сравнивает два файла или один файл с прибором на --port PATH</source>
        <translation>--diff compares two files, or one file with the panel at --port PATH</translation>
    </message>
    <message>
        <source>--html и --pdf используются только с --summary</source>
        <translation>--html and --pdf go with --summary</translation>
    </message>
    <message>
        <source>--summary описывает один файл или прибор на --port PATH</source>
        <translation>--summary tells one file, or the panel at --port PATH</translation>
    </message>
    <message>
        <source>У Вас версия ПО %1 — новее версии %2, которую знает этот конфигуратор.</source>
        <translation>Your firmware version %1 is newer than version %2, the latest this configurator knows.</translation>
    </message>
    <message>
        <source>файл не прочитан как конфигурация: %1</source>
        <translation>the file was not read as a configuration: %1</translation>
    </message>
    <message>
        <source>--csd и --dial действуют только в окне: запросы без окна работают по кабелю</source>
        <translation>--csd and --dial work in the window only: requests without a window work over the cable</translation>
    </message>
    <message>
        <source>«%1»: в значении управляющий байт %2, это не текст файла конфигурации</source>
        <translation>«%1»: the value holds the control byte %2, this is not the text of a configuration file</translation>
    </message>
    <message>
        <source>1 настройка в окне не записана в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>1 setting in the window is not written to the panel: the summary describes the window; the panel still works as before.</translation>
    </message>
    <message>
        <source>%1 настройка в окне не записана в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>%1 settings in the window are not written to the panel: the summary describes the window; the panel still works as before.</translation>
    </message>
    <message>
        <source>%1 настройки в окне не записаны в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>%1 settings in the window are not written to the panel: the summary describes the window; the panel still works as before.</translation>
    </message>
    <message>
        <source>%1 настроек в окне не записаны в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>%1 settings in the window are not written to the panel: the summary describes the window; the panel still works as before.</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ни одного входа</source>
        <translation>no input</translation>
    </message>
    <message>
        <source>входы %1</source>
        <translation>inputs %1</translation>
    </message>
    <message>
        <source>ни одного Хозяина</source>
        <translation>no owner</translation>
    </message>
    <message>
        <source>Хозяева %1</source>
        <translation>owners %1</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>none selected</translation>
    </message>
    <message>
        <source>недоступно</source>
        <translation>unavailable</translation>
    </message>
    <message>
        <source>подсвечено</source>
        <translation>highlighted</translation>
    </message>
    <message>
        <source>не подсвечено</source>
        <translation>not highlighted</translation>
    </message>
    <message>
        <source>Идёт чтение…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с прибором %2)</source>
        <translation>Settings changed: %1 (compared with panel %2)</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с прибором)</source>
        <translation>Settings changed: %1 (compared with the panel)</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с файлом %2)</source>
        <translation>Settings changed: %1 (compared with file %2)</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с заводскими настройками)</source>
        <translation>Settings changed: %1 (compared with the factory settings)</translation>
    </message>
    <message>
        <source>Идёт чтение настроек из прибора: изменения будут видны, когда оно закончится.</source>
        <translation>The settings are being read from the panel: the changes will show once the read is over.</translation>
    </message>
    <message>
        <source>Все настройки в окне такие же, как в приборе при последнем чтении: запись ничего в приборе не изменит.</source>
        <translation>All settings in the window are as in the panel at the last read: a write would change nothing in the panel.</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки окна перед чтением:
%1

Считать настройки из прибора без копии? Настройки окна будут потеряны.</source>
        <translation>The window&apos;s settings could not be saved before the read:
%1

Read the settings from the panel without a copy? The window&apos;s settings will be lost.</translation>
    </message>
    <message>
        <source>Идёт чтение настроек из прибора. Сводка откроется, когда они будут считаны.</source>
        <translation>The settings are being read from the panel. The summary will open once they are read.</translation>
    </message>
    <message>
        <source>В окне изменено настроек: %1. Они не записаны в прибор %2 и будут заменены.</source>
        <translation>Settings changed in the window: %1. They are not written to panel %2 and will be replaced.</translation>
    </message>
    <message>
        <source>В окне изменено настроек: %1. Они не записаны в прибор и будут заменены.</source>
        <translation>Settings changed in the window: %1. They are not written to the panel and will be replaced.</translation>
    </message>
    <message>
        <source>Считать настройки из прибора? Настройки окна перед этим будут сохранены в папку резервных копий.</source>
        <translation>Read the settings from the panel? The window&apos;s settings will first be saved in the backups folder.</translation>
    </message>
    <message>
        <source>Прибор подтвердил запись, но хранит не все настройки так, как они записаны. Настройки, которые прибор хранит иначе (%1):
%2

В окне оставлены записанные настройки, и те, что прибор хранит иначе, отмечены. Нажмите &quot;%3&quot;, чтобы записать их ещё раз.</source>
        <translation>The panel confirmed the write but does not hold all settings as they were written. Settings the panel holds otherwise (%1):
%2

The window keeps the settings written, and those the panel holds otherwise are marked. Press &quot;%3&quot; to write them again.</translation>
    </message>
    <message>
        <source>Заменить настройки в окне настройками из файла
%1?</source>
        <translation>Replace the settings in the window with those of the file
%1?</translation>
    </message>
    <message>
        <source>Запись прервана на середине: прибор мог сохранить только часть настроек. Запишите настройки снова, когда связь восстановится.</source>
        <translation>The write was cut off in the middle: the panel may have stored only part of the settings. Write the settings again once the link is back.</translation>
    </message>
    <message>
        <source>Запись не подтверждена: настройки ушли в прибор целиком, но его ответа не было. Когда связь восстановится, считайте настройки и проверьте их.</source>
        <translation>The write was not confirmed: all the settings went to the panel, but it did not answer. Once the link is back, read the settings and check them.</translation>
    </message>
    <message>
        <source>время устройства</source>
        <translation>the panel&apos;s clock</translation>
    </message>
    <message>
        <source>кадр состояния</source>
        <translation>a status frame</translation>
    </message>
    <message>
        <source>пропущено повреждённых кадров: %1 (последний — %2)</source>
        <translation>damaged frames skipped: %1 (the last one: %2)</translation>
    </message>
    <message>
        <source>Нет связи: звонок завершён</source>
        <translation>No link: the call has ended</translation>
    </message>
    <message>
        <source>Звонок соединён, жду ответа прибора…</source>
        <translation>The call is connected, waiting for the panel to answer…</translation>
    </message>
    <message>
        <source>Нет связи: звонок не состоялся (модем: %1)</source>
        <translation>No link: the call did not go through (modem: %1)</translation>
    </message>
    <message>
        <source>Нет связи: звонок прервался (модем: %1)</source>
        <translation>No link: the call dropped (modem: %1)</translation>
    </message>
    <message>
        <source>%1 (процесс %2: %3)</source>
        <translation>%1 (process %2: %3)</translation>
    </message>
    <message>
        <source>ModemManager уже должен обходить это устройство (ID_MM_DEVICE_IGNORE=1), но держит его: перезапустите его командой
    sudo systemctl restart ModemManager</source>
        <translation>ModemManager should already leave this device alone (ID_MM_DEVICE_IGNORE=1), but holds it: restart it with the command
    sudo systemctl restart ModemManager</translation>
    </message>
    <message>
        <source>ModemManager принимает адаптер за модем и опрашивает его командами AT. Чтобы он обходил этот адаптер, добавьте правило и перечитайте правила:
    echo &apos;%1&apos; | sudo tee %2
    %3
затем отключите и снова подключите кабель. Если модемы на этом компьютере не нужны, можно и остановить ModemManager: sudo systemctl disable --now ModemManager</source>
        <translation>ModemManager takes the adapter for a modem and probes it with AT commands. To make it leave this adapter alone, add a rule and reload the rules:
    echo &apos;%1&apos; | sudo tee %2
    %3
then unplug the cable and plug it in again. If this computer needs no modems, ModemManager may also be stopped: sudo systemctl disable --now ModemManager</translation>
    </message>
    <message>
        <source>brltty (программа для брайлевских дисплеев) своими правилами %1 забирает адаптеры CH340/CH341 и другие. Если брайлевский дисплей не используется, остановите его и отключите его правила:
    sudo systemctl stop brltty-udev.service brltty.service
    sudo systemctl mask brltty-udev.service brltty.service
    sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules
    %2
затем отключите и снова подключите кабель.</source>
        <translation>brltty (the program for Braille displays) takes CH340/CH341 and other adapters by its rules %1. If no Braille display is used, stop it and switch its rules off:
    sudo systemctl stop brltty-udev.service brltty.service
    sudo systemctl mask brltty-udev.service brltty.service
    sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules
    %2
then unplug the cable and plug it in again.</translation>
    </message>
    <message>
        <source>Или удалите пакет: sudo apt remove brltty</source>
        <translation>Or remove the package: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>В системе нет ни одного последовательного порта.</source>
        <translation>The system has no serial port at all.</translation>
    </message>
    <message>
        <source>Имя %1 есть в системе, но устройства за ним нет.</source>
        <translation>The name %1 exists in the system, but no device is behind it.</translation>
    </message>
    <message>
        <source>Устройства %1 нет в системе.</source>
        <translation>The device %1 does not exist in the system.</translation>
    </message>
    <message>
        <source>Адаптер %1 подключён, но последовательного порта у него нет.</source>
        <translation>The adapter %1 is plugged in, but it has no serial port.</translation>
    </message>
    <message>
        <source>Подключите кабель (адаптер) к компьютеру и выберите порт, который появится.</source>
        <translation>Plug the cable (adapter) into the computer and choose the port that appears.</translation>
    </message>
    <message>
        <source>Или выберите один из последовательных портов, перечисленных ниже.</source>
        <translation>Or choose one of the serial ports listed below.</translation>
    </message>
    <message>
        <source>Нет доступа к порту %1.</source>
        <translation>No access to the port %1.</translation>
    </message>
    <message>
        <source>Открывать %1 могут участники группы %2.</source>
        <translation>Members of the group %2 may open %1.</translation>
    </message>
    <message>
        <source>Пользователь %1 уже записан в группу %2, но этот сеанс начат раньше: группа начнёт действовать после нового входа.</source>
        <translation>The user %1 is already in the group %2, but this session began before that: the group takes effect after a new login.</translation>
    </message>
    <message>
        <source>Выйдите из сеанса и войдите снова (или перезагрузите компьютер).</source>
        <translation>Log out and log in again (or restart the computer).</translation>
    </message>
    <message>
        <source>Пользователь %1 в группе %2, но права устройства не дают группе открыть его.</source>
        <translation>The user %1 is in the group %2, but the device&apos;s permissions do not let the group open it.</translation>
    </message>
    <message>
        <source>Пользователь %1 не входит в группу %2.</source>
        <translation>The user %1 is not in the group %2.</translation>
    </message>
    <message>
        <source>Добавьте пользователя в группу командой
    %1
и войдите в систему заново (выйдите из сеанса или перезагрузите компьютер): новая группа действует только после нового входа.</source>
        <translation>Add the user to the group with the command
    %1
and log in again (log out or restart the computer): a new group takes effect only after a new login.</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой.</source>
        <translation>The port %1 is in use by another program.</translation>
    </message>
    <message>
        <source>Устройство открыто процессом, которого этому пользователю не видно.</source>
        <translation>The device is open in a process this user cannot see.</translation>
    </message>
    <message>
        <source>Среди запущенных есть программы, которые занимают такие порты:</source>
        <translation>Among the running programs are some that take such ports:</translation>
    </message>
    <message>
        <source>Устройство открыто процессами:</source>
        <translation>The device is open in these processes:</translation>
    </message>
    <message>
        <source>Порт открыт в другом окне программы %1: закройте его порт или само окно.</source>
        <translation>The port is open in another window of %1: close its port or the window itself.</translation>
    </message>
    <message>
        <source>Закройте программу %1 или завершите её командой
    kill %2</source>
        <translation>Close the program %1 or end it with the command
    kill %2</translation>
    </message>
    <message>
        <source>Закройте программу, которая работает с этим портом (терминал, другой конфигуратор или загрузчик). Узнать её можно командой
    sudo fuser -v %1</source>
        <translation>Close the program that works with this port (a terminal, another configurator or the loader). The command
    sudo fuser -v %1
tells which it is.</translation>
    </message>
    <message>
        <source>Затем проверьте подключение снова.</source>
        <translation>Then check the connection again.</translation>
    </message>
    <message>
        <source>На порту %1 отвечает прибор: всё в порядке.</source>
        <translation>The panel answers on the port %1: all is well.</translation>
    </message>
    <message>
        <source>Прошивка: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>не названа</source>
        <translation>not named</translation>
    </message>
    <message>
        <source>Серийный номер не считан: прибор не прислал конфигурацию.</source>
        <translation>Serial number not read: the panel did not send its configuration.</translation>
    </message>
    <message>
        <source>Серийный номер: %1</source>
        <translation>Serial number: %1</translation>
    </message>
    <message>
        <source>Выберите этот порт и нажмите &quot;Соединиться (открыть порт)&quot;.</source>
        <translation>Choose this port and press &quot;Connect (open the port)&quot;.</translation>
    </message>
    <message>
        <source>На порту %1 отвечает GSM-модем, а не прибор.</source>
        <translation>A GSM modem answers on the port %1, not the panel.</translation>
    </message>
    <message>
        <source>На команду AT пришёл ответ: %1</source>
        <translation>The answer to the command AT: %1</translation>
    </message>
    <message>
        <source>Чтобы связаться с прибором через модем, поставьте птичку &quot;модем на порте (режим CSD)&quot;, соединитесь и позвоните на номер прибора (из командной строки: panelsetup --port %1 --csd --connect --dial НОМЕР).</source>
        <translation>To reach the panel through the modem, tick &quot;modem on the port (CSD mode)&quot;, connect and call the panel&apos;s number (from the command line: panelsetup --port %1 --csd --connect --dial NUMBER).</translation>
    </message>
    <message>
        <source>Если прибор подключён кабелем, выберите порт кабеля.</source>
        <translation>If the panel is connected by the cable, choose the cable&apos;s port.</translation>
    </message>
    <message>
        <source>На порту %1 отвечает загрузчик прибора (семейство %2): прибор ждёт новую прошивку.</source>
        <translation>The panel&apos;s boot loader answers on the port %1 (family %2): the panel waits for new firmware.</translation>
    </message>
    <message>
        <source>Загрузите прошивку программой fwflasher (fwflasher --port %1).</source>
        <translation>Load the firmware with fwflasher (fwflasher --port %1).</translation>
    </message>
    <message>
        <source>Или выключите и снова включите питание прибора, чтобы запустилась его прошивка, и соединитесь снова.</source>
        <translation>Or switch the panel&apos;s supply off and on again, so that its firmware starts, and connect again.</translation>
    </message>
    <message>
        <source>С порта %1 приходят байты, из которых не складывается ни одна посылка прибора.</source>
        <translation>Bytes come from the port %1 that make up no message of the panel.</translation>
    </message>
    <message>
        <source>Принято: %1</source>
        <translation>Received: %1</translation>
    </message>
    <message>
        <source>Это другое устройство или другая скорость: прибор работает на 115200 бод, 8 бит, без чётности, 1 стоповый бит. Проверьте, тот ли порт выбран и тот ли кабель подключён.</source>
        <translation>This is another device or another speed: the panel works at 115200 baud, 8 bits, no parity, 1 stop bit. Check that the right port is chosen and the right cable is connected.</translation>
    </message>
    <message>
        <source>Порт %1 открывается, но молчит: за %2 с не пришло ни байта, и на AT ответа нет.</source>
        <translation>The port %1 opens, but stays silent: not a byte came in %2 s, and AT got no answer.</translation>
    </message>
    <message>
        <source>Проверьте кабель и его разъём на плате прибора.</source>
        <translation>Check the cable and its connector on the panel&apos;s board.</translation>
    </message>
    <message>
        <source>Проверьте питание прибора: при питании на нём горит светодиод. Кратковременно нажмите кнопку в приборе: он перезапустится и попробует соединиться.</source>
        <translation>Check the panel&apos;s supply: a powered panel lights its LED. Press the button in the panel briefly: it restarts and tries to connect.</translation>
    </message>
    <message>
        <source>Если у компьютера несколько портов, выберите другой.</source>
        <translation>If the computer has several ports, choose another one.</translation>
    </message>
    <message>
        <source>Устройство %1 исчезло во время проверки.</source>
        <translation>The device %1 went away during the check.</translation>
    </message>
    <message>
        <source>Порт %1 не открывается.</source>
        <translation>The port %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Отключите и снова подключите кабель, затем проверьте снова.</source>
        <translation>Unplug the cable and plug it in again, then check again.</translation>
    </message>
    <message>
        <source>Проверка подключения</source>
        <translation>Connection check</translation>
    </message>
    <message>
        <source>Подключите кабель сейчас: жду новый порт %1 с…</source>
        <translation>Plug the cable in now: waiting %1 s for a new port…</translation>
    </message>
    <message>
        <source>Новый порт не появился.</source>
        <translation>No new port appeared.</translation>
    </message>
    <message>
        <source>Появился порт %1.</source>
        <translation>The port %1 appeared.</translation>
    </message>
    <message>
        <source>Что делать:</source>
        <translation>What to do:</translation>
    </message>
    <message>
        <source>Последовательных устройств в системе нет.</source>
        <translation>The system has no serial devices.</translation>
    </message>
    <message>
        <source>Последовательные устройства:</source>
        <translation>Serial devices:</translation>
    </message>
    <message>
        <source>Соединение на порту %1 закрыто для проверки: после неё нажмите &quot;%2&quot; снова.</source>
        <translation>The connection on the port %1 was closed for the check: press &quot;%2&quot; again after it.</translation>
    </message>
    <message>
        <source>Книгу объектов открыть не удалось:
%1

Резервные копии настроек сохраняются в папке %2 как прежде.</source>
        <translation>The book of panels could not be opened:
%1

Backups of the settings are kept in the folder %2 as before.</translation>
    </message>
    <message>
        <source>В книгу объектов не удалось записать:
%1

Резервные копии настроек сохраняются как прежде.</source>
        <translation>Could not write to the book of panels:
%1

Backups of the settings are kept as before.</translation>
    </message>
    <message>
        <source>Книга объектов %1 была повреждена. Она отложена в файл %2, а новая заполнена из резервных копий папки %3: записей %4. Описания объектов, введённые вручную, остались в отложенном файле.</source>
        <translation>The book of panels %1 was damaged. It was set aside as %2, and a new one filled from the backups in the folder %3: %4 entries. The site descriptions typed by hand remain in the file set aside.</translation>
    </message>
    <message>
        <source>Книга объектов %1 создана и заполнена из резервных копий папки %2: записей %3.</source>
        <translation>The book of panels %1 was created and filled from the backups in the folder %2: %3 entries.</translation>
    </message>
    <message>
        <source>укажите только одно из --book-search, --book-export, --book-import</source>
        <translation>give only one of --book-search, --book-export, --book-import</translation>
    </message>
    <message>
        <source>Папки %1 нет.</source>
        <translation>There is no folder %1.</translation>
    </message>
    <message>
        <source>Прибор %1, прошивка %2, впервые %3, последний раз %4</source>
        <translation>Panel %1, firmware %2, first seen %3, last seen %4</translation>
    </message>
    <message>
        <source>История прибора %1: записей %2. Выберите строку мышью или стрелками и пробелом.</source>
        <translation>History of panel %1: %2 entries. Choose a row with the mouse, or with the arrow keys and Space.</translation>
    </message>
    <message>
        <source>%1 от %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Сравнить не с чем: отметьте другую запись кнопкой &quot;%1&quot;.</source>
        <translation>Nothing to compare with: mark another entry with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Прибор %1: %2 и %3 — настройки совпадают.</source>
        <translation>Panel %1: %2 and %3 — the settings are the same.</translation>
    </message>
    <message>
        <source>Прибор %1: от записи &quot;%2&quot; до записи &quot;%3&quot; изменились настройки (%4):

%5</source>
        <translation>Panel %1: from the entry &quot;%2&quot; to the entry &quot;%3&quot; these settings changed (%4):

%5</translation>
    </message>
    <message>
        <source>Загрузить в окно настройки прибора %1: %2?

Настройки в окне будут заменены. В прибор они попадут, только когда вы нажмёте &quot;%3&quot;; до тех пор отличия от прибора отмечены в окне.</source>
        <translation>Load the settings of panel %1 into the window: %2?

The settings in the window will be replaced. They reach the panel only when you press &quot;%3&quot;; until then the differences from the panel are marked in the window.</translation>
    </message>
    <message>
        <source>Описание объекта не сохранено:
%1</source>
        <translation>The site description was not saved:
%1</translation>
    </message>
    <message>
        <source>В записи нет ни одной настройки конфигурации.</source>
        <translation>The entry holds no configuration setting.</translation>
    </message>
    <message>
        <source>чтение из прибора</source>
        <translation>read from the panel</translation>
    </message>
    <message>
        <source>запись в прибор</source>
        <translation>write to the panel</translation>
    </message>
    <message>
        <source>загружен файл</source>
        <translation>file loaded</translation>
    </message>
    <message>
        <source>сохранён файл</source>
        <translation>file saved</translation>
    </message>
    <message>
        <source>резервная копия</source>
        <translation>backup</translation>
    </message>
    <message>
        <source>принята прибором</source>
        <translation>accepted by the panel</translation>
    </message>
    <message>
        <source>отклонена прибором</source>
        <translation>refused by the panel</translation>
    </message>
    <message>
        <source>проверена: прибор хранит записанное</source>
        <translation>checked: the panel holds what was written</translation>
    </message>
    <message>
        <source>прибор хранит иначе, чем записано</source>
        <translation>the panel holds it otherwise than written</translation>
    </message>
    <message>
        <source>не проверена: не считана после записи</source>
        <translation>not checked: not read back after the write</translation>
    </message>
    <message>
        <source>CSD, %1</source>
        <translation>CSD, %1</translation>
    </message>
    <message>
        <source>кабель, %1</source>
        <translation>cable, %1</translation>
    </message>
    <message>
        <source>укажите только одно из --read-to, --write-from, --save-defaults, --write-captions, --diff, --info, --summary, --monitor</source>
        <translation>give only one of --read-to, --write-from, --save-defaults, --write-captions, --diff, --info, --summary, --monitor</translation>
    </message>
    <message>
        <source>--csv используется только с --monitor</source>
        <translation>--csv is used only with --monitor</translation>
    </message>
    <message>
        <source>--monitor требует --port PATH</source>
        <translation>--monitor needs --port PATH</translation>
    </message>
    <message>
        <source>%1; ничего не записано</source>
        <translation>%1; nothing written</translation>
    </message>
    <message>
        <source>кадров состояния: %1, событий: %2</source>
        <translation>status frames: %1, events: %2</translation>
    </message>
    <message>
        <source>Вход %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Вход %1 «%2»</source>
        <translation>Input %1 “%2”</translation>
    </message>
    <message>
        <source>Выход %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Выход %1 «%2»</source>
        <translation>Output %1 “%2”</translation>
    </message>
    <message>
        <source>Прибор не на связи: выход переключится, когда прибор ответит. Соединитесь с прибором и нажмите ещё раз.</source>
        <translation>The panel is not linked: the output was not switched. Connect to the panel and press again.</translation>
    </message>
    <message>
        <source>Проверка входов</source>
        <translation>Input walk test</translation>
    </message>
    <message>
        <source>Сохранить события</source>
        <translation>Save the events</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>события</source>
        <translation>events</translation>
    </message>
    <message>
        <source>вход %1: тревога</source>
        <translation>input %1: alarm</translation>
    </message>
    <message>
        <source>вход %1: норма</source>
        <translation>input %1: normal</translation>
    </message>
    <message>
        <source>под охраной</source>
        <translation>armed</translation>
    </message>
    <message>
        <source>снят с охраны</source>
        <translation>disarmed</translation>
    </message>
    <message>
        <source>выход %1: включён</source>
        <translation>output %1: on</translation>
    </message>
    <message>
        <source>выход %1: выключен</source>
        <translation>output %1: off</translation>
    </message>
    <message>
        <source>связь потеряна</source>
        <translation>link lost</translation>
    </message>
    <message>
        <source>связь есть</source>
        <translation>link up</translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Серийный номер %1.</source>
        <translation>Serial number %1.</translation>
    </message>
    <message>
        <source>Проверка шла с %1 до %2.</source>
        <translation>The test ran from %1 to %2.</translation>
    </message>
    <message>
        <source>Все используемые входы проверены.</source>
        <translation>Every input in use was tested.</translation>
    </message>
    <message>
        <source>Не проверены входы: %1.</source>
        <translation>Inputs not tested: %1.</translation>
    </message>
    <message>
        <source>Тревога в %1.</source>
        <translation>Alarm at %1.</translation>
    </message>
    <message>
        <source>Норма в %1.</source>
        <translation>Normal at %1.</translation>
    </message>
    <message>
        <source>Не вернулся в норму: не проверен.</source>
        <translation>Did not return to normal: not tested.</translation>
    </message>
    <message>
        <source>Не срабатывал: не проверен.</source>
        <translation>Never tripped: not tested.</translation>
    </message>
    <message>
        <source>Включение запрошено в %1.</source>
        <translation>Switching asked for at %1.</translation>
    </message>
    <message>
        <source>Прибор сообщил о включении в %1.</source>
        <translation>The panel reported it on at %1.</translation>
    </message>
    <message>
        <source>Включённым не был.</source>
        <translation>Was never on.</translation>
    </message>
</context>
</TS>
