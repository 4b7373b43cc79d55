#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

struct _xmlNode;

// The checks that keep a hostile legacy document cheap to refuse (limits in persist_limits.h).
namespace XmlLimits {

// The line of the first tag with more attributes than a document may have, found in the raw bytes
// before any parsing: the parser's own handling of an attribute list costs time that grows with
// the square of its length. Comments, character data, processing instructions and declarations
// are stepped over; quoted values may hold any character.
[[nodiscard]] std::optional<long> crowdedTagLine(QByteArrayView bytes);

// The name of the first element, in document order, whose text is longer than a field may be.
[[nodiscard]] std::optional<QString> elementWithLongText(const _xmlNode *root);

} // namespace XmlLimits
