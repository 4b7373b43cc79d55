/*
 * Decides by suffix which files count as pictures and shows one in a frame, either scaled to fit
 * and centred or at its own size. Each change of picture or fit mode asks for a new layout and a
 * repaint, since the size hint depends on both.
 */
#include "common/picture_preview.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

bool IsPictureFile(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty())
        return false;
    // Built once, on the first call; jpg, bmp and gif are added so they count as pictures even
    // where no image reader lists them.
    static const QList<QByteArray> readable = [] {
        QList<QByteArray> formats = QImageReader::supportedImageFormats();
        formats << "jpg" << "bmp" << "gif";
        return formats;
    }();
    return readable.contains(suffix);
}

PicturePreview::PicturePreview(QWidget *parent) : QFrame(parent) {}

void PicturePreview::showFile(const QString &path)
{
    const QString file = path.trimmed();
    // A directory named like a picture gives no image, and an unreadable file gives a null QImage,
    // so nothing is drawn.
    m_picture = IsPictureFile(file) && QFileInfo(file).isFile() ? QImage(file) : QImage();
    updateGeometry();
    update();
}

void PicturePreview::clear()
{
    m_picture = QImage();
    updateGeometry();
    update();
}

void PicturePreview::setFitted(bool fitted)
{
    m_fitted = fitted;
    updateGeometry();
    update();
}

QSize PicturePreview::sizeHint() const
{
    if (!m_fitted && hasPicture())
        return m_picture.size();
    return {64, 64};
}

void PicturePreview::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasPicture())
        return;
    QPainter painter(this);
    const QRect area = contentsRect();
    if (!m_fitted) {
        painter.drawImage(area.topLeft(), m_picture);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize fitted = m_picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    // Centred in the area: a 400x400 picture in a 200x100 area scales to 100x100 and is offset by
    // (50, 0).
    const QRect target(area.topLeft()
                           + QPoint((area.width() - fitted.width()) / 2,
                                    (area.height() - fitted.height()) / 2),
                       fitted);
    painter.drawImage(target, m_picture);
}
