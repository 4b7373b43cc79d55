#pragma once

#include "control/chart_types.h"
#include "control/property_table.h"
#include "render/graphics.h"
#include "render/window_image.h"
#include "timescale/date_math.h"
#include "timescale/time_axis.h"
#include "timescale/views.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QScrollBar;
class iPropertyStore;
class clsRows;
class clsGanttItems;
class clsRowHeadings;
class clsStyles;
class clsLayers;
class clsMilestones;
class clsPercentages;
class clsPercentageGroups;
class clsTimeBlocks;
class clsCoretimes;
class clsTasks;

// The chart control. Its members are grouped by concept over several source files; this header
// is the library's public surface.
class TavoraChartCtl : public QWidget
{
    Q_OBJECT

public:
    explicit TavoraChartCtl(QWidget *parent = nullptr);
    ~TavoraChartCtl() override;

    [[nodiscard]] static QString Version();

    // Painting
    void Redraw();
    // Empties the collections, turns views off and repaints; properties keep their values.
    void Clear();
    // The native handle of the control window.
    [[nodiscard]] WId hWnd() { return winId(); }

    // ---- Property block -------------------------------------------------------------------
    // Lifecycle: a new control takes the defaults (InitProperties) or the host's stored values
    // (ReadProperties); until one of them ran nothing is painted.
    void InitProperties();
    void ReadProperties(const iPropertyStore &store);
    void WriteProperties(iPropertyStore &store) const;
    // The three exchanges of the block, without notifying or repainting. Reading is also how a
    // timetable file applies its block: it leaves TimeLineStart and the initialised flag alone.
    // A stored value of the wrong kind is reported and skipped; the rest is still read.
    void mp_DefaultPropertyBlock();
    void mp_ReadPropertyBlock(const iPropertyStore &store);
    void mp_WritePropertyBlock(iPropertyStore &store) const;
    [[nodiscard]] bool mp_bInitialised() const { return m_initialised; }
    // The clock the defaults "now" come from; tests pin it.
    void mp_SetNowSource(std::function<DateTime()> now);

