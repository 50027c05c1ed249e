<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>qt</name>
    <message>
        <source>Настройки прибора</source>
        <translation>Налаштування приладу</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Сводка настроек</source>
        <translation>Зведення налаштувань</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Сохранить PDF</source>
        <translation>Зберегти PDF</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>%v из %m</source>
        <translation>%v з %m</translation>
    </message>
    <message>
        <source>&amp;Язык:</source>
        <translation>&amp;Мова:</translation>
    </message>
    <message>
        <source>Язык окон программы. Выбор запоминается для следующих запусков обеих программ; --lang его перекрывает.</source>
        <translation>Мова вікон програми. Вибір запам&apos;ятовується для наступних запусків обох програм; --lang його перекриває.</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Выбор не запомнен</source>
        <translation>Вибір не збережено</translation>
    </message>
    <message>
        <source>Язык сменён до конца работы программы.</source>
        <translation>Мову змінено до кінця роботи програми.</translation>
    </message>
</context>
</TS>
