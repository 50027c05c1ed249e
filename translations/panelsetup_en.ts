<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
    <context>
        <name>Form1</name>
        <message>
            <source>Конфигуратор  ver.4.5_Q. от 06.12.2010</source>
            <translation>Configurator  ver.4.5_Q. of 06.12.2010</translation>
        </message>
        <message>
            <source>Соединиться (открыть порт)</source>
            <translation>Connect (open the port)</translation>
        </message>
        <message>
            <source>Выберите номер порта и нажмите кнопку для соединения к нему</source>
            <translation>Choose the port number and press the button to connect to it</translation>
        </message>
        <message>
            <source>состояние       связи</source>
            <translation>link            state</translation>
        </message>
        <message>
            <source>Записать настройки</source>
            <translation>Write settings</translation>
        </message>
        <message>
            <source>Записать в энергонезависимую память устройства его конфигурационные настройки</source>
            <translation>Write the panel's settings into its non-volatile memory</translation>
        </message>
        <message>
            <source>Считать настройки</source>
            <translation>Read settings</translation>
        </message>
        <message>
            <source>Считать с энергонезависимой памяти устройства его конфигурационные настройки</source>
            <translation>Read the panel's settings from its non-volatile memory</translation>
        </message>
        <message>
            <source>Установить часы устройства равным  времени ПК</source>
            <translation>Set the panel's clock to the PC's time</translation>
        </message>
        <message>
            <source>Установить внутренние часы устройства равными времени на ПК</source>
            <translation>Set the panel's internal clock to the PC's time</translation>
        </message>
        <message>
            <source>ВЫХОД</source>
            <translation>EXIT</translation>
        </message>
        <message>
            <source>Завершение сеанса конфигурирования устройства :-) </source>
            <translation>End the panel configuration session :-) </translation>
        </message>
        <message>
            <source>Сброс в заводские настройки</source>
            <translation>Reset to factory settings</translation>
        </message>
        <message>
            <source>Установить заводские настройки прибора</source>
            <translation>Put the panel's factory settings into the window</translation>
        </message>
        <message>
            <source>открыть файл</source>
            <translation>open file</translation>
        </message>
        <message>
            <source>Открыть конфигурационный файл устройства</source>
            <translation>Open a configuration file of the panel</translation>
        </message>
        <message>
            <source>сохранить файл</source>
            <translation>save file</translation>
        </message>
        <message>
            <source>Сохранить настройки устройства в конфигурационный файл</source>
            <translation>Save the panel's settings to a configuration file</translation>
        </message>
        <message>
            <source>Сводка…</source>
            <translation>Summary…</translation>
        </message>
        <message>
            <source>Сводка настроек простыми словами: что сделает прибор и что стоит проверить; печать и PDF</source>
            <translation>Summary of the settings in plain words: what the panel will do and what to check; printing and PDF</translation>
        </message>
        <message>
            <source>РЕЖИМ, ТЕЛЕФОНЫ</source>
            <translation>MODE, PHONES</translation>
        </message>
        <message>
            <source>ВХОДЫ И ВЫХОДЫ</source>
            <translation>INPUTS AND OUTPUTS</translation>
        </message>
        <message>
            <source>ЗВОНОК ХОЗЯИНА</source>
            <translation>OWNER'S CALL</translation>
        </message>
        <message>
            <source>ВКЛ/ВЫКЛ ОХРАНЫ</source>
            <translation>ARMING ON/OFF</translation>
        </message>
        <message>
            <source>БЛОК-СХЕМА</source>
            <translation>WIRING DIAGRAM</translation>
        </message>
        <message>
            <source>GPRS-НАСТРОЙКИ</source>
            <translation>GPRS SETTINGS</translation>
        </message>
        <message>
            <source>CSD-соединение</source>
            <translation>CSD connection</translation>
        </message>
        <message>
            <source>Интервал  выдачи периодической sms на Хозяина-1 (от 0 до 255, 0-выключено, цена единицы - около 10 минут)</source>
            <translation>Interval of the periodic SMS to Owner-1 (0 to 255, 0 - off, one unit is about 10 minutes)</translation>
        </message>
        <message>
            <source>*10 минут, периодическая SMS</source>
            <translation>*10 minutes, periodic SMS</translation>
        </message>
        <message>
            <source>порог Баланса SIM-карты                 (0-выкл)</source>
            <translation>SIM card Balance threshold                 (0-off)</translation>
        </message>
        <message>
            <source>Пороговое значение Баланса (0-255, 0-выкл), ниже которого будет разовое смс-оповещение на Хозяин-1, e-mail. Проверка в 12 часов каждые сутки по внутренним часам</source>
            <translation>Balance threshold (0-255, 0 - off) below which Owner-1 and the e-mail get one SMS notice. Checked at 12 o'clock every day by the internal clock</translation>
        </message>
        <message>
            <source>USSD запрос для Баланса SIM-карты</source>
            <translation>USSD request for the SIM card Balance</translation>
        </message>
        <message>
            <source>USSD-запрос (например, Баланс карты), который также будет выполнятся DTMF-командой *809, результат - в ответном SMS</source>
            <translation>USSD request (for example, the card's Balance), also run by the DTMF command *809; the result comes in the SMS reply</translation>
        </message>
        <message>
            <source>Температура     Tmin,   Tmax, фильтр*5c</source>
            <translation>Temperature     Tmin,   Tmax, filter*5s</translation>
        </message>
        <message>
            <source>Порог внутренней и внешней (датчик DS1821) температуры Tmin, Tmax и фильтр измерений с шагом  около 5секунд. При переходе указанных значений будет разовое смс-оповещение на отмеченных Хозяев и e-mail</source>
            <translation>Thresholds of the internal and external (DS1821 sensor) temperature Tmin, Tmax and the measurement filter in steps of about 5 seconds. Crossing them sends one SMS notice to the ticked Owners and the e-mail</translation>
        </message>
        <message>
            <source>внутри прибора</source>
            <translation>inside the panel</translation>
        </message>
        <message>
            <source>внешний DS1821</source>
            <translation>external DS1821</translation>
        </message>
        <message>
            <source>Значение внешней температуры для функции выхода - термостат по внешней Т</source>
            <translation>External temperature set point for the output mode - thermostat on external T</translation>
        </message>
        <message>
            <source>Хозяин--&gt;</source>
            <translation>Owner--&gt;</translation>
        </message>
        <message>
            <source>SMS T внутр.</source>
            <translation>SMS T int.</translation>
        </message>
        <message>
            <source>SMS T внешн.</source>
            <translation>SMS T ext.</translation>
        </message>
        <message>
            <source>ОТКЛ показания часов в sms</source>
            <translation>OFF clock in SMS</translation>
        </message>
        <message>
            <source>Не показывать внутренние часы во всех SMS-сообщениях</source>
            <translation>Do not show the internal clock in any SMS message</translation>
        </message>
        <message>
            <source>ВКЛ sms при старте прибора</source>
            <translation>ON SMS at panel start</translation>
        </message>
        <message>
            <source>Включить SMS-сообщения на Хозяина-1 при запуске или рестарте прибора. Рестарт происходит при отсутствии GSM-сети несколько минут</source>
            <translation>Send an SMS to Owner-1 when the panel starts or restarts. It restarts when the GSM network is missing for several minutes</translation>
        </message>
        <message>
            <source>ОТКЛ звонки на Хозяина о выполнении sms-команды</source>
            <translation>OFF calls to the Owner confirming an SMS command</translation>
        </message>
        <message>
            <source>Отключить короткие звонки на Хозяина, подтверждающие выполнение SMS-команд</source>
            <translation>Turn off the short calls to the Owner that confirm SMS commands</translation>
        </message>
        <message>
            <source>ВКЛ сигналы Сирены при отсутствии GSM-сети</source>
            <translation>ON Siren signals without the GSM network</translation>
        </message>
        <message>
            <source>Тройной короткий сигнал Сирены в ОХРАНЕ при пропадании регистрации в сети GSM и отсутствии длинного сигнала Сирены</source>
            <translation>Triple short Siren signal while ARMED when the GSM registration is lost and no long Siren signal sounds</translation>
        </message>
        <message>
            <source>версия ПО: Серийный номер : </source>
            <translation>firmware:            Serial No.: </translation>
        </message>
        <message>
            <source>Настройки оповещения при тревоге</source>
            <translation>Alarm notification settings</translation>
        </message>
        <message>
            <source>управление           SMS</source>
            <translation>control              SMS</translation>
        </message>
        <message>
            <source>Выполнять SMS-команды только от помеченных Хозяев, если никто не отмечен, то ОТ ЛЮБОГО ТЕЛЕФОННОГО НОМЕРА</source>
            <translation>Run SMS commands only from the ticked Owners; if nobody is ticked, FROM ANY PHONE NUMBER</translation>
        </message>
        <message>
            <source>номер телефона,      например +380671234567</source>
            <translation>phone number, for example +380671234567</translation>
        </message>
        <message>
            <source>пример: +380672223344</source>
            <translation>example: +380672223344</translation>
        </message>
        <message>
            <source>Звонок SMS   тип SMS</source>
            <translation>Call   SMS    SMS type</translation>
        </message>
        <message>
            <source>Включить оповещение Хозяину звонком о сработавшем входе</source>
            <translation>Notify the Owner by a call when an input trips</translation>
        </message>
        <message>
            <source>входы для оповещения</source>
            <translation>inputs to notify</translation>
        </message>
        <message>
            <source>Входы, по которым идет оповещение на Хозяина в случае их срабатывания</source>
            <translation>Inputs whose tripping is reported to the Owner</translation>
        </message>
        <message>
            <source>при звонке с/на указанных Хозяев будет активироваться выход при установлении соединения</source>
            <translation>on a call from/to the given Owners the output turns on once the call is connected</translation>
        </message>
        <message>
            <source>Хозяин-1</source>
            <translation>Owner-1</translation>
        </message>
        <message>
            <source>полная</source>
            <translation>full</translation>
        </message>
        <message>
            <source>краткая</source>
            <translation>short</translation>
        </message>
        <message>
            <source>Тип смс как при тревоге так и при постановке/снятии охраны</source>
            <translation>SMS type for alarms and for arming/disarming</translation>
        </message>
        <message>
            <source>Хозяин-2</source>
            <translation>Owner-2</translation>
        </message>
        <message>
            <source>Хозяин-3</source>
            <translation>Owner-3</translation>
        </message>
        <message>
            <source>Хозяин-4</source>
            <translation>Owner-4</translation>
        </message>
        <message>
            <source>Хозяин-5</source>
            <translation>Owner-5</translation>
        </message>
        <message>
            <source>Хозяин-6</source>
            <translation>Owner-6</translation>
        </message>
        <message>
            <source>Хозяин-7</source>
            <translation>Owner-7</translation>
        </message>
        <message>
            <source>Хозяин-8</source>
            <translation>Owner-8</translation>
        </message>
        <message>
            <source>Код для SMS-команд управления</source>
            <translation>Code of the SMS control commands</translation>
        </message>
        <message>
            <source>ДВА СИМВОЛА!!!</source>
            <translation>TWO CHARACTERS!!!</translation>
        </message>
        <message>
            <source>номер e-mail сервиса           E-MAIL                  ТЕМА</source>
            <translation>e-mail service number           E-MAIL                  SUBJECT</translation>
        </message>
        <message>
            <source>Сервисный номер оператора пересылки смс на e-mail, e-mail получателя, тема письма. Отсылаются тревожные события (любых сработавших входов) в формате коротких СМС, оповещение о снижении баланса, о температуре</source>
            <translation>Operator's service number that forwards SMS to e-mail, the recipient's e-mail, the subject. Sent: alarm events (any tripped input) as short SMS, low balance notices, temperature notices</translation>
        </message>
        <message>
            <source>Тиралон 555, МТС 1010</source>
            <translation>Tiralon 555, MTS 1010</translation>
        </message>
        <message>
            <source>пример: alarm.owner@example.com</source>
            <translation>example: alarm.owner@example.com</translation>
        </message>
        <message>
            <source>пример: Тиралон (test), MTC !test!</source>
            <translation>example: Tiralon (test), MTS !test!</translation>
        </message>
        <message>
            <source>всегда полный цикл оповещения</source>
            <translation>always the full notification cycle</translation>
        </message>
        <message>
            <source>Выполнять полный цикл оповещения (Хозяин-1..-8, e-mail), иначе цикл прекращается при поднятии трубки текущим Хозяином</source>
            <translation>Run the full notification cycle (Owner-1..-8, e-mail); otherwise the cycle stops when the Owner called answers</translation>
        </message>
        <message>
            <source>тревожные тональные сигналы</source>
            <translation>alarm tone signals</translation>
        </message>
        <message>
            <source>Включить тоновое оповещение сработавшего входа при ответе Хозяина на тревожный звонок</source>
            <translation>Play a tone for the tripped input when the Owner answers the alarm call</translation>
        </message>
        <message>
            <source>реагируем на &quot;отбой&quot; (&quot;занято&quot;)</source>
            <translation>react to &quot;hang-up&quot; (&quot;busy&quot;)</translation>
        </message>
        <message>
            <source>на &quot;отбой&quot; не реагируем, поскольку включен полный цикл тревожного оповещения</source>
            <translation>&quot;hang-up&quot; is ignored, as the full alarm notification cycle is on</translation>
        </message>
        <message>
            <source>часов, период выхода из состояния &quot;Невидимый&quot; (GSM-модуль выключен)</source>
            <translation>hours, period of leaving the &quot;Invisible&quot; state (GSM module off)</translation>
        </message>
        <message>
            <source>Время периодического выхода из режима Стелз (GSM-модуль отключен) в часах: от 0 до 255, 0 - выключен этот режим, 255 - выходит на связь только по событию (тревога, периодические данные, пост/снятие охраны)</source>
            <translation>Period of leaving the Stealth mode (GSM module off) in hours: 0 to 255, 0 - the mode is off, 255 - comes online only on an event (alarm, periodic data, arming/disarming)</translation>
        </message>
        <message>
            <source>Задер   жка</source>
            <translation>De-     lay</translation>
        </message>
        <message>
            <source>Включить задержку тревоги по входу или задержка на постановку в охрану по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; </source>
            <translation>Delay the input's alarm, or the arming by the &quot;ARMING/DISARMING INPUT&quot; </translation>
        </message>
        <message>
            <source>Задержка (0-255) тревоги при сработке входа </source>
            <translation>Delay (0-255) of the alarm when the input trips </translation>
        </message>
        <message>
            <source>задержка тревоги, сек</source>
            <translation>alarm delay, s</translation>
        </message>
        <message>
            <source>задержка тревоги, мин</source>
            <translation>alarm delay, min</translation>
        </message>
        <message>
            <source>Задержка (0-255) постановки на охрану по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; </source>
            <translation>Delay (0-255) of the arming by the &quot;ARMING/DISARMING INPUT&quot; </translation>
        </message>
        <message>
            <source>задержка охраны, сек</source>
            <translation>arming delay, s</translation>
        </message>
        <message>
            <source>задержка охраны, мин</source>
            <translation>arming delay, min</translation>
        </message>
        <message>
            <source>Название</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Название входа, выхода - латинские символы, длина - четыре символа</source>
            <translation>Name of the input or output: Latin letters, four characters</translation>
        </message>
        <message>
            <source>Тревога (охрана), в случае</source>
            <translation>Alarm (arming), when</translation>
        </message>
        <message>
            <source>Условия срабатывания входа или условие постановки на охрану</source>
            <translation>When the input trips, or the arming condition</translation>
        </message>
        <message>
            <source>Фильтр, *10 мс</source>
            <translation>Filter, *10 ms</translation>
        </message>
        <message>
            <source>Длина фильтра срабатывания входа в милисекундах, от 0 до 255, цена единицы 10мс</source>
            <translation>Length of the input's trip filter in milliseconds, 0 to 255, one unit is 10 ms</translation>
        </message>
        <message>
            <source>   Вкл</source>
            <translation>   On</translation>
        </message>
        <message>
            <source>Включить мониторинг входа - ГЛАВНЫЙ ВКЛЮЧАТЕЛЬ ВХОДА</source>
            <translation>Monitor the input - THE INPUT'S MAIN SWITCH</translation>
        </message>
        <message>
            <source> Зв кор</source>
            <translation> Call shrt</translation>
        </message>
        <message>
            <source>Короткий звонок оповещения при срабатывании входа</source>
            <translation>Short notification call when the input trips</translation>
        </message>
        <message>
            <source> Зв длин</source>
            <translation> Call long</translation>
        </message>
        <message>
            <source>Длинный звонок оповещения при срабатывании входа</source>
            <translation>Long notification call when the input trips</translation>
        </message>
        <message>
            <source>SMS-оповещения при срабатывании входа</source>
            <translation>SMS notice when the input trips</translation>
        </message>
        <message>
            <source> без   охр</source>
            <translation> not   arm</translation>
        </message>
        <message>
            <source>Вход мониторится при выключенной охране</source>
            <translation>The input is watched while disarmed</translation>
        </message>
        <message>
            <source>  в охр</source>
            <translation> in   arm</translation>
        </message>
        <message>
            <source>Вход мониторится при включенной охране</source>
            <translation>The input is watched while armed</translation>
        </message>
        <message>
            <source> По изм</source>
            <translation> On chng</translation>
        </message>
        <message>
            <source>Вход срабатывает при изменении его состояния</source>
            <translation>The input trips when its state changes</translation>
        </message>
        <message>
            <source> три   бип</source>
            <translation> 3x   beep</translation>
        </message>
        <message>
            <source>При срабатывании входа - три коротких сигнала &quot;Сирены&quot; </source>
            <translation>When the input trips - three short &quot;Siren&quot; signals </translation>
        </message>
        <message>
            <source>длин  бип</source>
            <translation>long  beep</translation>
        </message>
        <message>
            <source>При срабатывании входа - непрерывный сигнал &quot;Сирены&quot; </source>
            <translation>When the input trips - a continuous &quot;Siren&quot; signal </translation>
        </message>
        <message>
            <source>вход  охр</source>
            <translation>arm   input</translation>
        </message>
        <message>
            <source>&quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; - по изменению состояния входа</source>
            <translation>&quot;ARMING/DISARMING INPUT&quot; - by a change of the input's state</translation>
        </message>
        <message>
            <source> мон  охр</source>
            <translation> mon  arm</translation>
        </message>
        <message>
            <source>Мониторинг входа при  постановке на охрану по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; - при нарушенной отмеченного входа в охрану не становится!!!</source>
            <translation>Input watched when arming by the &quot;ARMING/DISARMING INPUT&quot; - with a ticked input tripped the panel does not arm!!!</translation>
        </message>
        <message>
            <source>   1 трев</source>
            <translation>  1 alarm</translation>
        </message>
        <message>
            <source>ТОЛЬКО ОДИН ЦИКЛ ОПОВЕЩЕНИЯ!!! Сброс при постановке/снятии охраны</source>
            <translation>ONLY ONE NOTIFICATION CYCLE!!! Reset by arming/disarming</translation>
        </message>
        <message>
            <source>Тихо</source>
            <translation>Quiet</translation>
        </message>
        <message>
            <source>Тихий (без Сирены) ПЕРВЫЙ тревожный цикл оповещения при нарушенном входе во время постановки на охрану любым способом</source>
            <translation>Quiet (no Siren) FIRST alarm notification cycle when the input is tripped while arming in any way</translation>
        </message>
        <message>
            <source>Текст для коротких СМС при тревоге</source>
            <translation>Text of the short alarm SMS</translation>
        </message>
        <message>
            <source>Текст короткого сообщения (тип сообщения выставляется на закладке &quot;РЕЖИМ, ТЕЛЕФОНЫ&quot;) сработавшего входа</source>
            <translation>Text of the short message (its type is set on the &quot;MODE, PHONES&quot; tab) of the tripped input</translation>
        </message>
        <message>
            <source>Номер входа</source>
            <translation>Input number</translation>
        </message>
        <message>
            <source>убрать минус</source>
            <translation>remove minus</translation>
        </message>
        <message>
            <source>подать минус</source>
            <translation>apply minus</translation>
        </message>
        <message>
            <source>Порог для напряжения сигнала на входе, от 0 до 255, цена единицы 0.1В</source>
            <translation>Threshold of the input's signal voltage, 0 to 255, one unit is 0.1 V</translation>
        </message>
        <message>
            <source>выше +13V</source>
            <translation>above +13V</translation>
        </message>
        <message>
            <source>ниже +13V</source>
            <translation>below +13V</translation>
        </message>
        <message>
            <source>Порог для внешнего напряжения питания, от 0 до 255, цена единицы 0.1В</source>
            <translation>Threshold of the external supply voltage, 0 to 255, one unit is 0.1 V</translation>
        </message>
        <message>
            <source>ниже +11.0V</source>
            <translation>below +11.0V</translation>
        </message>
        <message>
            <source>Порог разового SMS-оповещения на Хозяина-1 о разряде внешнего аккумулятора</source>
            <translation>Threshold of the one SMS notice to Owner-1 about a low external battery</translation>
        </message>
        <message>
            <source>Время звучания короткого сигнала Сирены</source>
            <translation>Sounding time of the short Siren signal</translation>
        </message>
        <message>
            <source>Время (0 - 255 секунд) звучания длинного сигнала Сирены</source>
            <translation>Sounding time (0 - 255 seconds) of the long Siren signal</translation>
        </message>
        <message>
            <source>с, время звучания Сирены</source>
            <translation>s, Siren sounding time</translation>
        </message>
        <message>
            <source>автоотключение сирены</source>
            <translation>siren auto-off</translation>
        </message>
        <message>
            <source>Включить автоматическое отключение Сирены при поднятии трубки Хозяином или оператором при тревожном звонке или при сигнале &quot;отбой&quot; (занято) при включении реакции на него</source>
            <translation>Turn the Siren off by itself when the Owner or the operator answers the alarm call, or on a &quot;hang-up&quot; (busy) signal when the reaction to it is on</translation>
        </message>
        <message>
            <source>ВЫХОДЫ</source>
            <translation>OUTPUTS</translation>
        </message>
        <message>
            <source>ВЫХОДЫ могут работать в различных режимах (выпадающий список)</source>
            <translation>The OUTPUTS can work in several modes (drop-down list)</translation>
        </message>
        <message>
            <source>номер входа --&gt;</source>
            <translation>input number --&gt;</translation>
        </message>
        <message>
            <source>Входы, на которые реагирует выход, режим работы которого выбран &quot; ... при нарушении входа ---&gt;&quot; </source>
            <translation>Inputs the output reacts to when its mode is &quot; ... on input trip ---&gt;&quot; </translation>
        </message>
        <message>
            <source>длина импульса в секундах</source>
            <translation>pulse length in seconds</translation>
        </message>
        <message>
            <source>Длина импульса на выходе, режим работы которого выбран типа &quot; Импульс ...&quot; </source>
            <translation>Length of the output's pulse when its mode is of the &quot; Pulse ...&quot; kind </translation>
        </message>
        <message>
            <source>Инверсия сигнала</source>
            <translation>Inverted signal</translation>
        </message>
        <message>
            <source>Инверсия сигнала на выходе</source>
            <translation>The output's signal inverted</translation>
        </message>
        <message>
            <source>Номер выхода</source>
            <translation>Output number</translation>
        </message>
        <message>
            <source>Сирена, выдает &quot;минус&quot;</source>
            <translation>Siren, gives &quot;minus&quot;</translation>
        </message>
        <message>
            <source>пользовательский-SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>user-SMS,DTMF,gives &quot;minus&quot;</translation>
        </message>
        <message>
            <source>пользовательский-Звонком,SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>user-Call,SMS,DTMF,gives &quot;minus&quot;</translation>
        </message>
        <message>
            <source>импульс-SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>pulse-SMS,DTMF,gives &quot;minus&quot;</translation>
        </message>
        <message>
            <source>импульс-Звонком,SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>pulse-Call,SMS,DTMF,gives &quot;minus&quot;</translation>
        </message>
        <message>
            <source>внешний светодиод, выдает &quot;минус&quot;</source>
            <translation>external LED, gives &quot;minus&quot;</translation>
        </message>
        <message>
            <source>при охране выдает &quot;минус&quot;</source>
            <translation>gives &quot;minus&quot; while armed</translation>
        </message>
        <message>
            <source>выдает сигнал &quot;минус&quot; при нарушении входа ----&gt;</source>
            <translation>gives &quot;minus&quot; on input trip ----&gt;</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при ПОСТ/СНЯТ охраны</source>
            <translation>gives a pulse (minus) on ARM/DISARM</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при нарушении входа ----&gt;</source>
            <translation>gives a pulse (minus) on input trip ----&gt;</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при СНЯТИИ охраны</source>
            <translation>gives a pulse (minus) on DISARMING</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при ПОСТ. на охрану</source>
            <translation>gives a pulse (minus) on ARMING</translation>
        </message>
        <message>
            <source>термостат по внутренней Т</source>
            <translation>thermostat on internal T</translation>
        </message>
        <message>
            <source>выдает сигнал &quot;минус&quot; при отсутствии GSM-сети</source>
            <translation>gives &quot;minus&quot; without the GSM network</translation>
        </message>
        <message>
            <source>термостат по внешней Т</source>
            <translation>thermostat on external T</translation>
        </message>
        <message>
            <source>выдает сигнал &quot;минус&quot; при голосовом соединении</source>
            <translation>gives &quot;minus&quot; during a voice call</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает/снимает активный сигнал - управляется SMS, DTMF-командой</source>
            <translation>User output, gives/removes the active signal - controlled by SMS, DTMF command</translation>
        </message>
        <message>
            <source>Длина импульса в секундах (0-255)</source>
            <translation>Pulse length in seconds (0-255)</translation>
        </message>
        <message>
            <source>подать &quot;минус&quot;</source>
            <translation>apply &quot;minus&quot;</translation>
        </message>
        <message>
            <source>Включить активный уровень сигнала на выходе при включении устройства</source>
            <translation>Give the output's active level when the panel is switched on</translation>
        </message>
        <message>
            <source>Выход работает в режиме &quot;СИРЕНА&quot;</source>
            <translation>The output works as the &quot;SIREN&quot;</translation>
        </message>
        <message>
            <source>Выход работает в режиме &quot;СВЕТОДИОД&quot; - копирует внутренний светодиод</source>
            <translation>The output works as the &quot;LED&quot; - it follows the internal LED</translation>
        </message>
        <message>
            <source>Действия при входящем звонке Хозяина</source>
            <translation>What an Owner's incoming call does</translation>
        </message>
        <message>
            <source>Автоподнятие - для аудиоконтроля или DTMF-команд, Конференция - для аудио контроля/пополнения счета карты, управление ОХРАНОЙ или ВЫХОДАМИ</source>
            <translation>Auto-answer - for listening in or DTMF commands, Conference - for listening in/topping up the card, control of ARMING or OUTPUTS</translation>
        </message>
        <message>
            <source>Звонок от Хозяина</source>
            <translation>Call from the Owner</translation>
        </message>
        <message>
            <source>Автопо- днятие</source>
            <translation>Auto-answer</translation>
        </message>
        <message>
            <source>Конфе- ренция</source>
            <translation>Conference</translation>
        </message>
        <message>
            <source>вкл/выкл охрану</source>
            <translation>arm/disarm</translation>
        </message>
        <message>
            <source>вкл/выкл пользов. выхода</source>
            <translation>user output on/off</translation>
        </message>
        <message>
            <source>Усиление микрофона - &gt;</source>
            <translation>Microphone gain - &gt;</translation>
        </message>
        <message>
            <source>низкое</source>
            <translation>low</translation>
        </message>
        <message>
            <source>среднее</source>
            <translation>medium</translation>
        </message>
        <message>
            <source>высокое</source>
            <translation>high</translation>
        </message>
        <message>
            <source>Чувствительность микрофонного входа во время соединения</source>
            <translation>Sensitivity of the microphone input during a call</translation>
        </message>
        <message>
            <source>номер Пополнение/Баланс  при Конференции (ТЛ 433, МТС 7722)</source>
            <translation>Top-up/Balance number  for the Conference (TL 433, MTS 7722)</translation>
        </message>
        <message>
            <source>Сервисный номер оператора (например, Пополнение/Баланс), с которым устройство сделает конференцию при входящем звонке Хозяина</source>
            <translation>Operator's service number (for example, Top-up/Balance) the panel joins into a conference on an Owner's incoming call</translation>
        </message>
        <message>
            <source>Выход</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны &quot;ЗВОНКОМ ХОЗЯИНА&quot;</source>
            <translation>Owners notified of arming/disarming by an &quot;OWNER'S CALL&quot;</translation>
        </message>
        <message>
            <source>Звонок Хозяину</source>
            <translation>Call to Owner</translation>
        </message>
        <message>
            <source>Оповещения Хозяев звонком при ВКЛ/ВЫКЛ охраны входящим звонком Хозяина (для каждого Хозяина)</source>
            <translation>Owners notified by a call of arming/disarming by an Owner's incoming call (for each Owner)</translation>
        </message>
        <message>
            <source>SMS Хозяину</source>
            <translation>SMS to Owner</translation>
        </message>
        <message>
            <source>Оповещения Хозяев SMS при ВКЛ/ВЫКЛ охраны входящим звонком Хозяина (для каждого Хозяина)</source>
            <translation>Owners notified by SMS of arming/disarming by an Owner's incoming call (for each Owner)</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны &quot;ВХОДОМ ПОСТ/СНЯТИЯ&quot;</source>
            <translation>Owners notified of arming/disarming by the &quot;ARMING INPUT&quot;</translation>
        </message>
        <message>
            <source>Оповещения Хозяина при ВКЛ/ВЫКЛ охраны сигналом по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; (выставляется на закладке ВХОДА/ВЫХОДА)</source>
            <translation>The Owner notified of arming/disarming by a signal on the &quot;ARMING/DISARMING INPUT&quot; (set on the INPUTS/OUTPUTS tab)</translation>
        </message>
        <message>
            <source> Звонок</source>
            <translation> Call</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны DTMF-командой</source>
            <translation>Owners notified of arming/disarming by a DTMF command</translation>
        </message>
        <message>
            <source>Оповещения Хозяина при ВКЛ/ВЫКЛ охраны DTMF-командой (*121 вкл, *120  выкл), которые доступны при автоподнятии, или тревожном звонке, или перезвоне по SMS-команде Callme5j</source>
            <translation>The Owner notified of arming/disarming by a DTMF command (*121 on, *120 off), available on auto-answer, an alarm call or a call back by the SMS command Callme5j</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны SMS-командой</source>
            <translation>Owners notified of arming/disarming by an SMS command</translation>
        </message>
        <message>
            <source>Оповещения Хозяина при ВКЛ/ВЫКЛ охраны SMS-командой (OXR-on5j/OXR-of5j)</source>
            <translation>The Owner notified of arming/disarming by an SMS command (OXR-on5j/OXR-of5j)</translation>
        </message>
        <message>
            <source>Выключена автопостановка на охрану</source>
            <translation>Auto-arming off</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 00 часов</source>
            <translation>Auto-arming at 00:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 01 час</source>
            <translation>Auto-arming at 01:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 02 часа</source>
            <translation>Auto-arming at 02:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 03 часа</source>
            <translation>Auto-arming at 03:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 04 часа</source>
            <translation>Auto-arming at 04:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 05 часов</source>
            <translation>Auto-arming at 05:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 06 часов</source>
            <translation>Auto-arming at 06:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 07 часов</source>
            <translation>Auto-arming at 07:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 08 часов</source>
            <translation>Auto-arming at 08:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 09 часов</source>
            <translation>Auto-arming at 09:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 10 часов</source>
            <translation>Auto-arming at 10:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 11 часов</source>
            <translation>Auto-arming at 11:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 12 часов</source>
            <translation>Auto-arming at 12:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 13 часов</source>
            <translation>Auto-arming at 13:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 14 часов</source>
            <translation>Auto-arming at 14:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 15 часов</source>
            <translation>Auto-arming at 15:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 16 часов</source>
            <translation>Auto-arming at 16:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 17 часов</source>
            <translation>Auto-arming at 17:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 18 часов</source>
            <translation>Auto-arming at 18:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 19 часов</source>
            <translation>Auto-arming at 19:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 20 часов</source>
            <translation>Auto-arming at 20:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 21 час</source>
            <translation>Auto-arming at 21:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 22 часа</source>
            <translation>Auto-arming at 22:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 23 часа</source>
            <translation>Auto-arming at 23:00</translation>
        </message>
        <message>
            <source>Автоматическая постановка на охрану по внутренним часам прибора происходит на протяжении выбранного часа с смс-оповещением на Хозяина-1</source>
            <translation>Automatic arming by the panel's internal clock happens within the chosen hour, with an SMS notice to Owner-1</translation>
        </message>
        <message>
            <source>ХОЗЯЕВАМ SMS  ЗВОНОК</source>
            <translation>TO OWNERS SMS   CALL</translation>
        </message>
        <message>
            <source>ОБЩИЕ ВКЛЮЧАТЕЛИ ДЛЯ РАЗДЕЛЕНИЯ ДЕЙСТВИЙ ПРИ ПОСТАНОВКЕ И СНЯТИИ С ОХРАНЫ ЛЮБЫМИ СПОСОБАМИ!!!</source>
            <translation>COMMON SWITCHES THAT SEPARATE WHAT ARMING AND DISARMING DO, HOWEVER THEY ARE DONE!!!</translation>
        </message>
        <message>
            <source>Постановка на охрану

Снятие с охраны</source>
            <translation>Arming

Disarming</translation>
        </message>
        <message>
            <source>Способ оповещения отмеченным Хозяевам при постановке на охрану и при ее снятии</source>
            <translation>How the ticked Owners are notified of arming and disarming</translation>
        </message>
        <message>
            <source>короткий</source>
            <translation>short</translation>
        </message>
        <message>
            <source>длинный</source>
            <translation>long</translation>
        </message>
        <message>
            <source>Откл. &quot;Сирену&quot; при ВКЛ/ВЫКЛ охраны</source>
            <translation>&quot;Siren&quot; off on arming/disarming</translation>
        </message>
        <message>
            <source>Отключить сигналы &quot;Сирены&quot; при постановке/снятии охраны (останутся только при тревоге) </source>
            <translation>No &quot;Siren&quot; signals on arming/disarming (only on alarms) </translation>
        </message>
        <message>
            <source>плата тип q</source>
            <translation>board type q</translation>
        </message>
        <message>
            <source>плата тип qn</source>
            <translation>board type qn</translation>
        </message>
        <message>
            <source>  выход3</source>
            <translation>  output3</translation>
        </message>
        <message>
            <source>  выход2</source>
            <translation>  output2</translation>
        </message>
        <message>
            <source>  выход1</source>
            <translation>  output1</translation>
        </message>
        <message>
            <source>  корпус</source>
            <translation>  ground</translation>
        </message>
        <message>
            <source>  вход4</source>
            <translation>  input4</translation>
        </message>
        <message>
            <source>  вход3</source>
            <translation>  input3</translation>
        </message>
        <message>
            <source>  вход2</source>
            <translation>  input2</translation>
        </message>
        <message>
            <source>  вход1</source>
            <translation>  input1</translation>
        </message>
        <message>
            <source> питание +12В (вход8)</source>
            <translation> supply +12V (input8)</translation>
        </message>
        <message>
            <source>Активный уровень выхода &quot;минус&quot;, резистор для светодиода от 500 Ом и выше, +V  - выше +3В</source>
            <translation>Active level of the output is &quot;minus&quot;; LED resistor 500 Ohm or more, +V above +3V</translation>
        </message>
        <message>
            <source>Активный уровень выхода &quot;минус&quot;, +V  - зависит от реле, ток до 0.3А</source>
            <translation>Active level of the output is &quot;minus&quot;; +V depends on the relay, current up to 0.3A</translation>
        </message>
        <message>
            <source>Корпус, используется для шлейфов</source>
            <translation>Ground, for the loops</translation>
        </message>
        <message>
            <source>Вход нарушен при размыкании контактов - &quot;обрыв&quot; нуля</source>
            <translation>The input trips when the contacts open - the zero &quot;breaks&quot;</translation>
        </message>
        <message>
            <source>Вход нарушен при замыкании контактов - &quot;появление&quot; нуля</source>
            <translation>The input trips when the contacts close - the zero &quot;appears&quot;</translation>
        </message>
        <message>
            <source>Корпус, к минусу внешенего источника питания</source>
            <translation>Ground, to the minus of the external power supply</translation>
        </message>
        <message>
            <source>Внешнее питание +12В, мониторинг этого входа выключен</source>
            <translation>External supply +12V; this input is not monitored</translation>
        </message>
        <message>
            <source>ВКЛ. передачу на веб-сервер через GPRS</source>
            <translation>ON sending to the web server over GPRS</translation>
        </message>
        <message>
            <source>интервал периодической передачи данных на веб-сервер, от 0 до 255, 0-выключено, цена единицы - около 1 минуты</source>
            <translation>interval of the periodic data to the web server, 0 to 255, 0 - off, one unit is about 1 minute</translation>
        </message>
        <message>
            <source>ВКЛ синхронизацию внутренних часов с часами веб-сервера</source>
            <translation>ON syncing the internal clock with the web server's clock</translation>
        </message>
        <message>
            <source>Синхронизация внутренних часов с часами веб-сервера при передаче данных на него</source>
            <translation>The internal clock is synced with the web server's clock when data is sent to it</translation>
        </message>
        <message>
            <source>ВКЛ передачу на веб-сервер состояние Баланса SIM-карты</source>
            <translation>ON sending the SIM card Balance to the web server</translation>
        </message>
        <message>
            <source>Проверка в 12 часов каждые сутки по внутренним часам</source>
            <translation>Checked at 12 o'clock every day by the internal clock</translation>
        </message>
        <message>
            <source>ВКЛ передачу на веб-сервер данных при тревоге</source>
            <translation>ON sending data to the web server on alarm</translation>
        </message>
        <message>
            <source>ВКЛ передачу на веб-сервер данных при постановке/снятии охраны</source>
            <translation>ON sending data to the web server on arming/disarming</translation>
        </message>
        <message>
            <source>Точка доступа APN  SIM:</source>
            <translation>Access point APN  SIM:</translation>
        </message>
        <message>
            <source>IP сервера:</source>
            <translation>Server IP:</translation>
        </message>
        <message>
            <source>Порт сервера: </source>
            <translation>Server port: </translation>
        </message>
        <message>
            <source>Серийный номер :</source>
            <translation>Serial number :</translation>
        </message>
        <message>
            <source>Пароль на web-сервер:</source>
            <translation>Web server password:</translation>
        </message>
        <message>
            <source>Точка доступа, которая предоставляется оператором связи для доступа Вашей SIM-карты к ресурсу Интернет</source>
            <translation>The access point the operator gives your SIM card to reach the Internet</translation>
        </message>
        <message>
            <source>IP-адрес (постоянный!!!) веб-сервера, который принимает данные от устройства</source>
            <translation>IP address (a fixed one!!!) of the web server that takes the panel's data</translation>
        </message>
        <message>
            <source>Порт веб-сервера, который принимает данные от устройства</source>
            <translation>Port of the web server that takes the panel's data</translation>
        </message>
        <message>
            <source>показать</source>
            <translation>show</translation>
        </message>
        <message>
            <source>Вход на Web-server (для добавления прибора необходимо его серийный номер и пароль)</source>
            <translation>Log in to the Web server (adding the panel takes its serial number and password)</translation>
        </message>
        <message>
            <source>модем на порте (режим CSD)</source>
            <translation>modem on the port (CSD mode)</translation>
        </message>
        <message>
            <source>Соединение с GSM-сигнализацией через модем. Выберите порт с модемом, поставте здесь птичку и нажмите кнопку Соединится (открыть порт)</source>
            <translation>Connection to the GSM alarm through a modem. Choose the modem's port, tick here and press Connect (open the port)</translation>
        </message>
        <message>
            <source>Хозяин-D  для передачи данных (CSD)   --&gt;</source>
            <translation>Owner-D  for data transfer (CSD)   --&gt;</translation>
        </message>
        <message>
            <source>Телефонный номер модема для CSD-соединения</source>
            <translation>Phone number of the modem for the CSD connection</translation>
        </message>
        <message>
            <source>разрешить вход</source>
            <translation>allow login</translation>
        </message>
        <message>
            <source>Разрешить входящий звонок от модема для CSD-соединения (анализ входящего номера начинается с этой ячейки), иначе соединение не делаем</source>
            <translation>Allow the modem's incoming call for the CSD connection (the incoming number is checked from this cell on); otherwise no connection is made</translation>
        </message>
        <message>
            <source>Управление потоком</source>
            <translation>Flow control</translation>
        </message>
        <message>
            <source>Позвонить</source>
            <translation>Call</translation>
        </message>
        <message>
            <source>Сделать data-соединение с GSM-сигнализацией. Номер модема должен быть Хозяином-D (Shhrtd9f) и разрешено data-соединение (Ptolfi0b) на GSM-сигнализацию</source>
            <translation>Make a data connection to the GSM alarm. The modem's number must be Owner-D (Shhrtd9f) and data connections (Ptolfi0b) allowed on the GSM alarm</translation>
        </message>
        <message>
            <source>Отбой</source>
            <translation>Hang up</translation>
        </message>
        <message>
            <source>Прекратить data-соединение с GSM-сигнализацией</source>
            <translation>End the data connection to the GSM alarm</translation>
        </message>
        <message>
            <source>Отослать СМС --&gt;</source>
            <translation>Send SMS --&gt;</translation>
        </message>
        <message>
            <source>Shhrtd9f - прописать модем</source>
            <translation>Shhrtd9f - register the modem</translation>
        </message>
        <message>
            <source>Ptolfi0b - разрешить CSD-вход</source>
            <translation>Ptolfi0b - allow CSD login</translation>
        </message>
        <message>
            <source>Mkweay1b - запретить CSD-вход</source>
            <translation>Mkweay1b - forbid CSD login</translation>
        </message>
        <message>
            <source>телефон GSM-сигнализации:</source>
            <translation>GSM alarm's phone:</translation>
        </message>
        <message>
            <source>Телефонный номер СИМ-карты GSM-сигнализации, у которого этот модем разрешен для входящего CSD</source>
            <translation>Phone number of the GSM alarm's SIM card on which this modem is allowed for incoming CSD</translation>
        </message>
        <message>
            <source>Имя</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Описание</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Состояние</source>
            <translation>State</translation>
        </message>
        <message>
            <source>Управление</source>
            <translation>Control</translation>
        </message>
        <message>
            <source>Т внешняя,С</source>
            <translation>T external,C</translation>
        </message>
        <message>
            <source>Охрана</source>
            <translation>Armed</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает/снимает активный сигнал - управляется SMS, DTMF-командой, звонком Хозяина</source>
            <translation>User output, gives/removes the active signal - controlled by SMS, DTMF command, the Owner's call</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает/снимает активный - управляется SMS, DTMF-командой, звонком Хозяина</source>
            <translation>User output, gives/removes the active level - controlled by SMS, DTMF command, the Owner's call</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает импульс - управляется SMS, DTMF-командой</source>
            <translation>User output, gives a pulse - controlled by SMS, DTMF command</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает импульс - управляется SMS, DTMF-командой, звонком Хозяина</source>
            <translation>User output, gives a pulse - controlled by SMS, DTMF command, the Owner's call</translation>
        </message>
        <message>
            <source>Выход выдает свой активный уровень в ОХРАНЕ, снимает - В НЕ ОХРАНЕ</source>
            <translation>The output gives its active level while ARMED and removes it while DISARMED</translation>
        </message>
        <message>
            <source>Выход постоянно выдает свой активный уровень при нарушении любого из отмеченных входов</source>
            <translation>The output gives its active level while any of the ticked inputs is tripped</translation>
        </message>
        <message>
            <source>Выход выдает импульс при ПОСТАНОВКЕ/СНЯТИИ ОХРАНЫ</source>
            <translation>The output gives a pulse on ARMING/DISARMING</translation>
        </message>
        <message>
            <source>Выход выдает импульс при нарушении любого из отмеченных входов</source>
            <translation>The output gives a pulse when any of the ticked inputs trips</translation>
        </message>
        <message>
            <source>Выход выдает импульс при СНЯТИИ ОХРАНЫ</source>
            <translation>The output gives a pulse on DISARMING</translation>
        </message>
        <message>
            <source>Выход выдает импульс при ПОСТАНОВКЕ НА ОХРАНУ</source>
            <translation>The output gives a pulse on ARMING</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при внутренней температуре T меньше Тmin и выключает его при Т больше Тmax</source>
            <translation>The output turns its active level on when the internal temperature T is below Tmin and off when T is above Tmax</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при внутренней температуре Т меньше Тmin и выключает его при Т больше Тmax</source>
            <translation>The output turns its active level on when the internal temperature T is below Tmin and off when T is above Tmax</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при отсутсвии регистрации в GSM-сети</source>
            <translation>The output turns its active level on while not registered in the GSM network</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при голосовом соединении для указанных Хозяев</source>
            <translation>The output turns its active level on during a voice call with the given Owners</translation>
        </message>
        <message>
            <source>ВКЛ</source>
            <translation>ON</translation>
        </message>
        <message>
            <source>выкл</source>
            <translation>off</translation>
        </message>
    </context>
    <context>
        <name>Form_help</name>
        <message>
            <source>НЕТ СВЯЗИ ЧЕРЕЗ КАБЕЛЬ</source>
            <translation>NO LINK THROUGH THE CABLE</translation>
        </message>
        <message>
            <source>Нет связи с прибором - попробуйте нажать кратковременно на кнопку в устройстве. Произойдет рестарт и попытка соединения. Если не помагает - закройте программу, отключите и снова подключите кабель к ПК, попробуйте снова. Ниже фрагмент электронной инструкции ...</source>
            <translation>No link to the panel - try pressing the button in the panel briefly. It restarts and tries to connect. If that does not help, close the program, unplug the cable from the PC and plug it in again, then try again. Below is a part of the electronic manual ...</translation>
        </message>
        <message>
            <source>Последовательность действий при использовании кабеля:&#13;
1) выключить Устройство - кратковременно нажать на кнопку и через пару секунд выключить внешнее напряжение питания;&#13;
2) соединить кабель с компьютером и штыревым разъемом на плате;&#13;
3) запустить программу-конфигуратор, выбрать соответствующий порт, нажать кнопку &quot;Соединиться&quot;;&#13;
4) подать на Устройство внешнее питание (оно должно далее присутствовать на протяжении всего процесса конфигурирования). В случае успешного соединения произойдет &quot;подмигивание&quot; признака соединения в окне программы, а в Устройстве будет &quot;гореть&quot; светодиод.&#13;
Если п.4 не выполняется, то либо неверно выбран номер порта, либо неисправен кабель, либо неисправен вход Устройства. Поменяйте номер порта, проверьте соединение кабеля и повторите все, начиная с п.1.&#13;
</source>
            <translation>What to do when using the cable:&#13;
