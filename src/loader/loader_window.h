#pragma once
#include <array>
#include <string>

#include "loader/loader_controls.h"
#include "loader/receive_text.h"
#include "platform/event_loop.h"
#include "platform/host.h"
#include "platform/say.h"
#include "platform/serial_port.h"
#include "ui/main_form.h"

namespace loader {

// What the loader needs of the outside world.
struct Services {
    platform::EventLoop& loop;
    platform::SerialPort& port;
    platform::Host& host;
};

// The failures of sending an SMS as the program has them built in: text
// mode, prompt, confirmation. Said in the user's language while the caption
// file leaves them as they are.
inline constexpr std::array<platform::Phrase, 3> BuiltInModemFailures{
    platform::phrase("loader", "Модем не поддерживает текстовый режим отправки СМС"),
    platform::phrase("loader", "Модем не дает ответа при формировании СМС"),
    platform::phrase("loader", "Модем не дает OK при отправлении СМС"),
};
// The progress's prefix as the program has it built in.
inline constexpr const char* BuiltInProgressPrefix = "Загружено: ";

// The texts the loader holds besides its controls' captions; the caption
// file can replace each of them.
struct HeldTexts {
    // Upload button: 1 idle, 2 waiting for the boot loader, 3 connected,
    // 4 the prefix of the progress.
    std::array<std::string, 4> upload{"Открыть и отправить файл", "Ожидаю ответ ...", "Соединение установлено ...",
                                      BuiltInProgressPrefix};
    // The failures of sending an SMS: text mode, prompt, confirmation.
    std::array<std::string, 3> modem{BuiltInModemFailures[0].russian, BuiltInModemFailures[1].russian,
                                     BuiltInModemFailures[2].russian};
    // The SMS failure `index` (0 to 2) as the user reads it: the built-in
    // text in the user's language, a text of the caption file as it stands.
    std::string modemFailure(std::size_t index) const;
};

// The loader's window `Form1` with its members: the state that its
// handlers share.
class LoaderWindow : public ui::MainForm {
public:
    explicit LoaderWindow(Services services);
    LoaderWindow(const LoaderWindow&) = delete;
    LoaderWindow& operator=(const LoaderWindow&) = delete;

    Services services;
    HeldTexts texts;
    ReceiveText received{form1[form1::txt_buffer]};

    ui::Button& uploadButton() const { return form1[form1::Command_open_file_]; }
    ui::ProgressBar& progressBar() const { return form1[form1::ProgressBar_upload]; }
    // Stops a running upload.
    ui::Button& stopButton() const { return form1[form1::Cmd_stop]; }
    // How the last upload ended.
    ui::Label& resultLine() const { return form1[form1::Label_result]; }
};

}  // namespace loader
