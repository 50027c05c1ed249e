<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>platform</name>
    <message>
        <source>Недопустимое значение свойства</source>
        <translation>Неприпустиме значення властивості</translation>
    </message>
    <message>
        <source>Индекс вне допустимого диапазона</source>
        <translation>Індекс поза допустимим діапазоном</translation>
    </message>
    <message>
        <source>Несоответствие типа</source>
        <translation>Невідповідність типу</translation>
    </message>
    <message>
        <source>Переполнение</source>
        <translation>Переповнення</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Путь не найден</source>
        <translation>Шлях не знайдено</translation>
    </message>
    <message>
        <source>Доступ запрещен</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода устройства</source>
        <translation>Помилка введення-виведення пристрою</translation>
    </message>
    <message>
        <source>Диск заполнен</source>
        <translation>Диск заповнений</translation>
    </message>
    <message>
        <source>Ошибка доступа к пути или файлу</source>
        <translation>Помилка доступу до шляху або файлу</translation>
    </message>
    <message>
        <source>Выбрана отмена.</source>
        <translation>Вибрано скасування.</translation>
    </message>
    <message>
        <source>Неверный номер порта</source>
        <translation>Неправильний номер порту</translation>
    </message>
    <message>
        <source>Порт уже открыт</source>
        <translation>Порт уже відкритий</translation>
    </message>
    <message>
        <source>Не удается открыть порт</source>
        <translation>Не вдається відкрити порт</translation>
    </message>
    <message>
        <source>Операция допустима только при открытом порте</source>
        <translation>Операція допустима лише при відкритому порту</translation>
    </message>
    <message>
        <source>Ошибка %1</source>
        <translation>Помилка %1</translation>
    </message>
    <message>
        <source>Устройство %1 не существует: такого порта сейчас нет в системе. Проверьте, подключён ли кабель или адаптер, и выберите порт из списка.</source>
        <translation>Пристрій %1 не існує: такого порту зараз немає в системі. Перевірте, чи під’єднано кабель або адаптер, і виберіть порт зі списку.</translation>
    </message>
    <message>
        <source>Путь %1 не ведёт к устройству: символические ссылки в нём указывают друг на друга по кругу. Укажите сам порт (например, /dev/ttyUSB0).</source>
        <translation>Шлях %1 не веде до пристрою: символічні посилання в ньому вказують одне на одне по колу. Вкажіть сам порт (наприклад, /dev/ttyUSB0).</translation>
    </message>
    <message>
        <source>Путь %1 не может быть портом: такого пути нет в системе.</source>
        <translation>Шлях %1 не може бути портом: такого шляху немає в системі.</translation>
    </message>
    <message>
        <source>Не удается открыть порт %1: %2</source>
        <translation>Не вдається відкрити порт %1: %2</translation>
    </message>
    <message>
        <source>Нет доступа к порту %1: работать с ним могут только участники группы %2.
Добавьте пользователя в эту группу командой
    sudo usermod -aG %2 %3
и войдите в систему заново (выйдите из сеанса или перезагрузите компьютер): новая группа действует только после нового входа.
(%4)</source>
        <translation>Немає доступу до порту %1: працювати з ним можуть лише учасники групи %2.
Додайте користувача до цієї групи командою
    sudo usermod -aG %2 %3
і увійдіть у систему знову (вийдіть із сеансу або перезавантажте комп’ютер): нова група діє лише після нового входу.
(%4)</translation>
    </message>
    <message>
        <source>Порт %1 занят другой программой.
Закройте программу, которая работает с этим портом (терминал, другой конфигуратор или загрузчик), и соединитесь снова.
(%2)</source>
        <translation>Порт %1 зайнятий іншою програмою.
