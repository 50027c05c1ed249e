#pragma once
#include <QTranslator>

// The toolkit's own texts in Russian, as the programs' own are: the buttons
// of message boxes and the file dialogs with their columns and file types.
namespace qt {

// The texts of the standard dialogs that Qt's Russian translation, as
// Debian ships it, still lacks (the file dialog's "Folder" among them).
class MissingToolkitTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs Qt's Russian translation with what it lacks, and makes Russian
// the toolkit's language, which also names file types in the file dialogs
// ("неизвестно", not "unknown"). The programs' regional settings (dates in
// file names, the decimal separator) stay the system's. Call after the
// application object exists.
void speakRussian();

}  // namespace qt
