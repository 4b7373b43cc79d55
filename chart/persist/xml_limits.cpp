#include "persist/xml_limits.h"

#include "persist/persist_limits.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace XmlLimits {

namespace {

// Markup that is stepped over whole: what opens it and what ends it.
struct Skipped {
    std::string_view open;
    std::string_view close;
};
constexpr Skipped SkippedMarkup[] = {
    {"<!--", "-->"},
    {"<![CDATA[", "]]>"},
    {"<?", "?>"},
};

// The end of a tag or declaration starting at `from`: the first ">" outside quotes (and, in a
// declaration, outside its bracketed internal subset). `attributes` counts the "=" met outside
// quotes, one for each attribute of a tag.
std::size_t tagEnd(std::string_view text, std::size_t from, int &attributes)
{
    char quote = 0;
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '=') {
            ++attributes;
        } else if (c == '>' && depth <= 0) {
            return i;
        }
    }
    return text.size();
}

} // namespace

std::optional<long> crowdedTagLine(QByteArrayView bytes)
{
    const std::string_view text(bytes.data(), std::size_t(bytes.size()));
    long line = 1;
    std::size_t counted = 0; // line breaks before this position are in `line`
    const auto lineAt = [&](std::size_t position) {
        line += long(std::count(text.begin() + long(counted), text.begin() + long(position), '\n'));
        counted = position;
        return line;
    };
    std::size_t i = text.find('<');
    while (i != std::string_view::npos) {
        std::size_t end = std::string_view::npos;
        for (const Skipped &markup : SkippedMarkup) {
            if (text.compare(i, markup.open.size(), markup.open) == 0) {
                end = text.find(markup.close, i + markup.open.size());
                end = end == std::string_view::npos ? text.size() : end + markup.close.size();
                break;
            }
        }
        if (end == std::string_view::npos) {
            int attributes = 0;
            end = tagEnd(text, i + 1, attributes);
            if (attributes > PersistLimit::ElementAttributes)
                return lineAt(i);
        }
        i = end < text.size() ? text.find('<', end) : std::string_view::npos;
    }
    return std::nullopt;
}

std::optional<QString> elementWithLongText(const _xmlNode *root)
{
    for (const xmlNode *node = root; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        std::size_t length = 0;
        for (const xmlNode *child = node->children; child; child = child->next)
            if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
                length += std::strlen(reinterpret_cast<const char *>(child->content));
        if (length > std::size_t(PersistLimit::ValueBytes))
            return QString::fromUtf8(reinterpret_cast<const char *>(node->name));
        if (auto found = elementWithLongText(node->children))
            return found;
    }
    return std::nullopt;
}

} // namespace XmlLimits
