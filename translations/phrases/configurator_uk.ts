<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>configurator</name>
    <message>
        <source>Заменить все настройки в окне заводскими?

Прибор при этом не меняется: заводские настройки попадут в прибор, только когда вы нажмёте &quot;Записать настройки&quot;.</source>
        <translation>Замінити всі налаштування у вікні заводськими?

Прилад при цьому не змінюється: заводські налаштування потраплять у прилад, лише коли ви натиснете &quot;Записати налаштування&quot;.</translation>
    </message>
    <message>
        <source>1 (отмечено) или 0 (не отмечено)</source>
        <translation>1 (позначено) або 0 (не позначено)</translation>
    </message>
    <message>
        <source>номер пункта списка от 0 до %1</source>
        <translation>номер пункту списку від 0 до %1</translation>
    </message>
    <message>
        <source>число, 1 (доступно) или 0 (недоступно)</source>
        <translation>число, 1 (доступно) або 0 (недоступно)</translation>
    </message>
    <message>
        <source>число от 0 до 255, по биту на каждую из восьми клеток таблицы</source>
        <translation>число від 0 до 255, по біту на кожну з восьми клітинок таблиці</translation>
    </message>
    <message>
        <source>%1 (подсвечено) или %2 (не подсвечено)</source>
        <translation>%1 (підсвічено) або %2 (не підсвічено)</translation>
    </message>
    <message>
        <source>любой текст</source>
        <translation>будь-який текст</translation>
    </message>
    <message>
        <source>Недопустимое изображение: %1</source>
        <translation>Неприпустиме зображення: %1</translation>
    </message>
    <message>
        <source>Файл загружен, но значения этих настроек заменены допустимыми:</source>
        <translation>Файл завантажено, але значення цих налаштувань замінено допустимими:</translation>
    </message>
    <message>
        <source>«%1»: в файле &quot;%2&quot;, теперь &quot;%3&quot;</source>
        <translation>«%1»: у файлі &quot;%2&quot;, тепер &quot;%3&quot;</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… і ще %1</translation>
    </message>
    <message>
        <source>Сохранить в файл конфигурацию</source>
        <translation>Зберегти конфігурацію у файл</translation>
    </message>
    <message>
        <source>Открыть файл с конфигурацией</source>
        <translation>Відкрити файл конфігурації</translation>
    </message>
    <message>
        <source>значение пустое, а нужно число</source>
        <translation>значення порожнє, а потрібне число</translation>
    </message>
    <message>
        <source>значение &quot;%1&quot; — не число</source>
        <translation>значення &quot;%1&quot; — не число</translation>
    </message>
    <message>
        <source>число &quot;%1&quot; выходит за допустимые пределы</source>
        <translation>число &quot;%1&quot; виходить за допустимі межі</translation>
    </message>
    <message>
        <source>значение &quot;%1&quot; недопустимо</source>
        <translation>значення &quot;%1&quot; неприпустиме</translation>
    </message>
    <message>
        <source>«%1»: %2; допустимо: %3</source>
        <translation>«%1»: %2; допустимо: %3</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не загружен: строка %2, %3.
Настройки в окне не изменены.</source>
        <translation>Файл &quot;%1&quot; не завантажено: рядок %2, %3.
Налаштування у вікні не змінено.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не загружен: %2.
Настройки в окне не изменены.</source>
        <translation>Файл &quot;%1&quot; не завантажено: %2.