    // Behaviour (stored: notify only)
    [[nodiscard]] bool AllowFixedColumnSize() const { return mp_bProperty(PropertyId::AllowFixedColumnSize); }
    void setAllowFixedColumnSize(bool value) { mp_SetProperty(PropertyId::AllowFixedColumnSize, value); }
    [[nodiscard]] bool AllowRowHeadingSize() const { return mp_bProperty(PropertyId::AllowRowHeadingSize); }
    void setAllowRowHeadingSize(bool value) { mp_SetProperty(PropertyId::AllowRowHeadingSize, value); }
    [[nodiscard]] bool AllowAdd() const { return mp_bProperty(PropertyId::AllowAdd); }
    void setAllowAdd(bool value) { mp_SetProperty(PropertyId::AllowAdd, value); }
    [[nodiscard]] bool AllowEdit() const { return mp_bProperty(PropertyId::AllowEdit); }
    void setAllowEdit(bool value) { mp_SetProperty(PropertyId::AllowEdit, value); }
    [[nodiscard]] bool AllowRowSize() const { return mp_bProperty(PropertyId::AllowRowSize); }
    void setAllowRowSize(bool value) { mp_SetProperty(PropertyId::AllowRowSize, value); }
    [[nodiscard]] bool AllowRowSwap() const { return mp_bProperty(PropertyId::AllowRowSwap); }
    void setAllowRowSwap(bool value) { mp_SetProperty(PropertyId::AllowRowSwap, value); }
    [[nodiscard]] bool AllowRowHeadingSwap() const { return mp_bProperty(PropertyId::AllowRowHeadingSwap); }
    void setAllowRowHeadingSwap(bool value) { mp_SetProperty(PropertyId::AllowRowHeadingSwap, value); }
    [[nodiscard]] bool AllowTimeLineScroll() const { return mp_bProperty(PropertyId::AllowTimeLineScroll); }
    void setAllowTimeLineScroll(bool value) { mp_SetProperty(PropertyId::AllowTimeLineScroll, value); }
    [[nodiscard]] bool DetectConflicts() const { return mp_bProperty(PropertyId::DetectConflicts); }
    void setDetectConflicts(bool value) { mp_SetProperty(PropertyId::DetectConflicts, value); }
    [[nodiscard]] bool ScrollBarsVisible() const { return mp_bProperty(PropertyId::ScrollBarsVisible); }
    void setScrollBarsVisible(bool value) { mp_SetProperty(PropertyId::ScrollBarsVisible, value); }
    [[nodiscard]] bool SnapToGridWhenSelecting() const { return mp_bProperty(PropertyId::SnapToGridWhenSelecting); }
    void setSnapToGridWhenSelecting(bool value) { mp_SetProperty(PropertyId::SnapToGridWhenSelecting, value); }
    [[nodiscard]] bool MoveWholeDay() const { return mp_bProperty(PropertyId::MoveWholeDay); }
    void setMoveWholeDay(bool value) { mp_SetProperty(PropertyId::MoveWholeDay, value); }
    [[nodiscard]] QString DefaultItemStyle() const { return mp_sProperty(PropertyId::DefaultItemStyle); }
    void setDefaultItemStyle(const QString &value) { mp_SetProperty(PropertyId::DefaultItemStyle, value); }
    [[nodiscard]] bool AutomaticRedraw() const { return mp_bProperty(PropertyId::AutomaticRedraw); }
    void setAutomaticRedraw(bool value) { mp_SetProperty(PropertyId::AutomaticRedraw, value); }
    [[nodiscard]] int ErrorReports() const { return int(mp_lProperty(PropertyId::ErrorReports)); }
    void setErrorReports(int value) { mp_SetProperty(PropertyId::ErrorReports, value); }
    [[nodiscard]] long EnableObjects() const { return mp_lProperty(PropertyId::EnableObjects); }
    void setEnableObjects(long value) { mp_SetProperty(PropertyId::EnableObjects, int(value)); }
    [[nodiscard]] QString CurrentLayer() const { return mp_sProperty(PropertyId::CurrentLayer); }
    void setCurrentLayer(const QString &value) { mp_SetProperty(PropertyId::CurrentLayer, value); }
    [[nodiscard]] long RowHeight() const { return mp_lProperty(PropertyId::RowHeight); }
    void setRowHeight(long value) { mp_SetProperty(PropertyId::RowHeight, int(value)); }
    [[nodiscard]] long MinRowHeight() const { return mp_lProperty(PropertyId::MinRowHeight); }
    void setMinRowHeight(long value) { mp_SetProperty(PropertyId::MinRowHeight, int(value)); }
    [[nodiscard]] long RowHeadingWidth() const { return mp_lProperty(PropertyId::RowHeadingWidth); }
    void setRowHeadingWidth(long value) { mp_SetProperty(PropertyId::RowHeadingWidth, int(value)); }
    [[nodiscard]] long MinRowHeadingWidth() const { return mp_lProperty(PropertyId::MinRowHeadingWidth); }
    void setMinRowHeadingWidth(long value) { mp_SetProperty(PropertyId::MinRowHeadingWidth, int(value)); }
    [[nodiscard]] long AddMode() const { return mp_lProperty(PropertyId::AddMode); }
    void setAddMode(long value) { mp_SetProperty(PropertyId::AddMode, int(value)); }
    [[nodiscard]] long EditMode() const { return mp_lProperty(PropertyId::EditMode); }
    void setEditMode(long value) { mp_SetProperty(PropertyId::EditMode, int(value)); }
    [[nodiscard]] long OLEDragMode() const { return mp_lProperty(PropertyId::OLEDragMode); }
    void setOLEDragMode(long value) { mp_SetProperty(PropertyId::OLEDragMode, int(value)); }
    [[nodiscard]] int OLEDropMode() const { return int(mp_lProperty(PropertyId::OLEDropMode)); }
    void setOLEDropMode(int value) { mp_SetProperty(PropertyId::OLEDropMode, value); }
    [[nodiscard]] long MilestoneSelectionOffset() const { return mp_lProperty(PropertyId::MilestoneSelectionOffset); }
    void setMilestoneSelectionOffset(long value) { mp_SetProperty(PropertyId::MilestoneSelectionOffset, int(value)); }
    [[nodiscard]] bool WebEnabled() const { return mp_bProperty(PropertyId::WebEnabled); }
    void setWebEnabled(bool value) { mp_SetProperty(PropertyId::WebEnabled, value); }
    [[nodiscard]] int HorizontalScrollBarMax() const { return int(mp_lProperty(PropertyId::HorizontalScrollBarMax)); }
    void setHorizontalScrollBarMax(int value) { mp_SetProperty(PropertyId::HorizontalScrollBarMax, value); }
    [[nodiscard]] int HorizontalScrollBarSmallChange() const { return int(mp_lProperty(PropertyId::HorizontalScrollBarSmallChange)); }
    void setHorizontalScrollBarSmallChange(int value) { mp_SetProperty(PropertyId::HorizontalScrollBarSmallChange, value); }
    [[nodiscard]] int HorizontalScrollBarLargeChange() const { return int(mp_lProperty(PropertyId::HorizontalScrollBarLargeChange)); }
    void setHorizontalScrollBarLargeChange(int value) { mp_SetProperty(PropertyId::HorizontalScrollBarLargeChange, value); }

