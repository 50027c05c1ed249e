<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>modem</name>
    <message>
        <source>Звоню на номер %1…</source>
        <translation>Calling %1…</translation>
    </message>
    <message>
        <source>Соединение с прибором установлено (модем: %1).</source>
        <translation>Connected to the panel (modem: %1).</translation>
    </message>
    <message>
        <source>Связь с прибором потеряна: звонок прервался (модем: %1). Чтобы продолжить, позвоните снова.</source>
        <translation>The link to the panel is lost: the call dropped (modem: %1). To go on, call again.</translation>
    </message>
    <message>
        <source>Связь с прибором потеряна: звонок прервался (модем: %1). Чтобы продолжить, нажмите «%2».</source>
        <translation>The link to the panel is lost: the call dropped (modem: %1). To go on, press “%2”.</translation>
    </message>
    <message>
        <source>Номер %1 занят (модем: %2). Подождите и позвоните снова.</source>
        <translation>The number %1 is busy (modem: %2). Wait and call again.</translation>
    </message>
    <message>
        <source>Номер %1 занят (модем: %2). Подождите и нажмите «%3» снова.</source>
        <translation>The number %1 is busy (modem: %2). Wait and press “%3” again.</translation>
    </message>
    <message>
        <source>Прибор не ответил на звонок (модем: %1). Проверьте, что прибор включён и находится в сети GSM, и позвоните снова.</source>
        <translation>The panel did not answer the call (modem: %1). Check that the panel is on and in the GSM network, and call again.</translation>
    </message>
    <message>
        <source>Прибор не ответил на звонок (модем: %1). Проверьте, что прибор включён и находится в сети GSM, и нажмите «%2» снова.</source>
        <translation>The panel did not answer the call (modem: %1). Check that the panel is on and in the GSM network, and press “%2” again.</translation>
    </message>
    <message>
        <source>Модем не в сети GSM (модем: %1). Проверьте SIM-карту и антенну модема и позвоните снова.</source>
        <translation>The modem is not in the GSM network (modem: %1). Check the modem&apos;s SIM card and antenna and call again.</translation>
    </message>
    <message>
        <source>Модем не в сети GSM (модем: %1). Проверьте SIM-карту и антенну модема и нажмите «%2» снова.</source>
        <translation>The modem is not in the GSM network (modem: %1). Check the modem&apos;s SIM card and antenna and press “%2” again.</translation>
    </message>
    <message>
        <source>Модем отказался набирать номер %1 (модем: %2). Проверьте модем и номер и позвоните снова.</source>
        <translation>The modem refused to dial %1 (modem: %2). Check the modem and the number and call again.</translation>
    </message>
    <message>
        <source>Модем отказался набирать номер %1 (модем: %2). Проверьте модем и номер и нажмите «%3» снова.</source>
        <translation>The modem refused to dial %1 (modem: %2). Check the modem and the number and press “%3” again.</translation>
    </message>
    <message>
        <source>Соединение не установлено (модем: %1): прибор не принял звонок. Проверьте номер и то, что прибор принимает звонки данных (вход CSD разрешается СМС-командой), и позвоните снова.</source>
        <translation>No connection (modem: %1): the panel did not take the call. Check the number and that the panel takes data calls (CSD access is allowed by an SMS command), and call again.</translation>
    </message>
    <message>
        <source>Соединение не установлено (модем: %1): прибор не принял звонок. Проверьте номер и то, что прибор принимает звонки данных (вход CSD разрешается СМС-командой), и нажмите «%2» снова.</source>
        <translation>No connection (modem: %1): the panel did not take the call. Check the number and that the panel takes data calls (CSD access is allowed by an SMS command), and press “%2” again.</translation>
    </message>
    <message>
        <source>Введите номер телефона GSM-сигнализации: только цифры (допустимы * и #), в начале можно +, например +380671234567.</source>
        <translation>Enter the phone number of the GSM alarm: digits only (* and # allowed), optionally + at the start, for example +380671234567.</translation>
    </message>
    <message>
        <source>Текст СМС не должен содержать символы Ctrl-Z и Esc: они обрывают сообщение. Исправьте текст СМС.</source>
        <translation>The SMS text must not hold the characters Ctrl-Z and Esc: they cut the message short. Correct the SMS text.</translation>
    </message>
    <message>
        <source>Отправляю СМС «%1» на номер %2…</source>
        <translation>Sending the SMS “%1” to %2…</translation>
    </message>
    <message>
        <source>СМС отправлено на номер %1.</source>
        <translation>SMS sent to %1.</translation>
    </message>
    <message>
        <source>СМС отправлено на номер %1 (модем: %2).</source>
        <translation>SMS sent to %1 (modem: %2).</translation>
    </message>
    <message>
        <source>Отправка СМС не подтверждена модемом. Проверьте номер, SIM-карту модема и её баланс и, если СМС не дошло, отправьте его снова.</source>
        <translation>The modem did not confirm sending the SMS. Check the number, the modem&apos;s SIM card and its balance and, if the SMS did not arrive, send it again.</translation>
    </message>
    <message>
        <source>Отправка СМС не подтверждена модемом (модем: %1). Проверьте номер, SIM-карту модема и её баланс и, если СМС не дошло, отправьте его снова.</source>
        <translation>The modem did not confirm sending the SMS (modem: %1). Check the number, the modem&apos;s SIM card and its balance and, if the SMS did not arrive, send it again.</translation>
    </message>
</context>
</TS>
