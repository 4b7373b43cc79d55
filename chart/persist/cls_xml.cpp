/*
 * Reads and writes the legacy timetable XML document through libxml2. ReadXML loads the whole file
 * into memory, rejects tags with too many attributes, entity declarations and over-long texts, and
 * keeps the parsed tree. BeginReadControlProperties then picks the control node. CollectionCount,
 * GetObject and GetSubObject move m_level and the level pointers down the tree, and ReadProperty
 * converts the text of the element it finds below the node of the current level. Lookups are
 * cached in m_found and m_children, and every writer change to the tree clears both caches.
 * Writing builds detached elements with the Create calls, links them with the Append calls, fills
 * them with WriteProperty and saves them through QSaveFile.
 */
#include "persist/cls_xml.h"

#include "model/numeric_text.h"
#include "persist/persist_errors.h"
#include "persist/persist_limits.h"
#include "persist/stored_values.h"
#include "persist/xml_limits.h"
#include "prompts/dialogs.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cmath>
#include <limits>

namespace {

// Passed as the source of the number errors that integerFromText raises while converting property
// text.
const QString ReadPropertySource = QStringLiteral(",Function:clsXML:ReadProperty");

bool isNamed(const xmlNode *node, const QByteArray &name)
{
    // Only element nodes match, so a text or comment node whose name bytes happen to equal the
    // wanted name is never taken for the element.
    return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char *>(node->name);
}

// Indentation and line breaks between elements are no content.
bool isBlank(xmlNode *node)
{
    return node->type == XML_TEXT_NODE && xmlIsBlankNode(node);
}

QString textOf(const xmlNode *node)
{
    // xmlNodeGetContent concatenates the text of all descendants and returns a buffer that must go
    // back through xmlFree once it has been copied into the QString.
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content));
    xmlFree(content);
    return text;
}

QString describeElement(const QString &name)
{
    return QStringLiteral("\"%1\"").arg(name);
}

long integerFromText(const QString &name, const QString &text, long minimum, long maximum)
{
    const auto number = readAsNumber(text);
    if (!number)
        throw ChartError(PersistErrorNumber::XmlNotANumber,
                         QStringLiteral("The element %1 holds \"%2\", which is not a number")
                             .arg(describeElement(name), text),
                         ReadPropertySource);
    // The bounds are checked on the rounded value. A text of 40000 read as the 16-bit Integer kind
    // therefore throws Overflow rather than wrapping.
    const long value = roundToLong(*number);
    if (value < minimum || value > maximum)
        throw ChartError(ChartErrorNumber::Overflow, QStringLiteral("Overflow"), ReadPropertySource);
    return value;
}

bool declaresEntities(xmlDoc *document)
{
    // Both the internal and the external subset are checked. General or parameter entities in
    // either one count.
    for (const xmlDtd *dtd : {document->intSubset, document->extSubset})
        if (dtd && (dtd->entities || dtd->pentities))
            return true;
    return false;
}

// Keeps the first problem the parser meets; later ones are consequences of it.
void keepFirstError(void *data, xmlErrorPtr error)
{
    // ReadXML sets userData to the parser context itself, so the handler receives the context and
    // reaches the caller's QString through _private.
    auto *context = static_cast<xmlParserCtxtPtr>(data);
    auto *first = static_cast<QString *>(context->_private);
    // Once a message is kept, every later error returns here unchanged. A null error or message is
    // ignored.
    if (!first->isEmpty() || !error || !error->message)
        return;
    *first = QStringLiteral("%1 (line %2)").arg(QString::fromUtf8(error->message).trimmed()).arg(error->line);
}

// The number at the start of the text, blanks skipped; 0 when there is none. It is the longest
// start that reads as a number, looked for among the first characters only, so a long text
// cannot make the search slow.
double leadingNumber(const QString &text)
{
    // The text is capped at 64 characters, so at most 64 readAsNumber calls are made. Lengths are
    // tried from longest to shortest, so the first hit is the longest readable prefix. An empty or
    // all-blank text skips the loop and gives 0.
    constexpr qsizetype LongestNumber = 64;
    const QString trimmed = text.trimmed().left(LongestNumber);
    for (qsizetype length = trimmed.size(); length > 0; --length)
        if (const auto number = readAsNumber(trimmed.left(length)))
            return *number;
    return 0.0;
}

} // namespace

void clsXML::DocumentDeleter::operator()(_xmlDoc *document) const
{
    xmlFreeDoc(document);
}

clsXML::clsXML()
{
    // Sets up libxml2's global state before any parse. Each instance calls it, and libxml2 accepts
    // repeated calls.
    xmlInitParser();
}

