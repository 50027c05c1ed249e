#pragma once
#include <QWidget>
#include <string>

#include "platform/language.h"
#include "platform/remembered_language.h"

class QComboBox;
class QLabel;

namespace qt {

// The programs' language chosen by the user, put beside a designed window:
// a short list with each language named in itself. A choice takes effect
// at once (the program's and the toolkit's translations are replaced, so
// every window re-shows its texts) and is remembered for the next start;
// a choice that cannot be remembered still holds for this run, and the
// selector says so, the reason in its tooltip.
class LanguageSelector : public QWidget {
public:
    LanguageSelector(platform::Language spoken, const char* program, platform::RememberedLanguage remembered,
                     QWidget* parent = nullptr);

    platform::Language language() const { return spoken_; }
    QComboBox* list() const { return list_; }
    // Shown when the choice could not be remembered; hidden otherwise.
    QLabel* note() const { return note_; }

protected:
    // A wheel turned over the list while it does not have the focus leaves
    // the language alone: the pointer merely passed over it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(platform::Language language);
    void showOwnTexts();

    platform::Language spoken_;
    const char* program_;
    platform::RememberedLanguage remembered_;
    QLabel* label_;
    QComboBox* list_;
    QLabel* note_;
    std::string notKeptReason_;  // empty while the choice was remembered
};

}  // namespace qt
