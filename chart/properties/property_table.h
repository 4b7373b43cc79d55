#pragma once

#include "korvane_gantt_export.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// The control's property block: every persisted property with its kind, default, setter group
// and holder, in the fixed order of exchange. One table drives the defaults, the reading and the
// writing of the block and the generic setters, so no property is spelt out more than once.

// Entries of the block in their order of exchange. The stripe colours and stripe formats are
// ranges at the end, addressed through the helpers below.
enum class PropertyId : int {
    AllowFixedColumnSize, AllowRowHeadingSize, AllowAdd, AllowEdit, AllowRowSize, AllowRowSwap,
    AllowRowHeadingSwap, AllowTimeLineScroll, DetectConflicts, ScrollBarsVisible,
    SnapToGridWhenSelecting, MoveWholeDay, DefaultItemStyle, AutomaticRedraw, ScrollBarBehaviour,
    TimeBlockBehaviour, ErrorReports, EnableObjects, CurrentLayer, RowHeight, MinRowHeight,
    RowHeadingWidth, MinRowHeadingWidth, UpperStripeHeight, LowerStripeHeight, NotchesAreaHeight,
    TimeLineStyleIndex, NotchTextOffset, NotchHeightBig, NotchHeightMedium, NotchHeightSmall,
    TimeLineAppearance, ShowTimeLineNotches, ShowUpperStripe, ShowLowerStripe, TimeFormat,
    DayFormat, TrimTimeFormat, DividerAppearance, BorderStyle, ButtonStyle, FixedColumnWidth,
    AddMode, EditMode, OLEDragMode, OLEDropMode, Font, UpperStripeFont, LowerStripeFont, NotchFont,
    BackColor, GridLinesColor, MilestoneSelectionOffset, NonContainerRowBackColor, GridInterval,
    GridFactor, HorizontalGridLinesVisible, VerticalGridLinesVisible, SnapToGrid,
    TimeLineBackColor, TimeLineForeColor, TimeLineMarkerColor, TimeLineMarkerLength,
    TimeLineMarkerType, TimeLineMarkerDate, TimeLineCoreStartColor, TimeLineCoreEndColor,
    ToolTipFormatZoom0To9, ToolTipFormatZoom10To15, ToolTipsVisible, HorizontalScrollBarInterval,
    HorizontalScrollBarStart, HorizontalScrollBarEnabled, HorizontalScrollBarMin,
    HorizontalScrollBarMax, HorizontalScrollBarSmallChange, HorizontalScrollBarLargeChange,
    HorizontalScrollBarFactor, Zoom, ZoomFactor, ZoomHigherInterval, ZoomInterval, NotchInterval,
    NotchFactor, WebEnabled, UseViews,
    FirstStripeColor,                  // 43 pairs of back and fore colour
    FirstStripeFormat = FirstStripeColor + 86,
    Count = FirstStripeFormat + 33
};

constexpr int PropertyCount = int(PropertyId::Count);

enum class PropertyKind { Boolean, Long, Integer, String, Date, Color, Font };

// What the public setter of a property does beyond storing the value.
enum class SetterGroup {
    Stored,   // store, notify
    Drawn,    // store, notify, repaint when AutomaticRedraw is on
    OwnRules, // the member that sets it has rules of its own; only a raw setter here
    Internal  // persisted, but no public setter
};

// The child element that shows a property: the block keeps every value and applies it to the
// window or the time-line scroll bar whenever it is stored.
enum class PropertyHolder { Control, Window, TimeLineScrollBar };

// Defaults that are not constants: the moment of the exchange, and the host's ambient font.
enum class DefaultRule { Constant, Now, AmbientFont };

struct PropertyEntry {
    QString name;
    PropertyKind kind;
    QVariant defaultValue;
    SetterGroup group;
    PropertyHolder holder = PropertyHolder::Control;
    DefaultRule defaultRule = DefaultRule::Constant;
};

// The block in order; propertyTable()[int(id)] describes `id`.
[[nodiscard]] KORVANE_GANTT_EXPORT const std::vector<PropertyEntry> &propertyTable();
[[nodiscard]] inline const PropertyEntry &propertyEntry(PropertyId id)
{
    return propertyTable()[std::size_t(id)];
}
// The entry of a property name (exact spelling), or none.
[[nodiscard]] KORVANE_GANTT_EXPORT std::optional<PropertyId> propertyIdOf(const QString &name);

// The stripe appearance groups in block order: weekdays from Sunday, months from January,
// Quarter1-4, Year0-9, Week0-9.
enum class StripeGroup { Day, Month, Quarter, Year, Week };

// The colour entry of member `index` (0-based) of `group`; `fore` selects the fore colour.
[[nodiscard]] KORVANE_GANTT_EXPORT PropertyId stripeColorId(StripeGroup group, int index, bool fore);
// The format entry named `<prefix>Format<number>` (DayFormat3, QuarterFormat15), or none.
[[nodiscard]] KORVANE_GANTT_EXPORT std::optional<PropertyId> stripeFormatId(const QString &prefix, int number);