Налаштування у вікні не змінено.</translation>
    </message>
    <message>
        <source>в файле нет ни одной настройки конфигурации</source>
        <translation>у файлі немає жодного налаштування конфігурації</translation>
    </message>
    <message>
        <source>настройки пришли неполными или искажёнными и не применены. Считайте их ещё раз.</source>
        <translation>налаштування надійшли неповними або спотвореними і не застосовані. Зчитайте їх ще раз.</translation>
    </message>
    <message>
        <source>Настройки в прибор не записаны.</source>
        <translation>Налаштування в прилад не записано.</translation>
    </message>
    <message>
        <source>Настройки из прибора не считаны.</source>
        <translation>Налаштування з приладу не зчитано.</translation>
    </message>
    <message>
        <source>Часы прибора не установлены.</source>
        <translation>Годинник приладу не встановлено.</translation>
    </message>
    <message>
        <source>Выходы прибора не переключены.</source>
        <translation>Виходи приладу не перемкнено.</translation>
    </message>
    <message>
        <source>Настройки не записаны: в окне нет полной конфигурации, последнее чтение из устройства не завершилось без ошибки. Считайте настройки из устройства ещё раз, откройте полный файл конфигурации или нажмите &quot;Сброс в заводские настройки&quot;, затем запишите.</source>
        <translation>Налаштування не записано: у вікні немає повної конфігурації, останнє зчитування з приладу не завершилося без помилки. Зчитайте налаштування з приладу ще раз, відкрийте повний файл конфігурації або натисніть &quot;Скинути до заводських налаштувань&quot;, потім запишіть.</translation>
    </message>
    <message>
        <source>Нет связи: прибор не отвечает на %1</source>
        <translation>Немає зв&apos;язку: прилад не відповідає на %1</translation>
    </message>
    <message>
        <source>Прибор не отвечает на %1 уже %2 с (кабель отключён или прибор выключен?).%3 Связь восстановится сама, как только прибор ответит; можно и выбрать другой порт и нажать &quot;%4&quot;.</source>
        <translation>Прилад не відповідає на %1 вже %2 с (кабель від&apos;єднано або прилад вимкнено?).%3 Зв&apos;язок відновиться сам, щойно прилад відповість; можна й вибрати інший порт і натиснути &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию в файл?</source>
        <translation>Зберегти конфігурацію у файл?</translation>
    </message>
    <message>
        <source>Выход с конфигуратора</source>
        <translation>Вихід з конфігуратора</translation>
    </message>
    <message>
        <source>Нет связи: порт %1 закрыт</source>
        <translation>Немає зв&apos;язку: порт %1 закрито</translation>
    </message>
    <message>
        <source>Ожидание ответа прибора на %1… %2 с</source>
        <translation>Очікування відповіді приладу на %1… %2 с</translation>
    </message>
    <message>
        <source>Прибор на связи: %1</source>
        <translation>Прилад на зв&apos;язку: %1</translation>
    </message>
    <message>
        <source>Время Устройства: %1</source>
        <translation>Час приладу: %1</translation>
    </message>
    <message>
        <source>ОБНОВИТЕ версию ПО на %1 !!!</source>
        <translation>ОНОВІТЬ прошивку до версії %1 !!!</translation>
    </message>
    <message>
        <source>У Вас версия ПО %1. ОБНОВИТЕ на %2 !!!</source>
        <translation>У Вас прошивка версії %1. ОНОВІТЬ до %2 !!!</translation>
    </message>
    <message>
        <source>Модем не поддерживает текстовый режим отправки СМС</source>
        <translation>Модем не підтримує текстовий режим надсилання SMS</translation>
    </message>
    <message>
        <source>Модем не дает ответа при формировании СМС</source>
        <translation>Модем не відповідає під час складання SMS</translation>
    </message>
    <message>
        <source>Модем не дает OK при отправлении СМС</source>
        <translation>Модем не дає OK під час надсилання SMS</translation>
    </message>
    <message>
        <source>Звонок прервался: прибор не на связи</source>
        <translation>Дзвінок обірвався: прилад не на зв&apos;язку</translation>
    </message>
    <message>
        <source>Проверяю модем…</source>
        <translation>Перевіряю модем…</translation>
    </message>
    <message>
        <source>Кладу трубку…</source>
        <translation>Кладу слухавку…</translation>
    </message>
    <message>
        <source>Настройки в окне сохранены.</source>
        <translation>Налаштування у вікні збережено.</translation>
    </message>
    <message>
        <source>Модем отвечает. Введите номер прибора и нажмите «%1».</source>
        <translation>Модем відповідає. Введіть номер приладу і натисніть «%1».</translation>
    </message>
    <message>
        <source>Модем не отвечает на команды AT. Проверьте, что модем включён и подключён к выбранному порту, или выберите другой порт и нажмите «%1».</source>
        <translation>Модем не відповідає на команди AT. Перевірте, що модем увімкнено і під&apos;єднано до вибраного порту, або виберіть інший порт і натисніть «%1».</translation>
    </message>
    <message>
        <source>Модем не сообщил, чем закончился звонок на номер %1. Нажмите «%2» и позвоните снова.</source>
        <translation>Модем не повідомив, чим закінчився дзвінок на номер %1. Натисніть «%2» і подзвоніть знову.</translation>
    </message>
    <message>
        <source>Звонок завершён. Чтобы соединиться снова, нажмите «%1».</source>
        <translation>Дзвінок завершено. Щоб з&apos;єднатися знову, натисніть «%1».</translation>
    </message>
    <message>
        <source>выше +%1V</source>
        <translation>вище +%1V</translation>
    </message>
    <message>
        <source>ниже +%1V</source>
        <translation>нижче +%1V</translation>
    </message>
    <message>
        <source>Мониторинг входа выключен</source>
        <translation>Моніторинг входу вимкнено</translation>
    </message>
    <message>
        <source>Внешнее питание +12В, вход нарушен при  &quot;понижении&quot; питания ниже +%1V</source>
        <translation>Зовнішнє живлення +12В, вхід порушено при &quot;зниженні&quot; живлення нижче +%1V</translation>
    </message>
    <message>
        <source>Внешнее питание +12В, вход нарушен при &quot;повышении&quot; питания выше +%1V</source>
        <translation>Зовнішнє живлення +12В, вхід порушено при &quot;підвищенні&quot; живлення вище +%1V</translation>
    </message>
    <message>
        <source>прибор %1</source>
        <translation>прилад %1</translation>
    </message>
    <message>
        <source>Настройки, не записанные в прибор, от %1</source>
        <translation>Налаштування, не записані в прилад, від %1</translation>
    </message>
    <message>
        <source>Копия настроек прибора %1 от %2</source>
        <translation>Копія налаштувань приладу %1 від %2</translation>
    </message>
    <message>
        <source>Копии настроек, сохранённые перед каждой записью в прибор, и настройки окна, сохранённые перед считыванием из прибора. Выберите строку мышью или стрелками и пробелом.</source>
        <translation>Копії налаштувань, збережені перед кожним записом у прилад, і налаштування вікна, збережені перед зчитуванням із приладу. Виберіть рядок мишею або стрілками й пробілом.</translation>
    </message>
    <message>
        <source>Копии настроек прибора %1, сохранённые перед каждой записью, и настройки окна, сохранённые перед считыванием из прибора. Выберите строку мышью или стрелками и пробелом.</source>
        <translation>Копії налаштувань приладу %1, збережені перед кожним записом, і налаштування вікна, збережені перед зчитуванням із приладу. Виберіть рядок мишею або стрілками й пробілом.</translation>
    </message>
    <message>
        <source>Нет сохранённых настроек в папке %1</source>
        <translation>У папці %1 немає збережених налаштувань</translation>
    </message>
    <message>
        <source>Выбрано: %1</source>
        <translation>Вибрано: %1</translation>
    </message>
    <message>
        <source>%1: в копии &quot;%2&quot;, в окне &quot;%3&quot;</source>
        <translation>%1: у копії &quot;%2&quot;, у вікні &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Настройки, не записанные в прибор, от %1 совпадают с настройками в окне.</source>
        <translation>Налаштування, не записані в прилад, від %1 збігаються з налаштуваннями у вікні.</translation>
    </message>
    <message>
        <source>Настройки, не записанные в прибор, от %1 отличаются от окна настройками (%2):

%3</source>
        <translation>Налаштування, не записані в прилад, від %1 відрізняються від вікна налаштуваннями (%2):

%3</translation>
    </message>
    <message>
        <source>Копия настроек прибора %1 от %2 совпадает с настройками в окне.</source>
        <translation>Копія налаштувань приладу %1 від %2 збігається з налаштуваннями у вікні.</translation>
    </message>
    <message>
        <source>Копия настроек прибора %1 от %2 отличается от окна настройками (%3):

%4</source>
        <translation>Копія налаштувань приладу %1 від %2 відрізняється від вікна налаштуваннями (%3):

%4</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1:
%2</source>
        <translation>Не вдалося прочитати файл %1:
%2</translation>
    </message>
    <message>
        <source>Загрузить в окно: %1?

Настройки в окне будут заменены. В прибор они попадут, только когда вы нажмёте &quot;%2&quot;; до тех пор отличия от прибора отмечены в окне.</source>
        <translation>Завантажити у вікно: %1?

Налаштування у вікні буде замінено. У прилад вони потраплять, лише коли ви натиснете &quot;%2&quot;; доти відмінності від приладу позначено у вікні.</translation>
    </message>
    <message>
        <source>Не удалось загрузить файл %1:
%2</source>
        <translation>Не вдалося завантажити файл %1:
%2</translation>
    </message>
    <message>
        <source>Все настройки в окне такие же, как при последнем считывании из прибора, загрузке файла или сбросе в заводские настройки.</source>
        <translation>Усі налаштування у вікні такі самі, як під час останнього зчитування з приладу, завантаження файлу або скидання до заводських налаштувань.</translation>
    </message>
    <message>
        <source>Изменено настроек: %1

%2</source>
        <translation>Змінено налаштувань: %1

%2</translation>
    </message>
    <message>
        <source>%1: было &quot;%2&quot;, стало &quot;%3&quot;</source>
        <translation>%1: було &quot;%2&quot;, стало &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Не удалось сохранить копию настроек прибора перед записью:
%1

Записать настройки в прибор без копии?</source>
        <translation>Не вдалося зберегти копію налаштувань приладу перед записом:
%1

Записати налаштування в прилад без копії?</translation>
    </message>
    <message>
        <source>Настройки, подготовленные в окне и не записанные в прибор, заменяются считанными из прибора. Они сохранены в файл
