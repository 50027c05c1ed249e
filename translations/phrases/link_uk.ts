<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>link</name>
    <message>
        <source>кадр состояния пришёл неполным или искажённым (помехи на линии или старая версия ПО прибора). Обмен продолжится со следующего кадра.</source>
        <translation>кадр стану надійшов неповним або спотвореним (завади на лінії або стара версія ПЗ приладу). Обмін продовжиться з наступного кадру.</translation>
    </message>
    <message>
        <source>Ответ прибора повреждён: </source>
        <translation>Відповідь приладу пошкоджена: </translation>
    </message>
    <message>
        <source>Порт закрыт: устройство отключено</source>
        <translation>Порт закритий: пристрій від’єднано</translation>
    </message>
    <message>
        <source>Связь с прибором потеряна: порт %1 закрыт (кабель или адаптер отключён?).%2 Подключите прибор и нажмите &quot;%3&quot; — на этом или на другом порту.</source>
        <translation>Зв’язок із приладом втрачено: порт %1 закритий (кабель або адаптер від’єднано?).%2 Під’єднайте прилад і натисніть &quot;%3&quot; — на цьому або на іншому порту.</translation>
    </message>
    <message>
        <source>время устройства пришло искажённым и не показано.</source>
        <translation>час приладу надійшов спотвореним і не показаний.</translation>
    </message>
</context>
</TS>
