<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>program</name>
    <message>
        <source>&amp;Список изменений</source>
        <translation>&amp;List of changes</translation>
    </message>
    <message>
        <source>&amp;Резервные копии…</source>
        <translation>&amp;Backups…</translation>
    </message>
</context>
</TS>