%1
Вернуть их в окно можно кнопкой &quot;%2&quot;.</source>
        <translation>Налаштування, підготовлені у вікні й не записані в прилад, замінюються зчитаними з приладу. Їх збережено у файл
%1
Повернути їх у вікно можна кнопкою &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Настройки, подготовленные в окне, не записаны в прибор, и сохранить их не удалось:
%1

Настройки из прибора не считаны. Сохраните подготовленные кнопкой &quot;%2&quot;, затем нажмите &quot;%3&quot;.</source>
        <translation>Налаштування, підготовлені у вікні, не записані в прилад, і зберегти їх не вдалося:
%1

Налаштування з приладу не зчитано. Збережіть підготовлені кнопкою &quot;%2&quot;, потім натисніть &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Сохранить сводку в PDF</source>
        <translation>Зберегти зведення в PDF</translation>
    </message>
    <message>
        <source>PDF-документ (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>сводка</source>
        <translation>зведення</translation>
    </message>
    <message>
        <source>Записано и проверено: настройки, считанные из прибора после записи, совпадают с записанными.</source>
        <translation>Записано й перевірено: налаштування, зчитані з приладу після запису, збігаються із записаними.</translation>
    </message>
    <message>
        <source>Записано и проверено: настройки, считанные из прибора %1 после записи, совпадают с записанными.</source>
        <translation>Записано й перевірено: налаштування, зчитані з приладу %1 після запису, збігаються із записаними.</translation>
    </message>
    <message>
        <source>%1: записано &quot;%2&quot;, в приборе &quot;%3&quot;</source>
        <translation>%1: записано &quot;%2&quot;, у приладі &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Прибор подтвердил запись, но проверить её не удалось: настройки, считанные из прибора после записи, пришли повреждёнными. В окне оставлены записанные настройки. Нажмите &quot;%1&quot;, чтобы проверить ещё раз.</source>
        <translation>Прилад підтвердив запис, але перевірити його не вдалося: налаштування, зчитані з приладу після запису, надійшли пошкодженими. У вікні залишено записані налаштування. Натисніть &quot;%1&quot;, щоб перевірити ще раз.</translation>
    </message>
    <message>
        <source>Настройки в окне не отличаются от считанных из прибора: запись ничего в приборе не изменит.

Записать настройки в прибор?</source>
        <translation>Налаштування у вікні не відрізняються від зчитаних із приладу: запис нічого в приладі не змінить.

Записати налаштування в прилад?</translation>
    </message>
    <message>
        <source>Настройки из прибора не считаны, и в окне ничего не изменено.

Записать настройки в прибор?</source>
        <translation>Налаштування з приладу не зчитано, і у вікні нічого не змінено.

Записати налаштування в прилад?</translation>
    </message>
    <message>
        <source>Запись изменит в приборе настройки (%1):

%2

Записать настройки в прибор?</source>
        <translation>Запис змінить у приладі налаштування (%1):

%2

Записати налаштування в прилад?</translation>
    </message>
    <message>
        <source>Настройки из прибора не считаны; в окне изменены настройки (%1):

%2

Записать настройки в прибор?</source>
        <translation>Налаштування з приладу не зчитано; у вікні змінено налаштування (%1):

%2

Записати налаштування в прилад?</translation>
    </message>
    <message>
        <source>%1: в приборе &quot;%2&quot;, будет &quot;%3&quot;</source>
        <translation>%1: у приладі &quot;%2&quot;, буде &quot;%3&quot;</translation>
    </message>
    <message>
        <source>АЛАРМ</source>
        <translation>ТРИВОГА</translation>
    </message>
    <message>
        <source>норма</source>
        <translation>норма</translation>
    </message>
    <message>
        <source>%1 (пропущено)</source>
        <translation>%1 (пропущено)</translation>
    </message>
    <message>
        <source>заводские настройки</source>
        <translation>заводські налаштування</translation>
    </message>
    <message>
        <source>порт закрыт</source>
        <translation>порт закрито</translation>
    </message>
    <message>
        <source>%1; прибор не считан</source>
        <translation>%1; прилад не зчитано</translation>
    </message>
    <message>
        <source>записан %1</source>
        <translation>записано %1</translation>
    </message>
    <message>
        <source>порт не открыт</source>
        <translation>порт не відкрито</translation>
    </message>
    <message>
        <source>прибор ответил</source>
        <translation>прилад відповів</translation>
    </message>
    <message>
        <source>ничего не сохранено</source>
        <translation>нічого не збережено</translation>
    </message>
    <message>
        <source>ничего не записано</source>
        <translation>нічого не записано</translation>
    </message>
    <message>
        <source>настройки от прибора не пришли за %1 с</source>
        <translation>налаштування від приладу не надійшли за %1 с</translation>
    </message>
    <message>
        <source>контрольная сумма не совпала</source>
        <translation>контрольна сума не збіглася</translation>
    </message>
    <message>
        <source>настройки не приняты окном</source>
        <translation>налаштування не прийнято вікном</translation>
    </message>
    <message>
        <source>строк: %1</source>
        <translation>рядків: %1</translation>
    </message>
    <message>
        <source>поверх настроек прибора будут заменены значения файла: %1</source>
        <translation>поверх налаштувань приладу буде замінено значення файлу: %1</translation>
    </message>
    <message>
        <source>строка %1 (%2) [%3]: в файле &quot;%4&quot;, будет записано &quot;%5&quot;</source>
        <translation>рядок %1 (%2) [%3]: у файлі &quot;%4&quot;, буде записано &quot;%5&quot;</translation>
    </message>
    <message>
        <source>значения файла были бы заменены: %1; ничего не записано (--strict)</source>
        <translation>значення файлу було б замінено: %1; нічого не записано (--strict)</translation>
    </message>
    <message>
        <source>строка %1 (%2): %3</source>
        <translation>рядок %1 (%2): %3</translation>
    </message>
    <message>
        <source>прибор перестал отвечать</source>
        <translation>прилад перестав відповідати</translation>
    </message>
    <message>
        <source>прибор отказался принять настройки</source>
        <translation>прилад відмовився прийняти налаштування</translation>
    </message>
    <message>
        <source>изменились бы настройки: %1; ничего не записано</source>
        <translation>змінилися б налаштування: %1; нічого не записано</translation>
    </message>
    <message>
        <source>прибор хранит записанные настройки</source>
        <translation>прилад зберігає записані налаштування</translation>
    </message>
    <message>
        <source>прибор хранит не так, как записано, настройки: %1</source>
        <translation>прилад зберігає не так, як записано, налаштування: %1</translation>
    </message>
    <message>
        <source>настройки одинаковы</source>
        <translation>налаштування однакові</translation>
    </message>
    <message>
        <source>различаются настройки: %1</source>
        <translation>відрізняються налаштування: %1</translation>
    </message>
    <message>
        <source>PDF писать нечем</source>
        <translation>PDF немає чим записати</translation>
    </message>
    <message>
        <source>предупреждений: %1</source>
        <translation>попереджень: %1</translation>
    </message>
    <message>
        <source>без копии (--no-backup)</source>
        <translation>без копії (--no-backup)</translation>
    </message>
    <message>
        <source>из прибора ничего не считано, копии нет</source>
        <translation>з приладу нічого не зчитано, копії немає</translation>
    </message>
    <message>
        <source>%1; ничего не записано (--no-backup пишет без копии)</source>
        <translation>%1; нічого не записано (--no-backup записує без копії)</translation>
    </message>
    <message>
        <source>прибор не ответил за %1 с</source>
        <translation>прилад не відповів за %1 с</translation>
    </message>
    <message>
        <source>как у компьютера</source>
        <translation>як на комп&apos;ютері</translation>
    </message>
    <message>
        <source>%1 д</source>
        <translation>%1 д</translation>
    </message>
    <message>
        <source>%1 ч</source>
        <translation>%1 год</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>спешат на %1</source>
        <translation>поспішає на %1</translation>
    </message>
    <message>
        <source>отстают на %1</source>
        <translation>відстає на %1</translation>
    </message>
    <message>
        <source>не сообщены (прибор сообщает свои часы только после того, как их установят)</source>
        <translation>не повідомлено (прилад повідомляє свій годинник лише після того, як його встановлять)</translation>
    </message>
    <message>
        <source>прибор %1, компьютер %2, %3</source>
        <translation>прилад %1, комп&apos;ютер %2, %3</translation>
    </message>
    <message>
        <source>прибор &quot;%1&quot;, это не дата и время</source>
        <translation>прилад &quot;%1&quot;, це не дата й час</translation>
    </message>
    <message>
        <source>нет датчика</source>
        <translation>немає датчика</translation>
    </message>
    <message>
        <source>прибор её не сообщает</source>
        <translation>прилад її не повідомляє</translation>
    </message>
    <message>
        <source>вход %1</source>
        <translation>вхід %1</translation>
    </message>
    <message>
        <source>выход %1</source>
        <translation>вихід %1</translation>
    </message>
    <message>
        <source>доступно</source>
        <translation>доступно</translation>
    </message>
    <message>
        <source>подсветка</source>
        <translation>підсвічування</translation>
    </message>
    <message>
        <source>номер телефона</source>
        <translation>номер телефону</translation>
    </message>
    <message>
        <source>номер e-mail сервиса</source>
        <translation>номер e-mail сервісу</translation>
    </message>
    <message>
        <source>Звонок</source>
        <translation>Дзвінок</translation>
    </message>
    <message>
        <source>тип SMS</source>
        <translation>тип SMS</translation>
    </message>
    <message>
        <source>режим</source>
        <translation>режим</translation>
    </message>
    <message>
        <source>длина звонка</source>
        <translation>тривалість дзвінка</translation>
    </message>
    <message>
        <source>ЗВОНОК</source>
        <translation>ДЗВІНОК</translation>
    </message>
    <message>
        <source>Постановка на охрану</source>
        <translation>Постановка на охорону</translation>
    </message>
    <message>
        <source>Снятие с охраны</source>
        <translation>Зняття з охорони</translation>
    </message>
    <message>
        <source>ТЕМА</source>
        <translation>ТЕМА</translation>
    </message>
    <message>
        <source>фильтр*5c</source>
        <translation>фільтр*5c</translation>
    </message>
    <message>
        <source>термостат</source>
        <translation>термостат</translation>
    </message>
    <message>
        <source>порог, *0.1 В</source>
        <translation>поріг, *0.1 В</translation>
    </message>
    <message>
        <source>короткий сигнал Сирены, с</source>
        <translation>короткий сигнал Сирени, с</translation>
    </message>
    <message>
        <source>задержка тревоги</source>
        <translation>затримка тривоги</translation>
    </message>
    <message>
        <source>задержка тревоги, сек/мин</source>
        <translation>затримка тривоги, с/хв</translation>
    </message>
    <message>
        <source>задержка охраны</source>
        <translation>затримка охорони</translation>
    </message>
    <message>
        <source>задержка охраны, сек/мин</source>
        <translation>затримка охорони, с/хв</translation>
    </message>
    <message>
        <source>Автопостановка на охрану</source>
        <translation>Автопостановка на охорону</translation>
    </message>
    <message>
        <source>свойства входов</source>
        <translation>властивості входів</translation>
    </message>
    <message>
        <source>Хозяин-%1</source>
        <translation>Власник-%1</translation>
    </message>
    <message>
        <source>входы</source>
        <translation>входи</translation>
    </message>
    <message>
        <source>Хозяева, включающие выход звонком</source>
        <translation>Власники, що вмикають вихід дзвінком</translation>
    </message>
    <message>
        <source>Выход включает свой активный уровень при внешней температуре T меньше %1 и выключает его при Т больше %1</source>
        <translation>Вихід вмикає свій активний рівень, коли зовнішня температура T менша за %1, і вимикає його, коли Т більша за %1</translation>
    </message>
    <message>
        <source>--read-to, --write-from и --info требуют --port PATH</source>
        <translation>--read-to, --write-from і --info потребують --port PATH</translation>
    </message>
    <message>
        <source>--no-backup, --verify и --strict используются только с --write-from</source>
        <translation>--no-backup, --verify і --strict використовуються лише з --write-from</translation>
    </message>
    <message>
        <source>--dry-run используется только с --write-from</source>
        <translation>--dry-run використовується лише з --write-from</translation>
    </message>
    <message>
        <source>--dry-run ничего не записывает, проверять нечего</source>
        <translation>--dry-run нічого не записує, перевіряти нічого</translation>
    </message>
    <message>
        <source>--diff сравнивает два файла или один файл с прибором на --port PATH</source>
        <translation>--diff порівнює два файли або один файл із приладом на --port PATH</translation>
    </message>
    <message>
        <source>--html и --pdf используются только с --summary</source>
        <translation>--html і --pdf використовуються лише з --summary</translation>
    </message>
    <message>
        <source>--summary описывает один файл или прибор на --port PATH</source>
        <translation>--summary описує один файл або прилад на --port PATH</translation>
    </message>
    <message>
        <source>У Вас версия ПО %1 — новее версии %2, которую знает этот конфигуратор.</source>
        <translation>У Вас версія ПЗ %1 — новіша за версію %2, яку знає цей конфігуратор.</translation>
    </message>
    <message>
        <source>файл не прочитан как конфигурация: %1</source>
        <translation>файл не прочитано як конфігурацію: %1</translation>
    </message>
    <message>
        <source>--csd и --dial действуют только в окне: запросы без окна работают по кабелю</source>
        <translation>--csd і --dial діють лише у вікні: запити без вікна працюють кабелем</translation>
    </message>
    <message>
        <source>«%1»: в значении управляющий байт %2, это не текст файла конфигурации</source>
        <translation>«%1»: у значенні керувальний байт %2, це не текст файлу конфігурації</translation>
    </message>
    <message>
        <source>1 настройка в окне не записана в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>1 налаштування у вікні не записане в прилад: зведення описує вікно, а прилад працює як раніше.</translation>
    </message>
    <message>
        <source>%1 настройка в окне не записана в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>%1 налаштування у вікні не записане в прилад: зведення описує вікно, а прилад працює як раніше.</translation>
    </message>
    <message>
        <source>%1 настройки в окне не записаны в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>%1 налаштування у вікні не записані в прилад: зведення описує вікно, а прилад працює як раніше.</translation>
    </message>
    <message>
        <source>%1 настроек в окне не записаны в прибор: сводка описывает окно, а прибор работает по-прежнему.</source>
        <translation>%1 налаштувань у вікні не записані в прилад: зведення описує вікно, а прилад працює як раніше.</translation>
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
        <source>ни одного входа</source>
        <translation>жодного входу</translation>
    </message>
    <message>
        <source>входы %1</source>
        <translation>входи %1</translation>
    </message>
    <message>
        <source>ни одного Хозяина</source>
        <translation>жодного Власника</translation>
    </message>
    <message>
        <source>Хозяева %1</source>
        <translation>Власники %1</translation>
    </message>
    <message>
        <source>не выбрано</source>
        <translation>не вибрано</translation>
    </message>
    <message>
        <source>недоступно</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>подсвечено</source>
        <translation>підсвічено</translation>
    </message>
    <message>
        <source>не подсвечено</source>
        <translation>не підсвічено</translation>
    </message>
    <message>
        <source>Идёт чтение…</source>
        <translation>Триває читання…</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с прибором %2)</source>
        <translation>Змінено налаштувань: %1 (порівняно з приладом %2)</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с прибором)</source>
        <translation>Змінено налаштувань: %1 (порівняно з приладом)</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с файлом %2)</source>
        <translation>Змінено налаштувань: %1 (порівняно з файлом %2)</translation>
    </message>
    <message>
        <source>Изменено настроек: %1 (по сравнению с заводскими настройками)</source>
        <translation>Змінено налаштувань: %1 (порівняно з заводськими налаштуваннями)</translation>
    </message>
    <message>
        <source>Идёт чтение настроек из прибора: изменения будут видны, когда оно закончится.</source>
        <translation>Триває читання налаштувань з приладу: зміни буде видно, коли воно закінчиться.</translation>
    </message>
    <message>
        <source>Все настройки в окне такие же, как в приборе при последнем чтении: запись ничего в приборе не изменит.</source>
        <translation>Усі налаштування у вікні такі самі, як у приладі під час останнього читання: запис нічого в приладі не змінить.</translation>
    </message>
    <message>
        <source>Не удалось сохранить настройки окна перед чтением:
%1

Считать настройки из прибора без копии? Настройки окна будут потеряны.</source>
        <translation>Не вдалося зберегти налаштування вікна перед читанням:
%1

Зчитати налаштування з приладу без копії? Налаштування вікна буде втрачено.</translation>
    </message>
    <message>
        <source>Идёт чтение настроек из прибора. Сводка откроется, когда они будут считаны.</source>
        <translation>Триває читання налаштувань з приладу. Зведення відкриється, коли їх буде зчитано.</translation>
    </message>
    <message>
        <source>В окне изменено настроек: %1. Они не записаны в прибор %2 и будут заменены.</source>
        <translation>У вікні змінено налаштувань: %1. Їх не записано в прилад %2, і їх буде замінено.</translation>
    </message>
    <message>
        <source>В окне изменено настроек: %1. Они не записаны в прибор и будут заменены.</source>
        <translation>У вікні змінено налаштувань: %1. Їх не записано в прилад, і їх буде замінено.</translation>
    </message>
    <message>
        <source>Считать настройки из прибора? Настройки окна перед этим будут сохранены в папку резервных копий.</source>
        <translation>Зчитати налаштування з приладу? Налаштування вікна перед цим буде збережено в папку резервних копій.</translation>
    </message>
    <message>
        <source>Прибор подтвердил запись, но хранит не все настройки так, как они записаны. Настройки, которые прибор хранит иначе (%1):
