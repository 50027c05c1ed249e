/*
 * Diagnoses why a serial port does not reach the panel and says what to do, as a Report of
 * Findings, each holding a cause, a sentence, facts and remedies. Doctor::check looks at one given
 * path or at every serial device the system lists. checkDevice decides, in order, between a
 * missing device, denied access, a port held by another process, and a probe of the line, whose
 * answer whatAnswered turns into a finding. The helpers in the anonymous namespace build the
 * remedy texts, choosing commands by the distribution's names; all facts about devices, users and
 * processes come through PortSystem.
 */
#include "configurator/doctor/doctor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>

#include "platform/say.h"
#include "platform/usb_serial_chips.h"

namespace configurator::doctor {
namespace {

using platform::say;

// Where the rules of the device manager are kept: the system's own and
// the administrator's.
const char* const BrlttyRules[] = {"/usr/lib/udev/rules.d/85-brltty.rules", "/lib/udev/rules.d/85-brltty.rules"};
// The file the ModemManager remedy tells the user to write the rule into.
const char* const ModemManagerRuleFile = "/etc/udev/rules.d/99-panelsetup-modemmanager.rules";
// Given in every udev remedy so that new rules take effect without a restart.
const char* const ReloadRules = "sudo udevadm control --reload-rules && sudo udevadm trigger";

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The distribution is a list of names, and any one of them matching is enough.
bool debianLike(const std::vector<std::string>& distribution)
{
    return contains(distribution, "debian") || contains(distribution, "ubuntu");
}

// The group that may open serial devices on this distribution.
std::string serialGroup(const platform::DeviceAccess& access, const std::vector<std::string>& distribution)
{
    // The device's own group is used unless it is empty or root; otherwise arch gets uucp and
    // every other distribution gets dialout.
    if (!access.group.empty() && access.group != "root")
        return access.group;
    return contains(distribution, "arch") ? "uucp" : "dialout";
}

std::string addToGroupCommand(const std::string& user, const std::string& group,
                              const std::vector<std::string>& distribution)
{
    // Checked in order, so a list naming both ubuntu and arch gets adduser.
    if (debianLike(distribution))
        return "sudo adduser " + user + " " + group;
    if (contains(distribution, "arch"))
        return "sudo gpasswd -a " + user + " " + group;
    // usermod takes the group before the user, whereas the other two commands take the user first.
    return "sudo usermod -aG " + group + " " + user;
}

// E.g. the bytes 0x41 0x0D give "41 0D": each byte writes two digits and a blank into a four-byte
// buffer, and the final blank is dropped.
std::string hexOf(const std::string& bytes)
{
    std::string text;
    char digits[4];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", c);
        text += digits;
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

// A modem's answer on one line: line ends as spaces, other control bytes left out.
std::string answerText(const std::string& bytes)
{
    std::string text;
    for (unsigned char c : bytes) {
        // A run of line ends yields a single blank and never a leading one, e.g. "\r\nOK\r\n"
        // gives "OK" once the trailing blank is trimmed.
        if (c == '\r' || c == '\n') {
            if (!text.empty() && text.back() != ' ')
                text += ' ';
        } else if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string trimmed(std::string text)
{
    // Trailing blanks and NUL bytes are dropped, so a serial number made only of them reads as
    // empty.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

std::string processText(const platform::ProcessFacts& p)
{
    // The process name stands in for the command line when that is empty.
    return say("configurator", "%1 (процесс %2: %3)")
        .arg(p.name)
        .arg(p.pid)
        .arg(p.commandLine.empty() ? p.name : p.commandLine);
}

std::string modemManagerRule(const std::string& device, const std::optional<platform::UsbDevice>& usb)
{
    // With the adapter's USB identity, the rule matches that adapter under any port name; without
    // it, the rule matches only the kernel name after the last slash, e.g. /dev/ttyUSB0 gives
    // ttyUSB0, and a path with no slash is used whole.
    if (usb)
        return "ATTRS{idVendor}==\"" + usb->vendorId + "\", ATTRS{idProduct}==\"" + usb->productId +
               "\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
    return "KERNEL==\"" + device.substr(device.rfind('/') + 1) + "\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
}

void addModemManagerRemedy(Finding& f, const std::string& device, const std::optional<platform::UsbDevice>& usb,
                           const std::map<std::string, std::string>& properties)
{
    // If udev already marks the device as ignored, another rule would change nothing, so only a
    // restart is offered and the rule text is skipped.
    auto ignored = properties.find("ID_MM_DEVICE_IGNORE");
    if (ignored != properties.end() && ignored->second == "1") {
        f.remedies.push_back(say("configurator", "ModemManager уже должен обходить это устройство "
                                                 "(ID_MM_DEVICE_IGNORE=1), но держит его: перезапустите его командой\n"
                                                 "    sudo systemctl restart ModemManager"));
        return;
    }
    f.remedies.push_back(say("configurator", "ModemManager принимает адаптер за модем и опрашивает его командами AT. "
                                             "Чтобы он обходил этот адаптер, добавьте правило и перечитайте правила:\n"
                                             "    echo '%1' | sudo tee %2\n    %3\n"
                                             "затем отключите и снова подключите кабель. Если модемы на этом "
                                             "компьютере не нужны, можно и остановить ModemManager: sudo systemctl "
                                             "disable --now ModemManager")
                             .arg(modemManagerRule(device, usb))
                             .arg(ModemManagerRuleFile)
                             .arg(ReloadRules));
}

void addBrlttyRemedy(Finding& f, const std::string& rules, const std::vector<std::string>& distribution)
{
    std::string remedy = say("configurator", "brltty (программа для брайлевских дисплеев) своими правилами %1 "
                                             "забирает адаптеры CH340/CH341 и другие. Если брайлевский дисплей не "
                                             "используется, остановите его и отключите его правила:\n"
                                             "    sudo systemctl stop brltty-udev.service brltty.service\n"
                                             "    sudo systemctl mask brltty-udev.service brltty.service\n"
                                             "    sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules\n"
                                             "    %2\n"
                                             "затем отключите и снова подключите кабель.")
                             .arg(rules)
                             .arg(ReloadRules);
    // On Debian-like systems, removing the package is appended to the same remedy rather than
    // given as a separate one.
    if (debianLike(distribution))
        remedy += " " + say("configurator", "Или удалите пакет: sudo apt remove brltty").str();
    f.remedies.push_back(remedy);
}

}  // namespace

int Report::exitStatus() const
{
    // Any finding of a working panel makes the whole report succeed even when other ports failed;
    // otherwise the first finding's cause decides, and an empty list counts as missing.
    for (const Finding& f : findings)
        if (f.cause == Cause::Panel)
            return 0;
    return exitStatusOf(findings.empty() ? Cause::Missing : findings.front().cause);
}

std::string deviceLine(const platform::SerialDeviceFacts& device)
{
    // E.g. the path, then " — " and the USB description when known, then the driver in brackets
    // when known.
    std::string line = device.path;
    if (device.usb)
        line += " — " + platform::usbDeviceText(*device.usb);
    if (!device.driver.empty())
        line += " (" + device.driver + ")";
    return line;
}

Doctor::Doctor(platform::EventLoop& loop, platform::SerialPort& port, const platform::PortSystem& system,
               ProbeTimes times)
    : loop_(loop), port_(port), system_(system), times_(times)
{
}

Report Doctor::check(const std::string& path)
{
    Report report;
    // The device list is stored in the report whatever the path, so it is shown even when a single
    // path is checked.
    report.devices = system_.serialDevices();
    // A given path is checked on its own even if the system does not list it.
    if (!path.empty()) {
        report.findings.push_back(checkDevice(path));
        return report;
    }
    if (report.devices.empty()) {
        report.findings.push_back(whyMissing("", {}));
        return report;
    }
    for (const platform::SerialDeviceFacts& device : report.devices)
        report.findings.push_back(checkDevice(device.path));
    return report;
}

// The order matters: existence, then permission, then holders, then the probe. A port that is both
// denied and busy is reported as denied, and the line is probed only when no earlier test has
// decided.
Finding Doctor::checkDevice(const std::string& path)
{
    const platform::DeviceAccess access = system_.access(path);
    if (!access.exists)
        return whyMissing(path, access);
    // Either the access bits or the open error can show that access is denied.
    if (!access.readWrite || access.openError == EACCES || access.openError == EPERM)
        return whyDenied(path, access);
    // Holders are looked up on the resolved device, so a path that links elsewhere finds the
    // process that opened its target.
    const std::string device = system_.resolve(path);
    std::vector<platform::ProcessFacts> holders = system_.holders(device);
    // EBUSY with no visible holder still counts as held; whyHeld then looks among the running
    // services.
    if (!holders.empty() || access.openError == EBUSY)
        return whyHeld(path, device, std::move(holders));
    // These open errors mean the name exists but no device answers behind it.
    if (access.openError == EIO || access.openError == ENXIO || access.openError == ENODEV)
        return whyMissing(path, access);
    return whatAnswered(path, probeLine(loop_, port_, path, times_));
}

Finding Doctor::whyMissing(const std::string& path, const platform::DeviceAccess& access)
{
    // Starts as Missing with empty text, facts and remedies, which the steps below fill in.
    Finding f{Cause::Missing, path, {}, {}, {}};
    const std::vector<platform::SerialDeviceFacts> devices = system_.serialDevices();
    // Three wordings: no path at all, a name present with no device behind it, or no such name.
    if (path.empty())
        f.what = say("configurator", "В системе нет ни одного последовательного порта.");
    else if (access.exists)
        f.what = say("configurator", "Имя %1 есть в системе, но устройства за ним нет.").arg(path);
    else
        f.what = say("configurator", "Устройства %1 нет в системе.").arg(path);
    // A serial adapter plugged in without a port of its own: a program has
    // taken it from its driver.
    std::set<std::string> withPort;
    // The USB identities, as vendor:product, that already have a serial port.
    for (const platform::SerialDeviceFacts& d : devices)
        if (d.usb)
            withPort.insert(d.usb->vendorId + ":" + d.usb->productId);
    bool adapterWithoutPort = false;
    for (const platform::UsbDevice& usb : system_.usbDevices()) {
        // Only USB devices with a known serial chip and no port are reported. Matching is by
        // identity alone, so if one of two identical adapters has a port, the other is not
        // reported.
        if (platform::serialChipOf(usb).empty() || withPort.count(usb.vendorId + ":" + usb.productId))
            continue;
        adapterWithoutPort = true;
        f.facts.push_back(say("configurator", "Адаптер %1 подключён, но последовательного порта у него нет.")
                              .arg(platform::usbDeviceText(usb)));
    }
    if (adapterWithoutPort) {
        // The brltty remedy is given once and names the first rule file that exists; if none
        // exists, it is not given.
        for (const char* rules : BrlttyRules)
            if (system_.fileExists(rules)) {
                addBrlttyRemedy(f, rules, system_.distribution());
                break;
            }
    }
    f.remedies.push_back(say("configurator", "Подключите кабель (адаптер) к компьютеру и выберите порт, который "
                                             "появится."));
    // The second remedy is added only when there are other ports to choose from.
    if (!devices.empty())
        f.remedies.push_back(say("configurator", "Или выберите один из последовательных портов, перечисленных ниже."));
    return f;
}

Finding Doctor::whyDenied(const std::string& path, const platform::DeviceAccess& access)
{
    Finding f{Cause::Denied, path, say("configurator", "Нет доступа к порту %1.").arg(path), {}, {}};
    const std::vector<std::string> distribution = system_.distribution();
    const platform::UserGroups groups = system_.userGroups();
    const std::string group = serialGroup(access, distribution);
    // The name from the group lookup is preferred; the device access's user fills in when that is
    // empty.
    const std::string user = groups.user.empty() ? access.user : groups.user;
    f.facts.push_back(say("configurator", "Открывать %1 могут участники группы %2.").arg(path).arg(group));
    const bool inSession = contains(groups.session, group);
    const bool inDatabase = contains(groups.database, group);
    // In the group database but not in this session: only a new login is needed, so the
    // add-to-group remedy is skipped.
    if (inDatabase && !inSession) {
        f.facts.push_back(say("configurator", "Пользователь %1 уже записан в группу %2, но этот сеанс начат раньше: "
                                              "группа начнёт действовать после нового входа.")
                              .arg(user)
                              .arg(group));
        f.remedies.push_back(say("configurator", "Выйдите из сеанса и войдите снова (или перезагрузите компьютер)."));
        return f;
    }
    // Already in the group yet still denied points to the device's permissions, but the remedy
    // that follows is still the add-to-group command.
    if (inSession)
        f.facts.push_back(say("configurator", "Пользователь %1 в группе %2, но права устройства не дают группе "
                                              "открыть его.")
                              .arg(user)
                              .arg(group));
    else
        f.facts.push_back(say("configurator", "Пользователь %1 не входит в группу %2.").arg(user).arg(group));
    f.remedies.push_back(say("configurator", "Добавьте пользователя в группу командой\n    %1\nи войдите в систему "
                                             "заново (выйдите из сеанса или перезагрузите компьютер): новая группа "
                                             "действует только после нового входа.")
                             .arg(addToGroupCommand(user, group, distribution)));
    return f;
}

Finding Doctor::whyHeld(const std::string& path, const std::string& device,
                        std::vector<platform::ProcessFacts> holders)
{
    Finding f{Cause::Held, path, say("configurator", "Порт %1 занят другой программой.").arg(path), {}, {}};
    const std::optional<platform::UsbDevice> usb = usbOf(device);
    // Whether any holders were visible; this decides below between a kill command and the fuser
    // hint.
    bool seen = !holders.empty();
    if (!seen) {
        // The holder is hidden from this user (a service of the system
        // runs as another user): the usual suspects that run now.
        holders = system_.running({"ModemManager", "brltty"});
        f.facts.push_back(say("configurator", "Устройство открыто процессом, которого этому пользователю не видно."));
        if (!holders.empty())
            f.facts.push_back(say("configurator", "Среди запущенных есть программы, которые занимают такие порты:"));
    } else {
        f.facts.push_back(say("configurator", "Устройство открыто процессами:"));
    }
    std::set<std::string> told;
    for (const platform::ProcessFacts& p : holders) {
        f.facts.push_back("    " + processText(p));
        // A process listed more than once gets a facts line each time but its remedy only once.
        if (!told.insert(p.name).second)
            continue;
        if (p.name == "ModemManager")
            addModemManagerRemedy(f, device, usb, system_.deviceProperties(device));
        else if (p.name == "brltty") {
            // The first path is the default; a later existing file replaces an earlier one, so the
            // last existing path in the list is named.
            std::string rules = BrlttyRules[0];
            for (const char* r : BrlttyRules)
                if (system_.fileExists(r))
                    rules = r;
            addBrlttyRemedy(f, rules, system_.distribution());
        } else if (p.name == "panelsetup" || p.name == "fwflasher")
            f.remedies.push_back(say("configurator", "Порт открыт в другом окне программы %1: закройте его порт или "
                                                     "само окно.")
                                     .arg(p.name));
        else if (seen)
            f.remedies.push_back(say("configurator", "Закройте программу %1 или завершите её командой\n    kill %2")
                                     .arg(p.name)
                                     .arg(p.pid));
    }
    // When no holder was seen, fuser under sudo can reveal it; the resolved device is the one
    // named.
    if (!seen)
        f.remedies.push_back(say("configurator", "Закройте программу, которая работает с этим портом (терминал, "
                                                 "другой конфигуратор или загрузчик). Узнать её можно командой\n"
                                                 "    sudo fuser -v %1")
                                 .arg(device));
    f.remedies.push_back(say("configurator", "Затем проверьте подключение снова."));
    return f;
}

Finding Doctor::whatAnswered(const std::string& path, const LineAnswer& answer)
{
    using Kind = LineAnswer::Kind;
    // Starts as Silent, so that case below only fills in the text.
    Finding f{Cause::Silent, path, {}, {}, {}};
    switch (answer.kind) {
    case Kind::Panel:
        f.cause = Cause::Panel;
        f.what = say("configurator", "На порту %1 отвечает прибор: всё в порядке.").arg(path);
        f.facts.push_back(say("configurator", "Прошивка: %1")
                              .arg(answer.version.empty() ? say("configurator", "не названа").str() : answer.version));
        // A serial number that is blank or padded with NULs counts as not read.
        f.facts.push_back(trimmed(answer.serial).empty()
                              ? say("configurator", "Серийный номер не считан: прибор не прислал конфигурацию.").str()
                              : say("configurator", "Серийный номер: %1").arg(trimmed(answer.serial)).str());
        f.remedies.push_back(say("configurator", "Выберите этот порт и нажмите \"Соединиться (открыть порт)\"."));
        return f;
    case Kind::Modem:
        f.cause = Cause::Modem;
        f.what = say("configurator", "На порту %1 отвечает GSM-модем, а не прибор.").arg(path);
        f.facts.push_back(say("configurator", "На команду AT пришёл ответ: %1").arg(answerText(answer.heard)));
        f.remedies.push_back(say("configurator", "Чтобы связаться с прибором через модем, поставьте птичку \"модем "
                                                 "на порте (режим CSD)\", соединитесь и позвоните на номер прибора "
                                                 "(из командной строки: panelsetup --port %1 --csd --connect --dial "
                                                 "НОМЕР).")
                                 .arg(path));
        f.remedies.push_back(say("configurator", "Если прибор подключён кабелем, выберите порт кабеля."));
        return f;
    case Kind::BootLoader:
        f.cause = Cause::BootLoader;
        f.what = say("configurator", "На порту %1 отвечает загрузчик прибора (семейство %2): прибор ждёт новую "
                                     "прошивку.")
                     .arg(path)
                     .arg(answer.family);
        f.remedies.push_back(say("configurator", "Загрузите прошивку программой fwflasher (fwflasher --port %1).")
                                 .arg(path));
        f.remedies.push_back(say("configurator", "Или выключите и снова включите питание прибора, чтобы запустилась "
                                                 "его прошивка, и соединитесь снова."));
        return f;
    case Kind::Garbage:
        f.cause = Cause::Garbage;
        f.what = say("configurator", "С порта %1 приходят байты, из которых не складывается ни одна посылка "
                                     "прибора.")
                     .arg(path);
        f.facts.push_back(say("configurator", "Принято: %1").arg(hexOf(answer.heard)));
        f.remedies.push_back(say("configurator", "Это другое устройство или другая скорость: прибор работает на "
                                                 "115200 бод, 8 бит, без чётности, 1 стоповый бит. Проверьте, тот ли "
                                                 "порт выбран и тот ли кабель подключён."));
        return f;
    case Kind::Silent:
        // The seconds are the listening and modem times rounded to the nearest second, e.g. 2000
        // and 1500 ms give (3500 + 500) / 1000 = 4.
        f.what = say("configurator", "Порт %1 открывается, но молчит: за %2 с не пришло ни байта, и на AT ответа "
                                     "нет.")
                     .arg(path)
                     .arg((times_.listenMs + times_.modemMs + 500) / 1000);
        f.remedies.push_back(say("configurator", "Проверьте кабель и его разъём на плате прибора."));
        f.remedies.push_back(say("configurator", "Проверьте питание прибора: при питании на нём горит светодиод. "
                                                 "Кратковременно нажмите кнопку в приборе: он перезапустится и "
                                                 "попробует соединиться."));
        f.remedies.push_back(say("configurator", "Если у компьютера несколько портов, выберите другой."));
        return f;
    // A device that disappears during the probe is reported as missing, with the missing-device
    // facts and remedies but a sentence of its own.
    case Kind::Gone: {
        platform::DeviceAccess gone;
        gone.exists = false;
        Finding missing = whyMissing(path, gone);
        missing.what = say("configurator", "Устройство %1 исчезло во время проверки.").arg(path);
        return missing;
    }
    case Kind::OpenFailed:
        f.cause = Cause::OpenFailed;
        f.what = say("configurator", "Порт %1 не открывается.").arg(path);
        f.facts.push_back(answer.error);
        f.remedies.push_back(say("configurator", "Отключите и снова подключите кабель, затем проверьте снова."));
        return f;
    }
    // Reached only for an answer kind outside the switch, which then returns as Silent with no
    // text.
    return f;
}

std::optional<platform::UsbDevice> Doctor::usbOf(const std::string& device) const
{
    // Matches the resolved device against the listed paths and returns that entry's usb, which may
    // itself be empty; nullopt when no listed path matches.
    for (const platform::SerialDeviceFacts& d : system_.serialDevices())
        if (d.path == device)
            return d.usb;
    return std::nullopt;
}

std::optional<std::string> Doctor::waitForNewDevice(int ms)
{
    // Paths present at the start are never reported as new, so the result is a device that
    // appeared during the wait, or nothing once ms has passed.
    std::set<std::string> before;
    for (const platform::SerialDeviceFacts& d : system_.serialDevices())
        before.insert(d.path);
    std::optional<std::string> found;
    // Held by a shared pointer because the timer may fire after this function has returned.
    auto late = std::make_shared<bool>(false);
    loop_.callLater(ms, [late] { *late = true; });
    // Looked for twice a second: adapters appear within a second of plugging.
    auto look = std::make_shared<std::function<void()>>();
    auto stop = std::make_shared<bool>(false);
    *look = [this, &found, &before, look, stop] {
        if (*stop)
            return;
        for (const platform::SerialDeviceFacts& d : system_.serialDevices())
            if (!before.count(d.path)) {
                found = d.path;
                return;
            }
        // Reschedules itself every 500 ms until a new path appears; finding one ends the chain
        // without rescheduling.
        loop_.callLater(500, [look] { (*look)(); });
    };
    loop_.callLater(500, [look] { (*look)(); });
    // Runs the event loop until a new device is found or the time is up.
    loop_.waitUntil([&] { return found.has_value() || *late; });
    *stop = true;
    *look = [] {};
    return found;
}

}  // namespace configurator::doctor
