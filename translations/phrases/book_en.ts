<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>book</name>
    <message>
        <source>Файл %1 не читается, а в книге объектов его настроек нет.</source>
        <translation>The file %1 cannot be read, and the book of panels does not hold its settings.</translation>
    </message>
    <message>
        <source>Книга объектов %1 повреждена, и отложить её не удалось: %2</source>
        <translation>The book of panels %1 is damaged and could not be set aside: %2</translation>
    </message>
    <message>
        <source>Прибора %1 в книге объектов нет.</source>
        <translation>Panel %1 is not in the book of panels.</translation>
    </message>
    <message>
        <source>Записи %1 в книге объектов нет.</source>
        <translation>Entry %1 is not in the book of panels.</translation>
    </message>
    <message>
        <source>Не удалось открыть книгу объектов %1: %2</source>
        <translation>Could not open the book of panels %1: %2</translation>
    </message>
    <message>
        <source>Книга объектов %1 повреждена: %2</source>
        <translation>The book of panels %1 is damaged: %2</translation>
    </message>
    <message>
        <source>Книга объектов %1 недоступна: %2</source>
        <translation>The book of panels %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>Книга объектов %1 записана более новой версией программы (версия книги %2, программа знает до %3) и оставлена как есть.</source>
        <translation>The book of panels %1 was written by a newer version of the program (book version %2, this program knows up to %3) and is left as it is.</translation>
    </message>
</context>
</TS>