    // Appearance (drawn: notify and repaint when AutomaticRedraw is on)
    [[nodiscard]] long ScrollBarBehaviour() const { return mp_lProperty(PropertyId::ScrollBarBehaviour); }
    void setScrollBarBehaviour(long value) { mp_SetProperty(PropertyId::ScrollBarBehaviour, int(value)); }
    [[nodiscard]] long TimeBlockBehaviour() const { return mp_lProperty(PropertyId::TimeBlockBehaviour); }
    void setTimeBlockBehaviour(long value) { mp_SetProperty(PropertyId::TimeBlockBehaviour, int(value)); }
    [[nodiscard]] long UpperStripeHeight() const { return mp_lProperty(PropertyId::UpperStripeHeight); }
    void setUpperStripeHeight(long value) { mp_SetProperty(PropertyId::UpperStripeHeight, int(value)); }
    [[nodiscard]] long LowerStripeHeight() const { return mp_lProperty(PropertyId::LowerStripeHeight); }
    void setLowerStripeHeight(long value) { mp_SetProperty(PropertyId::LowerStripeHeight, int(value)); }
    [[nodiscard]] long NotchesAreaHeight() const { return mp_lProperty(PropertyId::NotchesAreaHeight); }
    void setNotchesAreaHeight(long value) { mp_SetProperty(PropertyId::NotchesAreaHeight, int(value)); }
    [[nodiscard]] QString TimeLineStyleIndex() const { return mp_sProperty(PropertyId::TimeLineStyleIndex); }
    void setTimeLineStyleIndex(const QString &value) { mp_SetProperty(PropertyId::TimeLineStyleIndex, value); }
    [[nodiscard]] long NotchTextOffset() const { return mp_lProperty(PropertyId::NotchTextOffset); }
    void setNotchTextOffset(long value) { mp_SetProperty(PropertyId::NotchTextOffset, int(value)); }
    [[nodiscard]] long TimeLineAppearance() const { return mp_lProperty(PropertyId::TimeLineAppearance); }
    void setTimeLineAppearance(long value) { mp_SetProperty(PropertyId::TimeLineAppearance, int(value)); }
    [[nodiscard]] bool ShowTimeLineNotches() const { return mp_bProperty(PropertyId::ShowTimeLineNotches); }
    void setShowTimeLineNotches(bool value) { mp_SetProperty(PropertyId::ShowTimeLineNotches, value); }
    [[nodiscard]] bool ShowUpperStripe() const { return mp_bProperty(PropertyId::ShowUpperStripe); }
    void setShowUpperStripe(bool value) { mp_SetProperty(PropertyId::ShowUpperStripe, value); }
    [[nodiscard]] bool ShowLowerStripe() const { return mp_bProperty(PropertyId::ShowLowerStripe); }
    void setShowLowerStripe(bool value) { mp_SetProperty(PropertyId::ShowLowerStripe, value); }
    [[nodiscard]] QString TimeFormat() const { return mp_sProperty(PropertyId::TimeFormat); }
    void setTimeFormat(const QString &value) { mp_SetProperty(PropertyId::TimeFormat, value); }
    [[nodiscard]] QString DayFormat() const { return mp_sProperty(PropertyId::DayFormat); }
    void setDayFormat(const QString &value) { mp_SetProperty(PropertyId::DayFormat, value); }
    [[nodiscard]] bool TrimTimeFormat() const { return mp_bProperty(PropertyId::TrimTimeFormat); }
    void setTrimTimeFormat(bool value) { mp_SetProperty(PropertyId::TrimTimeFormat, value); }
    [[nodiscard]] long DividerAppearance() const { return mp_lProperty(PropertyId::DividerAppearance); }
    void setDividerAppearance(long value) { mp_SetProperty(PropertyId::DividerAppearance, int(value)); }
    [[nodiscard]] long BorderStyle() const { return mp_lProperty(PropertyId::BorderStyle); }
    void setBorderStyle(long value) { mp_SetProperty(PropertyId::BorderStyle, int(value)); }
    [[nodiscard]] long ButtonStyle() const { return mp_lProperty(PropertyId::ButtonStyle); }
    void setButtonStyle(long value) { mp_SetProperty(PropertyId::ButtonStyle, int(value)); }
    [[nodiscard]] bool HorizontalGridLinesVisible() const { return mp_bProperty(PropertyId::HorizontalGridLinesVisible); }
    void setHorizontalGridLinesVisible(bool value) { mp_SetProperty(PropertyId::HorizontalGridLinesVisible, value); }
    [[nodiscard]] bool VerticalGridLinesVisible() const { return mp_bProperty(PropertyId::VerticalGridLinesVisible); }
    void setVerticalGridLinesVisible(bool value) { mp_SetProperty(PropertyId::VerticalGridLinesVisible, value); }
    [[nodiscard]] bool SnapToGrid() const { return mp_bProperty(PropertyId::SnapToGrid); }
    void setSnapToGrid(bool value) { mp_SetProperty(PropertyId::SnapToGrid, value); }
    [[nodiscard]] long TimeLineMarkerLength() const { return mp_lProperty(PropertyId::TimeLineMarkerLength); }
    void setTimeLineMarkerLength(long value) { mp_SetProperty(PropertyId::TimeLineMarkerLength, int(value)); }
    [[nodiscard]] long TimeLineMarkerType() const { return mp_lProperty(PropertyId::TimeLineMarkerType); }
    void setTimeLineMarkerType(long value) { mp_SetProperty(PropertyId::TimeLineMarkerType, int(value)); }
    [[nodiscard]] DateTime TimeLineMarkerDate() const { return mp_dtProperty(PropertyId::TimeLineMarkerDate); }
    void setTimeLineMarkerDate(DateTime value) { mp_SetProperty(PropertyId::TimeLineMarkerDate, value); }
    [[nodiscard]] QString ToolTipFormatZoom0To9() const { return mp_sProperty(PropertyId::ToolTipFormatZoom0To9); }
    void setToolTipFormatZoom0To9(const QString &value) { mp_SetProperty(PropertyId::ToolTipFormatZoom0To9, value); }
    [[nodiscard]] QString ToolTipFormatZoom10To15() const { return mp_sProperty(PropertyId::ToolTipFormatZoom10To15); }
    void setToolTipFormatZoom10To15(const QString &value) { mp_SetProperty(PropertyId::ToolTipFormatZoom10To15, value); }
    [[nodiscard]] bool ToolTipsVisible() const { return mp_bProperty(PropertyId::ToolTipsVisible); }
    void setToolTipsVisible(bool value) { mp_SetProperty(PropertyId::ToolTipsVisible, value); }
    [[nodiscard]] DateTime HorizontalScrollBarStart() const { return mp_dtProperty(PropertyId::HorizontalScrollBarStart); }
    void setHorizontalScrollBarStart(DateTime value) { mp_SetProperty(PropertyId::HorizontalScrollBarStart, value); }
    [[nodiscard]] bool HorizontalScrollBarEnabled() const { return mp_bProperty(PropertyId::HorizontalScrollBarEnabled); }
    void setHorizontalScrollBarEnabled(bool value) { mp_SetProperty(PropertyId::HorizontalScrollBarEnabled, value); }
    [[nodiscard]] long HorizontalScrollBarFactor() const { return mp_lProperty(PropertyId::HorizontalScrollBarFactor); }
    void setHorizontalScrollBarFactor(long value) { mp_SetProperty(PropertyId::HorizontalScrollBarFactor, int(value)); }

