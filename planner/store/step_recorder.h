#pragma once

#include <QString>

class clsGanttItem;
class clsRow;
class clsStyle;

// What the store tells the undo history while one user action changes appointments. The history
// lives on a higher floor and implements this; the store and the windows only open and close
// steps and name the appointments a step is about to change. Outside an open step every call is
// ignored, so loads, imports and the automatic clean-up never become steps.
class iStepRecorder
{
public:
    virtual ~iStepRecorder() = default;

    // Opens a step named `text` ("move of 'Oil change'"), or joins the step already open: an
    // action that runs another one inside it stays one step under the outer name.
    virtual void BeginStep(const QString &text) = 0;
    virtual void EndStep() = 0;
    // The item as it is now, before the open step changes or deletes it; only the first note of
    // a key in a step counts.
    virtual void WatchItem(const clsGanttItem &item) = 0;
    // Every item of a series as it is now (the series rules change them without telling anyone).
    virtual void WatchSeries(const QString &seriesId) = 0;
    // An item the open step made; it was not there before.
    virtual void ItemCreated(const QString &key) = 0;
    // The same for resource rows.
    virtual void WatchRow(const clsRow &row) = 0;
    virtual void RowCreated(const QString &key) = 0;
    // The same for styles; a watched style brings the chart's default appointment style along,
    // which the style editor sets.
    virtual void WatchStyle(const clsStyle &style) = 0;
    virtual void StyleCreated(const QString &key) = 0;
    // The chart's whole task list as it is now.
    virtual void WatchTasks() = 0;
};
