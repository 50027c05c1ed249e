<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
    <context>
        <name>Form1</name>
        <message>
            <source>Загрузчик ПО в устройство  ver 1.8_Q  от  01/12/10</source>
            <translation>Завантажувач ПЗ у прилад  ver 1.8_Q  від  01/12/10</translation>
        </message>
        <message>
            <source>Управление потоком</source>
            <translation>Керування потоком</translation>
        </message>
        <message>
            <source>ВЫХОД</source>
            <translation>ВИХІД</translation>
        </message>
        <message>
            <source>Открыть порт</source>
            <translation>Відкрити порт</translation>
        </message>
        <message>
            <source>модем на порте (режим CSD-загрузчик)</source>
            <translation>модем на порту (режим CSD-завантажувач)</translation>
        </message>
        <message>
            <source>телефон GSM-сигнализации:</source>
            <translation>телефон GSM-сигналізації:</translation>
        </message>
        <message>
            <source>Соединится</source>
            <translation>З'єднатися</translation>
        </message>
        <message>
            <source>Отбой</source>
            <translation>Відбій</translation>
        </message>
        <message>
            <source>Отослать СМС --&gt;</source>
            <translation>Надіслати SMS --&gt;</translation>
        </message>
        <message>
            <source>Открыть и отправить файл</source>
            <translation>Відкрити і надіслати файл</translation>
        </message>
        <message>
            <source>Остановить</source>
            <translation>Зупинити</translation>
        </message>
        <message>
            <source>Ошибки соединения: </source>
            <translation>Помилки з'єднання: </translation>
        </message>
        <message>
            <source>Ошибки записи в память: </source>
            <translation>Помилки запису в пам'ять: </translation>
        </message>
        <message>
            <source>Ожидаю ответ ...</source>
            <translation>Чекаю на відповідь ...</translation>
        </message>
        <message>
            <source>Соединение установлено ...</source>
            <translation>З'єднання встановлено ...</translation>
        </message>
    </context>
</TS>