    // Colours: getters return the OLE_COLOR as set; drawing uses mp_ResolvedColor.
    [[nodiscard]] OLE_COLOR BackColor() const { return mp_clrProperty(PropertyId::BackColor); }
    void setBackColor(OLE_COLOR value) { mp_SetProperty(PropertyId::BackColor, value); }
    [[nodiscard]] OLE_COLOR GridLinesColor() const { return mp_clrProperty(PropertyId::GridLinesColor); }
    void setGridLinesColor(OLE_COLOR value) { mp_SetProperty(PropertyId::GridLinesColor, value); }
    [[nodiscard]] OLE_COLOR NonContainerRowBackColor() const { return mp_clrProperty(PropertyId::NonContainerRowBackColor); }
    void setNonContainerRowBackColor(OLE_COLOR value) { mp_SetProperty(PropertyId::NonContainerRowBackColor, value); }
    [[nodiscard]] OLE_COLOR TimeLineBackColor() const { return mp_clrProperty(PropertyId::TimeLineBackColor); }
    void setTimeLineBackColor(OLE_COLOR value) { mp_SetProperty(PropertyId::TimeLineBackColor, value); }
    [[nodiscard]] OLE_COLOR TimeLineForeColor() const { return mp_clrProperty(PropertyId::TimeLineForeColor); }
    void setTimeLineForeColor(OLE_COLOR value) { mp_SetProperty(PropertyId::TimeLineForeColor, value); }
    [[nodiscard]] OLE_COLOR TimeLineMarkerColor() const { return mp_clrProperty(PropertyId::TimeLineMarkerColor); }
    void setTimeLineMarkerColor(OLE_COLOR value) { mp_SetProperty(PropertyId::TimeLineMarkerColor, value); }
    [[nodiscard]] OLE_COLOR TimeLineCoreStartColor() const { return mp_clrProperty(PropertyId::TimeLineCoreStartColor); }
    void setTimeLineCoreStartColor(OLE_COLOR value) { mp_SetProperty(PropertyId::TimeLineCoreStartColor, value); }
    [[nodiscard]] OLE_COLOR TimeLineCoreEndColor() const { return mp_clrProperty(PropertyId::TimeLineCoreEndColor); }
    void setTimeLineCoreEndColor(OLE_COLOR value) { mp_SetProperty(PropertyId::TimeLineCoreEndColor, value); }

    // Fonts (name, size, bold, italic, underline). `setFont` also gives the window that font.
    [[nodiscard]] QFont Font() const { return mp_fntProperty(PropertyId::Font); }
    void setFont(const QFont &value);
    [[nodiscard]] QFont UpperStripeFont() const { return mp_fntProperty(PropertyId::UpperStripeFont); }
    void setUpperStripeFont(const QFont &value) { mp_SetProperty(PropertyId::UpperStripeFont, QVariant::fromValue(value)); }
    [[nodiscard]] QFont LowerStripeFont() const { return mp_fntProperty(PropertyId::LowerStripeFont); }
    void setLowerStripeFont(const QFont &value) { mp_SetProperty(PropertyId::LowerStripeFont, QVariant::fromValue(value)); }
    [[nodiscard]] QFont NotchFont() const { return mp_fntProperty(PropertyId::NotchFont); }
    void setNotchFont(const QFont &value) { mp_SetProperty(PropertyId::NotchFont, QVariant::fromValue(value)); }

