<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>image</name>
    <message>
        <source>Настройки не записаны: %1</source>
        <translation>Налаштування не записано: %1</translation>
    </message>
    <message>
        <source>настройка %1 содержит &quot;%2&quot;, а в память устройства записывается только целое число от %3 до %4.</source>
        <translation>налаштування %1 містить &quot;%2&quot;, а в пам’ять приладу записується лише ціле число від %3 до %4.</translation>
    </message>
    <message>
        <source>в списке %1 ничего не выбрано.</source>
        <translation>у списку %1 нічого не вибрано.</translation>
    </message>
    <message>
        <source>текст настройки %1 длиннее %2 символов, отведённых для него в памяти устройства.</source>
        <translation>текст налаштування %1 довший за %2 символів, відведених для нього в пам’яті приладу.</translation>
    </message>
</context>
</TS>
