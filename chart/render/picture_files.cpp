/*
 * Caches decoded picture files by path; load skips a path only after markFailed has recorded it.
 */
#include "render/picture_files.h"

QImage clsPictureFiles::load(const QString &path)
{
    if (const auto found = m_loaded.constFind(path); found != m_loaded.constEnd())
        return *found;
    if (m_failed.contains(path))
        return {};
    QImage image(path);
    // Null results stay uncached, so unmarked failures retry.
    if (!image.isNull())
        m_loaded.insert(path, image);
    return image;
}

bool clsPictureFiles::markFailed(const QString &path)
{
    if (m_failed.contains(path))
        return false;
    m_failed.insert(path);
    return true;
}
