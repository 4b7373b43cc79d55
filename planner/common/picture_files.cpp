#include "common/picture_files.h"

#include <QFileInfo>
#include <QImageReader>

QString PictureFileFilter()
{
    return QStringLiteral("Pictures (*.jpg *.jpeg *.bmp *.gif);;All Files (*.*)");
}

QPixmap LoadPicturePreview(const QString &path, const QSize &box)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