%2

В окне оставлены записанные настройки, и те, что прибор хранит иначе, отмечены. Нажмите &quot;%3&quot;, чтобы записать их ещё раз.</source>
        <translation>Прилад підтвердив запис, але зберігає не всі налаштування так, як їх записано. Налаштування, які прилад зберігає інакше (%1):
%2

У вікні залишено записані налаштування, а ті, що прилад зберігає інакше, позначено. Натисніть &quot;%3&quot;, щоб записати їх ще раз.</translation>
    </message>
    <message>
        <source>Заменить настройки в окне настройками из файла
%1?</source>
        <translation>Замінити налаштування у вікні налаштуваннями з файлу
%1?</translation>
    </message>
    <message>
        <source>Запись прервана на середине: прибор мог сохранить только часть настроек. Запишите настройки снова, когда связь восстановится.</source>
        <translation>Запис перервано посередині: прилад міг зберегти лише частину налаштувань. Запишіть налаштування знову, коли зв&apos;язок відновиться.</translation>
    </message>
    <message>
        <source>Запись не подтверждена: настройки ушли в прибор целиком, но его ответа не было. Когда связь восстановится, считайте настройки и проверьте их.</source>
        <translation>Запис не підтверджено: налаштування пішли в прилад повністю, але його відповіді не було. Коли зв&apos;язок відновиться, зчитайте налаштування й перевірте їх.</translation>
    </message>
    <message>
        <source>время устройства</source>
        <translation>час приладу</translation>
    </message>
    <message>
        <source>кадр состояния</source>
        <translation>кадр стану</translation>
    </message>
    <message>
        <source>пропущено повреждённых кадров: %1 (последний — %2)</source>
        <translation>пропущено пошкоджених кадрів: %1 (останній — %2)</translation>
    </message>
    <message>
        <source>Нет связи: звонок завершён</source>
        <translation>Немає зв&apos;язку: дзвінок завершено</translation>
    </message>
    <message>
        <source>Звонок соединён, жду ответа прибора…</source>
        <translation>Дзвінок з&apos;єднано, чекаю відповіді приладу…</translation>
    </message>
    <message>
        <source>Нет связи: звонок не состоялся (модем: %1)</source>
        <translation>Немає зв&apos;язку: дзвінок не відбувся (модем: %1)</translation>
    </message>
    <message>
        <source>Нет связи: звонок прервался (модем: %1)</source>
        <translation>Немає зв&apos;язку: дзвінок перервався (модем: %1)</translation>
    </message>
    <message>
        <source>%1 (процесс %2: %3)</source>
        <translation>%1 (процес %2: %3)</translation>
    </message>
    <message>
        <source>ModemManager уже должен обходить это устройство (ID_MM_DEVICE_IGNORE=1), но держит его: перезапустите его командой
    sudo systemctl restart ModemManager</source>
        <translation>ModemManager уже мав би оминати цей пристрій (ID_MM_DEVICE_IGNORE=1), але тримає його: перезапустіть його командою
    sudo systemctl restart ModemManager</translation>
    </message>
    <message>
        <source>ModemManager принимает адаптер за модем и опрашивает его командами AT. Чтобы он обходил этот адаптер, добавьте правило и перечитайте правила:
    echo &apos;%1&apos; | sudo tee %2
    %3