    // Entries whose public members have rules of their own (zoom, grid, views, geometry, notch
    // heights, stripes): plain getters and raw setters for the members built on them.
    [[nodiscard]] long FixedColumnWidth() const { return mp_lProperty(PropertyId::FixedColumnWidth); }
    void mp_SetFixedColumnWidthRaw(long value) { mp_SetPropertyRaw(PropertyId::FixedColumnWidth, int(value)); }
    [[nodiscard]] QString HorizontalScrollBarInterval() const { return mp_sProperty(PropertyId::HorizontalScrollBarInterval); }
    void mp_SetHorizontalScrollBarIntervalRaw(const QString &value) { mp_SetPropertyRaw(PropertyId::HorizontalScrollBarInterval, value); }
    [[nodiscard]] bool UseViews() const { return mp_bProperty(PropertyId::UseViews); }
    void mp_SetUseViewsRaw(bool value) { mp_SetPropertyRaw(PropertyId::UseViews, value); }
    [[nodiscard]] QString mp_sGridInterval() const { return mp_sProperty(PropertyId::GridInterval); }
    void mp_SetGridIntervalRaw(const QString &value) { mp_SetPropertyRaw(PropertyId::GridInterval, value); }
    [[nodiscard]] long mp_lGridFactor() const { return mp_lProperty(PropertyId::GridFactor); }
    void mp_SetGridFactorRaw(long value) { mp_SetPropertyRaw(PropertyId::GridFactor, int(value)); }
    [[nodiscard]] long mp_lZoom() const { return mp_lProperty(PropertyId::Zoom); }
    void mp_SetZoomRaw(long value) { mp_SetPropertyRaw(PropertyId::Zoom, int(value)); }
    [[nodiscard]] int mp_yZoomFactor() const { return int(mp_lProperty(PropertyId::ZoomFactor)); }
    void mp_SetZoomFactorRaw(int value) { mp_SetPropertyRaw(PropertyId::ZoomFactor, value); }
    [[nodiscard]] QString mp_sZoomHigherInterval() const { return mp_sProperty(PropertyId::ZoomHigherInterval); }
    void mp_SetZoomHigherIntervalRaw(const QString &value) { mp_SetPropertyRaw(PropertyId::ZoomHigherInterval, value); }
    [[nodiscard]] QString mp_sZoomInterval() const { return mp_sProperty(PropertyId::ZoomInterval); }
    void mp_SetZoomIntervalRaw(const QString &value) { mp_SetPropertyRaw(PropertyId::ZoomInterval, value); }
    [[nodiscard]] QString mp_sNotchInterval() const { return mp_sProperty(PropertyId::NotchInterval); }
    void mp_SetNotchIntervalRaw(const QString &value) { mp_SetPropertyRaw(PropertyId::NotchInterval, value); }
    [[nodiscard]] int mp_yNotchFactor() const { return int(mp_lProperty(PropertyId::NotchFactor)); }
    void mp_SetNotchFactorRaw(int value) { mp_SetPropertyRaw(PropertyId::NotchFactor, value); }
    [[nodiscard]] int mp_iHorizontalScrollBarMin() const { return int(mp_lProperty(PropertyId::HorizontalScrollBarMin)); }
    void mp_SetHorizontalScrollBarMinRaw(int value) { mp_SetPropertyRaw(PropertyId::HorizontalScrollBarMin, value); }

    // Generic access by entry, for the members above and for the stripe colours and formats
    // (stripeColorId, stripeFormatId) and notch heights.
    [[nodiscard]] QVariant mp_vProperty(PropertyId id) const { return m_properties[std::size_t(id)]; }
    [[nodiscard]] bool mp_bProperty(PropertyId id) const { return mp_vProperty(id).toBool(); }
    [[nodiscard]] long mp_lProperty(PropertyId id) const { return mp_vProperty(id).toInt(); }
    [[nodiscard]] QString mp_sProperty(PropertyId id) const { return mp_vProperty(id).toString(); }
    [[nodiscard]] DateTime mp_dtProperty(PropertyId id) const { return mp_vProperty(id).toDouble(); }
    [[nodiscard]] OLE_COLOR mp_clrProperty(PropertyId id) const { return mp_vProperty(id).toUInt(); }
    [[nodiscard]] QFont mp_fntProperty(PropertyId id) const { return mp_vProperty(id).value<QFont>(); }
    // The RGB colour a colour entry resolves to (system colours as they were when it was set).
    [[nodiscard]] QColor mp_ResolvedColor(PropertyId id) const { return m_resolvedColors[std::size_t(id)]; }
    // Stores a value (converted to the entry's kind), applies it to the child element that
    // shows it and resolves colours; neither notifies nor repaints.
    void mp_SetPropertyRaw(PropertyId id, const QVariant &value);
    // The public setter convention: raw store, notify, and repaint for the drawn group.
    void mp_SetProperty(PropertyId id, const QVariant &value);

