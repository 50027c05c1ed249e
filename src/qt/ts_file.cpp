/*
 * Brings a Qt Linguist .ts file up to date with the texts the programs show, by reading the XML
 * into contexts of messages, merging each given context with its texts, and writing the whole file
 * back. readTs yields empty contents for a missing file. updated rebuilds one context and adds to
 * the shared counts. writeTs replaces the file in one step. Every read or write failure is thrown
 * as platform::Error through refuse.
 */
#include "qt/ts_file.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>
#include <set>

#include "platform/error.h"

namespace qt {
namespace {

struct Message {
    QString source;
    QString translation;
    QString type;  // "" finished, "unfinished", "vanished", "obsolete"
};

struct Context {
    QString name;
    std::vector<Message> messages;
};

struct TsContents {
    QString language;
    std::vector<Context> contexts;
};

[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw platform::Error(platform::errc::PathFileAccess, (path + ": " + why).toStdString());
}

Message readMessage(QXmlStreamReader& xml)
{
    Message m;
    // Children other than source and translation are skipped; a message without a translation
    // element keeps an empty type and translation.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            m.type = xml.attributes().value("type").toString();
            m.translation = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    return m;
}

TsContents readTs(const QString& path)
{
    TsContents ts;
    QFile file(path);
    // A missing file gives contents with no language, which updateTsFile fills from its argument.
    if (!file.exists())
        return ts;
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, file.errorString());
    QXmlStreamReader xml(&file);
    // A root element other than TS leaves the contents empty.
    if (xml.readNextStartElement() && xml.name() == u"TS") {
        ts.language = xml.attributes().value("language").toString();
        while (xml.readNextStartElement()) {
            if (xml.name() != u"context") {
                xml.skipCurrentElement();
                continue;
            }
            Context c;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"name")
                    c.name = xml.readElementText();
                else if (xml.name() == u"message")
                    c.messages.push_back(readMessage(xml));
                else
                    xml.skipCurrentElement();
            }
            ts.contexts.push_back(std::move(c));
        }
    }
    // readNextStartElement returns false on malformed XML as well as at the end, so the error is
    // checked only once the loops stop.
    if (xml.hasError())
        refuse(path, xml.errorString());
    return ts;
}

// The text of an element; a carriage return is written as a character
// reference, which a reader keeps, where a bare one would be read as part
// of a line break and lost.
void writeText(QXmlStreamWriter& xml, const QString& text)
{
    // For example "a\rb" splits into "a" and "b" and is written as a, then &#13;, then b; text
    // without \r is one part with no reference.
    const QStringList parts = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference("#13");
        xml.writeCharacters(parts[i]);
    }
}

void writeTs(const QString& path, const TsContents& ts)
{
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failure
    // before that leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        refuse(path, file.errorString());
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", ts.language);
    xml.writeAttribute("sourcelanguage", "ru_RU");
    for (const Context& c : ts.contexts) {
        xml.writeStartElement("context");
        xml.writeTextElement("name", c.name);
        for (const Message& m : c.messages) {
            xml.writeStartElement("message");
            xml.writeStartElement("source");
            writeText(xml, m.source);
            xml.writeEndElement();
            xml.writeStartElement("translation");
            if (!m.type.isEmpty())
                xml.writeAttribute("type", m.type);
            writeText(xml, m.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (!file.commit())
        refuse(path, file.errorString());
}

// The context's messages for the texts now shown, then the translations
// of texts gone.
Context updated(const Context& old, const platform::TextsToTranslate& texts, TsUpdate& counts)
{
    // Old messages are looked up by source text; with duplicate sources, emplace keeps the first.
    std::map<QString, const Message*> known;
    for (const Message& m : old.messages)
        known.emplace(m.source, &m);
    // The rebuilt context takes its messages in the order of the texts, not the file's.
    Context c{QString::fromStdString(texts.context), {}};
    std::set<QString> shown;
    for (const std::string& text : texts.texts) {
        const QString source = QString::fromStdString(text);
        shown.insert(source);
        auto it = known.find(source);
        if (it == known.end()) {
            c.messages.push_back({source, {}, "unfinished"});
            ++counts.added;
        } else {
            Message m = *it->second;
            // A text that is shown again comes back finished when it had a translation and
            // unfinished when it had none.
            if (m.type == "vanished" || m.type == "obsolete")
                m.type = m.translation.isEmpty() ? "unfinished" : "";
            c.messages.push_back(m);
        }
        // This counts both new texts and old ones still unfinished.
        if (c.messages.back().type == "unfinished")
            ++counts.unfinished;
    }
    for (const Message& m : old.messages) {
        // Old messages whose text is no longer shown are kept only with a translation: a gone
        // source with an empty translation is dropped, and one translated becomes vanished.
        if (shown.count(m.source) || m.translation.isEmpty())
            continue;
        Message gone = m;
        gone.type = "vanished";
        c.messages.push_back(gone);
        ++counts.vanished;
    }
    return c;
}

}  // namespace

TsUpdate updateTsFile(const QString& path, const QString& language,
                      const std::vector<platform::TextsToTranslate>& texts)
{
    TsContents ts = readTs(path);
    // The language the file already names wins over the argument.
    if (ts.language.isEmpty())
        ts.language = language;
    TsUpdate counts;
    for (const platform::TextsToTranslate& t : texts) {
        const QString name = QString::fromStdString(t.context);
        // Contexts are matched by name; a context not yet in the file is added at the end, and
        // contexts not given keep their place and messages.
        auto same = std::find_if(ts.contexts.begin(), ts.contexts.end(), [&](const Context& c) { return c.name == name; });
        if (same == ts.contexts.end())
            ts.contexts.push_back(updated({name, {}}, t, counts));
        else
            *same = updated(*same, t, counts);
    }
    writeTs(path, ts);
    return counts;
}

}  // namespace qt
