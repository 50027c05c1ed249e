<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>configurator</name>
    <message>
        <source>--doctor проверяет подключение и не сочетается с другими запросами без окна</source>
        <translation>--doctor checks the connection and goes with no other request without a window</translation>
    </message>
    <message>
        <source>Проверка подключения</source>
        <translation>Connection check</translation>
    </message>
    <message>
        <source>Проверить &amp;снова</source>
        <translation>Check &amp;again</translation>
    </message>
    <message>
        <source>&amp;Подключить кабель сейчас</source>
        <translation>&amp;Plug the cable in now</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Новый порт не появился.</source>
        <translation>No new port appeared.</translation>
    </message>
    <message>
        <source>Проверяю порт %1…</source>
        <translation>Checking the port %1…</translation>
    </message>
    <message>
        <source>Подключите кабель сейчас: жду новый порт %1 с…</source>
        <translation>Plug the cable in now: waiting %1 s for a new port…</translation>
    </message>
    <message>
        <source>&amp;Проверка подключения</source>
        <translation>C&amp;onnection check</translation>
    </message>
    <message>
        <source>запросы книги объектов не сочетаются с другими запросами</source>
        <translation>requests of the book of panels do not combine with other requests</translation>
    </message>
</context>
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
    <message>
        <source>Показывает эту справку.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Показывает версию.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Добавляет последовательное устройство PATH в список портов и выбирает его; порт пакетных запросов.</source>
        <translation>Adds the serial device PATH to the port list and selects it; the port of the batch requests.</translation>
    </message>
    <message>
        <source>Нажимает при запуске кнопку соединения.</source>
        <translation>Presses the connect button at start.</translation>
    </message>
    <message>
        <source>Вписывает NUMBER в номер прибора и нажимает кнопку вызова, как только после соединения закончится запуск модема (с --csd).</source>
        <translation>Puts NUMBER into the panel&apos;s number and presses the dial button once the modem start-up after the connect is over (with --csd).</translation>
    </message>
    <message>
        <source>Показывает вкладку N (от 0 до 6).</source>
        <translation>Shows tab N (0 to 6).</translation>
    </message>
    <message>
        <source>Сохраняет снимок окна в FILE и завершает работу.</source>
        <translation>Saves a picture of the window as FILE and ends.</translation>
    </message>
    <message>
        <source>Секунды до снимка (по умолчанию 5).</source>
        <translation>Seconds before the picture is taken (default 5).</translation>
    </message>
    <message>
        <source>Показывает окно справки, как при молчащем кабельном соединении.</source>
        <translation>Shows the help window as a silent cable link would.</translation>
    </message>
    <message>
        <source>Работает в папке ~/.local/share/panelsetup ($XDG_DATA_HOME/panelsetup), создаваемой при первом запуске с логотипом и файлом подписей, вместо текущей папки. Так программу запускает пункт меню.</source>
        <translation>Works in the folder ~/.local/share/panelsetup ($XDG_DATA_HOME/panelsetup), made with the logo and the caption file on first use, instead of the current folder. The menu entry starts the program so.</translation>
    </message>
    <message>
        <source>Без окна: соединяется с прибором на --port, считывает его конфигурацию и сохраняет её в FILE.</source>
        <translation>Without a window: connects to the panel on --port, reads its configuration and saves it as FILE.</translation>
    </message>
    <message>
        <source>Без окна: проверяет FILE, соединяется с прибором на --port, сохраняет конфигурацию прибора в папку резервных копий и записывает в прибор конфигурацию из FILE.</source>
        <translation>Without a window: checks FILE, connects to the panel on --port, saves the panel&apos;s configuration to the backups folder and writes FILE&apos;s configuration to the panel.</translation>
    </message>
    <message>
        <source>С --write-from: после записи считывает конфигурацию обратно и перечисляет каждую настройку, которую прибор хранит не так, как она была отправлена (код завершения 21, если такая есть).</source>
        <translation>With --write-from: reads the configuration back after the write and lists every setting the panel holds otherwise than sent (exit status 21 when there is one).</translation>
    </message>
    <message>
        <source>С --write-from: соединяется, считывает конфигурацию прибора и перечисляет настройки, которые изменила бы запись (подпись в окне, значение в приборе, значение для записи); ничего не записывает и резервной копии не сохраняет.</source>
        <translation>With --write-from: connects, reads the panel&apos;s configuration and lists the settings the write would change (window label, the panel&apos;s value, the value to be written); writes nothing and keeps no backup.</translation>
    </message>
    <message>
        <source>С --write-from: записывает, не сохранив перед этим конфигурацию прибора в папку резервных копий.</source>
        <translation>With --write-from: writes without saving the panel&apos;s configuration to the backups folder first.</translation>
    </message>
    <message>
        <source>С --write-from: отказывается от FILE ещё до открытия порта, если правила полей заменили бы какое-либо из его значений (температура 999 записывается как +80); без него такие значения перечисляются, и запись продолжается.</source>
        <translation>With --write-from: refuses FILE, before the port is opened, when the field rules would replace any of its values (a temperature of 999 is written as +80); without it such values are listed and the write goes on.</translation>
    </message>
    <message>
        <source>Без окна: сравнивает FILE по настройкам со вторым файлом, указанным после него (--diff A.cfq B.cfq), или с конфигурацией прибора на --port; перечисляет различающиеся настройки и завершается с кодом 0 при одинаковой конфигурации, 1 при различиях, 2 при ошибке файла.</source>
        <translation>Without a window: compares FILE by setting with a second file given after it (--diff A.cfq B.cfq), or with the configuration of the panel on --port; lists the settings that differ and ends with exit status 0 for the same configuration, 1 when they differ, 2 for a file problem.</translation>
    </message>
    <message>
        <source>Без окна: выводит сведения о приборе на --port для акта передачи: прошивку, серийный номер, часы, состояния, температуры и контрольную сумму его конфигурации.</source>
        <translation>Without a window: prints the facts of the panel on --port for the handover sheet: firmware, serial number, clock, states, temperatures and a checksum of its configuration.</translation>
    </message>
    <message>
        <source>Без окна: рассказывает простым языком о конфигурации из FILE (что делает каждый вход, выход и хозяин, охрана, температуры, отчёты, GPRS и CSD), сначала с предупреждениями о том, что настройки оставляют несделанным; без FILE — о конфигурации прибора на --port, считанной перед этим, с его серийным номером и прошивкой. Завершается с кодом 0 без предупреждений, 1 с предупреждениями, 2 при ошибке файла.</source>
        <translation>Without a window: tells the configuration of FILE in plain words (what each input, output and owner does, arming, temperatures, reports, GPRS and CSD), with warnings of what the settings leave undone first; without FILE, of the panel on --port, read first, with its serial number and firmware. Ends with exit status 0 without warnings, 1 with warnings, 2 for a file problem.</translation>
    </message>
    <message>
        <source>С --summary: записывает сводку веб-страницей FILE, а не выводит её.</source>
        <translation>With --summary: writes the summary as the web page FILE instead of printing it.</translation>
    </message>
    <message>
        <source>С --summary: записывает сводку документом PDF FILE, а не выводит её.</source>
        <translation>With --summary: writes the summary as the PDF document FILE instead of printing it.</translation>
    </message>
    <message>
        <source>Без окна: сохраняет заводскую конфигурацию в FILE.</source>
        <translation>Without a window: saves the factory configuration as FILE.</translation>
    </message>
    <message>
        <source>Без окна: записывает в текущую папку файл подписей q_c_RZ4_5.txt с собственными подписями программы, как при первом запуске.</source>
        <translation>Without a window: writes the caption file q_c_RZ4_5.txt with the program&apos;s own captions into the current folder, as a first start does.</translation>
    </message>
    <message>
        <source>Добавляет последовательное устройство PATH в список портов и выбирает его; порт загрузки без окна.</source>
        <translation>Adds the serial device PATH to the port list and selects it; the port of the scripted upload.</translation>
    </message>
    <message>
        <source>Нажимает при запуске кнопку открытия порта.</source>
        <translation>Presses the open button at start.</translation>
    </message>
    <message>
        <source>Ставит птичку модема: порт открывается на скорости модема.</source>
        <translation>Ticks the modem box: the port opens at the modem&apos;s speed.</translation>
    </message>
    <message>
        <source>Вписывает NUMBER в поле номера; с --connect номер набирается. С --upload и --csd сначала выполняется звонок на прибор.</source>
        <translation>Puts NUMBER in the number field; with --connect it is dialled. With --upload and --csd the panel is called first.</translation>
    </message>
    <message>
        <source>Нажимает кнопку загрузки и выбирает FILE.</source>
        <translation>Presses the upload button and chooses FILE.</translation>
    </message>
    <message>
        <source>Работает в папке ~/.local/share/fwflasher ($XDG_DATA_HOME/fwflasher), создаваемой при первом запуске с логотипом, вместо текущей папки. Так программу запускает пункт меню.</source>
        <translation>Works in the folder ~/.local/share/fwflasher ($XDG_DATA_HOME/fwflasher), made with the logo on first use, instead of the current folder. The menu entry starts the program so.</translation>
    </message>
    <message>
        <source>Без окна: загружает FILE в загрузчик на --port (с --csd --dial через звонок модема, в конце трубка кладётся).</source>
        <translation>Without a window: uploads FILE to the boot loader on --port (with --csd --dial through a modem call, hung up at the end).</translation>
    </message>
    <message>
        <source>Сколько секунд загрузка без окна ждёт, пока загрузчик о себе объявит (по умолчанию 60).</source>
        <translation>Seconds the scripted upload waits for the boot loader to announce itself (default 60).</translation>
    </message>
    <message>
        <source>Загрузка без окна отправляет файл, целые блоки которого не сходятся с количеством, объявленным в заголовке (файл, не похожий на прошивку), вместо того чтобы отказаться от него.</source>
        <translation>The scripted upload sends a file whose whole blocks disagree with the total its header announces (a file that does not look like firmware), instead of refusing it.</translation>
    </message>
    <message>
        <source>Говорит на языке LANGUAGE: ru (русский), uk (украинский) или en (английский). Без него программа говорит на языке, последним выбранном в окне любой из программ (хранится в $XDG_CONFIG_HOME/panelsetup/settings), иначе следует локали системы (LANG, LC_ALL, LC_MESSAGES): украинская и английская локали получают свой язык, любая другая — русский.</source>
        <translation>Speaks LANGUAGE in the window: ru (Russian), uk (Ukrainian) or en (English). Without it the program speaks the language last chosen in the window of either program (kept in $XDG_CONFIG_HOME/panelsetup/settings), else follows the system&apos;s locale (LANG, LC_ALL, LC_MESSAGES): Ukrainian and English locales get their language, every other locale Russian.</translation>
    </message>
    <message>
        <source>Без окна: приводит перевод FILE (Qt Linguist, NAME_uk.ts или NAME_en.ts) в соответствие с текстами таблиц окон программы: новые тексты добавляются незавершёнными, переводы исчезнувших текстов сохраняются с пометкой vanished.</source>
        <translation>Without a window: brings the translation FILE (Qt Linguist, NAME_uk.ts or NAME_en.ts) up to date with the texts of the program&apos;s window tables: new texts are added unfinished, the translations of texts gone are kept marked vanished.</translation>
    </message>
    <message>
        <source>Не удаётся сохранить снимок %1</source>
        <translation>Cannot save the picture %1</translation>
    </message>
    <message>
        <source>номер вкладки от %1 до %2</source>
        <translation>whole tab number from %1 to %2</translation>
    </message>
    <message>
        <source>число секунд от %1 до %2</source>
        <translation>seconds from %1 to %2</translation>
    </message>
    <message>
        <source>целое число секунд от %1 до %2</source>
        <translation>whole seconds from %1 to %2</translation>
    </message>
    <message>
        <source>Ставит при запуске птичку CSD: на порту GSM-модем. Только в окне: пакетные запросы работают по кабелю.</source>
        <translation>Ticks the CSD box at start: a GSM modem is on the port. Window only: batch requests work over the cable.</translation>
    </message>
    <message>
        <source>Дописывает журнал обмена в FILE, в окне и в пакетных запросах: каждый байт, отправленный и принятый через последовательный порт, со временем в миллисекундах, направлением (-&gt; отправлен, &lt;- принят), байтами в шестнадцатеричном виде и текстом (команда, отправленная побайтно, одной записью, длинные посылки строками по 32 байта со смещениями); что делал порт (** открытие, закрытие, ошибки линии, исчезновение устройства) и что просил пользователь (## чтение, запись, загруженные или сохранённые файлы, вызов, СМС). Журнал доступен только владельцу (0600); байты, идущие без паузы дальше 4096, только считаются; журнал одного сеанса обрывается на 64 МБ строкой об этом.</source>
        <translation>Appends a session log to FILE, in the window and in the batch requests: every byte sent and received on the serial port with the time in milliseconds, the direction (-&gt; sent, &lt;- received), the bytes in hexadecimal and as text (a command sent byte by byte as one entry, long deliveries in rows of 32 bytes with their offsets); what the port did (** open, close, line errors, the device gone) and what the user asked for (## read, write, files loaded or saved, dial, SMS). The log is readable by its owner only (0600); bytes that go on without a pause past 4096 are only counted; one session&apos;s log ends at 64 MB with a line saying so.</translation>
    </message>
    <message>
        <source>Дописывает журнал обмена в FILE, в окне и с --upload: каждый отправленный и принятый байт со временем в миллисекундах (команда, отправленная побайтно, одной записью, длинные посылки строками по 32 байта со смещениями), что делал порт (** открытие, закрытие, ошибки линии, исчезновение устройства) и что было запрошено (## загрузка, вызов, СМС). Журнал доступен только владельцу (0600); байты, идущие без паузы дальше 4096, только считаются; журнал одного сеанса обрывается на 64 МБ строкой об этом.</source>
        <translation>Appends a session log to FILE, in the window and with --upload: every byte sent and received with the time in milliseconds (a command sent byte by byte as one entry, long deliveries in rows of 32 bytes with their offsets), what the port did (** open, close, line errors, the device gone) and what was asked for (## upload, dial, SMS). The log is readable by its owner only (0600); bytes that go on without a pause past 4096 are only counted; one session&apos;s log ends at 64 MB with a line saying so.</translation>
    </message>
    <message>
        <source>Загрузчик прошивки GSM-сигнализации: отправляет файл прошивки (*.vyq) в загрузчик прибора через последовательный порт или по звонку CSD-модема.

Программа работает в текущей папке: там находятся логотип logo.jpg и файл подписей q_l_config.txt.

Загрузка без окна (--upload) выводит по строке на каждый этап и каждый блок и завершается с кодом 0, если отправлено всё объявленное в файле, 2 если файл кончился раньше объявленного, 3 если порт не открывается или отказывает, 4 если файл не читается или его целые блоки не сходятся с заголовком (ничего не отправляется; --force отправляет его всё же), 5 если загрузчик не объявил о себе вовремя, 6 если блок остался без ответа 10 с, 7 если звонок прервался, 8 если звонок модема не состоялся (занято, нет ответа, нет несущей), 9 если не открывается журнал обмена --log (и в окне), 10 если всё отправлено, но журнал обмена не удалось дописать (диск полон), 64 при неверных аргументах.</source>
        <translation>Firmware loader of the GSM alarm panel: sends a firmware file (*.vyq) to the panel&apos;s boot loader over a serial port or a CSD modem call.

The program works in the current folder: the logo logo.jpg and the caption file q_l_config.txt are found there.

A scripted upload (--upload) prints one line per stage and per block and ends with exit status 0 when the file&apos;s total was sent, 2 when the file ended before its total, 3 when the port cannot be opened or fails, 4 when the file cannot be read or its whole blocks disagree with its header (nothing is sent; --force sends it all the same), 5 when no boot loader announced itself in time, 6 when a block went unanswered for 10 s, 7 when the call was lost, 8 when the modem&apos;s call did not connect (busy, no answer, no carrier), 9 when the session log of --log cannot be opened (in the window too), 10 when all was sent but the session log could not be written to its end (a full disk), 64 for wrong arguments.</translation>
    </message>
    <message>
        <source>Без окна: проверяет подключение на --port (без --port — на каждом последовательном порту): есть ли устройство, может ли пользователь его открыть, не занято ли оно другой программой (ModemManager, brltty, терминал), затем слушает линию и спрашивает AT; для каждой причины говорит, что делать. Завершается с кодом 0, только если ответил прибор; 30 устройства нет, 31 нет доступа, 32 порт занят другой программой, 33 порт не открывается по другой причине, 34 отвечает GSM-модем, 35 отвечает загрузчик прибора, 36 приходят байты, не складывающиеся в посылки, 37 линия молчит.</source>
        <translation>Without a window: checks the connection on --port (without --port, on every serial port): whether the device exists, whether the user may open it, whether another program holds it (ModemManager, brltty, a terminal), then listens on the line and asks AT; for each cause it tells what to do. Ends with exit status 0 only when a panel answered; 30 no device, 31 no access, 32 the port is held by another program, 33 the port cannot be opened for another reason, 34 a GSM modem answers, 35 the panel&apos;s boot loader answers, 36 bytes come that make no message, 37 the line is silent.</translation>
    </message>
    <message>
        <source>&amp;Объекты…</source>
        <translation>&amp;Sites…</translation>
    </message>
    <message>
        <source>Без окна: ищет в книге объектов приборы, у которых серийный номер, объект, адрес, контакт, заметки или номер хозяина в сохранённых настройках содержат TEXT; выводит по строке на каждый найденный прибор, затем на каждую запись его истории. Код 0, если что-то найдено, 1, если ничего.</source>
        <translation>Without a window: searches the book of panels for panels whose serial number, site, address, contact, notes or an owner&apos;s number in the kept settings hold TEXT; prints one line per panel found, then one per entry of its history. Exit status 0 when something was found, 1 when nothing.</translation>
    </message>
    <message>
        <source>Без окна: записывает объекты и приборы книги объектов с последним событием и номерами хозяев в последней конфигурации в таблицу CSV FILE (доступна только владельцу).</source>
        <translation>Without a window: writes the sites and panels of the book of panels, with the last event and the owners&apos; numbers of the last configuration, as the CSV table FILE (readable by its owner only).</translation>
    </message>
    <message>
        <source>Без окна: вносит в книгу объектов резервные копии SERIAL-DATE-TIME.cfq из папки FOLDER; уже внесённые файлы пропускаются.</source>
        <translation>Without a window: takes the backups SERIAL-DATE-TIME.cfq of the folder FOLDER into the book of panels; files already taken are passed over.</translation>
    </message>
    <message>
        <source>Без окна: соединяется с прибором на --port и SECONDS секунд записывает каждый его кадр состояния (входы, выходы, охрана, температура, уровни на входах 6 и 8), выводя события по мере того, как они происходят; в прибор посылает только запросы связи.</source>
        <translation>Without a window: connects to the panel on --port and for SECONDS seconds records every status frame it sends (inputs, outputs, guard, temperature, the levels at inputs 6 and 8), printing the events as they happen; the panel hears nothing but the keep-alive.</translation>
    </message>
    <message>
        <source>С --monitor: записывает каждый кадр состояния строкой таблицы CSV в FILE (UTF-8, строка заголовка; время ISO 8601 с миллисекундами, input1..input8, output1..output3, armed, temperature, input6_volts, input8_volts).</source>
        <translation>With --monitor: writes every status frame as a row of the CSV table FILE (UTF-8, a header row; the time as ISO 8601 with milliseconds, input1..input8, output1..output3, armed, temperature, input6_volts, input8_volts).</translation>
    </message>
    <message>
        <source>Монитор прибора</source>
        <translation>Panel monitor</translation>
    </message>
    <message>
        <source>Входы и выходы</source>
        <translation>Inputs and outputs</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Срабатываний</source>
        <translation>Trips</translation>
    </message>
    <message>
        <source>Изменился</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Переключить</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Проверка входов</source>
        <translation>Input walk test</translation>
    </message>
    <message>
        <source>&amp;Начать проверку</source>
        <translation>&amp;Start the test</translation>
    </message>
    <message>
        <source>Со&amp;хранить запись</source>
        <translation>Sa&amp;ve the record</translation>
    </message>
    <message>
        <source>События</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Сохранить &amp;CSV…</source>
        <translation>Save as &amp;CSV…</translation>
    </message>
    <message>
        <source>Температура: %1 °C</source>
        <translation>Temperature: %1 °C</translation>
    </message>
    <message>
        <source>Температура: нет датчика</source>
        <translation>Temperature: no sensor</translation>
    </message>
    <message>
        <source>Вход 6: %1 В</source>
        <translation>Input 6: %1 V</translation>
    </message>
    <message>
        <source>Вход 8 (питание): %1 В</source>
        <translation>Input 8 (supply): %1 V</translation>
    </message>
    <message>
        <source>&amp;Весь сеанс</source>
        <translation>&amp;Whole session</translation>
    </message>
    <message>
        <source>Выделите мышью отрезок графика, чтобы увеличить его</source>
        <translation>Drag over a stretch of a plot to zoom into it</translation>
    </message>
    <message>
        <source>тревога</source>
        <translation>alarm</translation>
    </message>
    <message>
        <source>норма</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>включён</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключен</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Прибор ещё не на связи</source>
        <translation>The panel has not answered yet</translation>
    </message>
    <message>
        <source>Связь потеряна</source>
        <translation>Link lost</translation>
    </message>
    <message>
        <source>Под охраной</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Снят с охраны</source>
        <translation>Disarmed</translation>
    </message>
    <message>
        <source>Нажмите «Начать проверку» и по очереди вызовите тревогу на каждом используемом входе.</source>
        <translation>Press “Start the test” and trip each input in use in turn.</translation>
    </message>
    <message>
        <source>тревога %1</source>
        <translation>alarm %1</translation>
    </message>
    <message>
        <source>норма %1</source>
        <translation>normal %1</translation>
    </message>
    <message>
        <source>включён %1</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>Готово: все используемые входы проверены.</source>
        <translation>Done: every input in use was tested.</translation>
    </message>
    <message>
        <source>Осталось проверить входов: %1</source>
        <translation>Inputs left to test: %1</translation>
    </message>
    <message>
        <source>Проверка входов ещё не начата.</source>
        <translation>The walk test has not been started.</translation>
    </message>
    <message>
        <source>Запись проверки сохранена в %1; она войдёт и в сводку.</source>
        <translation>The record of the test is saved as %1; the summary tells it too.</translation>
    </message>
    <message>
        <source>Запись проверки не сохранена: %1</source>
        <translation>The record of the test was not saved: %1</translation>
    </message>
    <message>
        <source>&amp;Монитор…</source>
        <translation>&amp;Monitor…</translation>
    </message>
    <message>
        <source>Окно монитора не открывается: %1</source>
        <translation>The monitor window cannot be opened: %1</translation>
    </message>
    <message>
        <source>Конфигуратор GSM-сигнализации: считывает, изменяет и записывает настройки прибора через последовательный порт или по звонку CSD-модема.

Программа работает в текущей папке: там находятся логотип logo.jpg и файл подписей q_c_RZ4_5.txt.

Перед каждой записью (в окне и по --write-from) конфигурация, последней считанная из прибора, сохраняется в папку резервных копий $XDG_DATA_HOME/panelsetup/backups (~/.local/share/panelsetup/backups без XDG_DATA_HOME) как SERIAL-DATE-TIME.cfq; хранятся 50 самых новых копий каждого прибора. Настройки, подготовленные в окне до соединения, сохраняются там как unsent-DATE-TIME.cfq, прежде чем их заменит первое чтение.

Книга объектов $XDG_DATA_HOME/panelsetup/book.sqlite (база SQLite, доступна только владельцу) хранит каждый прибор, его объект и историю чтений, записей, файлов и резервных копий; новая или повреждённая книга заполняется из папки резервных копий.

Пакетные запросы (--read-to, --write-from, --diff, --info, --summary, --monitor, --save-defaults, --write-captions) выводят по строке на каждый шаг и завершаются с кодом 0 при успехе, 2 при ошибке файла, 3 если порт не открывается или его устройство исчезает, 4 если прибор не отвечает, 5 при несовпадении контрольной суммы чтения, 6 если прибор отказывается от записи, 7 при другой ошибке, 9 если не открывается журнал обмена --log (и в окне), 10 если задача выполнена, но журнал обмена не удалось дописать (диск полон), 20 если конфигурацию прибора не удаётся сохранить перед записью (ничего не записывается), 21 если --verify находит в приборе другие настройки, 64 при неверных аргументах.</source>
        <translation>Configurator of the GSM alarm panel: reads, edits and writes the panel&apos;s settings over a serial port or a CSD modem call.

The program works in the current folder: the logo logo.jpg and the caption file q_c_RZ4_5.txt are found there.

Before every write (in the window and by --write-from) the configuration last read from the panel is saved to the backups folder $XDG_DATA_HOME/panelsetup/backups (~/.local/share/panelsetup/backups without XDG_DATA_HOME) as SERIAL-DATE-TIME.cfq; the 50 newest copies of each panel are kept. Settings prepared in the window before a connect are kept there as unsent-DATE-TIME.cfq before the first read replaces them.

The book of panels $XDG_DATA_HOME/panelsetup/book.sqlite (an SQLite database, readable by its owner only) keeps every panel, its site and its history of reads, writes, files and backups; a new or damaged book is filled from the backups folder.

Batch requests (--read-to, --write-from, --diff, --info, --summary, --monitor, --save-defaults, --write-captions) print one line per step and end with exit status 0 on success, 2 for a file problem, 3 when the port cannot be opened or its device goes away, 4 when the panel does not answer, 5 for a checksum mismatch of the read, 6 when the panel refuses the write, 7 for another error, 9 when the session log of --log cannot be opened (in the window too), 10 when the task was done but the session log could not be written to its end (a full disk), 20 when the panel&apos;s configuration cannot be saved before a write (nothing is written), 21 when --verify finds the panel holding other settings, 64 for wrong arguments.</translation>
    </message>
</context>
</TS>
