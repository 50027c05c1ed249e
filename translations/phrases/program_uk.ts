<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>program</name>
    <message>
        <source>&amp;Список изменений</source>
        <translation>&amp;Список змін</translation>
    </message>
    <message>
        <source>&amp;Резервные копии…</source>
        <translation>&amp;Резервні копії…</translation>
    </message>
</context>
</TS>
