/*
 * Builds a row of a label, a list of languages and a note that stays hidden until a choice cannot
 * be remembered. The constructor fills the list from kLanguages and selects the language spoken at
 * start, and only the user's activation reaches choose(). choose() switches the spoken language,
 * tries to store it through the RememberedLanguage and keeps any failure in notKeptReason_.
 * showOwnTexts() then fetches every text again through platform::say, so the row itself changes
 * language, and it shows or hides the note from notKeptReason_.
 */
#include "qt/language_selector.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <cstdio>

#include "platform/error.h"
#include "platform/say.h"
#include "qt/translations.h"
#include "qt/unhandled.h"

namespace qt {
namespace {

using platform::Language;

// Each language is named in itself, so the user finds his own whatever
// is spoken now.
struct OwnName {
    Language language;
    const char* name;
};
// The list shows the languages in this order; each item's data is the enum value as an int, which
// is read back when the user picks one.
constexpr OwnName kLanguages[] = {
    {Language::Russian, "Русский"},
    {Language::Ukrainian, "Українська"},
    {Language::English, "English"},
};

QString said(const platform::Said& sentence) { return QString::fromStdString(sentence.str()); }

}  // namespace

LanguageSelector::LanguageSelector(Language spoken, const char* program, platform::RememberedLanguage remembered,
                                   QWidget* parent)
    : QWidget(parent), spoken_(spoken), program_(program), remembered_(std::move(remembered)),
      label_(new QLabel(this)), list_(new QComboBox(this)), note_(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(list_);
    layout->addWidget(note_);
    // The ampersand mnemonic in the label's text moves the focus to the list.
    label_->setBuddy(list_);
    note_->hide();
    for (const OwnName& l : kLanguages)
        list_->addItem(QString::fromUtf8(l.name), static_cast<int>(l.language));
    // Should `spoken` be missing from kLanguages, findData gives -1 and the list starts with
    // nothing selected.
    list_->setCurrentIndex(list_->findData(static_cast<int>(spoken)));
    list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list_->setFocusPolicy(Qt::StrongFocus);
    list_->installEventFilter(this);
    // activated is emitted only for the user's choice, so selecting the start language above does
    // not call choose().
    QObject::connect(list_, &QComboBox::activated, this, [this](int index) {
        guarded([&] { choose(static_cast<Language>(list_->itemData(index).toInt())); });
    });
    showOwnTexts();
}

bool LanguageSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::Wheel && !list_->hasFocus()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LanguageSelector::choose(Language language)
{
    if (language == spoken_)
        return;
    // Set before speakLanguage, so language() reports the choice even when its texts are not built
    // in.
    spoken_ = language;
    if (!speakLanguage(language, program_))
        std::fprintf(stderr, "%s: no %s texts built in; speaking Russian\n", program_,
                     std::string(platform::languageCode(language)).c_str());
    try {
        remembered_.remember(language);
        // Cleared on success, so the note left by an earlier failed choice disappears.
        notKeptReason_.clear();
    } catch (const platform::Error& e) {
        // The language holds for this run all the same.
        notKeptReason_ = e.description();
        std::fprintf(stderr, "%s: %s\n", program_, notKeptReason_.c_str());
    }
    showOwnTexts();
}

void LanguageSelector::showOwnTexts()
{
    // Said again after each choice, in the language chosen.
    label_->setText(said(platform::say("qt", "&Язык:")));
    const QString tip = said(platform::say(
        "qt", "Язык окон программы. Выбор запоминается для следующих запусков обеих программ; --lang его перекрывает."));
    label_->setToolTip(tip);
    list_->setToolTip(tip);
    list_->setAccessibleName(said(platform::say("qt", "Язык")));
    list_->setAccessibleDescription(tip);
    note_->setVisible(!notKeptReason_.empty());
    note_->setText(said(platform::say("qt", "Выбор не запомнен")));
    note_->setToolTip(QString::fromStdString(notKeptReason_) + QLatin1Char('\n') +
                      said(platform::say("qt", "Язык сменён до конца работы программы.")));
}

}  // namespace qt
