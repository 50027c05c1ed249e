<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
    <context>
        <name>Form1</name>
        <message>
            <source>Загрузчик ПО в устройство  ver 1.8_Q  от  01/12/10</source>
            <translation>Firmware loader for the panel  ver 1.8_Q  of  01/12/10</translation>
        </message>
        <message>
            <source>Управление потоком</source>
            <translation>Flow control</translation>
        </message>
        <message>
            <source>ВЫХОД</source>
            <translation>EXIT</translation>
        </message>
        <message>
            <source>Открыть порт</source>
            <translation>Open port</translation>
        </message>
        <message>
            <source>модем на порте (режим CSD-загрузчик)</source>
            <translation>modem on the port (CSD loader mode)</translation>
        </message>
        <message>
            <source>телефон GSM-сигнализации:</source>
            <translation>GSM alarm's phone:</translation>
        </message>
        <message>
            <source>Соединится</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>Отбой</source>
            <translation>Hang up</translation>
        </message>
        <message>
            <source>Отослать СМС --&gt;</source>
            <translation>Send SMS --&gt;</translation>
        </message>
        <message>
            <source>Открыть и отправить файл</source>
            <translation>Open and send a file</translation>
        </message>
        <message>
            <source>Остановить</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Ошибки соединения: </source>
            <translation>Connection errors: </translation>
        </message>
        <message>
            <source>Ошибки записи в память: </source>
            <translation>Memory write errors: </translation>
        </message>
        <message>
            <source>Ожидаю ответ ...</source>
            <translation>Waiting for the answer ...</translation>
        </message>
        <message>
            <source>Соединение установлено ...</source>
            <translation>Connected ...</translation>
        </message>
    </context>
</TS>