Закрийте програму, яка працює з цим портом (термінал, інший конфігуратор або завантажувач), і з’єднайтеся знову.
(%2)</translation>
    </message>
    <message>
        <source>Неверные параметры порта &quot;%1&quot;: %2 (нужны скорость, четность, биты данных и стоповые биты, например 9600,n,8,1)</source>
        <translation>Неправильні параметри порту &quot;%1&quot;: %2 (потрібні швидкість, парність, біти даних і стопові біти, наприклад 9600,n,8,1)</translation>
    </message>
    <message>
        <source>нужны четыре значения через запятую</source>
        <translation>потрібні чотири значення через кому</translation>
    </message>
    <message>
        <source>скорость не целое положительное число</source>
        <translation>швидкість не ціле додатне число</translation>
    </message>
    <message>
        <source>четность не одна из n, e, o, m, s</source>
        <translation>парність не одна з n, e, o, m, s</translation>
    </message>
    <message>
        <source>битов данных не от 5 до 8</source>
        <translation>бітів даних не від 5 до 8</translation>
    </message>
    <message>
        <source>стоповых битов не 1, 1.5 или 2</source>
        <translation>стопових бітів не 1, 1.5 або 2</translation>
    </message>
    <message>
        <source>Это папка, а не файл: %1</source>
        <translation>Це тека, а не файл: %1</translation>
    </message>
    <message>
        <source>Это именованный канал, а не файл: %1</source>
        <translation>Це іменований канал, а не файл: %1</translation>
    </message>
    <message>
        <source>Это устройство, а не файл: %1</source>
        <translation>Це пристрій, а не файл: %1</translation>
    </message>
    <message>
        <source>Это сокет, а не файл: %1</source>
        <translation>Це сокет, а не файл: %1</translation>
    </message>
    <message>
        <source>Это не обычный файл: %1</source>
        <translation>Це не звичайний файл: %1</translation>
    </message>
    <message>
        <source>Файл слишком велик: %1 (%2 байт, а файл такого рода занимает не больше %3 байт)</source>
        <translation>Файл завеликий: %1 (%2 байт, а файл такого роду займає не більше %3 байт)</translation>
    </message>
    <message>
        <source>Символические ссылки на пути к файлу замыкаются в петлю</source>
        <translation>Символічні посилання на шляху до файлу замикаються в петлю</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>Задовге ім’я файлу</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения</source>
        <translation>Диск доступний лише для читання</translation>
    </message>
    <message>
        <source>Это папка, а не файл</source>
        <translation>Це тека, а не файл</translation>
    </message>
    <message>
        <source>%1 (код %2)</source>
        <translation>%1 (код %2)</translation>
    </message>
    <message>
        <source>--%1: не указано значение</source>
        <translation>--%1: не вказано значення</translation>
    </message>
    <message>
        <source>--%1: ожидается %2, а не «%3»</source>
        <translation>--%1: очікується %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>зайвий аргумент «%1»</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>--%1 не принимает значения</source>
        <translation>--%1 не приймає значення</translation>
    </message>
    <message>
        <source>Список параметров: «%1 --help».</source>
        <translation>Перелік параметрів: «%1 --help».</translation>
    </message>
    <message>
        <source>Журнал обмена больше не пишется: %1</source>
        <translation>Журнал обміну більше не пишеться: %1</translation>
    </message>
    <message>
        <source>Нельзя открыть журнал обмена: %1</source>
        <translation>Не вдається відкрити журнал обміну: %1</translation>
    </message>
    <message>
        <source>Устройство %1 не найдено: имя порта есть в системе, но устройства за ним нет (адаптер отключён, такого порта нет на этом компьютере или программа на другом конце закрылась). Подключите устройство или выберите другой порт из списка.</source>
        <translation>Пристрій %1 не знайдено: назва порту є в системі, але пристрою за нею немає (адаптер від&apos;єднано, такого порту немає на цьому комп&apos;ютері або програма на іншому кінці закрилася). Під&apos;єднайте пристрій або виберіть інший порт зі списку.</translation>
    </message>
    <message>
        <source>Проверка подключения</source>
        <translation>Перевірка підключення</translation>
    </message>
</context>
</TS>
