// Every sentence the programs say at run time, as lupdate gathers it from
// the sources at build time, has its Ukrainian and English translation,
// and each translation keeps the sentence's places.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>

#include "phrases_dir.h"
#include "platform/language.h"
#include "qt_app.h"

namespace phrases_test {

using platform::Language;

// One source text from a gathered .ts file, with area holding the context name it was found under,
// which translate() later takes as its context.
struct Sentence {
    QString area;
    QString russian;
};

// The sentences of the gathered files (build/phrases/AREA.ts).
std::vector<Sentence> gatheredSentences()
{
    std::vector<Sentence> sentences;
    const QDir folder(QStringLiteral(PANEL_EXTRACTED_PHRASES_DIR));
    // Files are read in name order; a file that fails to open is reported, and the other files are
    // still read.
    for (const QString& name : folder.entryList({"*.ts"}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            // Only start elements matter: a name element sets the context, and every following
            // source element is filed under it until the next name.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                sentences.push_back({context, xml.readElementText()});
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    }
    return sentences;
}

std::set<QString> placesOf(const QString& text)
{
    std::set<QString> places;
    // A place is a percent sign with one or two digits; a set is returned, so order and repeats do
    // not count, e.g. "%2 of %1" and "%1 з %2" match.
    static const QRegularExpression place(QStringLiteral("%[0-9]{1,2}"));
    for (auto match = place.globalMatch(text); match.hasNext();)
        places.insert(match.next().captured());
    return places;
}

class EverySentence : public ::testing::TestWithParam<Language> {
protected:
    // qtApp() runs for each language before the test body, which loads a translator from the
    // program's resources.
    EverySentence() { qtApp(); }
};

TEST_P(EverySentence, IsTranslatedWithItsPlaces)
{
    const std::vector<Sentence> sentences = gatheredSentences();
    // More than five sentences are required, so an empty or missing gathered folder fails here
    // rather than passing with nothing checked.
    ASSERT_GT(sentences.size(), 5u) << "lupdate found no sentences in " << PANEL_EXTRACTED_PHRASES_DIR;
    QTranslator translation;
    // The .qm file name is built from the language code, so each language needs its own compiled
    // file under :/i18n.
    const QString file = QStringLiteral(":/i18n/phrases_%1.qm").arg(QString::fromUtf8(platform::languageCode(GetParam())));
    ASSERT_TRUE(translation.load(file)) << file.toStdString();
    std::vector<std::string> missing, misplaced;
    for (const Sentence& sentence : sentences) {
        const QString translated =
            translation.translate(sentence.area.toUtf8().constData(), sentence.russian.toUtf8().constData());
        const std::string where = (sentence.area + ": " + sentence.russian).toStdString();
        // An empty result means the translator has no entry for this context and source; a
        // non-empty one must use exactly the same set of places as the Russian.
        if (translated.isEmpty())
            missing.push_back(where);
        else if (placesOf(translated) != placesOf(sentence.russian))
            misplaced.push_back(where + " → " + translated.toStdString());
    }
    // front() is reached only when the expectation fails, that is, when the vector holds at least
    // one entry.
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << sentences.size()
                                 << " untranslated, the first: " << missing.front();
    EXPECT_TRUE(misplaced.empty()) << misplaced.size() << " translations with other places, the first: "
                                   << misplaced.front();
}

// Each language runs as its own test, named by its language code.
INSTANTIATE_TEST_SUITE_P(Languages, EverySentence, ::testing::Values(Language::Ukrainian, Language::English),
                         [](const auto& info) { return std::string(platform::languageCode(info.param)); });

}  // namespace phrases_test
