<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>qt</name>
    <message>
        <source>не удалось записать файл %1: %2</source>
        <translation>не вдалося записати файл %1: %2</translation>
    </message>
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
</context>
</TS>
