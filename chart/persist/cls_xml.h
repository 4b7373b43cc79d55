#pragma once

#include "model/chart_types.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

// The document of a legacy timetable (".ars"): an XML tree read by element names. Reading walks
// levels (control element, collection, object, sub-collection, sub-object, font); a property is
// looked up as the first element of its name anywhere below the node of the current level, in
// document order. The writer members build the same layout.
class clsXML
{
public:
    // The kinds a property element converts to.
    enum class Kind { Boolean, Integer, Long, Single, Currency, Date, String };

    clsXML();
    ~clsXML();
    clsXML(const clsXML &) = delete;
    clsXML &operator=(const clsXML &) = delete;

    // --- reader ---
    // Loads a file. A file that is missing or not well-formed leaves the document empty and
    // returns false; LoadError() then says why.
    bool ReadXML(const QString &sPath);
    [[nodiscard]] const QString &LoadError() const { return m_loadError; }
    // Makes the first "TavoraCtl" element the control node; false when the document has none.
    bool BeginReadControlProperties();
    // The last 0-based position among the children of the collection element (-1 when empty).
    // A missing element throws ChartError.
    long CollectionCount(const QString &sCollectionName);
    long SubCollectionCount(const QString &sCollectionName);
    // Makes the child at lIndex of the collection element the current object (sub-object). A child
    // that is missing or not an element throws ChartError.
    void GetObject(const QString &sCollectionName, long lIndex);
    void GetSubObject(const QString &sCollectionName, long lIndex);
    // The value of the first element of that name below the current node, converted to `kind`;
    // an absent element gives the kind's zero value. A text that does not convert to an integer
    // kind throws ChartError.
    [[nodiscard]] QVariant ReadProperty(const QString &sElementName, Kind kind);
    [[nodiscard]] bool ReadBoolean(const QString &name) { return ReadProperty(name, Kind::Boolean).toBool(); }
    [[nodiscard]] int ReadInteger(const QString &name) { return ReadProperty(name, Kind::Integer).toInt(); }
    [[nodiscard]] long ReadLong(const QString &name) { return static_cast<long>(ReadProperty(name, Kind::Long).toLongLong()); }
    [[nodiscard]] double ReadSingle(const QString &name) { return ReadProperty(name, Kind::Single).toDouble(); }
    [[nodiscard]] DateTime ReadDate(const QString &name) { return ReadProperty(name, Kind::Date).toDouble(); }
    [[nodiscard]] QString ReadString(const QString &name) { return ReadProperty(name, Kind::String).toString(); }
    // Reads a font element ("Name", "Size", "Bold", "Italic", "Underline" below it).
    [[nodiscard]] QFont fntReadProperty(const QString &sElementName);

    // --- writer ---
    void InitializeWriter();
    void BeginWriteControlProperties();
    void CreateCollection(const QString &name);
    void CreateSubCollection(const QString &name);
    void CreateObject(const QString &name);
    void CreateSubObject(const QString &name);
    void AppendCollection();
    void AppendObject();
    void AppendSubCollection();
    void AppendSubObject();
    // Zero numbers, the zero date, empty texts and False write nothing.
    void WriteProperty(const QString &sElementName, bool value);
    void WriteProperty(const QString &sElementName, int value) { WriteProperty(sElementName, static_cast<long>(value)); }
    void WriteProperty(const QString &sElementName, long value);
    void WriteProperty(const QString &sElementName, float value);
    void WriteProperty(const QString &sElementName, const QString &value);
    void WriteProperty(const QString &sElementName, const char *value) { WriteProperty(sElementName, QString::fromUtf8(value)); }
    void WritePropertyDate(const QString &sElementName, DateTime value);
    void WritePropertyFont(const QString &sElementName, const QFont &font);
    // Saves the document; false when the file cannot be written.
    bool WriteXML(const QString &sPath);

    // Dates as element texts hold them, shared with the Gantt item reader: "yyyy-mm-dd hh:nn:ss"
    // or "yyyy-mm-dd"; anything else is no date.
    [[nodiscard]] static std::optional<DateTime> dateFromText(const QString &text);

    // The text of the first element of that name below the current node, or nothing.
    [[nodiscard]] std::optional<QString> ElementText(const QString &sElementName);

private:
    enum class Level { Control, Collection, Object, SubCollection, SubObject, Font };
    struct DocumentDeleter {
        void operator()(_xmlDoc *document) const;
    };

    [[nodiscard]] _xmlNode *currentNode() const;
    [[nodiscard]] _xmlNode *findElement(_xmlNode *start, const QString &name);
    [[nodiscard]] _xmlNode *collectionElement(_xmlNode *start, const QString &name);
    [[nodiscard]] const std::vector<_xmlNode *> &childrenOf(_xmlNode *collection);
    [[nodiscard]] _xmlNode *childAt(_xmlNode *start, const QString &name, long index);
    _xmlNode *newElement(const QString &name);
    void appendTo(_xmlNode *parent, _xmlNode *child);
    void forgetLookups();

    std::unique_ptr<_xmlDoc, DocumentDeleter> m_document;
    QString m_loadError;
    Level m_level = Level::Control;
    Level m_levelBeforeFont = Level::Control;
    _xmlNode *m_control = nullptr;
    _xmlNode *m_collection = nullptr;
    _xmlNode *m_object = nullptr;
    _xmlNode *m_subCollection = nullptr;
    _xmlNode *m_subObject = nullptr;
    _xmlNode *m_font = nullptr;
    // The tree does not change while it is read, so lookups are remembered: the import asks for
    // the same collection element once per object.
    QHash<QPair<_xmlNode *, QString>, _xmlNode *> m_found;
    QHash<_xmlNode *, std::vector<_xmlNode *>> m_children;
    std::vector<_xmlNode *> m_detached;
};
