<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>link</name>
    <message>
        <source>кадр состояния пришёл неполным или искажённым (помехи на линии или старая версия ПО прибора). Обмен продолжится со следующего кадра.</source>
        <translation>a state frame arrived incomplete or garbled (noise on the line or old panel firmware). The exchange goes on with the next frame.</translation>
    </message>
    <message>
        <source>Ответ прибора повреждён: </source>
        <translation>The panel&apos;s answer is damaged: </translation>
    </message>
    <message>
        <source>Порт закрыт: устройство отключено</source>
        <translation>The port is closed: the device is unplugged</translation>
    </message>
    <message>
        <source>Связь с прибором потеряна: порт %1 закрыт (кабель или адаптер отключён?).%2 Подключите прибор и нажмите &quot;%3&quot; — на этом или на другом порту.</source>
        <translation>The link to the panel is lost: the port %1 is closed (cable or adapter unplugged?).%2 Connect the panel and press &quot;%3&quot; — on this port or another.</translation>
    </message>
    <message>
        <source>время устройства пришло искажённым и не показано.</source>
        <translation>the panel&apos;s time arrived garbled and is not shown.</translation>
    </message>
</context>
</TS>
