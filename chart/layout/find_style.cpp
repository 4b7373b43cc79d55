/*
 * Turns a style key into a style or null and reports nothing: "0" means the default style, a
 * number means a 1-based position, and any other text is looked up as a key.
 */
#include "layout/find_style.h"

#include "model/numeric_text.h"
#include "model/styles.h"

std::shared_ptr<clsStyle> findStyle(clsStyles &styles, const QString &styleKey)
{
    if (styleKey == QLatin1String("0"))
        return styles.mp_oDefaultStyle();
    const clsCollectionBase &engine = styles.mp_oEngine();
    long position = 0;
    if (const auto number = readAsNumber(styleKey)) {
        // A fraction such as "2.5" finds nothing instead of being cut down to 2.
        if (*number != double(long(*number)))
            return nullptr;
        position = long(*number);
    } else {
        position = engine.m_lFindIndexByKey(styleKey);
    }
    if (position < 1 || position > engine.m_lCount())
        return nullptr;
    return styles.mp_oAt(position);
}
