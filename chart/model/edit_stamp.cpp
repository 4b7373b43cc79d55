/*
 * One counter for the whole process, advanced by one on every touch.
 */
#include "model/edit_stamp.h"

namespace {

quint64 editStamp = 0;

} // namespace

quint64 modelEditStamp()
{
    return editStamp;
}

void touchModelEditStamp()
{
    ++editStamp;
}