затем отключите и снова подключите кабель. Если модемы на этом компьютере не нужны, можно и остановить ModemManager: sudo systemctl disable --now ModemManager</source>
        <translation>ModemManager вважає адаптер модемом і опитує його командами AT. Щоб він оминав цей адаптер, додайте правило і перечитайте правила:
    echo &apos;%1&apos; | sudo tee %2
    %3
потім від&apos;єднайте і знову під&apos;єднайте кабель. Якщо модеми на цьому комп&apos;ютері не потрібні, можна й зупинити ModemManager: sudo systemctl disable --now ModemManager</translation>
    </message>
    <message>
        <source>brltty (программа для брайлевских дисплеев) своими правилами %1 забирает адаптеры CH340/CH341 и другие. Если брайлевский дисплей не используется, остановите его и отключите его правила:
    sudo systemctl stop brltty-udev.service brltty.service
    sudo systemctl mask brltty-udev.service brltty.service
    sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules
    %2
затем отключите и снова подключите кабель.</source>
        <translation>brltty (програма для брайлівських дисплеїв) своїми правилами %1 забирає адаптери CH340/CH341 та інші. Якщо брайлівський дисплей не використовується, зупиніть його і вимкніть його правила:
    sudo systemctl stop brltty-udev.service brltty.service
    sudo systemctl mask brltty-udev.service brltty.service
    sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules
    %2
потім від&apos;єднайте і знову під&apos;єднайте кабель.</translation>
    </message>
    <message>
        <source>Или удалите пакет: sudo apt remove brltty</source>
        <translation>Або видаліть пакет: sudo apt remove brltty</translation>
    </message>
    <message>
        <source>В системе нет ни одного последовательного порта.</source>
        <translation>У системі немає жодного послідовного порту.</translation>
    </message>
    <message>
        <source>Имя %1 есть в системе, но устройства за ним нет.</source>
        <translation>Ім&apos;я %1 є в системі, але пристрою за ним немає.</translation>
    </message>
    <message>
        <source>Устройства %1 нет в системе.</source>
        <translation>Пристрою %1 немає в системі.</translation>
    </message>
    <message>
        <source>Адаптер %1 подключён, но последовательного порта у него нет.</source>
        <translation>Адаптер %1 під&apos;єднано, але послідовного порту в нього немає.</translation>
    </message>
    <message>
        <source>Подключите кабель (адаптер) к компьютеру и выберите порт, который появится.</source>
        <translation>Під&apos;єднайте кабель (адаптер) до комп&apos;ютера і виберіть порт, що з&apos;явиться.</translation>
    </message>
    <message>
        <source>Или выберите один из последовательных портов, перечисленных ниже.</source>
        <translation>Або виберіть один із послідовних портів, перелічених нижче.</translation>
    </message>
    <message>
        <source>Нет доступа к порту %1.</source>
        <translation>Немає доступу до порту %1.</translation>
    </message>
    <message>
        <source>Открывать %1 могут участники группы %2.</source>
        <translation>Відкривати %1 можуть учасники групи %2.</translation>
    </message>
    <message>
        <source>Пользователь %1 уже записан в группу %2, но этот сеанс начат раньше: группа начнёт действовать после нового входа.</source>
        <translation>Користувача %1 вже додано до групи %2, але цей сеанс почато раніше: група почне діяти після нового входу.</translation>
    </message>
    <message>
        <source>Выйдите из сеанса и войдите снова (или перезагрузите компьютер).</source>
        <translation>Вийдіть із сеансу і увійдіть знову (або перезавантажте комп&apos;ютер).</translation>
    </message>
    <message>
        <source>Пользователь %1 в группе %2, но права устройства не дают группе открыть его.</source>
        <translation>Користувач %1 у групі %2, але права пристрою не дозволяють групі відкрити його.</translation>
    </message>
    <message>
        <source>Пользователь %1 не входит в группу %2.</source>
        <translation>Користувач %1 не входить до групи %2.</translation>
    </message>
    <message>
        <source>Добавьте пользователя в группу командой
    %1
и войдите в систему заново (выйдите из сеанса или перезагрузите компьютер): новая группа действует только после нового входа.</source>
        <translation>Додайте користувача до групи командою
    %1
