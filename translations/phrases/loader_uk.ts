<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>loader</name>
    <message>
        <source>Модем не поддерживает текстовый режим отправки СМС</source>
        <translation>Модем не підтримує текстовий режим надсилання SMS</translation>
    </message>
    <message>
        <source>Модем не дает ответа при формировании СМС</source>
        <translation>Модем не відповідає під час формування SMS</translation>
    </message>
    <message>
        <source>Модем не дает OK при отправлении СМС</source>
        <translation>Модем не дає OK під час надсилання SMS</translation>
    </message>
    <message>
        <source>Открываю порт %1 (модем)</source>
        <translation>Відкриваю порт %1 (модем)</translation>
    </message>
    <message>
        <source>Открываю порт %1</source>
        <translation>Відкриваю порт %1</translation>
    </message>
    <message>
        <source>Звоню %1</source>
        <translation>Телефоную %1</translation>
    </message>
    <message>
        <source>Файл отправлен по --force, хотя его целые блоки не сходятся с заголовком (единиц по 130 байт в файле %1, по заголовку %2)</source>
        <translation>Файл надіслано через --force, хоча його цілі блоки не збігаються із заголовком (одиниць по 130 байт у файлі %1, за заголовком %2)</translation>
    </message>
    <message>
        <source>Чтобы отправить его всё же, добавьте --force.</source>
        <translation>Щоб усе ж надіслати його, додайте --force.</translation>
    </message>
    <message>
        <source>Кладу трубку</source>
        <translation>Кладу слухавку</translation>
    </message>
    <message>
        <source>Файл «%1» короче заголовка прошивки (%2 из 4 байт). Ничего не отправлено.</source>
        <translation>Файл «%1» коротший за заголовок прошивки (%2 з 4 байт). Нічого не надіслано.</translation>
    </message>
    <message>
        <source>%1 (%2 из %3), %4%5, %6%7</source>
        <translation>%1 (%2 з %3), %4%5, %6%7</translation>
    </message>
    <message>
        <source>Загружено: %1 %</source>
        <translation>Завантажено: %1 %</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна: загрузка прервана.</source>
        <translation>Зв’язок із приладом втрачено: завантаження перервано.</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна: порт закрылся (кабель или адаптер отключён?).</source>
        <translation>Зв’язок із приладом втрачено: порт закрився (кабель або адаптер від’єднано?).</translation>
    </message>
    <message>
        <source>из 1 единицы</source>
        <translation>з 1 одиниці</translation>
    </message>
    <message>
        <source>из %1 единицы</source>
        <translation>з %1 одиниці</translation>
    </message>
    <message>
        <source>из %1 единиц</source>
        <translation>з %1 одиниць</translation>
    </message>
    <message>
        <source>%1 %2 по 130 байт</source>
        <translation>%1 %2 по 130 байт</translation>
    </message>
    <message>
        <source>1 единица</source>
        <translation>1 одиниця</translation>
    </message>
    <message>
        <source>%1 единиц</source>
        <translation>%1 одиниць</translation>
    </message>
    <message>
        <source>%1 единица</source>
        <translation>%1 одиниця</translation>
    </message>
    <message>
        <source>%1 единицы</source>
        <translation>%1 одиниці</translation>
    </message>
    <message>
        <source>Файл «%1» не похож на прошивку для этого устройства: его целые блоки не сходятся с тем, что объявляет заголовок файла.</source>
        <translation>Файл «%1» не схожий на прошивку для цього приладу: його цілі блоки не збігаються з тим, що оголошує заголовок файлу.</translation>
    </message>
    <message>
        <source>Размер файла: %1 байт</source>
        <translation>Розмір файлу: %1 байт</translation>
    </message>
    <message>
        <source>Семейство загрузчика: %1</source>
        <translation>Сімейство завантажувача: %1</translation>
    </message>
    <message>
        <source>Единиц по 130 байт в файле: %1</source>
        <translation>Одиниць по 130 байт у файлі: %1</translation>
    </message>
    <message>
        <source>Единиц по заголовку файла: %1</source>
        <translation>Одиниць за заголовком файлу: %1</translation>
    </message>
    <message>
        <source>Будет отправлено %1, остальные %2 байт файла не отправятся.</source>
        <translation>Буде надіслано %1, решта %2 байт файлу не надішлеться.</translation>
    </message>
    <message>
        <source>Файл кончится раньше: устройство получит %1 %2, и прошивка в нём останется неполной.</source>
        <translation>Файл закінчиться раніше: прилад отримає %1 %2, і прошивка в ньому залишиться неповною.</translation>
    </message>
    <message>
        <source>Отправить файл всё же?</source>
        <translation>Усе ж надіслати файл?</translation>
    </message>
    <message>
        <source>Готово: прошивка загружена, отправлено %1.</source>
        <translation>Готово: прошивку завантажено, надіслано %1.</translation>
    </message>
    <message>
        <source>Готово: прошивка загружена, отправлено %1 по 130 байт (заголовок объявляет %2; память загрузчика кончается на %3).</source>
        <translation>Готово: прошивку завантажено, надіслано %1 по 130 байт (заголовок оголошує %2; пам’ять завантажувача закінчується на %3).</translation>
    </message>
    <message>
        <source>Готово: прошивка загружена, отправлено %1 по 130 байт (заголовок объявляет %2).</source>
        <translation>Готово: прошивку завантажено, надіслано %1 по 130 байт (заголовок оголошує %2).</translation>
    </message>
    <message>
        <source>Загрузка не завершена: файл кончился, отправлено %1. Прошивка в устройстве неполная: загрузите полный файл прошивки.</source>
        <translation>Завантаження не завершено: файл закінчився, надіслано %1. Прошивка в приладі неповна: завантажте повний файл прошивки.</translation>
    </message>
    <message>
        <source>Файл «%1» не отправлен: единиц по 130 байт в файле %2, а заголовок объявляет %3. Выберите файл прошивки для этого устройства.</source>
        <translation>Файл «%1» не надіслано: одиниць по 130 байт у файлі %2, а заголовок оголошує %3. Виберіть файл прошивки для цього приладу.</translation>
    </message>
    <message>
        <source>%1 Выберите файл прошивки (*.vyq).</source>
        <translation>%1 Виберіть файл прошивки (*.vyq).</translation>
    </message>
    <message>
        <source>%1 Выберите другой файл.</source>
        <translation>%1 Виберіть інший файл.</translation>
    </message>
    <message>
        <source>Загрузка прервана ошибкой порта. %1 Проверьте кабель и порт и загрузите файл снова.</source>
        <translation>Завантаження перервано помилкою порту. %1 Перевірте кабель і порт і завантажте файл знову.</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна, отправлено %1. Проверьте кабель или вызов и загрузите файл снова.</source>
        <translation>Зв’язок із приладом втрачено, надіслано %1. Перевірте кабель або виклик і завантажте файл знову.</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна. Проверьте кабель или вызов и загрузите файл снова.</source>
        <translation>Зв’язок із приладом втрачено. Перевірте кабель або виклик і завантажте файл знову.</translation>
    </message>
    <message>
        <source>Загрузчик устройства не ответил за %1 с. Проверьте порт и кабель, включите загрузчик устройства и начните снова.</source>
        <translation>Завантажувач приладу не відповів за %1 с. Перевірте порт і кабель, увімкніть завантажувач приладу і почніть знову.</translation>
    </message>
    <message>
        <source>Устройство не ответило за %1 с, отправлено %2. Проверьте кабель и загрузите файл снова.</source>
        <translation>Прилад не відповів за %1 с, надіслано %2. Перевірте кабель і завантажте файл знову.</translation>
    </message>
    <message>
        <source>Устройство не ответило за %1 с. Проверьте кабель и загрузите файл снова.</source>
        <translation>Прилад не відповів за %1 с. Перевірте кабель і завантажте файл знову.</translation>
    </message>
    <message>
        <source>--wait и --force используются только с --upload</source>
        <translation>--wait і --force використовуються лише з --upload</translation>
    </message>
    <message>
        <source>--upload требует --port PATH</source>
        <translation>--upload потребує --port PATH</translation>
    </message>
    <message>
        <source>--dial требует --csd</source>
        <translation>--dial потребує --csd</translation>
    </message>
    <message>
        <source>--dial: %1</source>
        <translation>--dial: %1</translation>
    </message>
    <message>
        <source>Ожидаю, что загрузчик устройства назовёт себя (RZ или RJ): %1 с.</source>
        <translation>Чекаю, що завантажувач пристрою назве себе (RZ або RJ): %1 с.</translation>
    </message>
    <message>
        <source>Загрузчик отвечает через вызов модема: нажмите «%1» и дождитесь соединения. Нет ответа — отошлите устройству СМС («%2») и позвоните снова или нажмите «%3».</source>
        <translation>Завантажувач відповідає через виклик модема: натисніть «%1» і дочекайтеся з&apos;єднання. Немає відповіді — надішліть пристрою СМС («%2») і зателефонуйте знову або натисніть «%3».</translation>
    </message>
    <message>
        <source>Загрузчик отвечает сразу после включения устройства: кратко нажмите кнопку в нём, отключите внешнее питание и подайте снова. Нет ответа — проверьте порт и кабель или нажмите «%1».</source>
        <translation>Завантажувач відповідає одразу після ввімкнення пристрою: коротко натисніть кнопку в ньому, вимкніть зовнішнє живлення й подайте знову. Немає відповіді — перевірте порт і кабель або натисніть «%1».</translation>
    </message>
    <message>
        <source>Тело прошивки пусто: заголовок не может объявить 0 единиц.</source>
        <translation>Тіло прошивки порожнє: заголовок не може оголосити 0 одиниць.</translation>
    </message>
    <message>
        <source>Тело прошивки занимает %1 байт, а память загрузчика устройства вмещает не больше %2 байт (%3 единиц по 130 байт).</source>
        <translation>Тіло прошивки займає %1 байт, а пам&apos;ять завантажувача пристрою вміщує не більше %2 байт (%3 одиниць по 130 байт).</translation>
    </message>
    <message>
        <source>Загрузка остановлена, отправлено %1: прошивка в устройстве неполная. Порт %2 закрыт: откройте порт и загрузите файл снова.</source>
        <translation>Завантаження зупинено, надіслано %1: прошивка в пристрої неповна. Порт %2 закрито: відкрийте порт і завантажте файл знову.</translation>
    </message>
    <message>
        <source>Ожидание остановлено, ничего не отправлено. Порт %1 закрыт: выберите порт и откройте его снова.</source>
        <translation>Очікування зупинено, нічого не надіслано. Порт %1 закрито: виберіть порт і відкрийте його знову.</translation>
    </message>
</context>
</TS>
