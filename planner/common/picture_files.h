#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures the planner's windows take for appointments and resources.

// The filter of the file dialogs that choose a picture or document.
[[nodiscard]] QString PictureFileFilter();

// The file as a picture scaled into `box` keeping its proportions; a null pixmap when the path
// is empty, the file is missing or it is no picture.
[[nodiscard]] QPixmap LoadPicturePreview(const QString &path, const QSize &box);
