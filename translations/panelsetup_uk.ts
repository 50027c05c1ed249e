<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
    <context>
        <name>Form1</name>
        <message>
            <source>Конфигуратор  ver.4.5_Q. от 06.12.2010</source>
            <translation>Конфігуратор  ver.4.5_Q. від 06.12.2010</translation>
        </message>
        <message>
            <source>Соединиться (открыть порт)</source>
            <translation>З'єднатися (відкрити порт)</translation>
        </message>
        <message>
            <source>Выберите номер порта и нажмите кнопку для соединения к нему</source>
            <translation>Виберіть номер порту і натисніть кнопку, щоб з'єднатися з ним</translation>
        </message>
        <message>
            <source>состояние       связи</source>
            <translation>стан            зв'язку</translation>
        </message>
        <message>
            <source>Записать настройки</source>
            <translation>Записати налаштування</translation>
        </message>
        <message>
            <source>Записать в энергонезависимую память устройства его конфигурационные настройки</source>
            <translation>Записати в енергонезалежну пам'ять приладу його налаштування</translation>
        </message>
        <message>
            <source>Считать настройки</source>
            <translation>Зчитати налаштування</translation>
        </message>
        <message>
            <source>Считать с энергонезависимой памяти устройства его конфигурационные настройки</source>
            <translation>Зчитати з енергонезалежної пам'яті приладу його налаштування</translation>
        </message>
        <message>
            <source>Установить часы устройства равным  времени ПК</source>
            <translation>Встановити годинник приладу за часом ПК</translation>
        </message>
        <message>
            <source>Установить внутренние часы устройства равными времени на ПК</source>
            <translation>Встановити внутрішній годинник приладу за часом ПК</translation>
        </message>
        <message>
            <source>ВЫХОД</source>
            <translation>ВИХІД</translation>
        </message>
        <message>
            <source>Завершение сеанса конфигурирования устройства :-) </source>
            <translation>Завершення сеансу налаштування приладу :-) </translation>
        </message>
        <message>
            <source>Сброс в заводские настройки</source>
            <translation>Скинути до заводських налаштувань</translation>
        </message>
        <message>
            <source>Установить заводские настройки прибора</source>
            <translation>Встановити заводські налаштування приладу</translation>
        </message>
        <message>
            <source>открыть файл</source>
            <translation>відкрити файл</translation>
        </message>
        <message>
            <source>Открыть конфигурационный файл устройства</source>
            <translation>Відкрити файл налаштувань приладу</translation>
        </message>
        <message>
            <source>сохранить файл</source>
            <translation>зберегти файл</translation>
        </message>
        <message>
            <source>Сохранить настройки устройства в конфигурационный файл</source>
            <translation>Зберегти налаштування приладу у файл налаштувань</translation>
        </message>
        <message>
            <source>Сводка…</source>
            <translation>Зведення…</translation>
        </message>
        <message>
            <source>Сводка настроек простыми словами: что сделает прибор и что стоит проверить; печать и PDF</source>
            <translation>Зведення налаштувань простими словами: що зробить прилад і що варто перевірити; друк і PDF</translation>
        </message>
        <message>
            <source>РЕЖИМ, ТЕЛЕФОНЫ</source>
            <translation>РЕЖИМ, ТЕЛЕФОНИ</translation>
        </message>
        <message>
            <source>ВХОДЫ И ВЫХОДЫ</source>
            <translation>ВХОДИ І ВИХОДИ</translation>
        </message>
        <message>
            <source>ЗВОНОК ХОЗЯИНА</source>
            <translation>ДЗВІНОК ВЛАСНИКА</translation>
        </message>
        <message>
            <source>ВКЛ/ВЫКЛ ОХРАНЫ</source>
            <translation>УВІМК/ВИМК ОХОРОНИ</translation>
        </message>
        <message>
            <source>БЛОК-СХЕМА</source>
            <translation>БЛОК-СХЕМА</translation>
        </message>
        <message>
            <source>GPRS-НАСТРОЙКИ</source>
            <translation>GPRS-НАЛАШТУВАННЯ</translation>
        </message>
        <message>
            <source>CSD-соединение</source>
            <translation>CSD-з'єднання</translation>
        </message>
        <message>
            <source>Интервал  выдачи периодической sms на Хозяина-1 (от 0 до 255, 0-выключено, цена единицы - около 10 минут)</source>
            <translation>Інтервал надсилання періодичної SMS Власнику-1 (від 0 до 255, 0 - вимкнено, ціна одиниці - близько 10 хвилин)</translation>
        </message>
        <message>
            <source>*10 минут, периодическая SMS</source>
            <translation>*10 хвилин, періодична SMS</translation>
        </message>
        <message>
            <source>порог Баланса SIM-карты                 (0-выкл)</source>
            <translation>поріг Балансу SIM-картки                 (0-вимк)</translation>
        </message>
        <message>
            <source>Пороговое значение Баланса (0-255, 0-выкл), ниже которого будет разовое смс-оповещение на Хозяин-1, e-mail. Проверка в 12 часов каждые сутки по внутренним часам</source>
            <translation>Порогове значення Балансу (0-255, 0 - вимк), нижче якого буде разове SMS-сповіщення Власнику-1, e-mail. Перевірка о 12 годині щодоби за внутрішнім годинником</translation>
        </message>
        <message>
            <source>USSD запрос для Баланса SIM-карты</source>
            <translation>USSD-запит для Балансу SIM-картки</translation>
        </message>
        <message>
            <source>USSD-запрос (например, Баланс карты), который также будет выполнятся DTMF-командой *809, результат - в ответном SMS</source>
            <translation>USSD-запит (наприклад, Баланс картки), який також виконуватиметься DTMF-командою *809, результат - у SMS-відповіді</translation>
        </message>
        <message>
            <source>Температура     Tmin,   Tmax, фильтр*5c</source>
            <translation>Температура     Tmin,   Tmax, фільтр*5c</translation>
        </message>
        <message>
            <source>Порог внутренней и внешней (датчик DS1821) температуры Tmin, Tmax и фильтр измерений с шагом  около 5секунд. При переходе указанных значений будет разовое смс-оповещение на отмеченных Хозяев и e-mail</source>
            <translation>Поріг внутрішньої та зовнішньої (датчик DS1821) температури Tmin, Tmax і фільтр вимірювань з кроком близько 5 секунд. При переході вказаних значень буде разове SMS-сповіщення відміченим Власникам і e-mail</translation>
        </message>
        <message>
            <source>внутри прибора</source>
            <translation>всередині приладу</translation>
        </message>
        <message>
            <source>внешний DS1821</source>
            <translation>зовнішній DS1821</translation>
        </message>
        <message>
            <source>Значение внешней температуры для функции выхода - термостат по внешней Т</source>
            <translation>Значення зовнішньої температури для функції виходу - термостат за зовнішньою Т</translation>
        </message>
        <message>
            <source>Хозяин--&gt;</source>
            <translation>Власн.--&gt;</translation>
        </message>
        <message>
            <source>SMS T внутр.</source>
            <translation>SMS T внутр.</translation>
        </message>
        <message>
            <source>SMS T внешн.</source>
            <translation>SMS T зовн.</translation>
        </message>
        <message>
            <source>ОТКЛ показания часов в sms</source>
            <translation>ВИМК показ годинника в SMS</translation>
        </message>
        <message>
            <source>Не показывать внутренние часы во всех SMS-сообщениях</source>
            <translation>Не показувати внутрішній годинник у жодному SMS-повідомленні</translation>
        </message>
        <message>
            <source>ВКЛ sms при старте прибора</source>
            <translation>УВІМК SMS при старті приладу</translation>
        </message>
        <message>
            <source>Включить SMS-сообщения на Хозяина-1 при запуске или рестарте прибора. Рестарт происходит при отсутствии GSM-сети несколько минут</source>
            <translation>Увімкнути SMS-повідомлення Власнику-1 при запуску або рестарті приладу. Рестарт відбувається, коли GSM-мережі немає кілька хвилин</translation>
        </message>
        <message>
            <source>ОТКЛ звонки на Хозяина о выполнении sms-команды</source>
            <translation>ВИМК дзвінки Власнику про виконання SMS-команди</translation>
        </message>
        <message>
            <source>Отключить короткие звонки на Хозяина, подтверждающие выполнение SMS-команд</source>
            <translation>Вимкнути короткі дзвінки Власнику, що підтверджують виконання SMS-команд</translation>
        </message>
        <message>
            <source>ВКЛ сигналы Сирены при отсутствии GSM-сети</source>
            <translation>УВІМК сигнали Сирени за відсутності GSM-мережі</translation>
        </message>
        <message>
            <source>Тройной короткий сигнал Сирены в ОХРАНЕ при пропадании регистрации в сети GSM и отсутствии длинного сигнала Сирены</source>
            <translation>Потрійний короткий сигнал Сирени в ОХОРОНІ при втраті реєстрації в мережі GSM і відсутності довгого сигналу Сирени</translation>
        </message>
        <message>
            <source>версия ПО: Серийный номер : </source>
            <translation>версія ПЗ: Серійний номер : </translation>
        </message>
        <message>
            <source>Настройки оповещения при тревоге</source>
            <translation>Налаштування сповіщення при тривозі</translation>
        </message>
        <message>
            <source>управление           SMS</source>
            <translation>керування          SMS</translation>
        </message>
        <message>
            <source>Выполнять SMS-команды только от помеченных Хозяев, если никто не отмечен, то ОТ ЛЮБОГО ТЕЛЕФОННОГО НОМЕРА</source>
            <translation>Виконувати SMS-команди лише від відмічених Власників; якщо ніхто не відмічений - ВІД БУДЬ-ЯКОГО ТЕЛЕФОННОГО НОМЕРА</translation>
        </message>
        <message>
            <source>номер телефона,      например +380671234567</source>
            <translation>номер телефону,       наприклад +380671234567</translation>
        </message>
        <message>
            <source>пример: +380672223344</source>
            <translation>приклад: +380672223344</translation>
        </message>
        <message>
            <source>Звонок SMS   тип SMS</source>
            <translation>Дзвінок SMS   тип SMS</translation>
        </message>
        <message>
            <source>Включить оповещение Хозяину звонком о сработавшем входе</source>
            <translation>Увімкнути сповіщення Власника дзвінком про спрацювання входу</translation>
        </message>
        <message>
            <source>входы для оповещения</source>
            <translation>входи для сповіщення</translation>
        </message>
        <message>
            <source>Входы, по которым идет оповещение на Хозяина в случае их срабатывания</source>
            <translation>Входи, про спрацювання яких сповіщається Власник</translation>
        </message>
        <message>
            <source>при звонке с/на указанных Хозяев будет активироваться выход при установлении соединения</source>
            <translation>при дзвінку від/до вказаних Власників вихід вмикатиметься, коли встановлено з'єднання</translation>
        </message>
        <message>
            <source>Хозяин-1</source>
            <translation>Власник-1</translation>
        </message>
        <message>
            <source>полная</source>
            <translation>повна</translation>
        </message>
        <message>
            <source>краткая</source>
            <translation>коротка</translation>
        </message>
        <message>
            <source>Тип смс как при тревоге так и при постановке/снятии охраны</source>
            <translation>Тип SMS як при тривозі, так і при постановці/знятті охорони</translation>
        </message>
        <message>
            <source>Хозяин-2</source>
            <translation>Власник-2</translation>
        </message>
        <message>
            <source>Хозяин-3</source>
            <translation>Власник-3</translation>
        </message>
        <message>
            <source>Хозяин-4</source>
            <translation>Власник-4</translation>
        </message>
        <message>
            <source>Хозяин-5</source>
            <translation>Власник-5</translation>
        </message>
        <message>
            <source>Хозяин-6</source>
            <translation>Власник-6</translation>
        </message>
        <message>
            <source>Хозяин-7</source>
            <translation>Власник-7</translation>
        </message>
        <message>
            <source>Хозяин-8</source>
            <translation>Власник-8</translation>
        </message>
        <message>
            <source>Код для SMS-команд управления</source>
            <translation>Код для SMS-команд керування</translation>
        </message>
        <message>
            <source>ДВА СИМВОЛА!!!</source>
            <translation>ДВА СИМВОЛИ!!!</translation>
        </message>
        <message>
            <source>номер e-mail сервиса           E-MAIL                  ТЕМА</source>
            <translation>номер e-mail сервісу           E-MAIL                  ТЕМА</translation>
        </message>
        <message>
            <source>Сервисный номер оператора пересылки смс на e-mail, e-mail получателя, тема письма. Отсылаются тревожные события (любых сработавших входов) в формате коротких СМС, оповещение о снижении баланса, о температуре</source>
            <translation>Сервісний номер оператора, що пересилає SMS на e-mail, e-mail отримувача, тема листа. Надсилаються тривожні події (будь-яких входів, що спрацювали) у форматі коротких SMS, сповіщення про зниження балансу, про температуру</translation>
        </message>
        <message>
            <source>Тиралон 555, МТС 1010</source>
            <translation>Тиралон 555, МТС 1010</translation>
        </message>
        <message>
            <source>пример: alarm.owner@example.com</source>
            <translation>приклад: alarm.owner@example.com</translation>
        </message>
        <message>
            <source>пример: Тиралон (test), MTC !test!</source>
            <translation>приклад: Тиралон (test), MTC !test!</translation>
        </message>
        <message>
            <source>всегда полный цикл оповещения</source>
            <translation>завжди повний цикл сповіщення</translation>
        </message>
        <message>
            <source>Выполнять полный цикл оповещения (Хозяин-1..-8, e-mail), иначе цикл прекращается при поднятии трубки текущим Хозяином</source>
            <translation>Виконувати повний цикл сповіщення (Власник-1..-8, e-mail), інакше цикл припиняється, коли поточний Власник бере слухавку</translation>
        </message>
        <message>
            <source>тревожные тональные сигналы</source>
            <translation>тривожні тональні сигнали</translation>
        </message>
        <message>
            <source>Включить тоновое оповещение сработавшего входа при ответе Хозяина на тревожный звонок</source>
            <translation>Увімкнути тональне сповіщення про вхід, що спрацював, коли Власник відповідає на тривожний дзвінок</translation>
        </message>
        <message>
            <source>реагируем на &quot;отбой&quot; (&quot;занято&quot;)</source>
            <translation>реагуємо на &quot;відбій&quot; (&quot;зайнято&quot;)</translation>
        </message>
        <message>
            <source>на &quot;отбой&quot; не реагируем, поскольку включен полный цикл тревожного оповещения</source>
            <translation>на &quot;відбій&quot; не реагуємо, оскільки увімкнено повний цикл тривожного сповіщення</translation>
        </message>
        <message>
            <source>часов, период выхода из состояния &quot;Невидимый&quot; (GSM-модуль выключен)</source>
            <translation>годин, період виходу зі стану &quot;Невидимий&quot; (GSM-модуль вимкнено)</translation>
        </message>
        <message>
            <source>Время периодического выхода из режима Стелз (GSM-модуль отключен) в часах: от 0 до 255, 0 - выключен этот режим, 255 - выходит на связь только по событию (тревога, периодические данные, пост/снятие охраны)</source>
            <translation>Час періодичного виходу з режиму Стелс (GSM-модуль вимкнено) у годинах: від 0 до 255, 0 - режим вимкнено, 255 - виходить на зв'язок лише за подією (тривога, періодичні дані, постановка/зняття охорони)</translation>
        </message>
        <message>
            <source>Задер   жка</source>
            <translation>Затри   мка</translation>
        </message>
        <message>
            <source>Включить задержку тревоги по входу или задержка на постановку в охрану по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; </source>
            <translation>Увімкнути затримку тривоги по входу або затримку постановки на охорону по &quot;ВХОДУ ПОСТАНОВКИ/ЗНЯТТЯ ОХОРОНИ&quot; </translation>
        </message>
        <message>
            <source>Задержка (0-255) тревоги при сработке входа </source>
            <translation>Затримка (0-255) тривоги при спрацюванні входу </translation>
        </message>
        <message>
            <source>задержка тревоги, сек</source>
            <translation>затримка тривоги, сек</translation>
        </message>
        <message>
            <source>задержка тревоги, мин</source>
            <translation>затримка тривоги, хв</translation>
        </message>
        <message>
            <source>Задержка (0-255) постановки на охрану по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; </source>
            <translation>Затримка (0-255) постановки на охорону по &quot;ВХОДУ ПОСТАНОВКИ/ЗНЯТТЯ ОХОРОНИ&quot; </translation>
        </message>
        <message>
            <source>задержка охраны, сек</source>
            <translation>затримка охорони, сек</translation>
        </message>
        <message>
            <source>задержка охраны, мин</source>
            <translation>затримка охорони, хв</translation>
        </message>
        <message>
            <source>Название</source>
            <translation>Назва</translation>
        </message>
        <message>
            <source>Название входа, выхода - латинские символы, длина - четыре символа</source>
            <translation>Назва входу, виходу - латинські символи, довжина - чотири символи</translation>
        </message>
        <message>
            <source>Тревога (охрана), в случае</source>
            <translation>Тривога (охорона), у разі</translation>
        </message>
        <message>
            <source>Условия срабатывания входа или условие постановки на охрану</source>
            <translation>Умови спрацювання входу або умова постановки на охорону</translation>
        </message>
        <message>
            <source>Фильтр, *10 мс</source>
            <translation>Фільтр, *10 мс</translation>
        </message>
        <message>
            <source>Длина фильтра срабатывания входа в милисекундах, от 0 до 255, цена единицы 10мс</source>
            <translation>Довжина фільтра спрацювання входу в мілісекундах, від 0 до 255, ціна одиниці 10 мс</translation>
        </message>
        <message>
            <source>   Вкл</source>
            <translation>  Увім</translation>
        </message>
        <message>
            <source>Включить мониторинг входа - ГЛАВНЫЙ ВКЛЮЧАТЕЛЬ ВХОДА</source>
            <translation>Увімкнути моніторинг входу - ГОЛОВНИЙ ВИМИКАЧ ВХОДУ</translation>
        </message>
        <message>
            <source> Зв кор</source>
            <translation> Дзв кор</translation>
        </message>
        <message>
            <source>Короткий звонок оповещения при срабатывании входа</source>
            <translation>Короткий дзвінок сповіщення при спрацюванні входу</translation>
        </message>
        <message>
            <source> Зв длин</source>
            <translation> Дзв довг</translation>
        </message>
        <message>
            <source>Длинный звонок оповещения при срабатывании входа</source>
            <translation>Довгий дзвінок сповіщення при спрацюванні входу</translation>
        </message>
        <message>
            <source>SMS-оповещения при срабатывании входа</source>
            <translation>SMS-сповіщення при спрацюванні входу</translation>
        </message>
        <message>
            <source> без   охр</source>
            <translation> без   охор</translation>
        </message>
        <message>
            <source>Вход мониторится при выключенной охране</source>
            <translation>Вхід відстежується при вимкненій охороні</translation>
        </message>
        <message>
            <source>  в охр</source>
            <translation>  в охор</translation>
        </message>
        <message>
            <source>Вход мониторится при включенной охране</source>
            <translation>Вхід відстежується при увімкненій охороні</translation>
        </message>
        <message>
            <source> По изм</source>
            <translation> За змін</translation>
        </message>
        <message>
            <source>Вход срабатывает при изменении его состояния</source>
            <translation>Вхід спрацьовує при зміні його стану</translation>
        </message>
        <message>
            <source> три   бип</source>
            <translation> три   біп</translation>
        </message>
        <message>
            <source>При срабатывании входа - три коротких сигнала &quot;Сирены&quot; </source>
            <translation>При спрацюванні входу - три короткі сигнали &quot;Сирени&quot; </translation>
        </message>
        <message>
            <source>длин  бип</source>
            <translation>довг  біп</translation>
        </message>
        <message>
            <source>При срабатывании входа - непрерывный сигнал &quot;Сирены&quot; </source>
            <translation>При спрацюванні входу - безперервний сигнал &quot;Сирени&quot; </translation>
        </message>
        <message>
            <source>вход  охр</source>
            <translation>вхід  охор</translation>
        </message>
        <message>
            <source>&quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; - по изменению состояния входа</source>
            <translation>&quot;ВХІД ПОСТАНОВКИ/ЗНЯТТЯ ОХОРОНИ&quot; - за зміною стану входу</translation>
        </message>
        <message>
            <source> мон  охр</source>
            <translation> мон  охор</translation>
        </message>
        <message>
            <source>Мониторинг входа при  постановке на охрану по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; - при нарушенной отмеченного входа в охрану не становится!!!</source>
            <translation>Моніторинг входу при постановці на охорону по &quot;ВХОДУ ПОСТАНОВКИ/ЗНЯТТЯ ОХОРОНИ&quot; - при порушеному відміченому вході охорона не вмикається!!!</translation>
        </message>
        <message>
            <source>   1 трев</source>
            <translation>   1 трив</translation>
        </message>
        <message>
            <source>ТОЛЬКО ОДИН ЦИКЛ ОПОВЕЩЕНИЯ!!! Сброс при постановке/снятии охраны</source>
            <translation>ЛИШЕ ОДИН ЦИКЛ СПОВІЩЕННЯ!!! Скидання при постановці/знятті охорони</translation>
        </message>
        <message>
            <source>Тихо</source>
            <translation>Тихо</translation>
        </message>
        <message>
            <source>Тихий (без Сирены) ПЕРВЫЙ тревожный цикл оповещения при нарушенном входе во время постановки на охрану любым способом</source>
            <translation>Тихий (без Сирени) ПЕРШИЙ тривожний цикл сповіщення при порушеному вході під час постановки на охорону будь-яким способом</translation>
        </message>
        <message>
            <source>Текст для коротких СМС при тревоге</source>
            <translation>Текст для коротких SMS при тривозі</translation>
        </message>
        <message>
            <source>Текст короткого сообщения (тип сообщения выставляется на закладке &quot;РЕЖИМ, ТЕЛЕФОНЫ&quot;) сработавшего входа</source>
            <translation>Текст короткого повідомлення (тип повідомлення задається на вкладці &quot;РЕЖИМ, ТЕЛЕФОНИ&quot;) про вхід, що спрацював</translation>
        </message>
        <message>
            <source>Номер входа</source>
            <translation>Номер входу</translation>
        </message>
        <message>
            <source>убрать минус</source>
            <translation>зняти мінус</translation>
        </message>
        <message>
            <source>подать минус</source>
            <translation>подати мінус</translation>
        </message>
        <message>
            <source>Порог для напряжения сигнала на входе, от 0 до 255, цена единицы 0.1В</source>
            <translation>Поріг напруги сигналу на вході, від 0 до 255, ціна одиниці 0.1 В</translation>
        </message>
        <message>
            <source>выше +13V</source>
            <translation>вище +13V</translation>
        </message>
        <message>
            <source>ниже +13V</source>
            <translation>нижче +13V</translation>
        </message>
        <message>
            <source>Порог для внешнего напряжения питания, от 0 до 255, цена единицы 0.1В</source>
            <translation>Поріг зовнішньої напруги живлення, від 0 до 255, ціна одиниці 0.1 В</translation>
        </message>
        <message>
            <source>ниже +11.0V</source>
            <translation>нижче +11.0V</translation>
        </message>
        <message>
            <source>Порог разового SMS-оповещения на Хозяина-1 о разряде внешнего аккумулятора</source>
            <translation>Поріг разового SMS-сповіщення Власнику-1 про розряд зовнішнього акумулятора</translation>
        </message>
        <message>
            <source>Время звучания короткого сигнала Сирены</source>
            <translation>Час звучання короткого сигналу Сирени</translation>
        </message>
        <message>
            <source>Время (0 - 255 секунд) звучания длинного сигнала Сирены</source>
            <translation>Час (0 - 255 секунд) звучання довгого сигналу Сирени</translation>
        </message>
        <message>
            <source>с, время звучания Сирены</source>
            <translation>с, час звучання Сирени</translation>
        </message>
        <message>
            <source>автоотключение сирены</source>
            <translation>автовимкнення сирени</translation>
        </message>
        <message>
            <source>Включить автоматическое отключение Сирены при поднятии трубки Хозяином или оператором при тревожном звонке или при сигнале &quot;отбой&quot; (занято) при включении реакции на него</source>
            <translation>Увімкнути автоматичне вимкнення Сирени, коли Власник або оператор бере слухавку при тривожному дзвінку, або при сигналі &quot;відбій&quot; (зайнято), якщо реакцію на нього увімкнено</translation>
        </message>
        <message>
            <source>ВЫХОДЫ</source>
            <translation>ВИХОДИ</translation>
        </message>
        <message>
            <source>ВЫХОДЫ могут работать в различных режимах (выпадающий список)</source>
            <translation>ВИХОДИ можуть працювати в різних режимах (випадний список)</translation>
        </message>
        <message>
            <source>номер входа --&gt;</source>
            <translation>номер входу --&gt;</translation>
        </message>
        <message>
            <source>Входы, на которые реагирует выход, режим работы которого выбран &quot; ... при нарушении входа ---&gt;&quot; </source>
            <translation>Входи, на які реагує вихід, режим роботи якого вибрано &quot; ... при порушенні входу ---&gt;&quot; </translation>
        </message>
        <message>
            <source>длина импульса в секундах</source>
            <translation>довжина імпульсу в секундах</translation>
        </message>
        <message>
            <source>Длина импульса на выходе, режим работы которого выбран типа &quot; Импульс ...&quot; </source>
            <translation>Довжина імпульсу на виході, режим роботи якого вибрано типу &quot; Імпульс ...&quot; </translation>
        </message>
        <message>
            <source>Инверсия сигнала</source>
            <translation>Інверсія сигналу</translation>
        </message>
        <message>
            <source>Инверсия сигнала на выходе</source>
            <translation>Інверсія сигналу на виході</translation>
        </message>
        <message>
            <source>Номер выхода</source>
            <translation>Номер виходу</translation>
        </message>
        <message>
            <source>Сирена, выдает &quot;минус&quot;</source>
            <translation>Сирена, видає &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>пользовательский-SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>користувацький-SMS,DTMF,видає &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>пользовательский-Звонком,SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>користувацький-Дзвінком,SMS,DTMF,видає &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>импульс-SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>імпульс-SMS,DTMF,видає &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>импульс-Звонком,SMS,DTMF,выдает &quot;минус&quot;</source>
            <translation>імпульс-Дзвінком,SMS,DTMF,видає &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>внешний светодиод, выдает &quot;минус&quot;</source>
            <translation>зовнішній світлодіод, видає &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>при охране выдает &quot;минус&quot;</source>
            <translation>при охороні видає &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>выдает сигнал &quot;минус&quot; при нарушении входа ----&gt;</source>
            <translation>видає сигнал &quot;мінус&quot; при порушенні входу ----&gt;</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при ПОСТ/СНЯТ охраны</source>
            <translation>видає імпульс (мінус) при ПОСТ/ЗНЯТ охорони</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при нарушении входа ----&gt;</source>
            <translation>видає імпульс (мінус) при порушенні входу ----&gt;</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при СНЯТИИ охраны</source>
            <translation>видає імпульс (мінус) при ЗНЯТТІ охорони</translation>
        </message>
        <message>
            <source>выдает импульс (минус) при ПОСТ. на охрану</source>
            <translation>видає імпульс (мінус) при ПОСТ. на охорону</translation>
        </message>
        <message>
            <source>термостат по внутренней Т</source>
            <translation>термостат за внутрішньою Т</translation>
        </message>
        <message>
            <source>выдает сигнал &quot;минус&quot; при отсутствии GSM-сети</source>
            <translation>видає сигнал &quot;мінус&quot; за відсутності GSM-мережі</translation>
        </message>
        <message>
            <source>термостат по внешней Т</source>
            <translation>термостат за зовнішньою Т</translation>
        </message>
        <message>
            <source>выдает сигнал &quot;минус&quot; при голосовом соединении</source>
            <translation>видає сигнал &quot;мінус&quot; при голосовому з'єднанні</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает/снимает активный сигнал - управляется SMS, DTMF-командой</source>
            <translation>Вихід користувацький, видає/знімає активний сигнал - керується SMS, DTMF-командою</translation>
        </message>
        <message>
            <source>Длина импульса в секундах (0-255)</source>
            <translation>Довжина імпульсу в секундах (0-255)</translation>
        </message>
        <message>
            <source>подать &quot;минус&quot;</source>
            <translation>подати &quot;мінус&quot;</translation>
        </message>
        <message>
            <source>Включить активный уровень сигнала на выходе при включении устройства</source>
            <translation>Вмикати активний рівень сигналу на виході при вмиканні приладу</translation>
        </message>
        <message>
            <source>Выход работает в режиме &quot;СИРЕНА&quot;</source>
            <translation>Вихід працює в режимі &quot;СИРЕНА&quot;</translation>
        </message>
        <message>
            <source>Выход работает в режиме &quot;СВЕТОДИОД&quot; - копирует внутренний светодиод</source>
            <translation>Вихід працює в режимі &quot;СВІТЛОДІОД&quot; - повторює внутрішній світлодіод</translation>
        </message>
        <message>
            <source>Действия при входящем звонке Хозяина</source>
            <translation>Дії при вхідному дзвінку Власника</translation>
        </message>
        <message>
            <source>Автоподнятие - для аудиоконтроля или DTMF-команд, Конференция - для аудио контроля/пополнения счета карты, управление ОХРАНОЙ или ВЫХОДАМИ</source>
            <translation>Автопідняття - для аудіоконтролю або DTMF-команд, Конференція - для аудіоконтролю/поповнення рахунку картки, керування ОХОРОНОЮ або ВИХОДАМИ</translation>
        </message>
        <message>
            <source>Звонок от Хозяина</source>
            <translation>Дзвінок від Власника</translation>
        </message>
        <message>
            <source>Автопо- днятие</source>
            <translation>Авто- підняття</translation>
        </message>
        <message>
            <source>Конфе- ренция</source>
            <translation>Конфе- ренція</translation>
        </message>
        <message>
            <source>вкл/выкл охрану</source>
            <translation>увімк/вимк охорону</translation>
        </message>
        <message>
            <source>вкл/выкл пользов. выхода</source>
            <translation>увімк/вимк корист. виходу</translation>
        </message>
        <message>
            <source>Усиление микрофона - &gt;</source>
            <translation>Підсилення мікрофона - &gt;</translation>
        </message>
        <message>
            <source>низкое</source>
            <translation>низьке</translation>
        </message>
        <message>
            <source>среднее</source>
            <translation>середнє</translation>
        </message>
        <message>
            <source>высокое</source>
            <translation>високе</translation>
        </message>
        <message>
            <source>Чувствительность микрофонного входа во время соединения</source>
            <translation>Чутливість мікрофонного входу під час з'єднання</translation>
        </message>
        <message>
            <source>номер Пополнение/Баланс  при Конференции (ТЛ 433, МТС 7722)</source>
            <translation>номер Поповнення/Баланс  при Конференції (ТЛ 433, МТС 7722)</translation>
        </message>
        <message>
            <source>Сервисный номер оператора (например, Пополнение/Баланс), с которым устройство сделает конференцию при входящем звонке Хозяина</source>
            <translation>Сервісний номер оператора (наприклад, Поповнення/Баланс), з яким прилад зробить конференцію при вхідному дзвінку Власника</translation>
        </message>
        <message>
            <source>Выход</source>
            <translation>Вихід</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны &quot;ЗВОНКОМ ХОЗЯИНА&quot;</source>
            <translation>Сповіщення Власників при УВІМК/ВИМК охорони &quot;ДЗВІНКОМ ВЛАСНИКА&quot;</translation>
        </message>
        <message>
            <source>Звонок Хозяину</source>
            <translation>Дзвінок Власнику</translation>
        </message>
        <message>
            <source>Оповещения Хозяев звонком при ВКЛ/ВЫКЛ охраны входящим звонком Хозяина (для каждого Хозяина)</source>
            <translation>Сповіщення Власників дзвінком при УВІМК/ВИМК охорони вхідним дзвінком Власника (для кожного Власника)</translation>
        </message>
        <message>
            <source>SMS Хозяину</source>
            <translation>SMS Власнику</translation>
        </message>
        <message>
            <source>Оповещения Хозяев SMS при ВКЛ/ВЫКЛ охраны входящим звонком Хозяина (для каждого Хозяина)</source>
            <translation>Сповіщення Власників SMS при УВІМК/ВИМК охорони вхідним дзвінком Власника (для кожного Власника)</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны &quot;ВХОДОМ ПОСТ/СНЯТИЯ&quot;</source>
            <translation>Сповіщення Власників при УВІМК/ВИМК охорони &quot;ВХОДОМ ПОСТ/ЗНЯТТЯ&quot;</translation>
        </message>
        <message>
            <source>Оповещения Хозяина при ВКЛ/ВЫКЛ охраны сигналом по &quot;ВХОД ПОСТАНОВКИ/СНЯТИЯ ОХРАНЫ&quot; (выставляется на закладке ВХОДА/ВЫХОДА)</source>
            <translation>Сповіщення Власника при УВІМК/ВИМК охорони сигналом на &quot;ВХОДІ ПОСТАНОВКИ/ЗНЯТТЯ ОХОРОНИ&quot; (задається на вкладці ВХОДИ/ВИХОДИ)</translation>
        </message>
        <message>
            <source> Звонок</source>
            <translation> Дзвінок</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны DTMF-командой</source>
            <translation>Сповіщення Власників при УВІМК/ВИМК охорони DTMF-командою</translation>
        </message>
        <message>
            <source>Оповещения Хозяина при ВКЛ/ВЫКЛ охраны DTMF-командой (*121 вкл, *120  выкл), которые доступны при автоподнятии, или тревожном звонке, или перезвоне по SMS-команде Callme5j</source>
            <translation>Сповіщення Власника при УВІМК/ВИМК охорони DTMF-командою (*121 увімк, *120 вимк), доступною під час автопідняття, тривожного дзвінка або передзвону за SMS-командою Callme5j</translation>
        </message>
        <message>
            <source>Оповещения Хозяев при ВКЛ/ВЫКЛ охраны SMS-командой</source>
            <translation>Сповіщення Власників при УВІМК/ВИМК охорони SMS-командою</translation>
        </message>
        <message>
            <source>Оповещения Хозяина при ВКЛ/ВЫКЛ охраны SMS-командой (OXR-on5j/OXR-of5j)</source>
            <translation>Сповіщення Власника при УВІМК/ВИМК охорони SMS-командою (OXR-on5j/OXR-of5j)</translation>
        </message>
        <message>
            <source>Выключена автопостановка на охрану</source>
            <translation>Автопостановку на охорону вимкнено</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 00 часов</source>
            <translation>Автопостановка на охорону о 00:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 01 час</source>
            <translation>Автопостановка на охорону о 01:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 02 часа</source>
            <translation>Автопостановка на охорону о 02:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 03 часа</source>
            <translation>Автопостановка на охорону о 03:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 04 часа</source>
            <translation>Автопостановка на охорону о 04:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 05 часов</source>
            <translation>Автопостановка на охорону о 05:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 06 часов</source>
            <translation>Автопостановка на охорону о 06:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 07 часов</source>
            <translation>Автопостановка на охорону о 07:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 08 часов</source>
            <translation>Автопостановка на охорону о 08:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 09 часов</source>
            <translation>Автопостановка на охорону о 09:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 10 часов</source>
            <translation>Автопостановка на охорону о 10:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 11 часов</source>
            <translation>Автопостановка на охорону о 11:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 12 часов</source>
            <translation>Автопостановка на охорону о 12:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 13 часов</source>
            <translation>Автопостановка на охорону о 13:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 14 часов</source>
            <translation>Автопостановка на охорону о 14:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 15 часов</source>
            <translation>Автопостановка на охорону о 15:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 16 часов</source>
            <translation>Автопостановка на охорону о 16:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 17 часов</source>
            <translation>Автопостановка на охорону о 17:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 18 часов</source>
            <translation>Автопостановка на охорону о 18:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 19 часов</source>
            <translation>Автопостановка на охорону о 19:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 20 часов</source>
            <translation>Автопостановка на охорону о 20:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 21 час</source>
            <translation>Автопостановка на охорону о 21:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 22 часа</source>
            <translation>Автопостановка на охорону о 22:00</translation>
        </message>
        <message>
            <source>Автопостановка на охрану в 23 часа</source>
            <translation>Автопостановка на охорону о 23:00</translation>
        </message>
        <message>
            <source>Автоматическая постановка на охрану по внутренним часам прибора происходит на протяжении выбранного часа с смс-оповещением на Хозяина-1</source>
            <translation>Автоматична постановка на охорону за внутрішнім годинником приладу відбувається протягом вибраної години з SMS-сповіщенням Власнику-1</translation>
        </message>
        <message>
            <source>ХОЗЯЕВАМ SMS  ЗВОНОК</source>
            <translation>ВЛАСНИКАМ SMS  ДЗВІНОК</translation>
        </message>
        <message>
            <source>ОБЩИЕ ВКЛЮЧАТЕЛИ ДЛЯ РАЗДЕЛЕНИЯ ДЕЙСТВИЙ ПРИ ПОСТАНОВКЕ И СНЯТИИ С ОХРАНЫ ЛЮБЫМИ СПОСОБАМИ!!!</source>
            <translation>ЗАГАЛЬНІ ВИМИКАЧІ ДЛЯ РОЗДІЛЕННЯ ДІЙ ПРИ ПОСТАНОВЦІ ТА ЗНЯТТІ З ОХОРОНИ БУДЬ-ЯКИМИ СПОСОБАМИ!!!</translation>
        </message>
        <message>
            <source>Постановка на охрану

