<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>summary</name>
    <message>
        <source>Сообщается звонком: %1; SMS: %2.</source>
        <translation>Сповіщається дзвінком: %1; SMS: %2.</translation>
    </message>
    <message>
        <source>Уведомления о постановке и снятии</source>
        <translation>Сповіщення про постановку та зняття</translation>
    </message>
    <message>
        <source>без звонка</source>
        <translation>без дзвінка</translation>
    </message>
    <message>
        <source>длинный звонок</source>
        <translation>довгий дзвінок</translation>
    </message>
    <message>
        <source>короткий звонок</source>
        <translation>короткий дзвінок</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>без SMS</source>
        <translation>без SMS</translation>
    </message>
    <message>
        <source>При постановке на охрану: %1, %2.</source>
        <translation>При постановці на охорону: %1, %2.</translation>
    </message>
    <message>
        <source>При снятии с охраны: %1, %2.</source>
        <translation>При знятті з охорони: %1, %2.</translation>
    </message>
    <message>
        <source>Кому именно — по способу постановки, ниже.</source>
        <translation>Кому саме — за способом постановки, нижче.</translation>
    </message>
    <message>
        <source>Сирена при постановке и снятии молчит, звучит только при тревоге.</source>
        <translation>Сирена при постановці та знятті мовчить, звучить лише при тривозі.</translation>
    </message>
    <message>
        <source>Сирена подаёт сигналы при постановке и снятии.</source>
        <translation>Сирена подає сигнали при постановці та знятті.</translation>
    </message>
    <message>
        <source>Входом охраны</source>
        <translation>Входом охорони</translation>
    </message>
    <message>
        <source>Входа охраны нет.</source>
        <translation>Входу охорони немає.</translation>
    </message>
    <message>
        <source>%1: каждое изменение его состояния ставит на охрану или снимает.</source>
        <translation>%1: кожна зміна його стану ставить на охорону або знімає з неї.</translation>
    </message>
    <message>
        <source>Постановка с задержкой %1.</source>
        <translation>Постановка із затримкою %1.</translation>
    </message>
    <message>
        <source>Постановка без задержки.</source>
        <translation>Постановка без затримки.</translation>
    </message>
    <message>
        <source>Пока нарушен вход %1, прибор не встаёт на охрану.</source>
        <translation>Поки порушено вхід %1, прилад не стає на охорону.</translation>
    </message>
    <message>
        <source>Пока нарушен любой из входов %1, прибор не встаёт на охрану.</source>
        <translation>Поки порушено будь-який із входів %1, прилад не стає на охорону.</translation>
    </message>
    <message>
        <source>Звонком Хозяина</source>
        <translation>Дзвінком Власника</translation>
    </message>
    <message>
        <source>Ни один Хозяин не ставит на охрану звонком.</source>
        <translation>Жоден Власник не ставить на охорону дзвінком.</translation>
    </message>
    <message>
        <source>%1 ставит и снимает звонком; сообщается звонком: %2; SMS: %3.</source>
        <translation>%1 ставить і знімає дзвінком; сповіщається дзвінком: %2; SMS: %3.</translation>
    </message>
    <message>
        <source>Автопостановка</source>
        <translation>Автопостановка</translation>
    </message>
    <message>
        <source>Выключена.</source>
        <translation>Вимкнена.</translation>
    </message>
    <message>
        <source>Каждый день в %1 часов по часам прибора, с SMS Хозяину-1.</source>
        <translation>Щодня о %1:00 за годинником приладу, з SMS Власнику-1.</translation>
    </message>
    <message>
        <source>Постановка на охрану и снятие</source>
        <translation>Постановка на охорону та зняття</translation>
    </message>
    <message>
        <source>DTMF-командой</source>
        <translation>DTMF-командою</translation>
    </message>
    <message>
        <source>SMS-командой</source>
        <translation>SMS-командою</translation>
    </message>
    <message>
        <source>Срабатывает, когда внешнее питание поднимается выше %1</source>
        <translation>Спрацьовує, коли зовнішнє живлення піднімається вище %1</translation>
    </message>
    <message>
        <source>Срабатывает, когда внешнее питание падает ниже %1</source>
        <translation>Спрацьовує, коли зовнішнє живлення падає нижче %1</translation>
    </message>
    <message>
        <source>Срабатывает при размыкании контакта (обрыв «минуса»)</source>
        <translation>Спрацьовує при розмиканні контакту (обрив «мінуса»)</translation>
    </message>
    <message>
        <source>Срабатывает при замыкании контакта (появление «минуса»)</source>
        <translation>Спрацьовує при замиканні контакту (поява «мінуса»)</translation>
    </message>
    <message>
        <source>, а также при любом изменении состояния</source>
        <translation>, а також при будь-якій зміні стану</translation>
    </message>
    <message>
        <source>; фильтр %1 мс</source>
        <translation>; фільтр %1 мс</translation>
    </message>
    <message>
        <source>Поднимает тревогу и под охраной, и без охраны.</source>
        <translation>Здіймає тривогу і під охороною, і без охорони.</translation>
    </message>
    <message>
        <source>Поднимает тревогу только под охраной.</source>
        <translation>Здіймає тривогу лише під охороною.</translation>
    </message>
    <message>
        <source>Поднимает тревогу только без охраны.</source>
        <translation>Здіймає тривогу лише без охорони.</translation>
    </message>
    <message>
        <source>Не контролируется ни под охраной, ни без охраны.</source>
        <translation>Не контролюється ні під охороною, ні без охорони.</translation>
    </message>
    <message>
        <source>Длинный звонок о тревоге: %1.</source>
        <translation>Довгий дзвінок про тривогу: %1.</translation>
    </message>
    <message>
        <source>Короткий звонок о тревоге: %1.</source>
        <translation>Короткий дзвінок про тривогу: %1.</translation>
    </message>
    <message>
        <source>Звонков о тревоге нет.</source>
        <translation>Дзвінків про тривогу немає.</translation>
    </message>
    <message>
        <source>%1 (полная)</source>
        <translation>%1 (повна)</translation>
    </message>
    <message>
        <source>%1 (краткая)</source>
        <translation>%1 (коротка)</translation>
    </message>
    <message>
        <source>никто</source>
        <translation>ніхто</translation>
    </message>
    <message>
        <source>SMS о тревоге: %1.</source>
        <translation>SMS про тривогу: %1.</translation>
    </message>
    <message>
        <source>SMS о тревоге: %1; текст краткой SMS %2.</source>
        <translation>SMS про тривогу: %1; текст короткої SMS %2.</translation>
    </message>
    <message>
        <source>SMS о тревоге нет.</source>
        <translation>SMS про тривогу немає.</translation>
    </message>
    <message>
        <source>Сирена: длинный сигнал, %1 с.</source>
        <translation>Сирена: довгий сигнал, %1 с.</translation>
    </message>
    <message>
        <source>Сирена: три коротких сигнала.</source>
        <translation>Сирена: три короткі сигнали.</translation>
    </message>
    <message>
        <source>Сирена не звучит.</source>
        <translation>Сирена не звучить.</translation>
    </message>
    <message>
        <source>%1 включается, пока вход нарушен.</source>
        <translation>%1 вмикається, поки вхід порушено.</translation>
    </message>
    <message>
        <source>%1 выдаёт импульс %2 с.</source>
        <translation>%1 видає імпульс %2 с.</translation>
    </message>
    <message>
        <source>Вход охраны: каждое изменение его состояния ставит прибор на охрану или снимает с неё.</source>
        <translation>Вхід охорони: кожна зміна його стану ставить прилад на охорону або знімає з неї.</translation>
    </message>
    <message>
        <source>Постановка на охрану с задержкой %1.</source>
        <translation>Постановка на охорону із затримкою %1.</translation>
    </message>
    <message>
        <source>Тревога с задержкой %1.</source>
        <translation>Тривога із затримкою %1.</translation>
    </message>
    <message>
        <source>Пока вход нарушен, прибор не встаёт на охрану входом охраны.</source>
        <translation>Поки вхід порушено, прилад не стає на охорону входом охорони.</translation>
    </message>
    <message>
        <source>Только один цикл оповещения до следующей постановки или снятия охраны.</source>
        <translation>Лише один цикл сповіщення до наступної постановки або зняття охорони.</translation>
    </message>
    <message>
        <source>Если вход уже нарушен при постановке на охрану, первый цикл тревоги проходит без Сирены.</source>
        <translation>Якщо вхід уже порушено при постановці на охорону, перший цикл тривоги проходить без Сирени.</translation>
    </message>
    <message>
        <source>Входы</source>
        <translation>Входи</translation>
    </message>
    <message>
        <source>Ни один вход не включён: прибор не следит ни за одним входом.</source>
        <translation>Жоден вхід не увімкнено: прилад не стежить за жодним входом.</translation>
    </message>
    <message>
        <source>Выключен вход %1.</source>
        <translation>Вимкнено вхід %1.</translation>
    </message>
    <message>
        <source>Выключены входы %1.</source>
        <translation>Вимкнено входи %1.</translation>
    </message>
    <message>
        <source>да</source>
        <translation>так</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 ч</source>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1 ч %2 мин</source>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>Допустимо от %1 до %2 °C; фильтр около %3 с.</source>
        <translation>Допустимо від %1 до %2 °C; фільтр близько %3 с.</translation>
    </message>
    <message>
        <source>При выходе за пределы SMS: %1; e-mail: %2.</source>
        <translation>При виході за межі SMS: %1; e-mail: %2.</translation>
    </message>
    <message>
        <source>Питание</source>
        <translation>Живлення</translation>
    </message>
    <message>
        <source>Порог внешнего питания (вход 8) %1.</source>
        <translation>Поріг зовнішнього живлення (вхід 8) %1.</translation>
    </message>
    <message>
        <source>Аккумулятор ниже %1: одна SMS «BATTERY LOW» Хозяину-1.</source>
        <translation>Акумулятор нижче %1: одна SMS «BATTERY LOW» Власнику-1.</translation>
    </message>
    <message>
        <source>При включении и перезапуске прибора — SMS Хозяину-1.</source>
        <translation>При увімкненні та перезапуску приладу — SMS Власнику-1.</translation>
    </message>
    <message>
        <source>Под охраной при потере GSM-сети — три коротких сигнала Сирены.</source>
        <translation>Під охороною при втраті GSM-мережі — три короткі сигнали Сирени.</translation>
    </message>
    <message>
        <source>Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь только по событиям.</source>
        <translation>Режим «Невидимий»: GSM-модуль вимкнено, прилад виходить на зв&apos;язок лише за подіями.</translation>
    </message>
    <message>
        <source>Режим «Невидимый»: GSM-модуль выключен, прибор выходит на связь каждые %1 ч и по событиям.</source>
        <translation>Режим «Невидимий»: GSM-модуль вимкнено, прилад виходить на зв&apos;язок кожні %1 год і за подіями.</translation>
    </message>
    <message>
        <source>Периодическая SMS и баланс</source>
        <translation>Періодична SMS і баланс</translation>
    </message>
    <message>
        <source>Периодической SMS нет.</source>
        <translation>Періодичної SMS немає.</translation>
    </message>
    <message>
        <source>Периодическая SMS Хозяину-1 примерно каждые %1.</source>
        <translation>Періодична SMS Власнику-1 приблизно кожні %1.</translation>
    </message>
    <message>
        <source>Баланс SIM-карты не проверяется.</source>
        <translation>Баланс SIM-картки не перевіряється.</translation>
    </message>
    <message>
        <source>Баланс SIM-карты проверяется ежедневно в 12 часов по часам прибора; ниже %1 — SMS Хозяину-1 и e-mail.</source>
        <translation>Баланс SIM-картки перевіряється щодня о 12:00 за годинником приладу; нижче %1 — SMS Власнику-1 та e-mail.</translation>
    </message>
    <message>
        <source>Запрос баланса %1 (также DTMF-командой *809, ответ SMS).</source>
        <translation>Запит балансу %1 (також DTMF-командою *809, відповідь SMS).</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Адрес e-mail не задан.</source>
        <translation>Адресу e-mail не задано.</translation>
    </message>
    <message>
        <source>Сообщения о тревоге, балансе и температуре уходят на %1 через номер %2.</source>
        <translation>Повідомлення про тривогу, баланс і температуру надходять на %1 через номер %2.</translation>
    </message>
    <message>
        <source>(не задан)</source>
        <translation>(не задано)</translation>
    </message>
    <message>
        <source>Тема письма %1.</source>
        <translation>Тема листа %1.</translation>
    </message>
    <message>
        <source>Оповещение</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Всегда полный цикл: все отмеченные Хозяева по очереди, затем e-mail.</source>
        <translation>Завжди повний цикл: усі відмічені Власники по черзі, потім e-mail.</translation>
    </message>
    <message>
        <source>Цикл кончается, когда Хозяин ответит или сбросит звонок («отбой»); после отбоя — минута паузы для входящего звонка.</source>
        <translation>Цикл закінчується, коли Власник відповість або скине дзвінок («відбій»); після відбою — хвилина паузи для вхідного дзвінка.</translation>
    </message>
    <message>
        <source>Цикл кончается, когда Хозяин ответит.</source>
        <translation>Цикл закінчується, коли Власник відповість.</translation>
    </message>
    <message>
        <source>Ответившему звучат тональные сигналы сработавшего входа.</source>
        <translation>Тому, хто відповів, звучать тональні сигнали входу, що спрацював.</translation>
    </message>
    <message>
        <source>Тональных сигналов при ответе нет.</source>
        <translation>Тональних сигналів при відповіді немає.</translation>
    </message>
    <message>
        <source>Сирена выключается, когда Хозяин ответит на звонок о тревоге.</source>
        <translation>Сирена вимикається, коли Власник відповість на дзвінок про тривогу.</translation>
    </message>
    <message>
        <source>Выполнение SMS-команды прибор звонком не подтверждает.</source>
        <translation>Виконання SMS-команди прилад дзвінком не підтверджує.</translation>
    </message>
    <message>
        <source>Время в SMS не указывается.</source>
        <translation>Час у SMS не вказується.</translation>
    </message>
    <message>
        <source>Чувствительность микрофона низкая.</source>
        <translation>Чутливість мікрофона низька.</translation>
    </message>
    <message>
        <source>Чувствительность микрофона средняя.</source>
        <translation>Чутливість мікрофона середня.</translation>
    </message>
    <message>
        <source>Чувствительность микрофона высокая.</source>
        <translation>Чутливість мікрофона висока.</translation>
    </message>
    <message>
        <source>Температура, питание, сообщения</source>
        <translation>Температура, живлення, повідомлення</translation>
    </message>
    <message>
        <source>Внутренняя температура</source>
        <translation>Внутрішня температура</translation>
    </message>
    <message>
        <source>Внешний датчик температуры</source>
        <translation>Зовнішній датчик температури</translation>
    </message>
    <message>
        <source>Связь: GPRS и CSD</source>
        <translation>Зв&apos;язок: GPRS і CSD</translation>
    </message>
    <message>
        <source>Передача на веб-сервер выключена.</source>
        <translation>Передачу на веб-сервер вимкнено.</translation>
    </message>
    <message>
        <source>Сервер %1, порт %2, точка доступа %3.</source>
        <translation>Сервер %1, порт %2, точка доступу %3.</translation>
    </message>
    <message>
        <source>Периодической передачи нет.</source>
        <translation>Періодичної передачі немає.</translation>
    </message>
    <message>
        <source>Данные передаются примерно каждые %1 мин.</source>
        <translation>Дані передаються приблизно кожні %1 хв.</translation>
    </message>
    <message>
        <source>тревоги</source>
        <translation>тривоги</translation>
    </message>
    <message>
        <source>постановка и снятие</source>
        <translation>постановка та зняття</translation>
    </message>
    <message>
        <source>баланс SIM-карты</source>
        <translation>баланс SIM-картки</translation>
    </message>
    <message>
        <source>Передаются: только периодические данные.</source>
        <translation>Передаються: лише періодичні дані.</translation>
    </message>
    <message>
        <source>Передаются: %1.</source>
        <translation>Передаються: %1.</translation>
    </message>
    <message>
        <source>Часы прибора сверяются с веб-сервером.</source>
        <translation>Годинник приладу звіряється з веб-сервером.</translation>
    </message>
    <message>
        <source>Номер модема (Хозяин-D): не задан.</source>
        <translation>Номер модему (Власник-D): не задано.</translation>
    </message>
    <message>
        <source>Номер модема (Хозяин-D): %1.</source>
        <translation>Номер модему (Власник-D): %1.</translation>
    </message>
    <message>
        <source>Входящее CSD-соединение с него разрешено.</source>
        <translation>Вхідне CSD-з&apos;єднання з нього дозволено.</translation>
    </message>
    <message>
        <source>Входящие CSD-соединения прибор отклоняет.</source>
        <translation>Вхідні CSD-з&apos;єднання прилад відхиляє.</translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation>Прилад</translation>
    </message>
    <message>
        <source>Серийный номер: %1.</source>
        <translation>Серійний номер: %1.</translation>
    </message>
    <message>
        <source>Серийный номер: неизвестно.</source>
        <translation>Серійний номер: невідомо.</translation>
    </message>
    <message>
        <source>Версия прошивки: %1.</source>
        <translation>Версія прошивки: %1.</translation>
    </message>
    <message>
        <source>Версия прошивки: неизвестно.</source>
        <translation>Версія прошивки: невідомо.</translation>
    </message>
    <message>
        <source>Настройки считаны: %1.</source>
        <translation>Налаштування зчитано: %1.</translation>
    </message>
    <message>
        <source>Настройки считаны: неизвестно.</source>
        <translation>Налаштування зчитано: невідомо.</translation>
    </message>
    <message>
        <source>ни один вход не отмечен</source>
        <translation>жоден вхід не відмічено</translation>
    </message>
    <message>
        <source>Работает как Сирена.</source>
        <translation>Працює як Сирена.</translation>
    </message>
    <message>
        <source>Пользовательский: включается и выключается SMS- и DTMF-командами.</source>
        <translation>Користувацький: вмикається та вимикається SMS- і DTMF-командами.</translation>
    </message>
    <message>
        <source>Пользовательский: включается и выключается SMS- и DTMF-командами и звонком Хозяина (звонком переключают: %1).</source>
        <translation>Користувацький: вмикається та вимикається SMS- і DTMF-командами та дзвінком Власника (дзвінком перемикають: %1).</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с по SMS- или DTMF-команде.</source>
        <translation>Видає імпульс %1 с за SMS- або DTMF-командою.</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с по SMS- или DTMF-команде и по звонку Хозяина (звонком: %2).</source>
        <translation>Видає імпульс %1 с за SMS- або DTMF-командою та за дзвінком Власника (дзвінком: %2).</translation>
    </message>
    <message>
        <source>Внешний светодиод: повторяет светодиод прибора.</source>
        <translation>Зовнішній світлодіод: повторює світлодіод приладу.</translation>
    </message>
    <message>
        <source>Включён, пока прибор на охране; без охраны выключен.</source>
        <translation>Увімкнений, поки прилад під охороною; без охорони вимкнений.</translation>
    </message>
    <message>
        <source>Включён, пока нарушен любой из отмеченных входов (%1).</source>
        <translation>Увімкнений, поки порушено будь-який із відмічених входів (%1).</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при постановке на охрану и при снятии с охраны.</source>
        <translation>Видає імпульс %1 с при постановці на охорону та при знятті з охорони.</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при нарушении любого из отмеченных входов (%2).</source>
        <translation>Видає імпульс %1 с при порушенні будь-якого з відмічених входів (%2).</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при снятии с охраны.</source>
        <translation>Видає імпульс %1 с при знятті з охорони.</translation>
    </message>
    <message>
        <source>Выдаёт импульс %1 с при постановке на охрану.</source>
        <translation>Видає імпульс %1 с при постановці на охорону.</translation>
    </message>
    <message>
        <source>Термостат по внутренней температуре: включается ниже %1 °C, выключается выше %2 °C.</source>
        <translation>Термостат за внутрішньою температурою: вмикається нижче %1 °C, вимикається вище %2 °C.</translation>
    </message>
    <message>
        <source>Включён, пока прибор не зарегистрирован в GSM-сети.</source>
        <translation>Увімкнений, поки прилад не зареєстрований у GSM-мережі.</translation>
    </message>
    <message>
        <source>Термостат по внешней температуре; уставка не задана.</source>
        <translation>Термостат за зовнішньою температурою; уставку не задано.</translation>
    </message>
    <message>
        <source>Термостат по внешней температуре: включается ниже %1 °C, выключается выше %1 °C.</source>
        <translation>Термостат за зовнішньою температурою: вмикається нижче %1 °C, вимикається вище %1 °C.</translation>
    </message>
    <message>
        <source>Включён во время голосового соединения с Хозяевами: %1.</source>
        <translation>Увімкнений під час голосового з&apos;єднання з Власниками: %1.</translation>
    </message>
    <message>
        <source>Режим не задан.</source>
        <translation>Режим не задано.</translation>
    </message>
    <message>
        <source>Сигнал инвертирован.</source>
        <translation>Сигнал інвертовано.</translation>
    </message>
    <message>
        <source>Сигнал не инвертирован: активный уровень — «минус».</source>
        <translation>Сигнал не інвертовано: активний рівень — «мінус».</translation>
    </message>
    <message>
        <source>При включении прибора выход сразу включается.</source>
        <translation>При увімкненні приладу вихід одразу вмикається.</translation>
    </message>
    <message>
        <source>При включении прибора выход выключен.</source>
        <translation>При увімкненні приладу вихід вимкнений.</translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation>Виходи</translation>
    </message>
    <message>
        <source>Номер %1.</source>
        <translation>Номер %1.</translation>
    </message>
    <message>
        <source>Звонок о тревоге отмечен, но ни один вход не звонит ему.</source>
        <translation>Дзвінок про тривогу відмічено, але жоден вхід йому не дзвонить.</translation>
    </message>
    <message>
        <source>Звонок о тревоге: %1.</source>
        <translation>Дзвінок про тривогу: %1.</translation>
    </message>
    <message>
        <source>Звонков о тревоге не получает.</source>
        <translation>Дзвінків про тривогу не отримує.</translation>
    </message>
    <message>
        <source>SMS о тревоге отмечена, но ни один вход не пишет ему.</source>
        <translation>SMS про тривогу відмічено, але жоден вхід йому не пише.</translation>
    </message>
    <message>
        <source>SMS о тревоге (полная): %1.</source>
        <translation>SMS про тривогу (повна): %1.</translation>
    </message>
    <message>
        <source>SMS о тревоге (краткая): %1.</source>
        <translation>SMS про тривогу (коротка): %1.</translation>
    </message>
    <message>
        <source>SMS о тревоге не получает.</source>
        <translation>SMS про тривогу не отримує.</translation>
    </message>
    <message>
        <source>Может управлять прибором SMS-командами.</source>
        <translation>Може керувати приладом SMS-командами.</translation>
    </message>
    <message>
        <source>прибор сам поднимает трубку (прослушивание, DTMF-команды)</source>
        <translation>прилад сам бере слухавку (прослуховування, DTMF-команди)</translation>
    </message>
    <message>
        <source>конференция со служебным номером %1</source>
        <translation>конференція зі службовим номером %1</translation>
    </message>
    <message>
        <source>звонок ставит на охрану и снимает с неё</source>
        <translation>дзвінок ставить на охорону та знімає з неї</translation>
    </message>
    <message>
        <source>звонок переключает пользовательские выходы</source>
        <translation>дзвінок перемикає користувацькі виходи</translation>
    </message>
    <message>
        <source>На его звонок прибор трубку не поднимает.</source>
        <translation>На його дзвінок прилад слухавку не бере.</translation>
    </message>
    <message>
        <source>Когда он звонит: %1.</source>
        <translation>Коли він дзвонить: %1.</translation>
    </message>
    <message>
        <source>Хозяева</source>
        <translation>Власники</translation>
    </message>
    <message>
        <source>%1: номер не задан, прибор ему не звонит и не пишет.</source>
        <translation>%1: номер не задано, прилад йому не дзвонить і не пише.</translation>
    </message>
    <message>
        <source>%1: номера не заданы, прибор им не звонит и не пишет.</source>
        <translation>%1: номери не задано, прилад їм не дзвонить і не пише.</translation>
    </message>
    <message>
        <source>SMS-команды (код не задан) прибор принимает с любого номера.</source>
        <translation>SMS-команди (код не задано) прилад приймає з будь-якого номера.</translation>
    </message>
    <message>
        <source>SMS-команды (код не задан) прибор принимает только от: %1.</source>
        <translation>SMS-команди (код не задано) прилад приймає лише від: %1.</translation>
    </message>
    <message>
        <source>SMS-команды с кодом %1 прибор принимает с любого номера.</source>
        <translation>SMS-команди з кодом %1 прилад приймає з будь-якого номера.</translation>
    </message>
    <message>
        <source>SMS-команды с кодом %1 прибор принимает только от: %2.</source>
        <translation>SMS-команди з кодом %1 прилад приймає лише від: %2.</translation>
    </message>
    <message>
        <source>SMS-команды</source>
        <translation>SMS-команди</translation>
    </message>
    <message>
        <source>Проверьте: замечаний нет.</source>
        <translation>Перевірте: зауважень немає.</translation>
    </message>
    <message>
        <source>Проверьте:</source>
        <translation>Перевірте:</translation>
    </message>
    <message>
        <source>Проверьте</source>
        <translation>Перевірте</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>Зауважень немає.</translation>
    </message>
    <message>
        <source>Вход %1</source>
        <translation>Вхід %1</translation>
    </message>
    <message>
        <source>Вход %1 %2</source>
        <translation>Вхід %1 %2</translation>
    </message>
    <message>
        <source>Выход %1</source>
        <translation>Вихід %1</translation>
    </message>
    <message>
        <source>Выход %1 %2</source>
        <translation>Вихід %1 %2</translation>
    </message>
    <message>
        <source>Хозяин-%1</source>
        <translation>Власник-%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>номер не задан</source>
        <translation>номер не задано</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>вход %1</source>
        <translation>вхід %1</translation>
    </message>
    <message>
        <source>входы %1</source>
        <translation>входи %1</translation>
    </message>
    <message>
        <source>%1 В</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Настройки прибора простыми словами</source>
        <translation>Налаштування приладу простими словами</translation>
    </message>
    <message>
        <source>%1 включён, но не контролируется ни под охраной, ни без охраны.</source>
        <translation>%1 увімкнено, але він не контролюється ні під охороною, ні без охорони.</translation>
    </message>
    <message>
        <source>%1 включён, но о его тревоге не узнает ни один Хозяин с номером: ни звонка, ни SMS.</source>
        <translation>%1 увімкнено, але про його тривогу не дізнається жоден Власник із номером: ні дзвінка, ні SMS.</translation>
    </message>
    <message>
        <source>%1 отмечен для звонка или SMS о тревоге, но его номер не задан.</source>
        <translation>%1: відмічено для дзвінка або SMS про тривогу, але номер не задано.</translation>
    </message>
    <message>
        <source>%1 отмечены для звонка или SMS о тревоге, но их номера не заданы.</source>
        <translation>%1: відмічено для дзвінка або SMS про тривогу, але номери не задано.</translation>
    </message>
    <message>
        <source>Номер модема (Хозяин-D)</source>
        <translation>Номер модему (Власник-D)</translation>
    </message>
    <message>
        <source>Номер службы SMS→e-mail</source>
        <translation>Номер служби SMS→e-mail</translation>
    </message>
    <message>
        <source>Номер Хозяина-%1</source>
        <translation>Номер Власника-%1</translation>
    </message>
    <message>
        <source>%1 %2 не набирается: в номере только цифры и «+» в начале.</source>
        <translation>%1 %2 не набирається: у номері лише цифри та «+» на початку.</translation>
    </message>
    <message>
        <source>%1 %2 длиннее %3 знаков.</source>
        <translation>%1 %2 довший за %3 знаків.</translation>
    </message>
    <message>
        <source>Длинный сигнал Сирены включён (%1), но время звучания Сирены 0 с.</source>
        <translation>Довгий сигнал Сирени увімкнено (%1), але час звучання Сирени 0 с.</translation>
    </message>
    <message>
        <source>Код SMS-команд не задан, а команды принимаются с любого номера.</source>
        <translation>Код SMS-команд не задано, а команди приймаються з будь-якого номера.</translation>
    </message>
    <message>
        <source>Код SMS-команд не задан.</source>
        <translation>Код SMS-команд не задано.</translation>
    </message>
    <message>
        <source>Код SMS-команд заводской («5j»), а команды принимаются с любого номера.</source>
        <translation>Код SMS-команд заводський («5j»), а команди приймаються з будь-якого номера.</translation>
    </message>
    <message>
        <source>Код SMS-команд заводской («5j»).</source>
        <translation>Код SMS-команд заводський («5j»).</translation>
    </message>
    <message>
        <source>%1 работает «при нарушении входа», но ни один вход не отмечен.</source>
        <translation>%1 працює «при порушенні входу», але жоден вхід не відмічено.</translation>
    </message>
    <message>
        <source>Адрес e-mail задан, но номер службы SMS→e-mail пуст: письма не уйдут.</source>
        <translation>Адресу e-mail задано, але номер служби SMS→e-mail порожній: листи не підуть.</translation>
    </message>
    <message>
        <source>Передача через GPRS включена, но адрес сервера не задан.</source>
        <translation>Передачу через GPRS увімкнено, але адресу сервера не задано.</translation>
    </message>
    <message>
        <source>Входящее CSD-соединение разрешено, но номер модема (Хозяин-D) не задан.</source>
        <translation>Вхідне CSD-з&apos;єднання дозволено, але номер модему (Власник-D) не задано.</translation>
    </message>
    <message>
        <source>внутренняя температура</source>
        <translation>внутрішня температура</translation>
    </message>
    <message>
        <source>внешняя температура</source>
        <translation>зовнішня температура</translation>
    </message>
    <message>
        <source>Письма e-mail отмечены (%1), но адрес e-mail не задан: письма не уйдут.</source>
        <translation>Листи e-mail позначені (%1), але адресу e-mail не задано: листи не підуть.</translation>
    </message>
    <message>
        <source>Порог внешнего питания (вход 8) задан: %1, но вход 8 выключен, и порог не действует.</source>
        <translation>Поріг зовнішнього живлення (вхід 8) задано: %1, але вхід 8 вимкнено, і поріг не діє.</translation>
    </message>
</context>
</TS>