    // State outside the block (stored group: notify, no repaint).
    [[nodiscard]] bool MarkCoretimes() const { return m_markCoretimes; }
    void setMarkCoretimes(bool value);
    [[nodiscard]] QString UpperStripeInterval() const { return m_upperStripeInterval; }
    void setUpperStripeInterval(const QString &value);
    [[nodiscard]] long UpperStripeFactor() const { return m_upperStripeFactor; }
    void setUpperStripeFactor(long value);
    [[nodiscard]] QString LowerStripeInterval() const { return m_lowerStripeInterval; }
    void setLowerStripeInterval(const QString &value);
    [[nodiscard]] long LowerStripeFactor() const { return m_lowerStripeFactor; }
    void setLowerStripeFactor(long value);
    [[nodiscard]] DateTime TimeLineStart() const { return m_timeLineStart; }
    void mp_SetTimeLineStartRaw(DateTime value) { m_timeLineStart = value; }
    // ---- end of property block ------------------------------------------------------------

    // ---- Time scale ------------------------------------------------------------------------
    // Date arithmetic for the host; a bad interval or date raises ChartError 5 to the caller.
    [[nodiscard]] DateTime DateAdd(const QString &Interval, long Number, DateTime dtDate) const;
    [[nodiscard]] long DateDiff(const QString &Interval, DateTime dtDate1, DateTime dtDate2) const;
    [[nodiscard]] DateTime RoundDate(const QString &Interval, long Number, DateTime dtDate) const;
    [[nodiscard]] long GetWeekDay(DateTime dtDate) const;
    [[nodiscard]] long GetWeek(DateTime dtDate) const;
    [[nodiscard]] long Round(long NumberToRound, long RoundTo) const;

    // Zoom level 0..15; setting it takes the zoom-derived values from the zoom table.
    [[nodiscard]] long ZoomFactor() const { return mp_lZoom(); }
    void setZoomFactor(long value);
    // The range of the last frame.
    [[nodiscard]] DateTime TimeLineEnd() const { return m_timeLineEnd; }
    void PositionTimeLine(DateTime TimeLineStartDate);
    void MoveTimeLine(const QString &Interval, double Number);
    // Factor and unit of the vertical grid as one text ("15n").
    [[nodiscard]] QString GridInterval() const;
    void setGridInterval(const QString &value);
    [[nodiscard]] QString sGridInterval() const { return mp_sGridInterval(); }
    [[nodiscard]] long lGridFactor() const { return mp_lGridFactor(); }
    void setHorizontalScrollBarInterval(const QString &value);
    [[nodiscard]] int HorizontalScrollBarValue() const;
    void setHorizontalScrollBarValue(int value);

    // Views replace the zoom table while UseViews is set and a current view is selected.
    [[nodiscard]] std::shared_ptr<clsViews> Views() const { return m_views; }
    void setViews(std::shared_ptr<clsViews> value);
    void setUseViews(bool value);
    [[nodiscard]] QString CurrentView() const { return m_currentViewText; }
    void setCurrentView(const QString &value);

    // Stripes and notches of the heading.
    [[nodiscard]] QString GetStripeFormat(long ZoomFactor, long StripeType);
    void SetStripeFormat(long ZoomFactor, long StripeType, const QString &Format);
    [[nodiscard]] OLE_COLOR GetStripeAppearance(long StripeType, long StripeCategory, long StripeIndex);
    void SetStripeAppearance(long StripeType, long StripeCategory, long StripeIndex, OLE_COLOR lColor);
    [[nodiscard]] long GetNotchHeight(long NotchType) const;
    void SetNotchHeight(long NotchType, long NotchHeight);

    // For the frame painter: the date arithmetic, the scale in force, the range of a frame, and
    // what each heading band shows.
    [[nodiscard]] const clsMath &mp_oMath() const { return m_math; }
    [[nodiscard]] std::shared_ptr<clsView> mp_oCurrentView() const { return m_currentView; }
    // True while the current view, not the zoom table, gives the scale.
    [[nodiscard]] bool mp_bViewsActive() const { return UseViews() && m_currentView; }
    [[nodiscard]] TimeScale mp_oActiveTimeScale() const;
    // Date and pixel mapping of the current TimeLineStart with the time line starting at `left`.
    [[nodiscard]] clsTimeAxis mp_oTimeAxis(long timeLineLeft) const;
    // First step of every frame: places and rounds TimeLineStart and computes TimeLineEnd for
    // the time line from pixel `timeLineLeft` to `timeLineRight`.
    void mp_CalculateTimeLineRange(long timeLineLeft, long timeLineRight);
    [[nodiscard]] long mp_lBandStripeType(long position) const;
    [[nodiscard]] QString mp_sBandStripeFormat(long stripeType) const;
    [[nodiscard]] QColor mp_clrStripeColor(long stripeType, long stripeCategory, long stripeIndex) const;
    // ---- end of time scale ----------------------------------------------------------------

