#pragma once

#include "korvane_gantt_export.h"

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

// The picture files that styled boxes name. A file is decoded once and kept for the control's
// lifetime, so a frame does not read the disk for every box; a path that could not be loaded is
// remembered, so the user is told about it once and not on every frame.
class KORVANE_GANTT_EXPORT clsPictureFiles
{
public:
    // The picture in `path`; a null image when the file is missing or cannot be decoded.
    [[nodiscard]] QImage load(const QString &path);
    // Records a failed path; true only the first time a path fails.
    bool markFailed(const QString &path);

private:
    QHash<QString, QImage> m_loaded;
    QSet<QString> m_failed;
};
