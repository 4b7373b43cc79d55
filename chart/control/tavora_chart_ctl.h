#pragma once

#include "interact/event_types.h"
#include "interact/hit_test.h"
#include "interact/keyboard_navigation.h"
#include "interact/mouse_types.h"
#include "korvane_gantt_export.h"
#include "layout/geometry.h"
#include "model/chart_model.h"
#include "model/chart_types.h"
#include "model/paint_suppressor.h"
#include "properties/property_table.h"
#include "render/graphics.h"
#include "render/picture_files.h"
#include "render/scroll_bars.h"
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
#include <utility>
#include <vector>

class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QPainter;
class QScrollBar;
struct FixedColumnFit;
class clsRowHeading;
class clsGanttItem;
class iPropertyStore;
struct FrameLayout;
struct FrameLayoutKey;
class clsRow;
class clsGanttItem;
class clsToolTipLabel;

// The chart control. Its members are grouped by concept over several source files; this header
// is the library's public surface. It owns the chart's model and is the model's host.
class KORVANE_GANTT_EXPORT TavoraChartCtl : public QWidget, public iChartModelHost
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
    [[nodiscard]] QString DefaultItemStyle() const override { return mp_sProperty(PropertyId::DefaultItemStyle); }
    void setDefaultItemStyle(const QString &value) { mp_SetProperty(PropertyId::DefaultItemStyle, value); }
    [[nodiscard]] bool AutomaticRedraw() const { return mp_bProperty(PropertyId::AutomaticRedraw); }
    void setAutomaticRedraw(bool value) { mp_SetProperty(PropertyId::AutomaticRedraw, value); }
    [[nodiscard]] int ErrorReports() const { return int(mp_lProperty(PropertyId::ErrorReports)); }
    void setErrorReports(int value) { mp_SetProperty(PropertyId::ErrorReports, value); }
    [[nodiscard]] long EnableObjects() const { return mp_lProperty(PropertyId::EnableObjects); }
    void setEnableObjects(long value) { mp_SetProperty(PropertyId::EnableObjects, int(value)); }
    [[nodiscard]] QString CurrentLayer() const { return mp_sProperty(PropertyId::CurrentLayer); }
    void setCurrentLayer(const QString &value) override { mp_SetProperty(PropertyId::CurrentLayer, value); }
    [[nodiscard]] long RowHeight() const override { return mp_lProperty(PropertyId::RowHeight); }
    void setRowHeight(long value) { mp_SetProperty(PropertyId::RowHeight, int(value)); }
    [[nodiscard]] long MinRowHeight() const { return mp_lProperty(PropertyId::MinRowHeight); }
    void setMinRowHeight(long value) { mp_SetProperty(PropertyId::MinRowHeight, int(value)); }
    [[nodiscard]] long RowHeadingWidth() const override { return mp_lProperty(PropertyId::RowHeadingWidth); }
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
    [[nodiscard]] bool WebEnabled() const override { return mp_bProperty(PropertyId::WebEnabled); }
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
    [[nodiscard]] long FixedColumnWidth() const override { return mp_lProperty(PropertyId::FixedColumnWidth); }
    void mp_SetFixedColumnWidthRaw(long value) override { mp_SetPropertyRaw(PropertyId::FixedColumnWidth, int(value)); }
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
    // The range that step would store.
    [[nodiscard]] TimeLineRange mp_oTimeLineRange(long timeLineLeft, long timeLineRight) const;
    [[nodiscard]] long mp_lBandStripeType(long position) const;
    [[nodiscard]] QString mp_sBandStripeFormat(long stripeType) const;
    [[nodiscard]] QColor mp_clrStripeColor(long stripeType, long stripeCategory, long stripeIndex) const;
    // ---- end of time scale ----------------------------------------------------------------

    // ---- Timetable file (chart/persist) ---------------------------------------------------
    // Writes the chart's changed objects into the timetable file at Path in one transaction;
    // "Path|1" writes every object, for a complete new file. A failure is raised as ChartError
    // whatever ErrorReports says; the file then keeps its previous contents and the chart keeps
    // every change, so the next save writes it.
    void WriteXML(const QString &Path);
    // Reads a timetable file into the chart, replacing its content; a path ending in ".ars"
    // imports the legacy XML format. False when a legacy import did not complete (reported as
    // ErrorReports says). A timetable file that cannot be read raises ChartError and leaves the
    // chart as it was; a missing file changes nothing.
    [[nodiscard]] bool ReadXML(const QString &Path);
    // ---- end of timetable file ------------------------------------------------------------

    // Selection indexes; the public setters store the count of the collection for a value
    // outside 1..count, so the last object becomes the selected one.
    [[nodiscard]] long SelectedGanttItemIndex() const { return m_model.SelectedGanttItemIndex(); }
    [[nodiscard]] long SelectedMilestoneIndex() const { return m_model.SelectedMilestoneIndex(); }
    [[nodiscard]] long SelectedRowHeadingIndex() const { return m_model.SelectedRowHeadingIndex(); }
    [[nodiscard]] long SelectedRowIndex() const { return m_model.SelectedRowIndex(); }
    [[nodiscard]] long SelectedRowValueIndex() const { return m_model.SelectedRowValueIndex(); }
    void setSelectedGanttItemIndex(long value) { m_model.setSelectedGanttItemIndex(value); }
    void setSelectedMilestoneIndex(long value) { m_model.setSelectedMilestoneIndex(value); }
    void setSelectedRowHeadingIndex(long value) { m_model.setSelectedRowHeadingIndex(value); }
    void setSelectedRowIndex(long value) { m_model.setSelectedRowIndex(value); }
    void setSelectedRowValueIndex(long value) { m_model.setSelectedRowValueIndex(value); }
    void ClearSelections() { m_model.ClearSelections(); }

    // ---- Pointer: hit testing and mouse operations (chart/interact/) -----------------------
    // The idle pointer is classified by the hit tests (interact/hit_test.h) into a hover
    // target; a press starts that target's operation, drag steps draw feedback only, and the
    // release commits once to the model and raises the events.
    // Abandons the operation in progress: its feedback frame goes, later movement is ignored and
    // the release commits nothing.
    void CancelUIOperations();
    // Draws the inverted feedback frame of an operation, fitted to the chart by v_yFocusType
    // (E_FOCUSTYPE); EraseReversibleFrames of the drawing surface removes it.
    void mp_DrawMovingReversibleFrame(long v_X1, long v_Y1, long v_X2, long v_Y2,
                                      int v_yFocusType);
    // The pointer's state and the hit tests, for the operations built on them.
    [[nodiscard]] const MouseOperationState &mp_oMouseState() const { return m_mouse; }
    [[nodiscard]] clsHitTester &mp_oHitTester() { return m_hitTester; }
    // Shows a pointer shape; the no-drop shape marks the operation's position invalid.
    void mp_SetCursor(PointerShape shape);
    // Nothing under the pointer: no hover target, no position, arrow, no tool tip.
    void mp_ClearHover();
    // Auto-scroll while a drag passes the edge of the time area (X) or of the rows (Y): one step
    // per pointer movement beyond the edge, none while the pointer rests there.
    void mp_DynamicTimeLineMove(double X);
    void mp_DynamicRowMove(double Y);
    // Runs the system drag of an item leaving the control with the actions allowed and answers
    // the action taken; by default the platform's drag and drop, tests answer at once.
    using OLEDragRunner = std::function<Qt::DropAction(QDrag &, Qt::DropActions)>;
    void mp_SetOLEDragRunner(OLEDragRunner runner);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // While an operation runs, Escape belongs to it, whichever window would take the key.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The routine of an operation, for its press, its drag steps and its release. Routines that
    // snap replace X by the snapped position.
    using MouseRoutine = void (*)(TavoraChartCtl &, DragMode, double &X, double &Y);
    struct MouseOperationEntry {
        HoverTarget target;         // what a press must be on
        MouseOperation operation;   // the state the press enters
        MouseRoutine routine;
    };
    [[nodiscard]] static const std::vector<MouseOperationEntry> &mp_oMouseOperations();
    [[nodiscard]] static const MouseOperationEntry *mp_oOperationFor(HoverTarget target);
    [[nodiscard]] static const MouseOperationEntry *mp_oOperationFor(MouseOperation operation);
    template <typename Body>
    void mp_HandleWindowEvent(const char *member, Body &&body);
    void mp_MouseDown(short button, double X, double Y);
    void mp_MouseMove(short button, double X, double Y);
    void mp_MouseUp(short button, double X, double Y);
    void mp_FinishRelease();
    // Escape abandons the operation in progress: its frame and tool tip go, nothing changes.
    void mp_EscapeOperation();
    void mp_RaiseClick(bool doubleClick);
    void mp_DragStep(double X, double Y);
    [[nodiscard]] bool mp_bStepTimeLine(int direction);
    [[nodiscard]] DateTime mp_dtTimeLineStepped(long steps) const;
    // The wheel (interact/wheel.cpp): whole notches, the rest kept for the next event.
    void mp_WheelRows(int notches);
    void mp_WheelTimeLine(int notches);
    // A release X outside the time area, brought back to the edge the last frame showed.
    [[nodiscard]] double mp_dInsideTimeLine(double X) const;
    // Hover (interact/hover.cpp)
    void mp_MouseMoveIdle(double X, double Y);
    void mp_RaiseRowMouseMove(long rowIndex, long cell, float x, float y);
    void mp_HoverMilestoneCheck(double X, double Y);
    // The Gantt-item operations (interact/item_*.cpp)
    void mp_DragAdd(DragMode mode, double &X, double &Y);
    void mp_AddPress(double &X, double Y);
    void mp_AddDrag(double &X);
    void mp_AddRelease(double &X, double Y);
    void mp_DragSelectGanttItem(DragMode mode, double &X, double &Y);
    void mp_DragMoveGanttItem(DragMode mode, double &X, double &Y, E_GANTTMOVETYPE moveType);
    void mp_ItemMovePress(double &X, double Y, E_GANTTMOVETYPE moveType);
    void mp_ItemMoveDrag(double &X, double Y, E_GANTTMOVETYPE moveType);
    void mp_ItemStretchDrag(double X, E_GANTTMOVETYPE moveType);
    void mp_ItemBodyDrag(double X, double Y);
    void mp_ItemMoveRelease(double &X, double Y, E_GANTTMOVETYPE moveType);
    // What the pointer and the keyboard share of a move or stretch: the host's Begin, the test
    // of a proposed place on the row under the pointer, and the commit with End, Complete and
    // Changed.
    struct ItemPlace {
        bool allowed = false;
        long colliding = 0; // the item the place collides with; 0 for none
    };
    [[nodiscard]] bool mp_bBeginItemMove(E_GANTTMOVETYPE moveType, long originRow);
    [[nodiscard]] ItemPlace mp_oCheckItemPlace(E_GANTTMOVETYPE moveType, DateTime start,
                                               DateTime end);
    [[nodiscard]] bool mp_bCommitItemMove(E_GANTTMOVETYPE moveType, DateTime start, DateTime end);
    // Makes the item at index the selected one, as a press on it does, and tells the host.
    void mp_SelectGanttItem(long index);
    void mp_PressClientArea(DragMode mode, double X, double Y);
    void mp_PressTimeLine(DragMode mode, double X, double Y);
    // Drag and drop (interact/ole_drag_drop.cpp)
    void mp_OLEDragGanttItem();
    [[nodiscard]] long mp_lDropRow(const QPointF &at) const;
    void mp_AnswerDrop(QDropEvent &event, long effect);
    // Dates and positions the operations share.
    [[nodiscard]] DateTime mp_dtDateAt(double X) const;
    [[nodiscard]] DateTime mp_dtSnapDate(DateTime date) const;
    [[nodiscard]] std::pair<DateTime, DateTime> mp_oMovedRange(double X) const;
    [[nodiscard]] std::shared_ptr<clsGanttItem> mp_oSelectedItem() const;
    [[nodiscard]] std::shared_ptr<clsRow> mp_oRowAt(long index) const;
    // The item a range would collide with while DetectConflicts is on; 0 for none.
    [[nodiscard]] long mp_lRangeConflict(DateTime start, DateTime end, const QString &rowKey,
                                         long excludeIndex, const QString &layer);
    void mp_RedrawLastFrame();

    MouseOperationState m_mouse;
    clsHitTester m_hitTester{*this};
    // Wheel turns smaller than a notch (fine-grained wheels and touchpads), added up.
    QPoint m_wheelRemainder;
    // While an operation scrolls by itself, the scroll bars' change handling does not cancel it.
    bool m_autoScrolling = false;
    OLEDragRunner m_oleDragRunner;

