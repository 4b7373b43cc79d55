/*
 * Turns a list of named entries into one marked text and back, and looks entries up by name in
 * list order. A name may appear more than once in the list, and lookups see only its first entry.
 */
#include "store/addon_data.h"

QString clsAddOnData::AddOnData() const
{
    QString text;
    for (const Entry &entry : m_entries)
        text += EntryMark + entry.name + ValueMark + entry.value;
    return text;
}

void clsAddOnData::setAddOnData(const QString &text)
{
    m_entries.clear();
    const QStringList pieces = text.split(EntryMark);
    // Whatever stands before the first entry mark belongs to no entry.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        const qsizetype valueMark = piece.indexOf(ValueMark);
        // A piece without a value mark still becomes an entry, with an empty name and value, so
        // the list keeps one entry per entry mark.
        if (valueMark < 0)
            m_entries.append(Entry{});
        else
            m_entries.append(Entry{piece.left(valueMark), piece.mid(valueMark + 1)});
    }
}

QString clsAddOnData::Value(const QString &pStrVarName) const
{
    const qsizetype at = indexOf(pStrVarName);
    return at < 0 ? QString() : m_entries.at(at).value;
}

void clsAddOnData::setValue(const QString &pStrVarName, const QString &value)
{
    const qsizetype at = indexOf(pStrVarName);
    if (at < 0)
        m_entries.append(Entry{pStrVarName, value});
    else
        m_entries[at].value = value;
}

qsizetype clsAddOnData::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name == name)
            return i;
    }
    return -1;
}
