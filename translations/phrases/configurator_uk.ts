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
        <translation>Налаштування не записано: у вікні немає повної конфігурації, останнє зчитування з пристрою не завершилося без помилки. Зчитайте налаштування з пристрою ще раз, відкрийте повний файл конфігурації або натисніть &quot;Скинути до заводських налаштувань&quot;, потім запишіть.</translation>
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
        <source>время устройства пришло искажённым и не показано.</source>
        <translation>час пристрою надійшов спотвореним і не показаний.</translation>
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
        <translation>Час пристрою: %1</translation>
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
</context>
</TS>
