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