і увійдіть у систему знову (вийдіть із сеансу або перезавантажте комп&apos;ютер): нова група діє лише після нового входу.</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой.</source>
        <translation>Порт %1 зайнятий іншою програмою.</translation>
    </message>
    <message>
        <source>Устройство открыто процессом, которого этому пользователю не видно.</source>
        <translation>Пристрій відкрито процесом, якого цьому користувачеві не видно.</translation>
    </message>
    <message>
        <source>Среди запущенных есть программы, которые занимают такие порты:</source>
        <translation>Серед запущених є програми, що займають такі порти:</translation>
    </message>
    <message>
        <source>Устройство открыто процессами:</source>
        <translation>Пристрій відкрито процесами:</translation>
    </message>
    <message>
        <source>Порт открыт в другом окне программы %1: закройте его порт или само окно.</source>
        <translation>Порт відкрито в іншому вікні програми %1: закрийте його порт або саме вікно.</translation>
    </message>
    <message>
        <source>Закройте программу %1 или завершите её командой
    kill %2</source>
        <translation>Закрийте програму %1 або завершіть її командою
    kill %2</translation>
    </message>
    <message>
        <source>Закройте программу, которая работает с этим портом (терминал, другой конфигуратор или загрузчик). Узнать её можно командой
    sudo fuser -v %1</source>
        <translation>Закрийте програму, яка працює з цим портом (термінал, інший конфігуратор або завантажувач). Дізнатися її можна командою
    sudo fuser -v %1</translation>
    </message>
    <message>
        <source>Затем проверьте подключение снова.</source>
        <translation>Потім перевірте підключення знову.</translation>
    </message>
    <message>
        <source>На порту %1 отвечает прибор: всё в порядке.</source>
        <translation>На порту %1 відповідає прилад: усе гаразд.</translation>
    </message>
    <message>
        <source>Прошивка: %1</source>
        <translation>Прошивка: %1</translation>
    </message>
    <message>
        <source>не названа</source>
        <translation>не названа</translation>
    </message>
    <message>
        <source>Серийный номер не считан: прибор не прислал конфигурацию.</source>
        <translation>Серійний номер не зчитано: прилад не надіслав конфігурацію.</translation>
    </message>
    <message>
        <source>Серийный номер: %1</source>
        <translation>Серійний номер: %1</translation>
    </message>
    <message>
        <source>Выберите этот порт и нажмите &quot;Соединиться (открыть порт)&quot;.</source>
        <translation>Виберіть цей порт і натисніть &quot;З&apos;єднатися (відкрити порт)&quot;.</translation>
    </message>
    <message>
        <source>На порту %1 отвечает GSM-модем, а не прибор.</source>
        <translation>На порту %1 відповідає GSM-модем, а не прилад.</translation>
    </message>
    <message>
        <source>На команду AT пришёл ответ: %1</source>
        <translation>На команду AT надійшла відповідь: %1</translation>
    </message>
    <message>
        <source>Чтобы связаться с прибором через модем, поставьте птичку &quot;модем на порте (режим CSD)&quot;, соединитесь и позвоните на номер прибора (из командной строки: panelsetup --port %1 --csd --connect --dial НОМЕР).</source>
        <translation>Щоб зв&apos;язатися з приладом через модем, поставте позначку &quot;модем на порту (режим CSD)&quot;, з&apos;єднайтеся і зателефонуйте на номер приладу (з командного рядка: panelsetup --port %1 --csd --connect --dial НОМЕР).</translation>
    </message>
    <message>
        <source>Если прибор подключён кабелем, выберите порт кабеля.</source>
        <translation>Якщо прилад під&apos;єднано кабелем, виберіть порт кабелю.</translation>
    </message>
    <message>
        <source>На порту %1 отвечает загрузчик прибора (семейство %2): прибор ждёт новую прошивку.</source>
        <translation>На порту %1 відповідає завантажувач приладу (сімейство %2): прилад чекає на нову прошивку.</translation>
    </message>
    <message>
        <source>Загрузите прошивку программой fwflasher (fwflasher --port %1).</source>
        <translation>Завантажте прошивку програмою fwflasher (fwflasher --port %1).</translation>
    </message>
    <message>
        <source>Или выключите и снова включите питание прибора, чтобы запустилась его прошивка, и соединитесь снова.</source>
        <translation>Або вимкніть і знову увімкніть живлення приладу, щоб запустилася його прошивка, і з&apos;єднайтеся знову.</translation>
    </message>
    <message>
        <source>С порта %1 приходят байты, из которых не складывается ни одна посылка прибора.</source>
        <translation>З порту %1 надходять байти, з яких не складається жодне повідомлення приладу.</translation>
    </message>
    <message>
        <source>Принято: %1</source>
        <translation>Прийнято: %1</translation>
    </message>
    <message>
        <source>Это другое устройство или другая скорость: прибор работает на 115200 бод, 8 бит, без чётности, 1 стоповый бит. Проверьте, тот ли порт выбран и тот ли кабель подключён.</source>
        <translation>Це інший пристрій або інша швидкість: прилад працює на 115200 бод, 8 біт, без парності, 1 стоповий біт. Перевірте, чи той порт вибрано і чи той кабель під&apos;єднано.</translation>
    </message>
    <message>
        <source>Порт %1 открывается, но молчит: за %2 с не пришло ни байта, и на AT ответа нет.</source>
        <translation>Порт %1 відкривається, але мовчить: за %2 с не надійшло жодного байта, і на AT відповіді немає.</translation>
    </message>
    <message>
        <source>Проверьте кабель и его разъём на плате прибора.</source>
        <translation>Перевірте кабель і його роз&apos;єм на платі приладу.</translation>
    </message>
    <message>
        <source>Проверьте питание прибора: при питании на нём горит светодиод. Кратковременно нажмите кнопку в приборе: он перезапустится и попробует соединиться.</source>
        <translation>Перевірте живлення приладу: коли є живлення, на ньому світиться світлодіод. Коротко натисніть кнопку в приладі: він перезапуститься і спробує з&apos;єднатися.</translation>
    </message>
    <message>
        <source>Если у компьютера несколько портов, выберите другой.</source>
        <translation>Якщо в комп&apos;ютера кілька портів, виберіть інший.</translation>
    </message>
    <message>
        <source>Устройство %1 исчезло во время проверки.</source>
        <translation>Пристрій %1 зник під час перевірки.</translation>
    </message>
    <message>
        <source>Порт %1 не открывается.</source>
        <translation>Порт %1 не відкривається.</translation>
    </message>
    <message>
        <source>Отключите и снова подключите кабель, затем проверьте снова.</source>
        <translation>Від&apos;єднайте і знову під&apos;єднайте кабель, потім перевірте знову.</translation>
    </message>
    <message>
        <source>Проверка подключения</source>
        <translation>Перевірка підключення</translation>
    </message>
    <message>
        <source>Подключите кабель сейчас: жду новый порт %1 с…</source>
        <translation>Під&apos;єднайте кабель зараз: чекаю на новий порт %1 с…</translation>
    </message>
    <message>
        <source>Новый порт не появился.</source>
        <translation>Новий порт не з&apos;явився.</translation>
    </message>
    <message>
        <source>Появился порт %1.</source>
        <translation>З&apos;явився порт %1.</translation>
    </message>
    <message>
        <source>Что делать:</source>
        <translation>Що робити:</translation>
    </message>
    <message>
        <source>Последовательных устройств в системе нет.</source>
        <translation>Послідовних пристроїв у системі немає.</translation>
    </message>
    <message>
        <source>Последовательные устройства:</source>
        <translation>Послідовні пристрої:</translation>
    </message>
    <message>
        <source>Соединение на порту %1 закрыто для проверки: после неё нажмите &quot;%2&quot; снова.</source>
        <translation>З&apos;єднання на порту %1 закрито для перевірки: після неї натисніть &quot;%2&quot; знову.</translation>
    </message>
    <message>
        <source>Книгу объектов открыть не удалось:
%1

Резервные копии настроек сохраняются в папке %2 как прежде.</source>
        <translation>Книгу об&apos;єктів відкрити не вдалося:
%1

Резервні копії налаштувань зберігаються в теці %2, як і раніше.</translation>
    </message>
    <message>
        <source>В книгу объектов не удалось записать:
%1

Резервные копии настроек сохраняются как прежде.</source>
        <translation>До книги об&apos;єктів не вдалося записати:
%1

Резервні копії налаштувань зберігаються, як і раніше.</translation>
    </message>
    <message>
        <source>Книга объектов %1 была повреждена. Она отложена в файл %2, а новая заполнена из резервных копий папки %3: записей %4. Описания объектов, введённые вручную, остались в отложенном файле.</source>
        <translation>Книга об&apos;єктів %1 була пошкоджена. Її відкладено у файл %2, а нову заповнено з резервних копій теки %3: записів %4. Описи об&apos;єктів, введені вручну, залишилися у відкладеному файлі.</translation>
    </message>
    <message>
        <source>Книга объектов %1 создана и заполнена из резервных копий папки %2: записей %3.</source>
        <translation>Книгу об&apos;єктів %1 створено й заповнено з резервних копій теки %2: записів %3.</translation>
    </message>
    <message>
        <source>укажите только одно из --book-search, --book-export, --book-import</source>
        <translation>вкажіть лише одне з --book-search, --book-export, --book-import</translation>
    </message>
    <message>
        <source>Папки %1 нет.</source>
        <translation>Теки %1 немає.</translation>
    </message>
    <message>
        <source>Прибор %1, прошивка %2, впервые %3, последний раз %4</source>
        <translation>Прилад %1, прошивка %2, уперше %3, востаннє %4</translation>
    </message>
    <message>
        <source>История прибора %1: записей %2. Выберите строку мышью или стрелками и пробелом.</source>
        <translation>Історія приладу %1: записів %2. Виберіть рядок мишею або стрілками й пробілом.</translation>
    </message>
    <message>
        <source>%1 от %2</source>
        <translation>%1 від %2</translation>
    </message>
    <message>
        <source>Сравнить не с чем: отметьте другую запись кнопкой &quot;%1&quot;.</source>
        <translation>Немає з чим порівняти: позначте інший запис кнопкою &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Прибор %1: %2 и %3 — настройки совпадают.</source>
        <translation>Прилад %1: %2 і %3 — налаштування збігаються.</translation>
    </message>
    <message>
        <source>Прибор %1: от записи &quot;%2&quot; до записи &quot;%3&quot; изменились настройки (%4):

