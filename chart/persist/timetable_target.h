#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"

#include <QVariant>

class QWidget;
class clsViews;
class iPropertyStore;
enum class PropertyId : int;

// What a timetable file holds beside the model: the window's property block. Saving reads it
// from here; the progress window of a long save belongs to the owner given here (none: a window
// of its own).
class KORVANE_GANTT_INTERNAL iTimetableSource
{
public:
    virtual ~iTimetableSource() = default;

    virtual void mp_WritePropertyBlock(iPropertyStore &store) const = 0;
    [[nodiscard]] virtual QWidget *mp_oProgressOwner() const = 0;

protected:
    iTimetableSource() = default;
    iTimetableSource(const iTimetableSource &) = default;
    iTimetableSource &operator=(const iTimetableSource &) = default;
};

// Settings the window applies through its public members, with their rules (a zoom factor takes
// the zoom table's values, a stripe interval is checked, ...): what a legacy document names
// beside the block, what an import holds back until everything else has been read, and the
// layer a loaded file starts on.
enum class ControlSetting {
    CurrentLayer,        // text
    GridInterval,        // text
    ZoomFactor,          // number
    TimeLineScrollValue, // number: the time-line scroll bar's position
    MarkCoretimes,       // boolean
    UpperStripeInterval, // text
    UpperStripeFactor,   // number
    LowerStripeInterval, // text
    LowerStripeFactor,   // number
    CurrentView,         // text
    TimeLineStart,       // date: the time line is positioned there
};

// What reading a timetable file changes beside the model: the window's property block and
// settings, and the steps around a load that are the window's (emptying it, scrolling back to
// the first row, redrawing once the file is in).
class KORVANE_GANTT_INTERNAL iTimetableTarget : public iTimetableSource
{
public:
    // The block as one exchange, without notifying or repainting.
    virtual void mp_ReadPropertyBlock(const iPropertyStore &store) = 0;
    [[nodiscard]] virtual QVariant mp_vProperty(PropertyId id) const = 0;
    // One entry of the block stored as it is, or through the public setter's convention
    // (notified, and repainted when it is drawn).
    virtual void mp_SetPropertyRaw(PropertyId id, const QVariant &value) = 0;
    virtual void mp_SetProperty(PropertyId id, const QVariant &value) = 0;
    virtual void mp_SetControlSetting(ControlSetting setting, const QVariant &value) = 0;
    // The views of the time scale, which a legacy document carries.
    [[nodiscard]] virtual clsViews &mp_oViews() = 0;

    // Empties the collections and turns views off; the block keeps its values.
    virtual void Clear() = 0;
    // Puts the vertical scroll bar back on the first row.
    virtual void mp_ScrollToFirstRow() = 0;
    virtual void Redraw() = 0;
};
