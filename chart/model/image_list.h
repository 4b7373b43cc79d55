#pragma once

#include "korvane_gantt_internal.h"

#include <QImage>
#include <QList>
#include <QObject>

// A numbered set of pictures that a style draws from (numbers start at 1). The host owns it,
// usually as a child of its window; styles only refer to it.
class KORVANE_GANTT_INTERNAL clsImageList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Add(const QImage &image) { m_images.append(image); }
    [[nodiscard]] long Count() const { return static_cast<long>(m_images.size()); }
    // A null image outside 1..Count.
    [[nodiscard]] QImage Item(long index) const
    {
        return index >= 1 && index <= Count() ? m_images.at(index - 1) : QImage();
    }

private:
    QList<QImage> m_images;
};
