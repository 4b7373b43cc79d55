#pragma once

#include "model/chart_types.h"
#include "model/model_types.h"

#include <QString>

#include <memory>

class clsGanttItem;
class clsGanttItems;

// Everything of an appointment that a user action can change, so that putting the image back
// gives the very item that was there: key, resource row, times, style, series, add-on data.
struct ItemImage {
    QString key;
    QString caption;
    QString rowKey;
    DateTime startDate = 0;
    DateTime endDate = 0;
    QString layerIndex;
    QString styleIndex;
    QString text;
    QString seriesID;
    QString tag;
    QString picture;
    long pictureIndex = 0;
    QString photoFile;
    E_TASKATTRIBUTES taskAttributes = TA_DEFINITESTARTANDEND;
    E_MOVEMENTTYPE allowedMovement = MT_UNRESTRICTED;
    bool allowStretchLeft = true;
    bool allowStretchRight = true;

    friend bool operator==(const ItemImage &, const ItemImage &) = default;
};

[[nodiscard]] ItemImage ItemImageOf(const clsGanttItem &item);
// Gives an existing item the image's values (the key stays as it is).
void ApplyItemImage(clsGanttItem &item, const ItemImage &image);
// Adds a new item made from the image at the end of the chart's items and returns it.
std::shared_ptr<clsGanttItem> AddItemFromImage(clsGanttItems &items, const ItemImage &image);