%5</source>
        <translation>Прилад %1: від запису &quot;%2&quot; до запису &quot;%3&quot; змінилися налаштування (%4):

%5</translation>
    </message>
    <message>
        <source>Загрузить в окно настройки прибора %1: %2?

Настройки в окне будут заменены. В прибор они попадут, только когда вы нажмёте &quot;%3&quot;; до тех пор отличия от прибора отмечены в окне.</source>
        <translation>Завантажити у вікно налаштування приладу %1: %2?

Налаштування у вікні буде замінено. До приладу вони потраплять, лише коли ви натиснете &quot;%3&quot;; доти відмінності від приладу позначено у вікні.</translation>
    </message>
    <message>
        <source>Описание объекта не сохранено:
%1</source>
        <translation>Опис об&apos;єкта не збережено:
%1</translation>
    </message>
    <message>
        <source>В записи нет ни одной настройки конфигурации.</source>
        <translation>У записі немає жодного налаштування конфігурації.</translation>
    </message>
    <message>
        <source>чтение из прибора</source>
        <translation>читання з приладу</translation>
    </message>
    <message>
        <source>запись в прибор</source>
        <translation>запис у прилад</translation>
    </message>
    <message>
        <source>загружен файл</source>
        <translation>завантажено файл</translation>
    </message>
    <message>
        <source>сохранён файл</source>
        <translation>збережено файл</translation>
    </message>
    <message>
        <source>резервная копия</source>
        <translation>резервна копія</translation>
    </message>
    <message>
        <source>принята прибором</source>
        <translation>прийнято приладом</translation>
    </message>
    <message>
        <source>отклонена прибором</source>
        <translation>відхилено приладом</translation>
    </message>
    <message>
        <source>проверена: прибор хранит записанное</source>
        <translation>перевірено: прилад зберігає записане</translation>
    </message>
    <message>
        <source>прибор хранит иначе, чем записано</source>
        <translation>прилад зберігає інакше, ніж записано</translation>
    </message>
    <message>
        <source>не проверена: не считана после записи</source>
        <translation>не перевірено: не зчитано після запису</translation>
    </message>
    <message>
        <source>CSD, %1</source>
        <translation>CSD, %1</translation>
    </message>
    <message>
        <source>кабель, %1</source>
        <translation>кабель, %1</translation>
    </message>
    <message>
        <source>укажите только одно из --read-to, --write-from, --save-defaults, --write-captions, --diff, --info, --summary, --monitor</source>
        <translation>вкажіть лише одне з --read-to, --write-from, --save-defaults, --write-captions, --diff, --info, --summary, --monitor</translation>
    </message>
    <message>
        <source>--csv используется только с --monitor</source>
        <translation>--csv використовується лише з --monitor</translation>
    </message>
    <message>
        <source>--monitor требует --port PATH</source>
        <translation>--monitor потребує --port PATH</translation>
    </message>
    <message>
        <source>%1; ничего не записано</source>
        <translation>%1; нічого не записано</translation>
    </message>
    <message>
        <source>кадров состояния: %1, событий: %2</source>
        <translation>кадрів стану: %1, подій: %2</translation>
    </message>
    <message>
        <source>Вход %1</source>
        <translation>Вхід %1</translation>
    </message>
    <message>
        <source>Вход %1 «%2»</source>
        <translation>Вхід %1 «%2»</translation>
    </message>
    <message>
        <source>Выход %1</source>
        <translation>Вихід %1</translation>
    </message>
    <message>
        <source>Выход %1 «%2»</source>
        <translation>Вихід %1 «%2»</translation>
    </message>
    <message>
        <source>Прибор не на связи: выход переключится, когда прибор ответит. Соединитесь с прибором и нажмите ещё раз.</source>
        <translation>Прилад не на зв’язку: вихід не перемкнено. З’єднайтеся з приладом і натисніть ще раз.</translation>
    </message>
    <message>
        <source>Проверка входов</source>
        <translation>Перевірка входів</translation>
    </message>
    <message>
        <source>Сохранить события</source>
        <translation>Зберегти події</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>Таблиця CSV (*.csv)</translation>
    </message>
    <message>
        <source>события</source>
        <translation>події</translation>
    </message>
    <message>
        <source>вход %1: тревога</source>
        <translation>вхід %1: тривога</translation>
    </message>
    <message>
        <source>вход %1: норма</source>
        <translation>вхід %1: норма</translation>
    </message>
    <message>
        <source>под охраной</source>
        <translation>під охороною</translation>
    </message>
    <message>
        <source>снят с охраны</source>
        <translation>знято з охорони</translation>
    </message>
    <message>
        <source>выход %1: включён</source>
        <translation>вихід %1: увімкнено</translation>
    </message>
    <message>
        <source>выход %1: выключен</source>
        <translation>вихід %1: вимкнено</translation>
    </message>
    <message>
        <source>связь потеряна</source>
        <translation>зв’язок втрачено</translation>
    </message>
    <message>
        <source>связь есть</source>
        <translation>зв’язок є</translation>
    </message>
    <message>
        <source>Прибор</source>
        <translation>Прилад</translation>
    </message>
    <message>
        <source>Серийный номер %1.</source>
        <translation>Серійний номер %1.</translation>
    </message>
    <message>
        <source>Проверка шла с %1 до %2.</source>
        <translation>Перевірка тривала з %1 до %2.</translation>
    </message>
    <message>
        <source>Все используемые входы проверены.</source>
        <translation>Усі задіяні входи перевірено.</translation>
    </message>
    <message>
        <source>Не проверены входы: %1.</source>
        <translation>Не перевірено входи: %1.</translation>
    </message>
    <message>
        <source>Тревога в %1.</source>
        <translation>Тривога о %1.</translation>
    </message>
    <message>
        <source>Норма в %1.</source>
        <translation>Норма о %1.</translation>
    </message>
    <message>
        <source>Не вернулся в норму: не проверен.</source>
        <translation>Не повернувся в норму: не перевірено.</translation>
    </message>
    <message>
        <source>Не срабатывал: не проверен.</source>
        <translation>Не спрацьовував: не перевірено.</translation>
    </message>
    <message>
        <source>Включение запрошено в %1.</source>
        <translation>Увімкнення запитано о %1.</translation>
    </message>
    <message>
        <source>Прибор сообщил о включении в %1.</source>
        <translation>Прилад повідомив про увімкнення о %1.</translation>
    </message>
    <message>
        <source>Включённым не был.</source>
        <translation>Увімкненим не був.</translation>
    </message>
</context>
</TS>
