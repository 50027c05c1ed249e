<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>configurator</name>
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
        <translation>Backups of the settings saved before each write to the panel, and the window's settings saved before a read from the panel. Choose a row with the mouse, or with the arrow keys and Space.</translation>
    </message>
    <message>
        <source>Копии настроек прибора %1, сохранённые перед каждой записью, и настройки окна, сохранённые перед считыванием из прибора. Выберите строку мышью или стрелками и пробелом.</source>
        <translation>Backups of the settings of panel %1 saved before each write, and the window's settings saved before a read from the panel. Choose a row with the mouse, or with the arrow keys and Space.</translation>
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
        <source>Изменено настроек: %1</source>
        <translation>Settings changed: %1</translation>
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
        <source>… и ещё %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>%1: было &quot;%2&quot;, стало &quot;%3&quot;</source>
        <translation>%1: was &quot;%2&quot;, now &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию настроек прибора перед записью:
%1

Записать настройки в прибор без копии?</source>
        <translation>Could not save a backup of the panel's settings before the write:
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
        <source>Прибор подтвердил запись, но хранит не все настройки так, как они записаны. Настройки, которые прибор хранит иначе (%1):
%2

В окне теперь настройки, считанные из прибора. Проверьте их и запишите ещё раз.</source>
        <translation>The panel confirmed the write but does not hold all settings as they were written. Settings the panel holds otherwise (%1):
%2

The window now shows the settings read from the panel. Check them and write again.</translation>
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
</context>
</TS>