Снятие с охраны</source>
            <translation>Постановка на охорону

Зняття з охорони</translation>
        </message>
        <message>
            <source>Способ оповещения отмеченным Хозяевам при постановке на охрану и при ее снятии</source>
            <translation>Спосіб сповіщення відмічених Власників при постановці на охорону та при її знятті</translation>
        </message>
        <message>
            <source>короткий</source>
            <translation>короткий</translation>
        </message>
        <message>
            <source>длинный</source>
            <translation>довгий</translation>
        </message>
        <message>
            <source>Откл. &quot;Сирену&quot; при ВКЛ/ВЫКЛ охраны</source>
            <translation>Вимк. &quot;Сирену&quot; при УВІМК/ВИМК охорони</translation>
        </message>
        <message>
            <source>Отключить сигналы &quot;Сирены&quot; при постановке/снятии охраны (останутся только при тревоге) </source>
            <translation>Вимкнути сигнали &quot;Сирени&quot; при постановці/знятті охорони (залишаться лише при тривозі) </translation>
        </message>
        <message>
            <source>плата тип q</source>
            <translation>плата тип q</translation>
        </message>
        <message>
            <source>плата тип qn</source>
            <translation>плата тип qn</translation>
        </message>
        <message>
            <source>  выход3</source>
            <translation>  вихід3</translation>
        </message>
        <message>
            <source>  выход2</source>
            <translation>  вихід2</translation>
        </message>
        <message>
            <source>  выход1</source>
            <translation>  вихід1</translation>
        </message>
        <message>
            <source>  корпус</source>
            <translation>  корпус</translation>
        </message>
        <message>
            <source>  вход4</source>
            <translation>  вхід4</translation>
        </message>
        <message>
            <source>  вход3</source>
            <translation>  вхід3</translation>
        </message>
        <message>
            <source>  вход2</source>
            <translation>  вхід2</translation>
        </message>
        <message>
            <source>  вход1</source>
            <translation>  вхід1</translation>
        </message>
        <message>
            <source> питание +12В (вход8)</source>
            <translation> живлення +12В (вхід8)</translation>
        </message>
        <message>
            <source>Активный уровень выхода &quot;минус&quot;, резистор для светодиода от 500 Ом и выше, +V  - выше +3В</source>
            <translation>Активний рівень виходу &quot;мінус&quot;, резистор для світлодіода від 500 Ом і вище, +V - вище +3В</translation>
        </message>
        <message>
            <source>Активный уровень выхода &quot;минус&quot;, +V  - зависит от реле, ток до 0.3А</source>
            <translation>Активний рівень виходу &quot;мінус&quot;, +V - залежить від реле, струм до 0.3А</translation>
        </message>
        <message>
            <source>Корпус, используется для шлейфов</source>
            <translation>Корпус, використовується для шлейфів</translation>
        </message>
        <message>
            <source>Вход нарушен при размыкании контактов - &quot;обрыв&quot; нуля</source>
            <translation>Вхід порушено при розмиканні контактів - &quot;обрив&quot; нуля</translation>
        </message>
        <message>
            <source>Вход нарушен при замыкании контактов - &quot;появление&quot; нуля</source>
            <translation>Вхід порушено при замиканні контактів - &quot;поява&quot; нуля</translation>
        </message>
        <message>
            <source>Корпус, к минусу внешенего источника питания</source>
            <translation>Корпус, до мінуса зовнішнього джерела живлення</translation>
        </message>
        <message>
            <source>Внешнее питание +12В, мониторинг этого входа выключен</source>
            <translation>Зовнішнє живлення +12В, моніторинг цього входу вимкнено</translation>
        </message>
        <message>
            <source>ВКЛ. передачу на веб-сервер через GPRS</source>
            <translation>УВІМК. передачу на веб-сервер через GPRS</translation>
        </message>
        <message>
            <source>интервал периодической передачи данных на веб-сервер, от 0 до 255, 0-выключено, цена единицы - около 1 минуты</source>
            <translation>інтервал періодичної передачі даних на веб-сервер, від 0 до 255, 0 - вимкнено, ціна одиниці - близько 1 хвилини</translation>
        </message>
        <message>
            <source>ВКЛ синхронизацию внутренних часов с часами веб-сервера</source>
            <translation>УВІМК синхронізацію внутрішнього годинника з годинником веб-сервера</translation>
        </message>
        <message>
            <source>Синхронизация внутренних часов с часами веб-сервера при передаче данных на него</source>
            <translation>Синхронізація внутрішнього годинника з годинником веб-сервера при передачі даних на нього</translation>
        </message>
        <message>
            <source>ВКЛ передачу на веб-сервер состояние Баланса SIM-карты</source>
            <translation>УВІМК передачу на веб-сервер стану Балансу SIM-картки</translation>
        </message>
        <message>
            <source>Проверка в 12 часов каждые сутки по внутренним часам</source>
            <translation>Перевірка о 12 годині щодоби за внутрішнім годинником</translation>
        </message>
        <message>
            <source>ВКЛ передачу на веб-сервер данных при тревоге</source>
            <translation>УВІМК передачу на веб-сервер даних при тривозі</translation>
        </message>
        <message>
            <source>ВКЛ передачу на веб-сервер данных при постановке/снятии охраны</source>
            <translation>УВІМК передачу на веб-сервер даних при постановці/знятті охорони</translation>
        </message>
        <message>
            <source>Точка доступа APN  SIM:</source>
            <translation>Точка доступу APN  SIM:</translation>
        </message>
        <message>
            <source>IP сервера:</source>
            <translation>IP сервера:</translation>
        </message>
        <message>
            <source>Порт сервера: </source>
            <translation>Порт сервера: </translation>
        </message>
        <message>
            <source>Серийный номер :</source>
            <translation>Серійний номер :</translation>
        </message>
        <message>
            <source>Пароль на web-сервер:</source>
            <translation>Пароль до web-сервера:</translation>
        </message>
        <message>
            <source>Точка доступа, которая предоставляется оператором связи для доступа Вашей SIM-карты к ресурсу Интернет</source>
            <translation>Точка доступу, яку надає оператор зв'язку для доступу Вашої SIM-картки до Інтернету</translation>
        </message>
        <message>
            <source>IP-адрес (постоянный!!!) веб-сервера, который принимает данные от устройства</source>
            <translation>IP-адреса (постійна!!!) веб-сервера, що приймає дані від приладу</translation>
        </message>
        <message>
            <source>Порт веб-сервера, который принимает данные от устройства</source>
            <translation>Порт веб-сервера, що приймає дані від приладу</translation>
        </message>
        <message>
            <source>показать</source>
            <translation>показати</translation>
        </message>
        <message>
            <source>Вход на Web-server (для добавления прибора необходимо его серийный номер и пароль)</source>
            <translation>Вхід на Web-server (щоб додати прилад, потрібні його серійний номер і пароль)</translation>
        </message>
        <message>
            <source>модем на порте (режим CSD)</source>
            <translation>модем на порту (режим CSD)</translation>
        </message>
        <message>
            <source>Соединение с GSM-сигнализацией через модем. Выберите порт с модемом, поставте здесь птичку и нажмите кнопку Соединится (открыть порт)</source>
            <translation>З'єднання з GSM-сигналізацією через модем. Виберіть порт з модемом, поставте тут позначку і натисніть кнопку З'єднатися (відкрити порт)</translation>
        </message>
        <message>
            <source>Хозяин-D  для передачи данных (CSD)   --&gt;</source>
            <translation>Власник-D  для передачі даних (CSD)   --&gt;</translation>
        </message>
        <message>
            <source>Телефонный номер модема для CSD-соединения</source>
            <translation>Телефонний номер модема для CSD-з'єднання</translation>
        </message>
        <message>
            <source>разрешить вход</source>
            <translation>дозволити вхід</translation>
        </message>
        <message>
            <source>Разрешить входящий звонок от модема для CSD-соединения (анализ входящего номера начинается с этой ячейки), иначе соединение не делаем</source>
            <translation>Дозволити вхідний дзвінок від модема для CSD-з'єднання (аналіз вхідного номера починається з цієї комірки), інакше з'єднання не встановлюється</translation>
        </message>
        <message>
            <source>Управление потоком</source>
            <translation>Керування потоком</translation>
        </message>
        <message>
            <source>Позвонить</source>
            <translation>Подзвонити</translation>
        </message>
        <message>
            <source>Сделать data-соединение с GSM-сигнализацией. Номер модема должен быть Хозяином-D (Shhrtd9f) и разрешено data-соединение (Ptolfi0b) на GSM-сигнализацию</source>
            <translation>Встановити data-з'єднання з GSM-сигналізацією. Номер модема має бути Власником-D (Shhrtd9f), і data-з'єднання (Ptolfi0b) має бути дозволено на GSM-сигналізації</translation>
        </message>
        <message>
            <source>Отбой</source>
            <translation>Відбій</translation>
        </message>
        <message>
            <source>Прекратить data-соединение с GSM-сигнализацией</source>
            <translation>Припинити data-з'єднання з GSM-сигналізацією</translation>
        </message>
        <message>
            <source>Отослать СМС --&gt;</source>
            <translation>Надіслати SMS --&gt;</translation>
        </message>
        <message>
            <source>Shhrtd9f - прописать модем</source>
            <translation>Shhrtd9f - прописати модем</translation>
        </message>
        <message>
            <source>Ptolfi0b - разрешить CSD-вход</source>
            <translation>Ptolfi0b - дозволити CSD-вхід</translation>
        </message>
        <message>
            <source>Mkweay1b - запретить CSD-вход</source>
            <translation>Mkweay1b - заборонити CSD-вхід</translation>
        </message>
        <message>
            <source>телефон GSM-сигнализации:</source>
            <translation>телефон GSM-сигналізації:</translation>
        </message>
        <message>
            <source>Телефонный номер СИМ-карты GSM-сигнализации, у которого этот модем разрешен для входящего CSD</source>
            <translation>Телефонний номер SIM-картки GSM-сигналізації, на якій цей модем дозволено для вхідного CSD</translation>
        </message>
        <message>
            <source>Имя</source>
            <translation>Ім'я</translation>
        </message>
        <message>
            <source>Описание</source>
            <translation>Опис</translation>
        </message>
        <message>
            <source>Состояние</source>
            <translation>Стан</translation>
        </message>
        <message>
            <source>Управление</source>
            <translation>Керування</translation>
        </message>
        <message>
            <source>Т внешняя,С</source>
            <translation>Т зовнішня,С</translation>
        </message>
        <message>
            <source>Охрана</source>
            <translation>Охорона</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает/снимает активный сигнал - управляется SMS, DTMF-командой, звонком Хозяина</source>
            <translation>Вихід користувацький, видає/знімає активний сигнал - керується SMS, DTMF-командою, дзвінком Власника</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает/снимает активный - управляется SMS, DTMF-командой, звонком Хозяина</source>
            <translation>Вихід користувацький, видає/знімає активний - керується SMS, DTMF-командою, дзвінком Власника</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает импульс - управляется SMS, DTMF-командой</source>
            <translation>Вихід користувацький, видає імпульс - керується SMS, DTMF-командою</translation>
        </message>
        <message>
            <source>Выход пользовательский, выдает импульс - управляется SMS, DTMF-командой, звонком Хозяина</source>
            <translation>Вихід користувацький, видає імпульс - керується SMS, DTMF-командою, дзвінком Власника</translation>
        </message>
        <message>
            <source>Выход выдает свой активный уровень в ОХРАНЕ, снимает - В НЕ ОХРАНЕ</source>
            <translation>Вихід видає свій активний рівень в ОХОРОНІ, знімає - НЕ В ОХОРОНІ</translation>
        </message>
        <message>
            <source>Выход постоянно выдает свой активный уровень при нарушении любого из отмеченных входов</source>
            <translation>Вихід постійно видає свій активний рівень при порушенні будь-якого з відмічених входів</translation>
        </message>
        <message>
            <source>Выход выдает импульс при ПОСТАНОВКЕ/СНЯТИИ ОХРАНЫ</source>
            <translation>Вихід видає імпульс при ПОСТАНОВЦІ/ЗНЯТТІ ОХОРОНИ</translation>
        </message>
        <message>
            <source>Выход выдает импульс при нарушении любого из отмеченных входов</source>
            <translation>Вихід видає імпульс при порушенні будь-якого з відмічених входів</translation>
        </message>
        <message>
            <source>Выход выдает импульс при СНЯТИИ ОХРАНЫ</source>
            <translation>Вихід видає імпульс при ЗНЯТТІ ОХОРОНИ</translation>
        </message>
        <message>
            <source>Выход выдает импульс при ПОСТАНОВКЕ НА ОХРАНУ</source>
            <translation>Вихід видає імпульс при ПОСТАНОВЦІ НА ОХОРОНУ</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при внутренней температуре T меньше Тmin и выключает его при Т больше Тmax</source>
            <translation>Вихід вмикає свій активний рівень, коли внутрішня температура T менша за Тmin, і вимикає його, коли Т більша за Тmax</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при внутренней температуре Т меньше Тmin и выключает его при Т больше Тmax</source>
            <translation>Вихід вмикає свій активний рівень, коли внутрішня температура Т менша за Тmin, і вимикає його, коли Т більша за Тmax</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при отсутсвии регистрации в GSM-сети</source>
            <translation>Вихід вмикає свій активний рівень за відсутності реєстрації в GSM-мережі</translation>
        </message>
        <message>
            <source>Выход включает свой активный уровень при голосовом соединении для указанных Хозяев</source>
            <translation>Вихід вмикає свій активний рівень при голосовому з'єднанні для вказаних Власників</translation>
        </message>
        <message>
            <source>ВКЛ</source>
            <translation>УВІМК</translation>
        </message>
        <message>
            <source>выкл</source>
            <translation>вимк</translation>
        </message>
    </context>
    <context>
        <name>Form_help</name>
        <message>
            <source>НЕТ СВЯЗИ ЧЕРЕЗ КАБЕЛЬ</source>
            <translation>НЕМАЄ ЗВ'ЯЗКУ ЧЕРЕЗ КАБЕЛЬ</translation>
        </message>
        <message>
            <source>Нет связи с прибором - попробуйте нажать кратковременно на кнопку в устройстве. Произойдет рестарт и попытка соединения. Если не помагает - закройте программу, отключите и снова подключите кабель к ПК, попробуйте снова. Ниже фрагмент электронной инструкции ...</source>
            <translation>Немає зв'язку з приладом - спробуйте коротко натиснути кнопку в приладі. Відбудеться рестарт і спроба з'єднання. Якщо не допомагає - закрийте програму, від'єднайте і знову під'єднайте кабель до ПК, спробуйте знову. Нижче фрагмент електронної інструкції ...</translation>
        </message>
        <message>
            <source>Последовательность действий при использовании кабеля:&#13;
