/*
 * Copies an appointment's user-changeable values into and out of an ItemImage, and recreates an
 * appointment from one. ItemImageOf and ApplyItemImage cover the same fields, except that
 * ApplyItemImage leaves the key alone. AddItemFromImage creates the item through the collection
 * with the values Add accepts, then applies the rest.
 */
#include "undo/item_image.h"

#include "model/gantt_items.h"

ItemImage ItemImageOf(const clsGanttItem &item)
{
    ItemImage image;
    image.key = item.Key();
    image.caption = item.Caption();
    image.rowKey = item.RowKey();
    image.startDate = item.StartDate();
    image.endDate = item.EndDate();
    image.layerIndex = item.LayerIndex();
    image.styleIndex = item.StyleIndex();
    image.text = item.Text();
    image.seriesID = item.SeriesID();
    image.tag = item.Tag();
    image.picture = item.Picture();
    image.pictureIndex = item.PictureIndex();
    image.photoFile = item.PhotoFile();
    image.taskAttributes = item.TaskAttributes();
    image.allowedMovement = item.AllowedMovement();
    image.allowStretchLeft = item.AllowStretchLeft();
    image.allowStretchRight = item.AllowStretchRight();
    return image;
}

void ApplyItemImage(clsGanttItem &item, const ItemImage &image)
{
    // The row first: it is the one setter that can refuse (a row that is not there).
    if (item.RowKey() != image.rowKey)
        item.setRowKey(image.rowKey);
    item.setCaption(image.caption);
    item.setStartDate(image.startDate);
    item.setEndDate(image.endDate);
    item.setLayerIndex(image.layerIndex);
    item.setStyleIndex(image.styleIndex);
    item.setText(image.text);
    item.setSeriesID(image.seriesID);
    item.setTag(image.tag);
    item.setPicture(image.picture);
    item.setPictureIndex(image.pictureIndex);
    item.setPhotoFile(image.photoFile);
    item.setTaskAttributes(image.taskAttributes);
    item.setAllowedMovement(image.allowedMovement);
    item.setAllowStretchLeft(image.allowStretchLeft);
    item.setAllowStretchRight(image.allowStretchRight);
}

std::shared_ptr<clsGanttItem> AddItemFromImage(clsGanttItems &items, const ItemImage &image)
{
    // Passing the image's key to Add is the only way an item from an image gets its key.
    items.Add(image.caption, image.rowKey, image.startDate, image.endDate, image.key,
              image.styleIndex, image.picture, image.layerIndex);
    // The item is read back from the last position. ApplyItemImage then sets the fields Add does
    // not take: text, series, tag, picture index, photo file, attributes, movement and stretching.
    auto item = items.mp_oAt(items.Count());
    ApplyItemImage(*item, image);
    return item;
}