    // Selection indexes; the public setters store the count of the collection for a value
    // outside 1..count, so the last object becomes the selected one.
    [[nodiscard]] long SelectedGanttItemIndex() const { return m_selectedGanttItemIndex; }
    [[nodiscard]] long SelectedMilestoneIndex() const { return m_selectedMilestoneIndex; }
    [[nodiscard]] long SelectedRowHeadingIndex() const { return m_selectedRowHeadingIndex; }
    [[nodiscard]] long SelectedRowIndex() const { return m_selectedRowIndex; }
    [[nodiscard]] long SelectedRowValueIndex() const { return m_selectedRowValueIndex; }
    void setSelectedGanttItemIndex(long value);
    void setSelectedMilestoneIndex(long value);
    void setSelectedRowHeadingIndex(long value);
    void setSelectedRowIndex(long value);
    void setSelectedRowValueIndex(long value);
    void ClearSelections();

    [[nodiscard]] long FirstVisibleRow() const { return m_firstVisibleRow; }

    // Services to the library's own classes.
    // Hands a failure to the reporter; throws ChartError when the host asked for raised errors.
    void mp_ReportError(long number, const QString &description, const QString &source);
    [[nodiscard]] int mp_iPaintSuppression() const { return m_paintSuppression; }
    void mp_SetPaintSuppression(int value) { m_paintSuppression = value; }
    // Size of the drawing surface in pixels.
    [[nodiscard]] long mp_lScaleWidth() const { return width(); }
    [[nodiscard]] long mp_lScaleHeight() const { return height(); }
    void mp_SetFirstVisibleRowRaw(long value) { m_firstVisibleRow = value; }
    void mp_SetSelectedGanttItemIndexRaw(long value) { m_selectedGanttItemIndex = value; }
    void mp_SetSelectedMilestoneIndexRaw(long value) { m_selectedMilestoneIndex = value; }
    void mp_SetSelectedRowHeadingIndexRaw(long value) { m_selectedRowHeadingIndex = value; }
    void mp_SetSelectedRowIndexRaw(long value) { m_selectedRowIndex = value; }
    void mp_SetSelectedRowValueIndexRaw(long value) { m_selectedRowValueIndex = value; }
    // Redraws when AutomaticRedraw is on; what every setter and collection change calls.
    void mp_RedrawIfAutomatic();
    // Size in pixels of a text in a font, for stripe and notch captions.
    [[nodiscard]] long mp_lTextWidth(const QString &text, const QFont &font) const;
    [[nodiscard]] long mp_lTextHeight(const QString &text, const QFont &font) const;
    // The child scroll bars: vertical, fixed column and time line.
    [[nodiscard]] QScrollBar *vsbVertical() const { return m_vsbVertical; }
    [[nodiscard]] QScrollBar *vsbHorizontal1() const { return m_vsbHorizontal1; }
    [[nodiscard]] QScrollBar *vsbHorizontal2() const { return m_vsbHorizontal2; }

    // Owned collections. Created with the control, released in the order of its termination;
    // the host may read and replace them (a replacement with no object is ignored).
    [[nodiscard]] const std::shared_ptr<clsRows> &Rows() const { return m_rows; }
    void setRows(std::shared_ptr<clsRows> value);
    [[nodiscard]] const std::shared_ptr<clsGanttItems> &GanttItems() const { return m_ganttItems; }
    void setGanttItems(std::shared_ptr<clsGanttItems> value);
    [[nodiscard]] const std::shared_ptr<clsRowHeadings> &RowHeadings() const { return m_rowHeadings; }
    void setRowHeadings(std::shared_ptr<clsRowHeadings> value);
    [[nodiscard]] const std::shared_ptr<clsStyles> &Styles() const { return m_styles; }
    void setStyles(std::shared_ptr<clsStyles> value);
    [[nodiscard]] const std::shared_ptr<clsLayers> &Layers() const { return m_layers; }
    void setLayers(std::shared_ptr<clsLayers> value);
    [[nodiscard]] const std::shared_ptr<clsMilestones> &Milestones() const { return m_milestones; }
    void setMilestones(std::shared_ptr<clsMilestones> value);
    [[nodiscard]] const std::shared_ptr<clsPercentages> &Percentages() const { return m_percentages; }
    void setPercentages(std::shared_ptr<clsPercentages> value);
    [[nodiscard]] const std::shared_ptr<clsPercentageGroups> &PercentageGroups() const { return m_percentageGroups; }
    void setPercentageGroups(std::shared_ptr<clsPercentageGroups> value);
    [[nodiscard]] const std::shared_ptr<clsTimeBlocks> &TimeBlocks() const { return m_timeBlocks; }
    void setTimeBlocks(std::shared_ptr<clsTimeBlocks> value);
    [[nodiscard]] const std::shared_ptr<clsCoretimes> &Coretimes() const { return m_coretimes; }
    void setCoretimes(std::shared_ptr<clsCoretimes> value);
    [[nodiscard]] const std::shared_ptr<clsTasks> &Tasks() const { return m_tasks; }
    void setTasks(std::shared_ptr<clsTasks> value);
    // Services to the object model.
    [[nodiscard]] QColor mp_ConvertColor(OLE_COLOR color) const;
    // Puts the fixed column's horizontal scroll bar back at 0.
    void mp_ResetFixedColumnScroll();

