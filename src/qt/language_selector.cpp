#include "qt/language_selector.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <cstdio>

#include "platform/error.h"
#include "qt/translations.h"
#include "qt/unhandled.h"

namespace qt {
namespace {

using platform::Language;

// The selector's own texts in the language it shows: each language is
// named in itself, so the user finds his own whatever is spoken now.
struct SelectorTexts {
    Language language;
    const char* ownName;
    const char* label;    // "&" marks the Alt key's letter
    const char* toolTip;
    const char* notKept;
    const char* forThisRun;  // after the reason it was not kept
};

constexpr SelectorTexts kTexts[] = {
    {Language::Russian, "Русский", "&Язык:",
     "Язык окон программы. Выбор запоминается для следующих запусков обеих программ; --lang его перекрывает.",
     "Выбор не запомнен", "Язык сменён до конца работы программы."},
    {Language::Ukrainian, "Українська", "&Мова:",
     "Мова вікон програми. Вибір запам'ятовується для наступних запусків обох програм; --lang його перекриває.",
     "Вибір не збережено", "Мову змінено до кінця роботи програми."},
    {Language::English, "English", "&Language:",
     "The language of the program's windows. The choice is remembered for the next start of both programs; "
     "--lang overrides it.",
     "Choice not saved", "The language is changed until the program ends."},
};

const SelectorTexts& textsOf(Language language)
{
    for (const SelectorTexts& t : kTexts)
        if (t.language == language)
            return t;
    return kTexts[0];
}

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
    label_->setBuddy(list_);
    note_->hide();
    for (const SelectorTexts& t : kTexts)
        list_->addItem(QString::fromUtf8(t.ownName), static_cast<int>(t.language));
    list_->setCurrentIndex(list_->findData(static_cast<int>(spoken)));
    list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(list_, &QComboBox::activated, this, [this](int index) {
        guarded([&] { choose(static_cast<Language>(list_->itemData(index).toInt())); });
    });
    showOwnTexts();
}

void LanguageSelector::choose(Language language)
{
    if (language == spoken_)
        return;
    spoken_ = language;
    if (!speakLanguage(language, program_))
        std::fprintf(stderr, "%s: no %s texts built in; speaking Russian\n", program_,
                     std::string(platform::languageCode(language)).c_str());
    try {
        remembered_.remember(language);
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
    const SelectorTexts& texts = textsOf(spoken_);
    label_->setText(QString::fromUtf8(texts.label));
    const QString tip = QString::fromUtf8(texts.toolTip);
    label_->setToolTip(tip);
    list_->setToolTip(tip);
    list_->setAccessibleName(QString::fromUtf8(texts.label).remove('&').remove(':'));
    list_->setAccessibleDescription(tip);
    note_->setVisible(!notKeptReason_.empty());
    note_->setText(QString::fromUtf8(texts.notKept));
    note_->setToolTip(QString::fromStdString(notKeptReason_) + QLatin1Char('\n') + QString::fromUtf8(texts.forThisRun));
}

}  // namespace qt