public:
    // ---- end of pointer ---------------------------------------------------------------------

    // ---- Geometry and scrolling (layout/geometry.cpp, render/control_areas.cpp,
    //      render/coordinate_mapping.cpp, render/row_placement.cpp, render/scroll_bars.cpp) ----
    // The areas of the drawing surface, computed at every call from the current properties, the
    // surface's size and the scroll bars the last layout showed. Right and bottom values are the
    // last pixel of their area.
    [[nodiscard]] ControlAreas mp_oAreas() const;
    [[nodiscard]] long mp_lBorderWidth() const { return mp_oAreas().border; }
    [[nodiscard]] long mt_TopMargin() const { return mp_oAreas().border; }
    [[nodiscard]] long mt_LeftMargin() const { return mp_oAreas().border; }
    [[nodiscard]] long mt_BottomHeadingArea() const { return mp_oAreas().headingBottom; }
    [[nodiscard]] long HeadingAreaHeight() const { return mt_BottomHeadingArea() - mt_TopMargin(); }
    [[nodiscard]] long mt_TopClientArea() const { return mp_oAreas().clientTop; }
    [[nodiscard]] long mt_BeforeFixedColumnPosition() const { return mp_oAreas().fixedColumnRight; }
    [[nodiscard]] long mt_AfterFixedColumnPosition() const { return mp_oAreas().timeLineAreaLeft; }
    [[nodiscard]] long mt_RightMargin() const { return mp_oAreas().rightMargin; }
    [[nodiscard]] long mt_BottomMargin() const { return mp_oAreas().bottomMargin; }
    [[nodiscard]] long mt_FixedColBottomMargin() const { return mp_oAreas().fixedColumnBottom; }
    [[nodiscard]] long mt_ClientAreaBottomMargin() const { return mp_oAreas().clientBottom; }
    [[nodiscard]] long mt_TimeLineLeft() const { return mp_oAreas().timeLineLeft; }
    [[nodiscard]] long mt_TimeLineRight() const { return mp_oAreas().timeLineRight; }
    // Bottom of the last row laid out by the last frame; the client top without rows.
    [[nodiscard]] long mt_RowsBottom() const { return m_rowsBottom; }
    // Values up to 0 are ignored; a width beyond the headings' total is reduced to it.
    void setFixedColumnWidth(long value);

    // Dates and x in the last frame's mapping; the public members report a failing date
    // arithmetic, the internal ones leave it to their caller.
    [[nodiscard]] long GetXCoordinateFromDate(DateTime DatePosition);
    [[nodiscard]] DateTime GetDateFromXCoordinate(long x);
    [[nodiscard]] long mp_lGetXCoordinateFromDate(DateTime date) const;
    [[nodiscard]] DateTime mp_dtGetDateFromXCoordinate(long x) const;
    // A position snapped to the grid when SnapToGrid is on.
    [[nodiscard]] double mp_fSnapX(double x) const;

    // Rows on screen. Setting the first visible row (clamped to the rows) scrolls to it;
    // ResetRows shows the rows from the first one again. Both do nothing without rows.
    [[nodiscard]] long FirstVisibleRow() const { return m_model.FirstVisibleRow(); }
    void setFirstVisibleRow(long value);
    [[nodiscard]] long LastVisibleRow() const { return m_lastVisibleRow; }
    void ResetRows();
    // The visible row at y, the row with `key` when it is visible, each 0 when there is none;
    // the row heading column at x, or -1.
    [[nodiscard]] long mp_lReturnRowIndexByPosition(double y) const;
    [[nodiscard]] long ReturnRowIndexByKey(const QString &key) const;
    [[nodiscard]] long mp_lReturnRowHeadingIndexByPosition(double x) const;

    // Layout before every frame: the scroll bars first (they narrow the areas), then, once the
    // time-line range is known, the frame's layout, whose row headings and rows are placed
    // into the model for the painter and the host.
    void mp_LayoutScrollBars();
    void mp_PlaceRowsAndHeadings(const FrameLayout &layout);

    // The layout of the window's frame, for the pointer: the last frame's, or one computed now
    // without painting when the properties, the model, the size or the scroll position changed
    // since. Computing it writes nothing into the model.
    [[nodiscard]] std::shared_ptr<const FrameLayout> mp_oFrameLayout() const;
    // A window frame hands its layout over here; anything that changes what a frame shows
    // marks the layout stale.
    void mp_KeepFrameLayout(std::shared_ptr<FrameLayout> layout);
    void mp_InvalidateFrameLayout() { m_layoutStale = true; }

    // Which part the next frame repaints; the frame returns it to the whole control.
    static constexpr int RedrawScopeWhole = 0;
    static constexpr int RedrawScopeRows = 1;
    static constexpr int RedrawScopeFixedColumn = 2;
    static constexpr int RedrawScopeTimeLine = 3;
    [[nodiscard]] int mp_iRedrawScope() const { return m_redrawScope; }
    void mp_SetRedrawScope(int value) { m_redrawScope = value; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] GeometryInputs mp_oGeometryInputs() const;
    [[nodiscard]] long mp_lSurfaceWidth() const;
    [[nodiscard]] long mp_lSurfaceHeight() const;
    [[nodiscard]] bool mp_bPrinting() const;
    [[nodiscard]] long mp_lScrollBarExtent() const;
    void mp_ConnectScrollBars();
    [[nodiscard]] ScrollBarDecision mp_oDecideScrollBars() const;
    void mp_SetVerticalScrollBarRange(const ControlAreas &areas);
    void mp_PutVerticalScrollBar(long position, long rowCount);
    void mp_ScrollRepaint(int scope);
    void vsbVertical_Change();
    void vsbHorizontal1_Change();
    void vsbHorizontal2_Change();

    [[nodiscard]] FrameLayoutKey mp_oFrameLayoutKey() const;
    [[nodiscard]] std::shared_ptr<FrameLayout> mp_oLayOutWindow() const;

    long m_lastVisibleRow = 0;
    long m_rowsBottom = 0;
    int m_redrawScope = RedrawScopeWhole;
    // The window's frame layout, computed on demand by the const members that read it.
    mutable std::shared_ptr<const FrameLayout> m_frameLayout;
    mutable bool m_layoutStale = true;
    // The rows the last frame laid out as visible, to park them once they leave the view.
    std::vector<std::weak_ptr<clsRow>> m_laidOutRows;