clsXML::~clsXML()
{
    // This runs before m_document is destroyed, so the parent links that forgetLookups checks
    // still point into a live tree.
    forgetLookups();
}

void clsXML::forgetLookups()
{
    m_found.clear();
    m_children.clear();
    // A node that was appended has a parent and is freed with the document by xmlFreeDoc. Only
    // elements that were created but never appended are freed here.
    for (xmlNode *node : m_detached)
        if (!node->parent)
            xmlFreeNode(node);
    m_detached.clear();
}

// --- reader ------------------------------------------------------------------------------------

bool clsXML::ReadXML(const QString &sPath)
{
    // The detached nodes must be released while their parent links are still valid, so this comes
    // before the old document is reset.
    forgetLookups();
    m_document.reset();
    // Every level pointer points into the old tree and would dangle once it is freed.
    m_control = m_collection = m_object = m_subCollection = m_subObject = m_font = nullptr;
    m_loadError.clear();

    // The bytes are read here, so no part of the path is ever taken for a URL.
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_loadError = QStringLiteral("The file \"%1\" cannot be opened: %2").arg(sPath, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The attribute count is checked on the raw bytes before libxml2 parses them.
    if (const auto line = XmlLimits::crowdedTagLine(bytes)) {
        m_loadError = QStringLiteral("The file \"%1\" has an element with more than %2 attributes "
                                     "(line %3), which a timetable document never has")
                          .arg(sPath)
                          .arg(PersistLimit::ElementAttributes)
                          .arg(*line);
        return false;
    }
    // The deleter frees the parser context on every return path below.
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> context(xmlNewParserCtxt(),
                                                                       xmlFreeParserCtxt);
    if (!context) {
        m_loadError = QStringLiteral("Out of memory");
        return false;
    }
    QString firstError;
    context->_private = &firstError;
    context->userData = context.get();
    context->sax->serror = keepFirstError;
    // XML_PARSE_NONET forbids network fetches, and warnings are suppressed. XML_PARSE_NOENT is not
    // set, so declared entities are not substituted while parsing.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOWARNING;
    m_document.reset(xmlCtxtReadMemory(context.get(), bytes.constData(), static_cast<int>(bytes.size()),
                                       nullptr, nullptr, options));
    // Success needs a tree, a well-formed flag and no entity declarations. Only then are field
    // texts checked against the length limit.
    if (m_document && context->wellFormed && !declaresEntities(m_document.get())) {
        const auto longText = XmlLimits::elementWithLongText(xmlDocGetRootElement(m_document.get()));
        if (!longText)
            return true;
        m_loadError = QStringLiteral("The element \"%1\" of \"%2\" holds a text longer than %3 KiB, "
                                     "the most one field holds")
                          .arg(*longText, sPath)
                          .arg(PersistLimit::ValueBytes / 1024);
        m_document.reset();
        return false;
    }
    // Reached only when the tree is well-formed but declaresEntities found a declaration.
    if (m_document && context->wellFormed) {
        // Timetable documents never declare entities; expanding foreign ones could read other
        // files or grow without bound.
        m_loadError = QStringLiteral("The file \"%1\" declares entities, which a timetable document never does").arg(sPath);
        m_document.reset();
        return false;
    }
    // Every remaining case, a null tree or one that is not well-formed, ends here, with the
    // parser's first message appended when there was one.
    m_loadError = QStringLiteral("The file \"%1\" is not well-formed XML").arg(sPath);
    if (!firstError.isEmpty())
        m_loadError += QStringLiteral(": ") + firstError;
    m_document.reset();
    return false;
}

bool clsXML::BeginReadControlProperties()
{
    m_level = Level::Control;
    m_control = nullptr;
    xmlNode *root = m_document ? xmlDocGetRootElement(m_document.get()) : nullptr;
    // The root is tested directly because findElement searches only below its start node and never
    // matches the start itself.
    if (root && isNamed(root, QByteArrayLiteral("TavoraCtl")))
        m_control = root;
    else if (root)
        m_control = findElement(root, QStringLiteral("TavoraCtl"));
    // Returns false when no document was loaded. A later CollectionCount then gets a null control
    // node, which collectionElement turns into an XmlMissingElement error.
    return m_control != nullptr;
}

xmlNode *clsXML::currentNode() const
{
    switch (m_level) {
    case Level::Object:
        return m_object;
    case Level::SubObject:
        return m_subObject;
    case Level::Font:
        return m_font;
    case Level::Collection:
        return m_collection;
    case Level::SubCollection:
        return m_subCollection;
    case Level::Control:
        break;
    }
    // Level::Control, and any level without its own case, falls back to the control node.
    return m_control;
}

// The first element of that name below `start` in document order (depth first).
xmlNode *clsXML::findElement(xmlNode *start, const QString &name)
{
    if (!start)
        return nullptr;
    // Misses are cached as null as well, so a missing property element is searched for only once
    // per start node.
    const auto cacheKey = qMakePair(start, name);
    if (const auto cached = m_found.constFind(cacheKey); cached != m_found.constEnd())
        return cached.value();
    const QByteArray wanted = name.toUtf8();
    xmlNode *found = nullptr;
    xmlNode *node = start->children;
    // The walk is iterative and visits nodes depth first in document order. It never recurses, so
    // a deeply nested document cannot deepen the call stack.
    while (node && !found) {
        if (isNamed(node, wanted)) {
            found = node;
        } else if (node->type == XML_ELEMENT_NODE && node->children) {
            node = node->children;
        } else {
            // Climbs toward start until it reaches a node with a next sibling. Reaching start
            // means the subtree is exhausted and the search ends with null.
            while (node != start && !node->next)
                node = node->parent;
            node = node == start ? nullptr : node->next;
        }
    }
    m_found.insert(cacheKey, found);
    return found;
}

xmlNode *clsXML::collectionElement(xmlNode *start, const QString &name)
{
    xmlNode *collection = findElement(start, name);
    if (!collection)
        throw ChartError(PersistErrorNumber::XmlMissingElement,
                         QStringLiteral("The collection element %1 is missing").arg(describeElement(name)));
    return collection;
}

const std::vector<xmlNode *> &clsXML::childrenOf(xmlNode *collection)
{
    auto cached = m_children.find(collection);
    if (cached != m_children.end())
        return cached.value();
    std::vector<xmlNode *> children;
    // Blank text nodes are dropped so that indentation does not take up object positions.
    // Non-blank text and comment nodes are kept, and childAt rejects them.
    for (xmlNode *child = collection->children; child; child = child->next)
        if (!isBlank(child))
            children.push_back(child);
    return m_children.insert(collection, std::move(children)).value();
}

xmlNode *clsXML::childAt(xmlNode *start, const QString &name, long index)
{
    const auto &children = childrenOf(collectionElement(start, name));
    // An index of -1 or one past the end, for example position 3 among 3 children, throws instead
    // of indexing.
    if (index < 0 || index >= static_cast<long>(children.size()))
        throw ChartError(PersistErrorNumber::XmlMissingElement,
                         QStringLiteral("The collection element %1 has no object at position %2")
                             .arg(describeElement(name))
                             .arg(index));
    xmlNode *child = children[static_cast<std::size_t>(index)];
    if (child->type != XML_ELEMENT_NODE)
        throw ChartError(PersistErrorNumber::XmlNotAnElement,
                         QStringLiteral("Position %1 of the collection element %2 is not an element")
                             .arg(index)
                             .arg(describeElement(name)));
    return child;
}

long clsXML::CollectionCount(const QString &sCollectionName)
{
    m_level = Level::Control;
    // Returns the count minus one so callers can loop from 0 to the result inclusive. Three object
    // elements give 2, and an empty collection gives -1, so the loop never runs.
    return static_cast<long>(childrenOf(collectionElement(m_control, sCollectionName)).size()) - 1;
}

long clsXML::SubCollectionCount(const QString &sCollectionName)
{
    m_level = Level::Object;
    // Searches below the current object, so GetObject must have been called first.
    return static_cast<long>(childrenOf(collectionElement(m_object, sCollectionName)).size()) - 1;
}

void clsXML::GetObject(const QString &sCollectionName, long lIndex)
{
    // The level is set to Control before childAt is called. If childAt throws, later reads fall
    // back to the control node rather than to a stale object.
    m_level = Level::Control;
    m_object = childAt(m_control, sCollectionName, lIndex);
    m_level = Level::Object;
}

void clsXML::GetSubObject(const QString &sCollectionName, long lIndex)
{
    // The level is not changed before childAt here, so a throw leaves the previous level and
    // sub-object in place.
    m_subObject = childAt(m_object, sCollectionName, lIndex);
    m_level = Level::SubObject;
}

std::optional<QString> clsXML::ElementText(const QString &sElementName)
{
    const xmlNode *element = findElement(currentNode(), sElementName);
    if (!element)
        return std::nullopt;
    return textOf(element);
}

QVariant clsXML::ReadProperty(const QString &sElementName, Kind kind)
{
    const std::optional<QString> text = ElementText(sElementName);
    switch (kind) {
    case Kind::Boolean:
        // Only the exact text "true" reads as true. "True" or "1" read as false.
        return text && *text == QLatin1String("true");
    case Kind::Integer:
        // Integer accepts the 16-bit range and Long the 32-bit range. A value outside the range
        // throws Overflow, and an absent element gives 0.
        return text ? static_cast<int>(integerFromText(sElementName, *text, std::numeric_limits<qint16>::min(),
                                                       std::numeric_limits<qint16>::max()))
                    : 0;
    case Kind::Long:
        return QVariant::fromValue<qlonglong>(
            text ? integerFromText(sElementName, *text, std::numeric_limits<qint32>::min(),
                                   std::numeric_limits<qint32>::max())
                 : 0);
    case Kind::Single:
        // Single goes through float precision, so "0.1" comes back as the double nearest the float
        // value 0.1. A text with no leading number reads as 0.
        return text ? static_cast<double>(static_cast<float>(leadingNumber(*text))) : 0.0;
    case Kind::Currency:
        // Currency keeps four decimals: "1.234567" becomes 12345.67 after scaling, rounds to 12346
        // and returns 1.2346.
        return text ? std::round(leadingNumber(*text) * 10000.0) / 10000.0 : 0.0;
    case Kind::Date:
        // A text that is not in one of the two date forms reads as the zero date, just as an
        // absent element does.
        return text ? dateFromText(*text).value_or(0.0) : 0.0;
    case Kind::String:
        return text.value_or(QString());
    }
    // Reached only when kind holds a value outside the listed enumerators.
    activeDialogs().messageBox(nullptr, QString(), QStringLiteral("XML Read Issue"), QMessageBox::Ok,
                               QMessageBox::NoIcon, QMessageBox::Ok);
    return {};
}

QFont clsXML::fntReadProperty(const QString &sElementName)
{
    // The level is saved so that reads after the font continue at the caller's node.
    const Level previous = m_level;
    // The font element is looked up below the caller's node before the level switches to Font.
    m_font = findElement(currentNode(), sElementName);
    m_level = Level::Font;
    // Without an element every part reads as its zero value; the font then keeps the
    // application's family and size rather than an empty name and a size of 0.
    QFont font;
    // With m_level set to Font, these reads search below m_font.
    const QString name = m_font ? ReadString(QStringLiteral("Name")) : QString();
    const double size = m_font ? ReadSingle(QStringLiteral("Size")) : 0.0;
    if (!name.isEmpty())
        font.setFamily(name);
    if (size > 0)
        font.setPointSizeF(size);
    // The && short-circuits, so no lookup runs when the font element is absent and the style stays
    // off.
    font.setBold(m_font && ReadBoolean(QStringLiteral("Bold")));
    font.setItalic(m_font && ReadBoolean(QStringLiteral("Italic")));
    font.setUnderline(m_font && ReadBoolean(QStringLiteral("Underline")));
    m_level = previous;
    return font;
}

// --- conversions -------------------------------------------------------------------------------

std::optional<DateTime> clsXML::dateFromText(const QString &text)
{
    // The time part is optional, and month, day and time fields take one or two digits. The
    // pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{1,2}):(\d{1,2}))?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // When the time part is absent its captures are empty and toInt gives 0, so a date alone means
    // midnight.
    const int year = match.captured(1).toInt(), month = match.captured(2).toInt(),
              day = match.captured(3).toInt(), hour = match.captured(4).toInt(),
              minute = match.captured(5).toInt(), second = match.captured(6).toInt();
    // The pattern accepts values up to 99, so the ranges are checked here. QDate::isValid also
    // rejects a 30th day in month 2.
    if (!QDate::isValid(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return StoredValue::fromCalendar(year, month, day, hour, minute, second);
}

// --- writer ------------------------------------------------------------------------------------

void clsXML::InitializeWriter()
{
    forgetLookups();
    // forgetLookups has already freed the orphans of any previous build, so resetting frees the
    // old tree safely.
    m_document.reset(xmlNewDoc(BAD_CAST "1.0"));
    // Unlike the other elements, the root is linked into the document at once and is never on the
    // detached list.
    m_control = xmlNewDocNode(m_document.get(), nullptr, BAD_CAST "TavoraCtl", nullptr);
    xmlDocSetRootElement(m_document.get(), m_control);
    m_collection = m_object = m_subCollection = m_subObject = m_font = nullptr;
    m_level = Level::Control;
}

void clsXML::BeginWriteControlProperties()
{
    m_control = xmlDocGetRootElement(m_document.get());
    m_level = Level::Control;
}

xmlNode *clsXML::newElement(const QString &name)
{
    // Every writer step that touches the document drops the cached lookups.
    m_found.clear();
    xmlNode *node = xmlNewDocNode(m_document.get(), nullptr, BAD_CAST name.toUtf8().constData(), nullptr);
    // Recorded so that forgetLookups can free the element if it is never appended.
    m_detached.push_back(node);
    return node;
}

void clsXML::appendTo(xmlNode *parent, xmlNode *child)
{
    // A null parent or child skips the link, but the caches are still cleared.
    if (parent && child)
        xmlAddChild(parent, child);
    m_found.clear();
    m_children.clear();
}

void clsXML::CreateCollection(const QString &name)
{
    // The collection stays detached until AppendCollection. The level stays Control, so properties
    // written now go to the control node.
    m_collection = newElement(name);
    m_level = Level::Control;
}

void clsXML::CreateSubCollection(const QString &name)
{
    m_subCollection = newElement(name);
    m_level = Level::Object;
}

void clsXML::CreateObject(const QString &name)
{
    // Properties written next go into this detached object and become part of the tree only when
    // AppendObject links it.
    m_object = newElement(name);
    m_level = Level::Object;
}

void clsXML::CreateSubObject(const QString &name)
{
    m_subObject = newElement(name);
    m_level = Level::SubObject;
}

void clsXML::AppendCollection()
{
    appendTo(m_control, m_collection);
}

void clsXML::AppendObject()
{
    appendTo(m_collection, m_object);
}

void clsXML::AppendSubCollection()
{
    appendTo(m_object, m_subCollection);
}

void clsXML::AppendSubObject()
{
    appendTo(m_subCollection, m_subObject);
}

void clsXML::WriteProperty(const QString &sElementName, const QString &value)
{
    // Skipping empty values is how false, zero and the zero date end up writing no element at all.
    if (value.isEmpty() || !currentNode())
        return;
    xmlNode *element = xmlNewDocNode(m_document.get(), nullptr, BAD_CAST sElementName.toUtf8().constData(), nullptr);
    // The value is stored as text content. libxml2 escapes markup characters when the document is
    // saved.
    xmlNodeAddContent(element, BAD_CAST value.toUtf8().constData());
    // The element goes under the node of the current level, even when that node is not yet
    // appended.
    appendTo(currentNode(), element);
}

void clsXML::WriteProperty(const QString &sElementName, bool value)
{
    WriteProperty(sElementName, value ? QStringLiteral("true") : QString());
}

void clsXML::WriteProperty(const QString &sElementName, long value)
{
    WriteProperty(sElementName, value ? QString::number(value) : QString());
}

void clsXML::WriteProperty(const QString &sElementName, float value)
{
    // Seven significant digits cover float precision, so 12.5f is written as "12.5".
    WriteProperty(sElementName, value != 0.0f ? QString::number(value, 'g', 7) : QString());
}

void clsXML::WritePropertyDate(const QString &sElementName, DateTime value)
{
    WriteProperty(sElementName, value != 0.0 ? StoredValue::readableText(value) : QString());
}

void clsXML::WritePropertyFont(const QString &sElementName, const QFont &font)
{
    xmlNode *parent = currentNode();
    if (!parent)
        return;
    xmlNode *element = xmlNewDocNode(m_document.get(), nullptr, BAD_CAST sElementName.toUtf8().constData(), nullptr);
    appendTo(parent, element);
    const Level previous = m_level;
    m_font = element;
    m_level = Level::Font;
    WriteProperty(QStringLiteral("Name"), font.family());
    WriteProperty(QStringLiteral("Size"), static_cast<float>(font.pointSizeF()));
    WriteProperty(QStringLiteral("Bold"), font.bold());
    WriteProperty(QStringLiteral("Italic"), font.italic());
    WriteProperty(QStringLiteral("Underline"), font.underline());
    // m_font still points at the new element, but reads and writes resume at the caller's level.
    m_level = previous;
}

bool clsXML::WriteXML(const QString &sPath)
{
    if (!m_document)
        return false;
    xmlChar *buffer = nullptr;
    int size = 0;
    // Indented output adds blank text nodes, and childrenOf drops them again when the file is read
    // back.
    xmlDocDumpFormatMemoryEnc(m_document.get(), &buffer, &size, "UTF-8", 1);
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), size);
    xmlFree(buffer);
    QSaveFile file(sPath);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a write that
    // fails partway leaves an existing file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
