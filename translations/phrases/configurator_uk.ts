<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>configurator</name>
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
        <source>Изменено настроек: %1</source>
        <translation>Змінено налаштувань: %1</translation>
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
        <source>… и ещё %1</source>
        <translation>… і ще %1</translation>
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
        <source>Прибор подтвердил запись, но хранит не все настройки так, как они записаны. Настройки, которые прибор хранит иначе (%1):
%2

В окне теперь настройки, считанные из прибора. Проверьте их и запишите ещё раз.</source>
        <translation>Прилад підтвердив запис, але зберігає не всі налаштування так, як їх записано. Налаштування, які прилад зберігає інакше (%1):
%2

У вікні тепер налаштування, зчитані з приладу. Перевірте їх і запишіть ще раз.</translation>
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
</context>
</TS>
