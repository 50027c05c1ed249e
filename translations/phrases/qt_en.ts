<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>qt</name>
    <message>
        <source>не удалось записать файл %1: %2</source>
        <translation>could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Настройки прибора</source>
        <translation>Panel settings</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Сводка настроек</source>
        <translation>Settings summary</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation>%v of %m</translation>
    </message>
</context>
</TS>
