<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>book</name>
    <message>
        <source>Файл %1 не читается, а в книге объектов его настроек нет.</source>
        <translation>Файл %1 не читається, а в книзі об&apos;єктів його налаштувань немає.</translation>
    </message>
    <message>
        <source>Книга объектов %1 повреждена, и отложить её не удалось: %2</source>
        <translation>Книга об&apos;єктів %1 пошкоджена, і відкласти її не вдалося: %2</translation>
    </message>
    <message>
        <source>Прибора %1 в книге объектов нет.</source>
        <translation>Приладу %1 у книзі об&apos;єктів немає.</translation>
    </message>
    <message>
        <source>Записи %1 в книге объектов нет.</source>
        <translation>Запису %1 у книзі об&apos;єктів немає.</translation>
    </message>
    <message>
        <source>Не удалось открыть книгу объектов %1: %2</source>
        <translation>Не вдалося відкрити книгу об&apos;єктів %1: %2</translation>
    </message>
    <message>
        <source>Книга объектов %1 повреждена: %2</source>
        <translation>Книга об&apos;єктів %1 пошкоджена: %2</translation>
    </message>
    <message>
        <source>Книга объектов %1 недоступна: %2</source>
        <translation>Книга об&apos;єктів %1 недоступна: %2</translation>
    </message>
    <message>
        <source>Книга объектов %1 записана более новой версией программы (версия книги %2, программа знает до %3) и оставлена как есть.</source>
        <translation>Книгу об&apos;єктів %1 записано новішою версією програми (версія книги %2, програма знає до %3), її залишено як є.</translation>
    </message>
</context>
</TS>
