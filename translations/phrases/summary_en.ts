<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>summary</name>
    <message>
        <source>Сообщается звонком: %1; SMS: %2.</source>
        <translation>Notified by call: %1; by SMS: %2.</translation>
    </message>
    <message>
        <source>Уведомления о постановке и снятии</source>
        <translation>Notices of arming and disarming</translation>
    </message>
    <message>
        <source>без звонка</source>
        <translation>no call</translation>
    </message>
    <message>
        <source>длинный звонок</source>
        <translation>a long call</translation>
    </message>
    <message>
        <source>короткий звонок</source>
        <translation>a short call</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>an SMS</translation>
    </message>
    <message>
        <source>без SMS</source>
        <translation>no SMS</translation>
    </message>
    <message>
        <source>При постановке на охрану: %1, %2.</source>
        <translation>On arming: %1, %2.</translation>
    </message>
    <message>
        <source>При снятии с охраны: %1, %2.</source>
        <translation>On disarming: %1, %2.</translation>
    </message>
    <message>
        <source>Кому именно — по способу постановки, ниже.</source>
        <translation>Who gets them depends on the way of arming, below.</translation>
    </message>
    <message>
        <source>Сирена при постановке и снятии молчит, звучит только при тревоге.</source>
        <translation>The Siren is silent on arming and disarming and sounds only on an alarm.</translation>
    </message>
    <message>
        <source>Сирена подаёт сигналы при постановке и снятии.</source>
        <translation>The Siren beeps on arming and disarming.</translation>
    </message>
    <message>
        <source>Входом охраны</source>
        <translation>By the arming input</translation>
    </message>
    <message>
        <source>Входа охраны нет.</source>
        <translation>There is no arming input.</translation>
    </message>
    <message>
        <source>%1: каждое изменение его состояния ставит на охрану или снимает.</source>
        <translation>%1: each change of its state arms or disarms.</translation>
    </message>
    <message>
        <source>Постановка с задержкой %1.</source>
        <translation>Arming with a delay of %1.</translation>
    </message>
    <message>
        <source>Постановка без задержки.</source>
        <translation>Arming without delay.</translation>
    </message>
    <message>
        <source>Пока нарушен вход %1, прибор не встаёт на охрану.</source>
        <translation>While input %1 is tripped, the panel does not arm.</translation>
    </message>
    <message>
        <source>Пока нарушен любой из входов %1, прибор не встаёт на охрану.</source>
        <translation>While any of inputs %1 is tripped, the panel does not arm.</translation>
    </message>
    <message>
        <source>Звонком Хозяина</source>
        <translation>By an Owner&apos;s call</translation>
    </message>
    <message>
        <source>Ни один Хозяин не ставит на охрану звонком.</source>
        <translation>No Owner arms by a call.</translation>
    </message>
    <message>
        <source>%1 ставит и снимает звонком; сообщается звонком: %2; SMS: %3.</source>
        <translation>%1 arms and disarms by a call; notified by call: %2; by SMS: %3.</translation>
    </message>
    <message>
        <source>Автопостановка</source>
        <translation>Automatic arming</translation>
    </message>
    <message>
        <source>Выключена.</source>
        <translation>Off.</translation>
    </message>
    <message>
        <source>Каждый день в %1 часов по часам прибора, с SMS Хозяину-1.</source>
        <translation>Every day at %1:00 by the panel&apos;s clock, with an SMS to Owner-1.</translation>
    </message>
    <message>
        <source>Постановка на охрану и снятие</source>
        <translation>Arming and disarming</translation>
    </message>
    <message>
        <source>DTMF-командой</source>
        <translation>By a DTMF command</translation>
    </message>
    <message>
        <source>SMS-командой</source>
        <translation>By an SMS command</translation>
    </message>
    <message>
        <source>Срабатывает, когда внешнее питание поднимается выше %1</source>
        <translation>Trips when the external supply rises above %1</translation>
    </message>
    <message>
        <source>Срабатывает, когда внешнее питание падает ниже %1</source>
        <translation>Trips when the external supply falls below %1</translation>
    </message>
    <message>
        <source>Срабатывает при размыкании контакта (обрыв «минуса»)</source>
        <translation>Trips when the contact opens (“minus” lost)</translation>
    </message>
    <message>
        <source>Срабатывает при замыкании контакта (появление «минуса»)</source>
        <translation>Trips when the contact closes (“minus” appears)</translation>
    </message>
    <message>
        <source>, а также при любом изменении состояния</source>
        <translation>, and also on any change of state</translation>
    </message>
    <message>
        <source>; фильтр %1 мс</source>
        <translation>; filter %1 ms</translation>
    </message>
    <message>
        <source>Поднимает тревогу и под охраной, и без охраны.</source>
        <translation>Raises an alarm both armed and disarmed.</translation>
    </message>
    <message>
        <source>Поднимает тревогу только под охраной.</source>
        <translation>Raises an alarm only while armed.</translation>
    </message>
    <message>
        <source>Поднимает тревогу только без охраны.</source>
        <translation>Raises an alarm only while disarmed.</translation>
    </message>
    <message>
        <source>Не контролируется ни под охраной, ни без охраны.</source>
        <translation>Not watched, neither armed nor disarmed.</translation>
    </message>
    <message>
        <source>Длинный звонок о тревоге: %1.</source>
        <translation>Long alarm call: %1.</translation>
    </message>
    <message>
        <source>Короткий звонок о тревоге: %1.</source>
        <translation>Short alarm call: %1.</translation>
    </message>
    <message>
        <source>Звонков о тревоге нет.</source>
        <translation>No alarm calls.</translation>
    </message>
    <message>
        <source>%1 (полная)</source>
        <translation>%1 (full)</translation>
    </message>
    <message>
        <source>%1 (краткая)</source>
        <translation>%1 (short)</translation>
    </message>
    <message>
        <source>никто</source>
        <translation>nobody</translation>
    </message>
    <message>
        <source>SMS о тревоге: %1.</source>
        <translation>Alarm SMS: %1.</translation>
    </message>
    <message>
        <source>SMS о тревоге: %1; текст краткой SMS %2.</source>
        <translation>Alarm SMS: %1; the short SMS reads %2.</translation>
    </message>
    <message>
        <source>SMS о тревоге нет.</source>
        <translation>No alarm SMS.</translation>
    </message>
    <message>
        <source>Сирена: длинный сигнал, %1 с.</source>
        <translation>Siren: a long signal, %1 s.</translation>
    </message>
    <message>
        <source>Сирена: три коротких сигнала.</source>
        <translation>Siren: three short beeps.</translation>
    </message>
    <message>
        <source>Сирена не звучит.</source>
        <translation>The Siren does not sound.</translation>
    </message>
    <message>
        <source>%1 включается, пока вход нарушен.</source>
        <translation>%1 is on while the input is tripped.</translation>
    </message>
    <message>
        <source>%1 выдаёт импульс %2 с.</source>
        <translation>%1 gives a pulse of %2 s.</translation>
    </message>
    <message>
        <source>Вход охраны: каждое изменение его состояния ставит прибор на охрану или снимает с неё.</source>
        <translation>Arming input: each change of its state arms or disarms the panel.</translation>
    </message>
    <message>
        <source>Постановка на охрану с задержкой %1.</source>
        <translation>Arming with a delay of %1.</translation>
    </message>
    <message>
        <source>Тревога с задержкой %1.</source>
        <translation>Alarm with a delay of %1.</translation>
    </message>
    <message>
        <source>Пока вход нарушен, прибор не встаёт на охрану входом охраны.</source>
        <translation>While the input is tripped, the panel does not arm by the arming input.</translation>
    </message>
    <message>
        <source>Только один цикл оповещения до следующей постановки или снятия охраны.</source>
        <translation>Only one notification cycle until the next arming or disarming.</translation>
    </message>
    <message>
        <source>Если вход уже нарушен при постановке на охрану, первый цикл тревоги проходит без Сирены.</source>
        <translation>If the input is already tripped on arming, the first alarm cycle runs without the Siren.</translation>
    </message>
    <message>
        <source>Входы</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Ни один вход не включён: прибор не следит ни за одним входом.</source>
        <translation>No input is on: the panel watches no input.</translation>
    </message>
    <message>
        <source>Выключен вход %1.</source>
        <translation>Input %1 is off.</translation>
    </message>
    <message>
        <source>Выключены входы %1.</source>
        <translation>Inputs %1 are off.</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 ч</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 ч %2 мин</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Допустимо от %1 до %2 °C; фильтр около %3 с.</source>
        <translation>Allowed from %1 to %2 °C; filter about %3 s.</translation>
    </message>
    <message>
        <source>При выходе за пределы SMS: %1; e-mail: %2.</source>
        <translation>Out of range, SMS to: %1; e-mail: %2.</translation>
    </message>
    <message>
        <source>Питание</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>Порог внешнего питания (вход 8) %1.</source>
        <translation>External supply threshold (input 8) %1.</translation>
    </message>
    <message>
        <source>Аккумулятор ниже %1: одна SMS «BATTERY LOW» Хозяину-1.</source>
        <translation>Battery below %1: one SMS “BATTERY LOW” to Owner-1.</translation>
    </message>
    <message>
        <source>При включении и перезапуске прибора — SMS Хозяину-1.</source>
        <translation>When the panel is switched on or restarts, an SMS to Owner-1.</translation>
    </message>
    <message>
        <source>Под охраной при потере GSM-сети — три коротких сигнала Сирены.</source>
        <translation>While armed, on losing the GSM network, three short beeps of the Siren.</translation>
    </message>
    <message>
        <source>Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь только по событиям.</source>
        <translation>“Invisible” mode: the GSM module is off, the panel comes online only on events.</translation>
    </message>
    <message>
        <source>Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь каждые %1 ч и по событиям.</source>
        <translation>“Invisible” mode: the GSM module is off, the panel comes online every %1 h and on events.</translation>
    </message>
    <message>
        <source>Периодическая SMS и баланс</source>
        <translation>Periodic SMS and balance</translation>
    </message>
    <message>
        <source>Периодической SMS нет.</source>
        <translation>No periodic SMS.</translation>
    </message>
    <message>
        <source>Периодическая SMS Хозяину-1 примерно каждые %1.</source>
        <translation>A periodic SMS to Owner-1 about every %1.</translation>
    </message>
    <message>
        <source>Баланс SIM-карты не проверяется.</source>
        <translation>The SIM card&apos;s balance is not checked.</translation>
    </message>
    <message>
        <source>Баланс SIM-карты проверяется ежедневно в 12 часов по часам прибора; ниже %1 — SMS Хозяину-1 и e-mail.</source>
        <translation>The SIM card&apos;s balance is checked daily at 12:00 by the panel&apos;s clock; below %1, an SMS to Owner-1 and an e-mail.</translation>
    </message>
    <message>
        <source>Запрос баланса %1 (также DTMF-командой *809, ответ SMS).</source>
        <translation>Balance request %1 (also by the DTMF command *809, answered by SMS).</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Адрес e-mail не задан.</source>
        <translation>No e-mail address is set.</translation>
    </message>
    <message>
        <source>Сообщения о тревоге, балансе и температуре уходят на %1 через номер %2.</source>
        <translation>Messages about alarms, the balance and the temperature go to %1 through the number %2.</translation>
    </message>
    <message>
        <source>(не задан)</source>
        <translation>(not set)</translation>
    </message>
    <message>
        <source>Тема письма %1.</source>
        <translation>Subject %1.</translation>
    </message>
    <message>
        <source>Оповещение</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Всегда полный цикл: все отмеченные Хозяева по очереди, затем e-mail.</source>
        <translation>Always the full cycle: every ticked Owner in turn, then the e-mail.</translation>
    </message>
    <message>
        <source>Цикл кончается, когда Хозяин ответит или сбросит звонок («отбой»); после отбоя — минута паузы для входящего звонка.</source>
        <translation>The cycle ends when an Owner answers or rejects the call (“hang-up”); after a hang-up, a minute&apos;s pause for an incoming call.</translation>
    </message>
    <message>
        <source>Цикл кончается, когда Хозяин ответит.</source>
        <translation>The cycle ends when an Owner answers.</translation>
    </message>
    <message>
        <source>Ответившему звучат тональные сигналы сработавшего входа.</source>
        <translation>The one who answers hears the tones of the tripped input.</translation>
    </message>
    <message>
        <source>Тональных сигналов при ответе нет.</source>
        <translation>No tones on answering.</translation>
    </message>
    <message>
        <source>Сирена выключается, когда Хозяин ответит на звонок о тревоге.</source>
        <translation>The Siren turns off when an Owner answers the alarm call.</translation>
    </message>
    <message>
        <source>Выполнение SMS-команды прибор звонком не подтверждает.</source>
        <translation>The panel does not confirm a carried-out SMS command by a call.</translation>
    </message>
    <message>
        <source>Время в SMS не указывается.</source>
        <translation>SMS carry no time.</translation>
    </message>
    <message>
        <source>Чувствительность микрофона низкая.</source>
        <translation>Microphone sensitivity: low.</translation>
    </message>
    <message>
        <source>Чувствительность микрофона средняя.</source>
        <translation>Microphone sensitivity: medium.</translation>
    </message>
    <message>
        <source>Чувствительность микрофона высокая.</source>
        <translation>Microphone sensitivity: high.</translation>
    </message>
    <message>
        <source>Температура, питание, сообщения</source>
        <translation>Temperature, power supply, messages</translation>
    </message>
    <message>
        <source>Внутренняя температура</source>
        <translation>Internal temperature</translation>
    </message>
    <message>
        <source>Внешний датчик температуры</source>
        <translation>External temperature sensor</translation>
    </message>
    <message>
        <source>Связь: GPRS и CSD</source>
        <translation>Links: GPRS and CSD</translation>
    </message>
    <message>
        <source>Передача на веб-сервер выключена.</source>
        <translation>Sending to the web server is off.</translation>
    </message>
    <message>
        <source>Сервер %1, порт %2, точка доступа %3.</source>
        <translation>Server %1, port %2, access point %3.</translation>
    </message>
    <message>
        <source>Периодической передачи нет.</source>
        <translation>No periodic sending.</translation>
    </message>
    <message>
        <source>Данные передаются примерно каждые %1 мин.</source>
        <translation>Data are sent about every %1 min.</translation>
    </message>
    <message>
        <source>тревоги</source>
        <translation>alarms</translation>
    </message>
    <message>
        <source>постановка и снятие</source>
        <translation>arming and disarming</translation>
    </message>
    <message>
        <source>баланс SIM-карты</source>
        <translation>the SIM card&apos;s balance</translation>
    </message>
    <message>
        <source>Передаются: только периодические данные.</source>
        <translation>Sent: periodic data only.</translation>
    </message>
    <message>
        <source>Передаются: %1.</source>
        <translation>Sent: %1.</translation>
    </message>
    <message>
        <source>Часы прибора сверяются с веб-сервером.</source>
        <translation>The panel&apos;s clock is set from the web server.</translation>
    </message>
    <message>
        <source>Номер модема (Хозяин-D): не задан.</source>
        <translation>Modem number (Owner-D): not set.</translation>
    </message>
    <message>
        <source>Номер модема (Хозяин-D): %1.</source>
        <translation>Modem number (Owner-D): %1.</translation>
    </message>
    <message>
        <source>Входящее CSD-соединение с него разрешено.</source>
        <translation>An incoming CSD connection from it is allowed.</translation>
    </message>
    <message>
        <source>Входящие CSD-соединения прибор отклоняет.</source>
        <translation>The panel refuses incoming CSD connections.</translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Серийный номер: %1.</source>
        <translation>Serial number: %1.</translation>
    </message>
    <message>
        <source>Серийный номер: неизвестно.</source>
        <translation>Serial number: unknown.</translation>
    </message>
    <message>
        <source>Версия прошивки: %1.</source>
        <translation>Firmware version: %1.</translation>
    </message>
    <message>
        <source>Версия прошивки: неизвестно.</source>
        <translation>Firmware version: unknown.</translation>
    </message>
    <message>
        <source>Настройки считаны: %1.</source>
        <translation>Settings read: %1.</translation>
    </message>
    <message>
        <source>Настройки считаны: неизвестно.</source>
        <translation>Settings read: unknown.</translation>
    </message>
    <message>
        <source>ни один вход не отмечен</source>
        <translation>no input ticked</translation>
    </message>
    <message>
        <source>Работает как Сирена.</source>
        <translation>Works as the Siren.</translation>
    </message>
    <message>
        <source>Пользовательский: включается и выключается SMS- и DTMF-командами.</source>
        <translation>User output: turned on and off by SMS and DTMF commands.</translation>
    </message>
    <message>
        <source>Пользовательский: включается и выключается SMS- и DTMF-командами и звонком Хозяина (звонком переключают: %1).</source>
        <translation>User output: turned on and off by SMS and DTMF commands and by an Owner&apos;s call (switched by a call: %1).</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с по SMS- или DTMF-команде.</source>
        <translation>Gives a pulse of %1 s on an SMS or DTMF command.</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с по SMS- или DTMF-команде и по звонку Хозяина (звонком: %2).</source>
        <translation>Gives a pulse of %1 s on an SMS or DTMF command and on an Owner&apos;s call (by a call: %2).</translation>
    </message>
    <message>
        <source>Внешний светодиод: повторяет светодиод прибора.</source>
        <translation>External LED: repeats the panel&apos;s LED.</translation>
    </message>
    <message>
        <source>Включён, пока прибор на охране; без охраны выключен.</source>
        <translation>On while the panel is armed; off while disarmed.</translation>
    </message>
    <message>
        <source>Включён, пока нарушен любой из отмеченных входов (%1).</source>
        <translation>On while any of the ticked inputs is tripped (%1).</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при постановке на охрану и при снятии с охраны.</source>
        <translation>Gives a pulse of %1 s on arming and on disarming.</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при нарушении любого из отмеченных входов (%2).</source>
        <translation>Gives a pulse of %1 s when any of the ticked inputs trips (%2).</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при снятии с охраны.</source>
        <translation>Gives a pulse of %1 s on disarming.</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при постановке на охрану.</source>
        <translation>Gives a pulse of %1 s on arming.</translation>
    </message>
    <message>
        <source>Термостат по внутренней температуре: включается ниже %1 °C, выключается выше %2 °C.</source>
        <translation>Thermostat on the internal temperature: turns on below %1 °C, off above %2 °C.</translation>
    </message>
    <message>
        <source>Включён, пока прибор не зарегистрирован в GSM-сети.</source>
        <translation>On while the panel is not registered in the GSM network.</translation>
    </message>
    <message>
        <source>Термостат по внешней температуре; уставка не задана.</source>
        <translation>Thermostat on the external temperature; no set point is set.</translation>
    </message>
    <message>
        <source>Термостат по внешней температуре: включается ниже %1 °C, выключается выше %1 °C.</source>
        <translation>Thermostat on the external temperature: turns on below %1 °C, off above %1 °C.</translation>
    </message>
    <message>
        <source>Включён во время голосового соединения с Хозяевами: %1.</source>
        <translation>On during a voice call with the Owners: %1.</translation>
    </message>
    <message>
        <source>Режим не задан.</source>
        <translation>No mode is set.</translation>
    </message>
    <message>
        <source>Сигнал инвертирован.</source>
        <translation>The signal is inverted.</translation>
    </message>
    <message>
        <source>Сигнал не инвертирован: активный уровень — «минус».</source>
        <translation>The signal is not inverted: the active level is “minus”.</translation>
    </message>
    <message>
        <source>При включении прибора выход сразу включается.</source>
        <translation>When the panel is switched on, the output turns on at once.</translation>
    </message>
    <message>
        <source>При включении прибора выход выключен.</source>
        <translation>When the panel is switched on, the output is off.</translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Номер %1.</source>
        <translation>Number %1.</translation>
    </message>
    <message>
        <source>Звонок о тревоге отмечен, но ни один вход не звонит ему.</source>
        <translation>The alarm call is ticked, but no input calls this Owner.</translation>
    </message>
    <message>
        <source>Звонок о тревоге: %1.</source>
        <translation>Alarm call: %1.</translation>
    </message>
    <message>
        <source>Звонков о тревоге не получает.</source>
        <translation>Gets no alarm calls.</translation>
    </message>
    <message>
        <source>SMS о тревоге отмечена, но ни один вход не пишет ему.</source>
        <translation>The alarm SMS is ticked, but no input texts this Owner.</translation>
    </message>
    <message>
        <source>SMS о тревоге (полная): %1.</source>
        <translation>Alarm SMS (full): %1.</translation>
    </message>
    <message>
        <source>SMS о тревоге (краткая): %1.</source>
        <translation>Alarm SMS (short): %1.</translation>
    </message>
    <message>
        <source>SMS о тревоге не получает.</source>
        <translation>Gets no alarm SMS.</translation>
    </message>
    <message>
        <source>Может управлять прибором SMS-командами.</source>
        <translation>May control the panel by SMS commands.</translation>
    </message>
    <message>
        <source>прибор сам поднимает трубку (прослушивание, DTMF-команды)</source>
        <translation>the panel answers by itself (listening in, DTMF commands)</translation>
    </message>
    <message>
        <source>конференция со служебным номером %1</source>
        <translation>a conference with the service number %1</translation>
    </message>
    <message>
        <source>звонок ставит на охрану и снимает с неё</source>
        <translation>the call arms and disarms</translation>
    </message>
    <message>
        <source>звонок переключает пользовательские выходы</source>
        <translation>the call switches the user outputs</translation>
    </message>
    <message>
        <source>На его звонок прибор трубку не поднимает.</source>
        <translation>The panel does not answer this Owner&apos;s call.</translation>
    </message>
    <message>
        <source>Когда он звонит: %1.</source>
        <translation>When this Owner calls: %1.</translation>
    </message>
    <message>
        <source>Хозяева</source>
        <translation>Owners</translation>
    </message>
    <message>
        <source>%1: номер не задан, прибор ему не звонит и не пишет.</source>
        <translation>%1: no number is set, the panel neither calls nor texts this Owner.</translation>
    </message>
    <message>
        <source>%1: номера не заданы, прибор им не звонит и не пишет.</source>
        <translation>%1: no numbers are set, the panel neither calls nor texts them.</translation>
    </message>
    <message>
        <source>SMS-команды (код не задан) прибор принимает с любого номера.</source>
        <translation>The panel takes SMS commands (no code set) from any number.</translation>
    </message>
    <message>
        <source>SMS-команды (код не задан) прибор принимает только от: %1.</source>
        <translation>The panel takes SMS commands (no code set) only from: %1.</translation>
    </message>
    <message>
        <source>SMS-команды с кодом %1 прибор принимает с любого номера.</source>
        <translation>The panel takes SMS commands with the code %1 from any number.</translation>
    </message>
    <message>
        <source>SMS-команды с кодом %1 прибор принимает только от: %2.</source>
        <translation>The panel takes SMS commands with the code %1 only from: %2.</translation>
    </message>
    <message>
        <source>SMS-команды</source>
        <translation>SMS commands</translation>
    </message>
    <message>
        <source>Проверьте: замечаний нет.</source>
        <translation>Check: nothing to remark.</translation>
    </message>
    <message>
        <source>Проверьте:</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>Проверьте</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>Nothing to remark.</translation>
    </message>
    <message>
        <source>Вход %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Вход %1 %2</source>
        <translation>Input %1 %2</translation>
    </message>
    <message>
        <source>Выход %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Выход %1 %2</source>
        <translation>Output %1 %2</translation>
    </message>
    <message>
        <source>Хозяин-%1</source>
        <translation>Owner-%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>номер не задан</source>
        <translation>no number set</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>вход %1</source>
        <translation>input %1</translation>
    </message>
    <message>
        <source>входы %1</source>
        <translation>inputs %1</translation>
    </message>
    <message>
        <source>%1 В</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Настройки прибора простыми словами</source>
        <translation>The panel&apos;s settings in plain words</translation>
    </message>
    <message>
        <source>%1 включён, но не контролируется ни под охраной, ни без охраны.</source>
        <translation>%1 is on but not watched, neither armed nor disarmed.</translation>
    </message>
    <message>
        <source>%1 включён, но о его тревоге не узнает ни один Хозяин с номером: ни звонка, ни SMS.</source>
        <translation>%1 is on, but no Owner with a number hears of its alarm: neither a call nor an SMS.</translation>
    </message>
    <message>
        <source>%1 отмечен для звонка или SMS о тревоге, но его номер не задан.</source>
        <translation>%1 is ticked for an alarm call or SMS, but has no number set.</translation>
    </message>
    <message>
        <source>%1 отмечены для звонка или SMS о тревоге, но их номера не заданы.</source>
        <translation>%1 are ticked for an alarm call or SMS, but have no numbers set.</translation>
    </message>
    <message>
        <source>Номер модема (Хозяин-D)</source>
        <translation>The modem number (Owner-D)</translation>
    </message>
    <message>
        <source>Номер службы SMS→e-mail</source>
        <translation>The SMS→e-mail service number</translation>
    </message>
    <message>
        <source>Номер Хозяина-%1</source>
        <translation>The number of Owner-%1</translation>
    </message>
    <message>
        <source>%1 %2 не набирается: в номере только цифры и «+» в начале.</source>
        <translation>%1 %2 cannot be dialled: a number holds only digits and a leading “+”.</translation>
    </message>
    <message>
        <source>%1 %2 длиннее %3 знаков.</source>
        <translation>%1 %2 is longer than %3 characters.</translation>
    </message>
    <message>
        <source>Длинный сигнал Сирены включён (%1), но время звучания Сирены 0 с.</source>
        <translation>The long Siren signal is on (%1), but the Siren sounds for 0 s.</translation>
    </message>
    <message>
        <source>Код SMS-команд не задан, а команды принимаются с любого номера.</source>
        <translation>No SMS command code is set, and commands are taken from any number.</translation>
    </message>
    <message>
        <source>Код SMS-команд не задан.</source>
        <translation>No SMS command code is set.</translation>
    </message>
    <message>
        <source>Код SMS-команд заводской («5j»), а команды принимаются с любого номера.</source>
        <translation>The SMS command code is the factory one (“5j”), and commands are taken from any number.</translation>
    </message>
    <message>
        <source>Код SMS-команд заводской («5j»).</source>
        <translation>The SMS command code is the factory one (“5j”).</translation>
    </message>
    <message>
        <source>%1 работает «при нарушении входа», но ни один вход не отмечен.</source>
        <translation>%1 works “on input trip”, but no input is ticked.</translation>
    </message>
    <message>
        <source>Адрес e-mail задан, но номер службы SMS→e-mail пуст: письма не уйдут.</source>
        <translation>An e-mail address is set, but the SMS→e-mail service number is empty: no e-mail will go.</translation>
    </message>
    <message>
        <source>Передача через GPRS включена, но адрес сервера не задан.</source>
        <translation>Sending over GPRS is on, but no server address is set.</translation>
    </message>
    <message>
        <source>Входящее CSD-соединение разрешено, но номер модема (Хозяин-D) не задан.</source>
        <translation>An incoming CSD connection is allowed, but the modem number (Owner-D) is not set.</translation>
    </message>
    <message>
        <source>внутренняя температура</source>
        <translation>internal temperature</translation>
    </message>
    <message>
        <source>внешняя температура</source>
        <translation>external temperature</translation>
    </message>
    <message>
        <source>Письма e-mail отмечены (%1), но адрес e-mail не задан: письма не уйдут.</source>
        <translation>E-mail messages are ticked (%1), but no e-mail address is set: no mail will be sent.</translation>
    </message>
    <message>
        <source>Порог внешнего питания (вход 8) задан: %1, но вход 8 выключен, и порог не действует.</source>
        <translation>The external supply threshold (input 8) is set to %1, but input 8 is off, so the threshold has no effect.</translation>
    </message>
</context>
</TS>
