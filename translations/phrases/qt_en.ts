<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>qt</name>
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
    <message>
        <source>&amp;Язык:</source>
        <translation>Lan&amp;guage:</translation>
    </message>
    <message>
        <source>Язык окон программы. Выбор запоминается для следующих запусков обеих программ; --lang его перекрывает.</source>
        <translation>The language of the program&apos;s windows. The choice is remembered for the next start of both programs; --lang overrides it.</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Выбор не запомнен</source>
        <translation>Choice not saved</translation>
    </message>
    <message>
        <source>Язык сменён до конца работы программы.</source>
        <translation>The language is changed until the program ends.</translation>
    </message>
</context>
</TS>
