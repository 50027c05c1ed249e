<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>image</name>
    <message>
        <source>Настройки не записаны: %1</source>
        <translation>The settings were not written: %1</translation>
    </message>
    <message>
        <source>настройка %1 содержит &quot;%2&quot;, а в память устройства записывается только целое число от %3 до %4.</source>
        <translation>the setting %1 holds &quot;%2&quot;, while the panel&apos;s memory takes only a whole number from %3 to %4.</translation>
    </message>
    <message>
        <source>в списке %1 ничего не выбрано.</source>
        <translation>nothing is chosen in the list %1.</translation>
    </message>
    <message>
        <source>текст настройки %1 длиннее %2 символов, отведённых для него в памяти устройства.</source>
        <translation>the text of the setting %1 is longer than the %2 characters the panel&apos;s memory holds for it.</translation>
    </message>
</context>
</TS>