public:
    // ---- end of geometry and scrolling ---------------------------------------------------

    // ---- Row, heading, divider and time-line operations; keyboard (chart/interact/) --------
    // The operations the pointer's state machine runs in the fixed column, on the divider and on
    // the time-line heading, each for its press, its drag steps and its release
    // (row_operations.cpp, heading_operations.cpp, divider_drag.cpp, timeline_drag.cpp); and the
    // keys passed to the host, Page Up and Page Down paging through the rows (keyboard.cpp).
protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // The focus mark comes and goes with the keyboard focus.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void mp_DragSelectRow(DragMode mode, double X, double Y);
    void mp_DragMoveRow(DragMode mode, double X, double Y);
    void mp_DragRowHeight(DragMode mode, double X, double Y);
    void mp_DragSelectRowHeading(DragMode mode, double X, double Y);
    void mp_DragMoveRowHeading(DragMode mode, double X, double Y);
    void mp_DragRowHeadingWidth(DragMode mode, double X, double Y);
    void mp_DragMoveDivider(DragMode mode, double X, double Y);
    void mp_DragTimeLine(DragMode mode, double X, double Y);
    // Scrolls the fixed column while a heading is dragged beyond either side of it.
    void mp_DynamicRowHeadingMove(double X);
    void mp_RowMovePress(double X, double Y);
    void mp_RowMoveDrag(double Y);
    void mp_RowMoveRelease(double X, double Y);
    void mp_HeadingMovePress(double X, double Y);
    void mp_HeadingMoveDrag(double X);
    void mp_HeadingMoveRelease(double X, double Y);
    void mp_MoveRowHeadingWithCells(long origin, long destination);
    void mp_HeadingWidthRelease(long division, double X);
    void mp_ApplyFixedColumnFit(const FixedColumnFit &fit);
    [[nodiscard]] bool mp_bRowMergesValues(long index) const;
    void mp_RaiseRowMouseDown(long row, long cell, double X, double Y);
    void mp_RaiseRowMouseUp(long row, long cell, double X, double Y);
    [[nodiscard]] std::shared_ptr<clsRowHeading> mp_oRowHeadingAt(long index) const;
    void mp_PageRows(short keyCode);
    // The appointment keys (keyboard_items.cpp): arrows, Home and End select, Enter opens, and
    // with Alt the selected appointment moves or, with Alt and Shift, its end stretches.
    void mp_ItemKey(const QKeyEvent &event);
    void mp_KeySelect(KeyStep step);
    void mp_KeyActivate();
    void mp_KeyMoveItem(E_GANTTMOVETYPE moveType, int timeSteps, int rowSteps);
    [[nodiscard]] DateTime mp_dtKeyStep(DateTime date, int steps) const;
    [[nodiscard]] bool mp_bKeyReachable(const clsGanttItem &item) const;
    [[nodiscard]] std::vector<KeyTarget> mp_oKeyTargetsOnRow(long row) const;
    [[nodiscard]] long mp_lKeyTarget(KeyStep step) const;
    [[nodiscard]] long mp_lRowOf(const clsGanttItem &item) const;
    // Scrolls the rows and the time line until the item is in view, and repaints.
    void mp_ShowItem(long index);
    void mp_RepaintFocusMark();

    // What the press of a row operation found, for its drag steps and its release.
    struct RowOperationFields {
        long originY = 0;            // row height: y of the press
        long rowMoveOrigin = 0;      // row at the press; 0 for none
        long headingMoveOrigin = -1; // heading column at the press; -1 for none
    };
    RowOperationFields m_rowOps;