1) switch the Panel off - press its button briefly and a couple of seconds later switch off the external supply;&#13;
2) connect the cable to the computer and to the pin header on the board;&#13;
3) start the configurator, choose the right port, press the &quot;Connect&quot; button;&#13;
4) switch the Panel's external supply on (it must stay on for the whole configuration). When the connection succeeds, the link mark in the program's window &quot;winks&quot; and the LED in the Panel &quot;lights&quot;.&#13;
If step 4 does not happen, either the wrong port is chosen, or the cable is faulty, or the Panel's input is faulty. Change the port number, check the cable's connection and repeat everything from step 1.&#13;
</translation>
        </message>
        <message>
            <source>Закрыть</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>Form_backups</name>
        <message>
            <source>Резервные копии настроек</source>
            <translation>Settings backups</translation>
        </message>
        <message>
            <source>Сравнить с окном</source>
            <translation>Compare with window</translation>
        </message>
        <message>
            <source>Загрузить в окно</source>
            <translation>Load into window</translation>
        </message>
        <message>
            <source>Открыть папку</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Закрыть</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Дата и время</source>
            <translation>Date and time</translation>
        </message>
        <message>
            <source>Серийный номер</source>
            <translation>Serial number</translation>
        </message>
        <message>
            <source>Отличий от окна</source>
            <translation>Differences from window</translation>
        </message>
        <message>
            <source>копий нет</source>
            <translation>no backups</translation>
        </message>
        <message>
            <source>не читается</source>
            <translation>unreadable</translation>
        </message>
        <message>
            <source>не записаны в прибор</source>
            <translation>not written to the panel</translation>
        </message>
    </context>
</TS>
