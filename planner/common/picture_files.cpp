/*
 * Gives the file dialog filter for pictures.
 */
#include "common/picture_files.h"

QString PictureFileFilter()
{
    return QStringLiteral("Pictures (*.jpg *.jpeg *.bmp *.gif);;All Files (*.*)");
}