public:
    // ---- end of row, heading, divider and time-line operations ----------------------------

    // Services to the library's own classes.
    // Hands a failure to the reporter; throws ChartError when the host asked for raised errors.
    void mp_ReportError(long number, const QString &description, const QString &source) override;
    // Painting is held back while the model's counter is above 0 (see PaintSuppressor).
    [[nodiscard]] int mp_iPaintSuppression() const { return m_model.mp_iPaintSuppression(); }
    void mp_SetPaintSuppression(int value) { m_model.mp_SetPaintSuppression(value); }
    // Size of the drawing surface in pixels.
    [[nodiscard]] long mp_lScaleWidth() const override { return width(); }
    [[nodiscard]] long mp_lScaleHeight() const { return height(); }
    void mp_SetFirstVisibleRowRaw(long value) { m_model.mp_SetFirstVisibleRowRaw(value); }
    void mp_SetSelectedGanttItemIndexRaw(long value) { m_model.mp_SetSelectedGanttItemIndexRaw(value); }
    void mp_SetSelectedMilestoneIndexRaw(long value) { m_model.mp_SetSelectedMilestoneIndexRaw(value); }
    void mp_SetSelectedRowHeadingIndexRaw(long value) { m_model.mp_SetSelectedRowHeadingIndexRaw(value); }
    void mp_SetSelectedRowIndexRaw(long value) { m_model.mp_SetSelectedRowIndexRaw(value); }
    void mp_SetSelectedRowValueIndexRaw(long value) { m_model.mp_SetSelectedRowValueIndexRaw(value); }
    // Redraws when AutomaticRedraw is on; what every setter and collection change calls.
    void mp_RedrawIfAutomatic() override;
    // Size in pixels of a text in a font, for stripe and notch captions.
    [[nodiscard]] long mp_lTextWidth(const QString &text, const QFont &font) const;
    [[nodiscard]] long mp_lTextHeight(const QString &text, const QFont &font) const;
    // The child scroll bars: vertical, fixed column and time line.
    [[nodiscard]] QScrollBar *vsbVertical() const { return m_vsbVertical; }
    [[nodiscard]] QScrollBar *vsbHorizontal1() const { return m_vsbHorizontal1; }
    [[nodiscard]] QScrollBar *vsbHorizontal2() const { return m_vsbHorizontal2; }

    // The chart's model: the collections, the selection and the first visible row.
    [[nodiscard]] clsChartModel &mp_oModel() { return m_model; }
    [[nodiscard]] const clsChartModel &mp_oModel() const { return m_model; }

    // Owned collections, kept by the model. Created with the control, released in the order of
    // its termination; the host may read and replace them (a replacement with no object is
    // ignored).
    [[nodiscard]] const std::shared_ptr<clsRows> &Rows() const { return m_model.Rows(); }
    void setRows(std::shared_ptr<clsRows> value) { m_model.setRows(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsGanttItems> &GanttItems() const { return m_model.GanttItems(); }
    void setGanttItems(std::shared_ptr<clsGanttItems> value) { m_model.setGanttItems(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsRowHeadings> &RowHeadings() const { return m_model.RowHeadings(); }
    void setRowHeadings(std::shared_ptr<clsRowHeadings> value) { m_model.setRowHeadings(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsStyles> &Styles() const { return m_model.Styles(); }
    void setStyles(std::shared_ptr<clsStyles> value) { m_model.setStyles(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsLayers> &Layers() const { return m_model.Layers(); }
    void setLayers(std::shared_ptr<clsLayers> value) { m_model.setLayers(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsMilestones> &Milestones() const { return m_model.Milestones(); }
    void setMilestones(std::shared_ptr<clsMilestones> value) { m_model.setMilestones(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsPercentages> &Percentages() const { return m_model.Percentages(); }
    void setPercentages(std::shared_ptr<clsPercentages> value) { m_model.setPercentages(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsPercentageGroups> &PercentageGroups() const { return m_model.PercentageGroups(); }
    void setPercentageGroups(std::shared_ptr<clsPercentageGroups> value) { m_model.setPercentageGroups(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsTimeBlocks> &TimeBlocks() const { return m_model.TimeBlocks(); }
    void setTimeBlocks(std::shared_ptr<clsTimeBlocks> value) { m_model.setTimeBlocks(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsCoretimes> &Coretimes() const { return m_model.Coretimes(); }
    void setCoretimes(std::shared_ptr<clsCoretimes> value) { m_model.setCoretimes(std::move(value)); }
    [[nodiscard]] const std::shared_ptr<clsTasks> &Tasks() const { return m_model.Tasks(); }
    void setTasks(std::shared_ptr<clsTasks> value) { m_model.setTasks(std::move(value)); }
    // Services to the object model.
    [[nodiscard]] QColor mp_ConvertColor(OLE_COLOR color) const override;
    // Puts the fixed column's horizontal scroll bar back at 0.
    void mp_ResetFixedColumnScroll() override;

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
    // A frame was painted since the last window paint: that paint only has to copy it.
    bool m_framePainted = false;
    // ---- end of drawing surface ----

    // ---- Frame and item painting, printing and bitmap export (render/frame_*, render/item_*,
    //      control/painting_members.cpp) ----
public:
    // One styled box (Gantt item, heading, cell, time block, custom stripe) in its style; the
    // caller has clipped to the box's visible part.
    void mp_DrawItem(long Left, long Right, long Top, long Bottom, const QString &StyleKey,
                     const QString &Caption, bool Selected, long PictureIndex,
                     const QString &Picture, long LeftTrim, long RightTrim);
    // Picture files named by styled boxes, loaded once; paths that failed are remembered.
    [[nodiscard]] clsPictureFiles &mp_oPictureFiles() { return m_pictureFiles; }
    // The Gantt items the last frame laid out, whose geometry the next frame resets first.
    [[nodiscard]] const std::vector<std::weak_ptr<clsGanttItem>> &mp_oLaidOutItems() const
    {
        return m_laidOutItems;
    }
    void mp_SetLaidOutItems(std::vector<std::weak_ptr<clsGanttItem>> items)
    {
        m_laidOutItems = std::move(items);
    }
    // The date and time the marker shows as "now".
    [[nodiscard]] DateTime mp_dtNow() const;
    // Set by a host that shows the control in a form designer: frames then show a sample
    // fixed column instead of the chart.
    [[nodiscard]] bool mp_bDesignMode() const { return m_designMode; }
    void mp_SetDesignMode(bool value);

    // Whether the last frame drew the selected appointment; while it did not, the keyboard
    // focus shows as a mark around the client area.
    void mp_SetSelectionDrawn(bool value) { m_selectionDrawn = value; }
    [[nodiscard]] bool mp_bShowsFocusMark() const;

    // Printing: InitializePrinter sizes a virtual chart for a date range, PrintControl paints
    // any rectangle of it onto a host's device at a scale (percent).
    void InitializePrinter(DateTime StartDate, DateTime EndDate, long ControlHeight = -1);
    void PrintControl(QPainter *DestHdc, long XOrigin, long YOrigin, long XOriginExtents,
                      long YOriginExtents, long MarginX, long MarginY, long DestScale);
    [[nodiscard]] DateTime PrintControlStart() const { return m_printControlStart; }
    [[nodiscard]] DateTime PrintControlEnd() const { return m_printControlEnd; }
    [[nodiscard]] long PrintControlWidth() const { return m_graphics->CustomWidth(); }
    [[nodiscard]] long PrintControlHeight() const { return m_graphics->CustomHeight(); }
    // Writes the last painted frame as a Windows bitmap file.
    void SaveToBMP(const QString &Path);

private:
    void mp_DrawFrame();
    void mp_FinishFrame();

    clsPictureFiles m_pictureFiles;
    bool m_designMode = false;
    std::vector<std::weak_ptr<clsGanttItem>> m_laidOutItems;
    DateTime m_printControlStart = 0;
    DateTime m_printControlEnd = 0;
    // The range of the previous frame, for TimeLineChanged.
    DateTime m_previousTimeLineStart = 0;
    DateTime m_previousTimeLineEnd = 0;
    // What assistive tools were last told is in view: the first row and the time line's start.
    long m_announcedFirstRow = 0;
    DateTime m_announcedTimeLineStart = 0;
    bool m_selectionDrawn = false;
    // ---- end of painting ----

    // ---- Conflicts and tool tips (chart/interact/) -----------------------------------------
public:
    // Whether StartDate..EndDate on the row RowKey collides with a Gantt item of that row on
    // layer number Layer (0 the base layer). DetectConflicts plays no part here.
    [[nodiscard]] bool InConflict(DateTime StartDate, DateTime EndDate, const QString &RowKey,
                                  long Layer = 0);
    // The same, ignoring the item at ExcludeIndex (to test a new place for an existing item).
    [[nodiscard]] bool InConflictEx(DateTime StartDate, DateTime EndDate, const QString &RowKey,
                                    long ExcludeIndex, long Layer = 0);
    // The one conflict test. Layer is a layer key or number as text; ObjectType OT_GANTTITEM
    // tests the range, any other value a milestone at StartDate (ExcludeIndex then unused).
    // Reports 50000 for a layer that does not resolve and answers false. Reads only the items
    // of the row.
    [[nodiscard]] bool mp_bDetectConflict(DateTime StartDate, DateTime EndDate,
                                          const QString &RowKey, long ExcludeIndex,
                                          const QString &Layer, long ObjectType);

    // The tool-tip label, created hidden on first use.
    [[nodiscard]] clsToolTipLabel &mp_oToolTip();
    // The routines of the pointer operations: each raises its tool-tip event while tool tips
    // are shown (the host may rewrite the caption or refuse the label), reports the position
    // through CursorPositionChanged in every case, then shows or hides the label.
    // The date at X, while hovering the client area or pressing on an item's edge.
    void mp_TPCanAddOrStretching(float X, float Y);
    // The range of item Index while hovering it.
    void mp_TPHoveringOverGanttItem(float X, float Y, long Index);
    // The drag routines take the item a refused place collides with (0 for none); a second
    // line of the caption names it.
    // The new range at each step of a move.
    void mp_TPMovingGanttItem(float X, float Y, DateTime StartDate, DateTime EndDate,
                              long Colliding = 0);
    // The range dragged so far while adding, in the order given; the label stays in place.
    void mp_TPAddingGanttItem(DateTime StartDate, DateTime EndDate, long Colliding = 0);
    // The date at X at each step of a stretch; the label stays in place.
    void mp_TPStretchingGanttItem(float X, long Colliding = 0);
    void mp_TPHide();
    // Tells the host that the pointer is over nothing that has a position to report.
    void mp_TPClearCursorPosition();
    // Tool-tip captions: a date, and a range as "start - end", in the format of the zoom level.
    [[nodiscard]] QString mp_sTPDate(DateTime date) const;
    [[nodiscard]] QString mp_sTPRange(DateTime StartDate, DateTime EndDate) const;
    // The caption with the line that names the item at index Colliding, when there is one.
    [[nodiscard]] QString mp_sTPWithCollision(const QString &caption, long Colliding) const;

private:
    using ToolTipHook = std::function<void(QString &, bool &)>;
    using ToolTipPlacement = std::function<QPoint(const QSize &)>;
    // The steps all routines share; no placement leaves the label where it is.
    void mp_TPPresent(QString caption, const ToolTipHook &hook, long index, bool selected,
                      const ToolTipPlacement &place);

    clsToolTipLabel *m_toolTip = nullptr;
    // ---- end of conflicts and tool tips ----

signals:
    // The host is told that a property changed (a host that keeps design-time properties saves
    // them again).
    void PropertyChanged(const QString &name);

    // ---- Events raised to the host ---------------------------------------------------------
    // The event interface, in its published order. Every event is raised synchronously: hosts
    // connect directly, and a by-reference argument is read back when the handlers returned.
    // x and Y are pointer pixels, Button 1 left, 2 right, 4 middle; Index 0 names no object.
    // lHdc is the painter of the surface being drawn; Data the object a drag carries.
    void GanttItemDblClick(long Index, float x, float Y, short Button);
    void GanttItemClick(long Index, float x, float Y, short Button);
    void GanttItemMouseDown(long Index, float x, float Y, short Button);
    void GanttItemMouseMove(long Index, float x, float Y);
    void GanttItemMouseUp(long Index, float x, float Y, short Button);
    void GanttItemAdded(long Index);
    void GanttItemChanged(long Index, long ChangeType);
    void GanttItemSelected(long Index);
    void GanttItemDraw(bool &CustomDraw, long Index, QPainter *lHdc);
    void OLEGanttItemStartDrag(long Index, QMimeData *Data, long &AllowedEffects);
    // Declared for hosts written against the full interface; this control never raises the
    // percentage and milestone events.
    void PercentageDraw(bool &CustomDraw, long Index, QPainter *lHdc);
    void MilestoneDblClick(long Index, float x, float Y, short Button);
    void MilestoneClick(long Index, float x, float Y, short Button);
    void MilestoneMouseDown(long Index, float x, float Y, short Button);
    void MilestoneMouseMove(long Index, float x, float Y);
    void MilestoneMouseUp(long Index, float x, float Y, short Button);
    void MilestoneAdded(long Index);
    void MilestoneChanged(long Index, long ChangeType);
    void MilestoneSelected(long Index);
    void MilestoneDraw(bool &CustomDraw, long Index, QPainter *lHdc);
    void OLEMilestoneStartDrag(long Index, QMimeData *Data, long &AllowedEffects);
    // Rows that merge their values, and row headings.
    void RowDblClick(long Index, float x, float Y, short Button);
    void RowClick(long Index, float x, float Y, short Button);
    void RowMouseDown(long Index, float x, float Y, short Button);
    void RowMouseMove(long Index, float x, float Y);
    void RowMouseUp(long Index, float x, float Y, short Button);
    void RowSelected(long Index);
    void RowDraw(bool &CustomDraw, long Index, QPainter *lHdc);
    void RowHeadingDblClick(long Index, float x, float Y, short Button);
    void RowHeadingClick(long Index, float x, float Y, short Button);
    void RowHeadingMouseDown(long Index, float x, float Y, short Button);
    void RowHeadingMouseMove(long Index, float x, float Y);
    void RowHeadingMouseUp(long Index, float x, float Y, short Button);
    void RowHeadingSelected(long Index);
    void RowHeadingDraw(bool &CustomDraw, long Index, QPainter *lHdc);
    // Cells of rows that do not merge their values.
    void RowValueDblClick(long RowIndex, long RowValueIndex, float x, float Y, short Button);
    void RowValueClick(long RowIndex, long RowValueIndex, float x, float Y, short Button);
    void RowValueMouseDown(long RowIndex, long RowValueIndex, float x, float Y, short Button);
    void RowValueMouseMove(long RowIndex, long RowValueIndex, float x, float Y);
    void RowValueMouseUp(long RowIndex, long RowValueIndex, float x, float Y, short Button);
    void RowValueSelected(long RowIndex, long RowValueIndex);
    void RowValueDraw(bool &CustomDraw, long RowIndex, long RowValueIndex, QPainter *lHdc);
    // The time line and the client area; DatePosition is the date at x.
    void TimeLineDblClick(DateTime DatePosition, float x, float Y, short Button);
    void TimeLineClick(DateTime DatePosition, float x, float Y, short Button);
    void TimeLineMouseDown(DateTime DatePosition, float x, float Y, short Button);
    void TimeLineMouseMove(DateTime DatePosition, float x, float Y);
    void TimeLineMouseUp(DateTime DatePosition, float x, float Y, short Button);
    void TimeBlockDraw(bool &CustomDraw, long Index, QPainter *lHdc);
    void ClientAreaDblClick(DateTime DatePosition, float x, float Y, short Button);
    void ClientAreaClick(DateTime DatePosition, float x, float Y, short Button);
    void ClientAreaMouseDown(DateTime DatePosition, float x, float Y, short Button);
    void ClientAreaMouseMove(DateTime DatePosition, float x, float Y);
    void ClientAreaMouseUp(DateTime DatePosition, float x, float Y, short Button);
    void EmptyAreaMouseMove(float x, float Y);
    // A failure reported while ErrorReports is RE_RAISEEVENT.
    void TavoraError(long Number, const QString &Description, const QString &Source);
    // After scrolling: ScrollBar 1 the rows, 2 the fixed column, 3 the time line (E_SCROLLBAR).
    void Scroll(int ScrollBar);
    void TimeLineChanged();
    void CursorPositionChanged(const QString &Text, E_TPOBJECTTYPE ObjectType, long Index,
                               bool Selected);
    void ControlRedrawn();
    // Drag and drop; Effect and the other by-reference values go back to the system.
    void OLEGiveFeedback(long &Effect, bool &DefaultCursors);
    void OLECompleteDrag(long &Effect);
    void OLESetData(QMimeData *Data, short DataFormat);
    void OLEDragOver(QMimeData *Data, long &Effect, short Button, short Shift, long RowIndex,
                     DateTime DatePosition, short State);
    void OLEDragDrop(QMimeData *Data, long &Effect, short Button, short Shift, long RowIndex,
                     DateTime DatePosition);
    // Never raised: predecessor links are drawn by the control alone.
    void PredecessorDraw(bool &CustomDraw, long SourceIndex, long SourceType, long X2, long Y2,
                         long LinkIndex, long LinkType, long X1, long Y1, QPainter *lHdc);
    // Keyboard pass-through; what the host writes back is not used by the control.
    void KeyDown(short &KeyCode, short Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short Shift);
    // Row, heading and item operations: Begin, each step, End (a Cancel set by the host ends
    // the operation), then Complete once the change was made.
    void BeginRowMove(long Index, bool &Cancel);
    void RowMove(long Index, bool &Cancel);
    void EndRowMove(long Index, bool &Cancel);
    void CompleteRowMove();
    void BeginRowHeadingMove(long Index, bool &Cancel);
    void RowHeadingMove(long Index, bool &Cancel);
    void EndRowHeadingMove(long Index, bool &Cancel);
    void CompleteRowHeadingMove();
    void BeginRowSize(long Index, bool &Cancel);
    void RowSize(long Index, bool &Cancel);
    void EndRowSize(long Index, bool &Cancel);
    void CompleteRowSize(long Index);
    void BeginRowHeadingSize(long Index, bool &Cancel);
    void RowHeadingSize(long Index, bool &Cancel);
    void EndRowHeadingSize(long Index, bool &Cancel);
    void CompleteRowHeadingSize(long Index);
    void BeginGanttItemMove(E_GANTTMOVETYPE MoveType, long RowIndex, DateTime StartDate,
                            DateTime EndDate, long Index, bool &Cancel);
    void GanttItemMove(E_GANTTMOVETYPE MoveType, long RowIndex, DateTime StartDate,
                       DateTime EndDate, long Index, bool &Cancel);
    void EndGanttItemMove(E_GANTTMOVETYPE MoveType, long RowIndex, DateTime StartDate,
                          DateTime EndDate, long Index, bool &Cancel);
    void CompleteGanttItemMove(E_GANTTMOVETYPE MoveType, long Index);
    // Never raised.
    void BeginMilestoneMove(long RowIndex, DateTime MilestoneDate, long Index, bool &Cancel);
    void MilestoneMove(long RowIndex, DateTime MilestoneDate, long Index, bool &Cancel);
    void EndMilestoneMove(long RowIndex, DateTime MilestoneDate, long Index, bool &Cancel);
    void CompleteMilestoneMove(long Index);
    // Tool-tip hooks: the host may rewrite Caption or clear DisplayToolTip to hide the label.
    void ToolTipCanAddOrStretching(QString &Caption, bool &DisplayToolTip);
    void ToolTipAddingGanttItem(QString &Caption, DateTime StartDate, DateTime EndDate,
                                bool &DisplayToolTip);
    void ToolTipStretchingGanttItem(QString &Caption, DateTime NewDate, bool &DisplayToolTip);
    void ToolTipHoveringOverMilestone(QString &Caption, long Index, bool &DisplayToolTip);
    void ToolTipHoveringOverGanttItem(QString &Caption, long Index, bool &DisplayToolTip);
    void ToolTipMovingGanttItem(QString &Caption, DateTime StartDate, DateTime EndDate,
                                bool &DisplayToolTip);
    void ToolTipMovingMilestone(QString &Caption, DateTime MilestoneDate, bool &DisplayToolTip);
    // Drawing hooks of the time-line heading and the fixed column. Position: E_STRIPEPOSITION.
    void StripeCaptionDraw(QString &Caption, DateTime dtDate, long Position);
    void FixedColumnDraw(QPainter *lHdc);
    void CustomStripeDraw(long Position, DateTime StartDate, DateTime EndDate, long Left, long Top,
                          long Right, long Bottom, long LeftTrim, long RightTrim, QPainter *lHdc,
                          QString &Caption, QString &StyleIndex);
    // ---- end of events ---------------------------------------------------------------------

private:
    template <typename Body>
    auto trapChartErrorsOf(const QString &source, Body &&body);
    void mp_Paint();
    void mp_PaintFrame();
    void mp_ClearCollections();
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
    bool m_initialised = false;

    // Time scale
    clsMath m_math;
    std::shared_ptr<clsViews> m_views;
    std::shared_ptr<clsView> m_currentView;
    QString m_currentViewText;
    DateTime m_timeLineEnd = 0;

    // The model with its collections, created with the control; the views, which belong to the
    // time scale, and the order of release.
    void mp_CreateOwnedObjects();
    void mp_ReleaseOwnedObjects();
    clsChartModel m_model{this};
};

#include "model/chart_error.h"

template <typename Body>
auto TavoraChartCtl::trapChartErrorsOf(const QString &source, Body &&body)
{
    return trapChartErrors(
        [this](long number, const QString &description, const QString &src) {
            mp_ReportError(number, description, src);
        },
        QStringLiteral("KorvaneGanttControl.") + source, std::forward<Body>(body));
}

// A window-system event handler of the control, trapped under `member`. A raised error cannot
// travel through the window system's event handling: once reported, it ends here.
template <typename Body>
void TavoraChartCtl::mp_HandleWindowEvent(const char *member, Body &&body)
{
    try {
        mp_Trap(QString::fromLatin1(member), std::forward<Body>(body));
    } catch (const ChartError &) {
        // Reported already.
    }
}