    // Runs `body`, reporting any failure under this control's member `source`.
    template <typename Body>
    auto mp_Trap(const QString &source, Body &&body)
    {
        return trapChartErrorsOf(source, std::forward<Body>(body));
    }

    // ---- Drawing surface and window device (control/window_device.cpp) ----
    // Every frame is painted into the window image, the window device; paintEvent copies it to
    // the screen. The drawing surface is the first of the owned objects.
public:
    [[nodiscard]] clsGraphics &mp_oGraphics() { return *m_graphics; }
    // The painter of the window device, opened on demand at the control's size; what is drawn
    // reaches the screen with the next paint.
    [[nodiscard]] QPainter &mp_oWindowDevice();
    // The window image at the control's size with all drawing finished.
    [[nodiscard]] QImage &mp_oWindowImage();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    clsWindowImage m_windowImage;
    std::unique_ptr<clsGraphics> m_graphics = std::make_unique<clsGraphics>(*this);
    bool m_inPaintEvent = false;
    // ---- end of drawing surface ----

signals:
    void TavoraError(long Number, const QString &Description, const QString &Source);
    // The host is told that a property changed (a host that keeps design-time properties saves
    // them again).
    void PropertyChanged(const QString &name);
    // After scrolling: 1 the rows, 2 the fixed column, 3 the time line.
    void Scroll(int ScrollBar);

private:
    template <typename Body>
    auto trapChartErrorsOf(const QString &source, Body &&body);
    void mp_Paint();
    void mp_PaintFrame();
    void mp_ClearCollections();
    [[nodiscard]] long mp_lClampSelection(long value, long count) const;
    void mp_ReadProperty(PropertyId id, const iPropertyStore &store);
    [[nodiscard]] QVariant mp_vDefault(const PropertyEntry &entry) const;
    void mp_ApplyToChildElement(PropertyId id);
    void mp_NotifyChanged(const QString &name) { emit PropertyChanged(name); }

    std::array<QVariant, PropertyCount> m_properties;
    std::array<QColor, PropertyCount> m_resolvedColors;
    std::function<DateTime()> m_now;
    QScrollBar *m_vsbVertical = nullptr;
    QScrollBar *m_vsbHorizontal1 = nullptr;
    QScrollBar *m_vsbHorizontal2 = nullptr;
    DateTime m_timeLineStart = 0;
    bool m_markCoretimes = false;
    QString m_upperStripeInterval;
    long m_upperStripeFactor = 0;
    QString m_lowerStripeInterval;
    long m_lowerStripeFactor = 0;
    int m_paintSuppression = 0;
    bool m_initialised = false;
    long m_firstVisibleRow = 0;
    long m_selectedGanttItemIndex = 0;
    long m_selectedMilestoneIndex = 0;
    long m_selectedRowHeadingIndex = 0;
    long m_selectedRowIndex = 0;
    long m_selectedRowValueIndex = 0;

    // Time scale
    clsMath m_math;
    std::shared_ptr<clsViews> m_views;
    std::shared_ptr<clsView> m_currentView;
    QString m_currentViewText;
    DateTime m_timeLineEnd = 0;

    // Owned collections and the order of their creation and release.
    void mp_CreateOwnedObjects();
    void mp_ReleaseOwnedObjects();
    template <typename Collection>
    void mp_ReplaceCollection(std::shared_ptr<Collection> &slot, std::shared_ptr<Collection> value);
    std::shared_ptr<clsRows> m_rows;
    std::shared_ptr<clsGanttItems> m_ganttItems;
    std::shared_ptr<clsRowHeadings> m_rowHeadings;
    std::shared_ptr<clsStyles> m_styles;
    std::shared_ptr<clsLayers> m_layers;
    std::shared_ptr<clsMilestones> m_milestones;
    std::shared_ptr<clsPercentages> m_percentages;
    std::shared_ptr<clsPercentageGroups> m_percentageGroups;
    std::shared_ptr<clsTimeBlocks> m_timeBlocks;
    std::shared_ptr<clsCoretimes> m_coretimes;
    std::shared_ptr<clsTasks> m_tasks;
};

#include "control/chart_error.h"

template <typename Body>
auto TavoraChartCtl::trapChartErrorsOf(const QString &source, Body &&body)
{
    return trapChartErrors(
        [this](long number, const QString &description, const QString &src) {
            mp_ReportError(number, description, src);
        },
        QStringLiteral("KorvaneGanttControl.") + source, std::forward<Body>(body));
}

// Holds painting back during a multi-step change; the counter nests.
class PaintSuppressor
{
public:
    explicit PaintSuppressor(TavoraChartCtl *control) : m_control(control)
    {
        m_control->mp_SetPaintSuppression(m_control->mp_iPaintSuppression() + 1);
    }
    ~PaintSuppressor() { m_control->mp_SetPaintSuppression(m_control->mp_iPaintSuppression() - 1); }
    PaintSuppressor(const PaintSuppressor &) = delete;
    PaintSuppressor &operator=(const PaintSuppressor &) = delete;

private:
    TavoraChartCtl *m_control;
};
