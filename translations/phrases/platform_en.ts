<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>platform</name>
    <message>
        <source>Недопустимое значение свойства</source>
        <translation>Invalid property value</translation>
    </message>
    <message>
        <source>Индекс вне допустимого диапазона</source>
        <translation>Subscript out of range</translation>
    </message>
    <message>
        <source>Несоответствие типа</source>
        <translation>Type mismatch</translation>
    </message>
    <message>
        <source>Переполнение</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Путь не найден</source>
        <translation>Path not found</translation>
    </message>
    <message>
        <source>Доступ запрещен</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода устройства</source>
        <translation>Device I/O error</translation>
    </message>
    <message>
        <source>Диск заполнен</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Ошибка доступа к пути или файлу</source>
        <translation>Path/file access error</translation>
    </message>
    <message>
        <source>Выбрана отмена.</source>
        <translation>Cancel was selected.</translation>
    </message>
    <message>
        <source>Неверный номер порта</source>
        <translation>Invalid port number</translation>
    </message>
    <message>
        <source>Порт уже открыт</source>
        <translation>Port already open</translation>
    </message>
    <message>
        <source>Не удается открыть порт</source>
        <translation>Unable to open the port</translation>
    </message>
    <message>
        <source>Операция допустима только при открытом порте</source>
        <translation>Operation valid only when the port is open</translation>
    </message>
    <message>
        <source>Ошибка %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Устройство %1 не существует: такого порта сейчас нет в системе. Проверьте, подключён ли кабель или адаптер, и выберите порт из списка.</source>
        <translation>The device %1 does not exist: the system has no such port now. Check that the cable or adapter is plugged in, and choose a port from the list.</translation>
    </message>
    <message>
        <source>Путь %1 не ведёт к устройству: символические ссылки в нём указывают друг на друга по кругу. Укажите сам порт (например, /dev/ttyUSB0).</source>
        <translation>The path %1 leads to no device: its symbolic links point to each other in a loop. Give the port itself (for example, /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Путь %1 не может быть портом: такого пути нет в системе.</source>
        <translation>The path %1 cannot be a port: the system has no such path.</translation>
    </message>
    <message>
        <source>Не удается открыть порт %1: %2</source>
        <translation>Unable to open the port %1: %2</translation>
    </message>
    <message>
        <source>Нет доступа к порту %1: работать с ним могут только участники группы %2.
Добавьте пользователя в эту группу командой
    sudo usermod -aG %2 %3
и войдите в систему заново (выйдите из сеанса или перезагрузите компьютер): новая группа действует только после нового входа.
(%4)</source>
        <translation>No access to the port %1: only members of the group %2 may use it.
Add the user to this group with the command
    sudo usermod -aG %2 %3
and log in again (log out or restart the computer): a new group takes effect only after a new login.
(%4)</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой.
Закройте программу, которая работает с этим портом (терминал, другой конфигуратор или загрузчик), и соединитесь снова.
(%2)</source>
        <translation>The port %1 is in use by another program.
Close the program that works with this port (a terminal, another configurator or loader) and connect again.
(%2)</translation>
    </message>
    <message>
        <source>Неверные параметры порта &quot;%1&quot;: %2 (нужны скорость, четность, биты данных и стоповые биты, например 9600,n,8,1)</source>
        <translation>Invalid port settings &quot;%1&quot;: %2 (speed, parity, data bits and stop bits are needed, for example 9600,n,8,1)</translation>
    </message>
    <message>
        <source>нужны четыре значения через запятую</source>
        <translation>four values separated by commas are needed</translation>
    </message>
    <message>
        <source>скорость не целое положительное число</source>
        <translation>the speed is no positive whole number</translation>
    </message>
    <message>
        <source>четность не одна из n, e, o, m, s</source>
        <translation>the parity is none of n, e, o, m, s</translation>
    </message>
    <message>
        <source>битов данных не от 5 до 8</source>
        <translation>the data bits are not 5 to 8</translation>
    </message>
    <message>
        <source>стоповых битов не 1, 1.5 или 2</source>
        <translation>the stop bits are not 1, 1.5 or 2</translation>
    </message>
    <message>
        <source>Это папка, а не файл: %1</source>
        <translation>This is a folder, not a file: %1</translation>
    </message>
    <message>
        <source>Это именованный канал, а не файл: %1</source>
        <translation>This is a named pipe, not a file: %1</translation>
    </message>
    <message>
        <source>Это устройство, а не файл: %1</source>
        <translation>This is a device, not a file: %1</translation>
    </message>
    <message>
        <source>Это сокет, а не файл: %1</source>
        <translation>This is a socket, not a file: %1</translation>
    </message>
    <message>
        <source>Это не обычный файл: %1</source>
        <translation>This is not a regular file: %1</translation>
    </message>
    <message>
        <source>Файл слишком велик: %1 (%2 байт, а файл такого рода занимает не больше %3 байт)</source>
        <translation>The file is too large: %1 (%2 bytes, while a file of this kind takes at most %3 bytes)</translation>
    </message>
    <message>
        <source>Символические ссылки на пути к файлу замыкаются в петлю</source>
        <translation>The symbolic links on the path to the file form a loop</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>Это папка, а не файл</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>%1 (код %2)</source>
        <translation>%1 (code %2)</translation>
    </message>
    <message>
        <source>--%1: не указано значение</source>
        <translation>--%1 needs a value</translation>
    </message>
    <message>
        <source>--%1: ожидается %2, а не «%3»</source>
        <translation>--%1 needs %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>--%1 не принимает значения</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>Список параметров: «%1 --help».</source>
        <translation>Try &quot;%1 --help&quot; for the options.</translation>
    </message>
    <message>
        <source>Журнал обмена больше не пишется: %1</source>
        <translation>The session log is no longer written: %1</translation>
    </message>
    <message>
        <source>Нельзя открыть журнал обмена: %1</source>
        <translation>Cannot open the session log: %1</translation>
    </message>
    <message>
        <source>Устройство %1 не найдено: имя порта есть в системе, но устройства за ним нет (адаптер отключён, такого порта нет на этом компьютере или программа на другом конце закрылась). Подключите устройство или выберите другой порт из списка.</source>
        <translation>Device %1 not found: the port name exists on the system, but there is no device behind it (the adapter is unplugged, this computer has no such port, or the program at the other end has closed). Connect the device or choose another port from the list.</translation>
    </message>
    <message>
        <source>Проверка подключения</source>
        <translation>Connection check</translation>
    </message>
</context>
</TS>
