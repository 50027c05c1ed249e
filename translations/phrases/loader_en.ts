<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>loader</name>
    <message>
        <source>Модем не поддерживает текстовый режим отправки СМС</source>
        <translation>The modem does not support the text mode of sending SMS</translation>
    </message>
    <message>
        <source>Модем не дает ответа при формировании СМС</source>
        <translation>The modem gives no answer while the SMS is composed</translation>
    </message>
    <message>
        <source>Модем не дает OK при отправлении СМС</source>
        <translation>The modem gives no OK when the SMS is sent</translation>
    </message>
    <message>
        <source>Открываю порт %1 (модем)</source>
        <translation>Opening the port %1 (modem)</translation>
    </message>
    <message>
        <source>Открываю порт %1</source>
        <translation>Opening the port %1</translation>
    </message>
    <message>
        <source>Звоню %1</source>
        <translation>Calling %1</translation>
    </message>
    <message>
        <source>Файл отправлен по --force, хотя его целые блоки не сходятся с заголовком (единиц по 130 байт в файле %1, по заголовку %2)</source>
        <translation>The file was sent because of --force, although its whole blocks disagree with its header (units of 130 bytes in the file %1, by the header %2)</translation>
    </message>
    <message>
        <source>Чтобы отправить его всё же, добавьте --force.</source>
        <translation>To send it all the same, add --force.</translation>
    </message>
    <message>
        <source>Кладу трубку</source>
        <translation>Hanging up</translation>
    </message>
    <message>
        <source>Файл «%1» короче заголовка прошивки (%2 из 4 байт). Ничего не отправлено.</source>
        <translation>The file “%1” is shorter than a firmware header (%2 of 4 bytes). Nothing was sent.</translation>
    </message>
    <message>
        <source>%1 (%2 из %3), %4%5, %6%7</source>
        <translation>%1 (%2 of %3), %4%5, %6%7</translation>
    </message>
    <message>
        <source>Загружено: %1 %</source>
        <translation>Uploaded: %1 %</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна: загрузка прервана.</source>
        <translation>The link to the panel is lost: the upload was broken off.</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна: порт закрылся (кабель или адаптер отключён?).</source>
        <translation>The link to the panel is lost: the port closed (cable or adapter unplugged?).</translation>
    </message>
    <message>
        <source>из 1 единицы</source>
        <translation>of 1 unit</translation>
    </message>
    <message>
        <source>из %1 единицы</source>
        <translation>of %1 units</translation>
    </message>
    <message>
        <source>из %1 единиц</source>
        <translation>of %1 units</translation>
    </message>
    <message>
        <source>%1 %2 по 130 байт</source>
        <translation>%1 %2 of 130 bytes</translation>
    </message>
    <message>
        <source>1 единица</source>
        <translation>1 unit</translation>
    </message>
    <message>
        <source>%1 единиц</source>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>%1 единица</source>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>%1 единицы</source>
        <translation>%1 units</translation>
    </message>
    <message>
        <source>Файл «%1» не похож на прошивку для этого устройства: его целые блоки не сходятся с тем, что объявляет заголовок файла.</source>
        <translation>The file “%1” does not look like firmware for this panel: its whole blocks disagree with what the file&apos;s header announces.</translation>
    </message>
    <message>
        <source>Размер файла: %1 байт</source>
        <translation>File size: %1 bytes</translation>
    </message>
    <message>
        <source>Семейство загрузчика: %1</source>
        <translation>Boot loader family: %1</translation>
    </message>
    <message>
        <source>Единиц по 130 байт в файле: %1</source>
        <translation>Units of 130 bytes in the file: %1</translation>
    </message>
    <message>
        <source>Единиц по заголовку файла: %1</source>
        <translation>Units by the file&apos;s header: %1</translation>
    </message>
    <message>
        <source>Будет отправлено %1, остальные %2 байт файла не отправятся.</source>
        <translation>%1 will be sent; the other %2 bytes of the file will not.</translation>
    </message>
    <message>
        <source>Файл кончится раньше: устройство получит %1 %2, и прошивка в нём останется неполной.</source>
        <translation>The file ends early: the panel gets %1 %2, and its firmware stays incomplete.</translation>
    </message>
    <message>
        <source>Отправить файл всё же?</source>
        <translation>Send the file all the same?</translation>
    </message>
    <message>
        <source>Готово: прошивка загружена, отправлено %1.</source>
        <translation>Done: the firmware is uploaded, %1 sent.</translation>
    </message>
    <message>
        <source>Готово: прошивка загружена, отправлено %1 по 130 байт (заголовок объявляет %2; память загрузчика кончается на %3).</source>
        <translation>Done: the firmware is uploaded, %1 of 130 bytes sent (the header announces %2; the boot loader&apos;s memory ends at %3).</translation>
    </message>
    <message>
        <source>Готово: прошивка загружена, отправлено %1 по 130 байт (заголовок объявляет %2).</source>
        <translation>Done: the firmware is uploaded, %1 of 130 bytes sent (the header announces %2).</translation>
    </message>
    <message>
        <source>Загрузка не завершена: файл кончился, отправлено %1. Прошивка в устройстве неполная: загрузите полный файл прошивки.</source>
        <translation>The upload is not finished: the file ended, %1 sent. The panel&apos;s firmware is incomplete: upload a complete firmware file.</translation>
    </message>
    <message>
        <source>Файл «%1» не отправлен: единиц по 130 байт в файле %2, а заголовок объявляет %3. Выберите файл прошивки для этого устройства.</source>
        <translation>The file “%1” was not sent: it holds %2 units of 130 bytes, while its header announces %3. Choose a firmware file for this panel.</translation>
    </message>
    <message>
        <source>%1 Выберите файл прошивки (*.vyq).</source>
        <translation>%1 Choose a firmware file (*.vyq).</translation>
    </message>
    <message>
        <source>%1 Выберите другой файл.</source>
        <translation>%1 Choose another file.</translation>
    </message>
    <message>
        <source>Загрузка прервана ошибкой порта. %1 Проверьте кабель и порт и загрузите файл снова.</source>
        <translation>The upload was broken off by a port error. %1 Check the cable and the port and upload the file again.</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна, отправлено %1. Проверьте кабель или вызов и загрузите файл снова.</source>
        <translation>The link to the panel is lost, %1 sent. Check the cable or the call and upload the file again.</translation>
    </message>
    <message>
        <source>Связь с устройством потеряна. Проверьте кабель или вызов и загрузите файл снова.</source>
        <translation>The link to the panel is lost. Check the cable or the call and upload the file again.</translation>
    </message>
    <message>
        <source>Загрузчик устройства не ответил за %1 с. Проверьте порт и кабель, включите загрузчик устройства и начните снова.</source>
        <translation>The panel&apos;s boot loader did not answer within %1 s. Check the port and the cable, start the panel&apos;s boot loader and begin again.</translation>
    </message>
    <message>
        <source>Устройство не ответило за %1 с, отправлено %2. Проверьте кабель и загрузите файл снова.</source>
        <translation>The panel did not answer within %1 s, %2 sent. Check the cable and upload the file again.</translation>
    </message>
    <message>
        <source>Устройство не ответило за %1 с. Проверьте кабель и загрузите файл снова.</source>
        <translation>The panel did not answer within %1 s. Check the cable and upload the file again.</translation>
    </message>
    <message>
        <source>--wait и --force используются только с --upload</source>
        <translation>--wait and --force go with --upload</translation>
    </message>
    <message>
        <source>--upload требует --port PATH</source>
        <translation>--upload needs --port PATH</translation>
    </message>
    <message>
        <source>--dial требует --csd</source>
        <translation>--dial needs --csd</translation>
    </message>
    <message>
        <source>--dial: %1</source>
        <translation>--dial: %1</translation>
    </message>
    <message>
        <source>Ожидаю, что загрузчик устройства назовёт себя (RZ или RJ): %1 с.</source>
        <translation>Waiting for the device&apos;s boot loader to announce itself (RZ or RJ): %1 s.</translation>
    </message>
    <message>
        <source>Загрузчик отвечает через вызов модема: нажмите «%1» и дождитесь соединения. Нет ответа — отошлите устройству СМС («%2») и позвоните снова или нажмите «%3».</source>
        <translation>The boot loader answers through the modem&apos;s call: press “%1” and wait for the connection. No answer: send the device an SMS (“%2”) and call again, or press “%3”.</translation>
    </message>
    <message>
        <source>Загрузчик отвечает сразу после включения устройства: кратко нажмите кнопку в нём, отключите внешнее питание и подайте снова. Нет ответа — проверьте порт и кабель или нажмите «%1».</source>
        <translation>The boot loader answers right after the device is switched on: briefly press the button in it, disconnect the external supply and connect it again. No answer: check the port and the cable, or press “%1”.</translation>
    </message>
    <message>
        <source>Тело прошивки пусто: заголовок не может объявить 0 единиц.</source>
        <translation>The firmware body is empty: a header cannot announce 0 units.</translation>
    </message>
    <message>
        <source>Тело прошивки занимает %1 байт, а память загрузчика устройства вмещает не больше %2 байт (%3 единиц по 130 байт).</source>
        <translation>The firmware body takes %1 bytes; the device&apos;s boot loader memory holds at most %2 bytes (%3 units of 130 bytes).</translation>
    </message>
    <message>
        <source>Загрузка остановлена, отправлено %1: прошивка в устройстве неполная. Порт %2 закрыт: откройте порт и загрузите файл снова.</source>
        <translation>Upload stopped, %1 sent: the firmware in the device is incomplete. Port %2 is closed: open the port and upload the file again.</translation>
    </message>
    <message>
        <source>Ожидание остановлено, ничего не отправлено. Порт %1 закрыт: выберите порт и откройте его снова.</source>
        <translation>Waiting stopped, nothing was sent. Port %1 is closed: choose a port and open it again.</translation>
    </message>
</context>
</TS>