1) выключить Устройство - кратковременно нажать на кнопку и через пару секунд выключить внешнее напряжение питания;&#13;
2) соединить кабель с компьютером и штыревым разъемом на плате;&#13;
3) запустить программу-конфигуратор, выбрать соответствующий порт, нажать кнопку &quot;Соединиться&quot;;&#13;
4) подать на Устройство внешнее питание (оно должно далее присутствовать на протяжении всего процесса конфигурирования). В случае успешного соединения произойдет &quot;подмигивание&quot; признака соединения в окне программы, а в Устройстве будет &quot;гореть&quot; светодиод.&#13;
Если п.4 не выполняется, то либо неверно выбран номер порта, либо неисправен кабель, либо неисправен вход Устройства. Поменяйте номер порта, проверьте соединение кабеля и повторите все, начиная с п.1.&#13;
</source>
            <translation>Послідовність дій під час використання кабелю:&#13;
1) вимкнути Прилад - коротко натиснути на кнопку і через пару секунд вимкнути зовнішню напругу живлення;&#13;
2) з'єднати кабель з комп'ютером і штирьовим роз'ємом на платі;&#13;
3) запустити програму-конфігуратор, вибрати відповідний порт, натиснути кнопку &quot;З'єднатися&quot;;&#13;
4) подати на Прилад зовнішнє живлення (воно має бути присутнім протягом усього процесу налаштування). У разі успішного з'єднання ознака з'єднання у вікні програми &quot;підморгне&quot;, а в Приладі &quot;світитиметься&quot; світлодіод.&#13;
Якщо п.4 не виконується, то або неправильно вибрано номер порту, або несправний кабель, або несправний вхід Приладу. Змініть номер порту, перевірте з'єднання кабелю і повторіть усе, починаючи з п.1.&#13;
</translation>
        </message>
        <message>
            <source>Закрыть</source>
            <translation>Закрити</translation>
        </message>
    </context>
    <context>
        <name>Form_backups</name>
        <message>
            <source>Резервные копии настроек</source>
            <translation>Резервні копії налаштувань</translation>
        </message>
        <message>
            <source>Сравнить с окном</source>
            <translation>Порівняти з вікном</translation>
        </message>
        <message>
            <source>Загрузить в окно</source>
            <translation>Завантажити у вікно</translation>
        </message>
        <message>
            <source>Открыть папку</source>
            <translation>Відкрити папку</translation>
        </message>
        <message>
            <source>Закрыть</source>
            <translation>Закрити</translation>
        </message>
        <message>
            <source>Дата и время</source>
            <translation>Дата й час</translation>
        </message>
        <message>
            <source>Серийный номер</source>
            <translation>Серійний номер</translation>
        </message>
        <message>
            <source>Отличий от окна</source>
            <translation>Відмінностей від вікна</translation>
        </message>
        <message>
            <source>копий нет</source>
            <translation>копій немає</translation>
        </message>
        <message>
            <source>не читается</source>
            <translation>не читається</translation>
        </message>
        <message>
            <source>не записаны в прибор</source>
            <translation>не записані в прилад</translation>
        </message>
    </context>
</TS>
