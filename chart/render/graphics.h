#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"

#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QWidget;
class TavoraChartCtl;

struct GRE_POINTTYPE {
    long x = 0;
    long Y = 0;
};

// The chart's drawing surface. It draws what it is told on the control's window device, or on a
// host's painter while the chart is printed, with the chart's own pixel rules: a line leaves out
// its end point, a closed outline covers all its corners, and rectangles given to clipping and
// to focus frames include their right and bottom edges. It knows nothing of rows, items or
// styles.
//
// Arguments that name an enumeration are taken as int: they come from stored style properties,
// which keep values outside the enumeration as they are; unknown values draw nothing.
class KORVANE_GANTT_EXPORT clsGraphics
{
public:
    explicit clsGraphics(TavoraChartCtl &owner);

    // The focus rectangle that DrawReversibleFrameEx draws (set by the mouse operations).
    [[nodiscard]] long FocusLeft() const { return m_focus.left; }
    [[nodiscard]] long FocusTop() const { return m_focus.top; }
    [[nodiscard]] long FocusRight() const { return m_focus.right; }
    [[nodiscard]] long FocusBottom() const { return m_focus.bottom; }
    void setFocusLeft(long value) { m_focus.left = value; }
    void setFocusTop(long value) { m_focus.top = value; }
    void setFocusRight(long value) { m_focus.right = value; }
    void setFocusBottom(long value) { m_focus.bottom = value; }

    // The device drawn on, prepared with the surface's clip: the print target while
    // CustomPrinting, else the control window's device. Null when there is nothing to draw on.
    [[nodiscard]] QPainter *mp_lHdc();

    // Print redirection: while CustomPrinting the device, size, clip and visibility tests refer
    // to the print target.
    [[nodiscard]] bool CustomPrinting() const { return m_customPrinting; }
    void setCustomPrinting(bool value) { m_customPrinting = value; }
    void setCustomDC(QPainter *value) { m_customDC = value; }
    [[nodiscard]] long CustomWidth() const { return m_customWidth; }
    [[nodiscard]] long CustomHeight() const { return m_customHeight; }
    void setCustomWidth(long value) { m_customWidth = value; }
    void setCustomHeight(long value) { m_customHeight = value; }
    [[nodiscard]] long Width() const;
    [[nodiscard]] long Height() const;
    // The rectangle of the virtual chart a print under way draws; none outside a print.
    [[nodiscard]] std::optional<QRect> mp_oPrintArea() const
    {
        return m_customPrinting && m_savedDevice ? std::optional<QRect>(m_printArea) : std::nullopt;
    }

    // The look of 3D edges (GRE_BUTTONSTYLE); the control hands its ButtonStyle property down.
    [[nodiscard]] int ButtonStyle() const { return m_buttonStyle; }
    void setButtonStyle(int value) { m_buttonStyle = value; }

    // The RGB value of a colour; a system colour becomes its current value.
    [[nodiscard]] OLE_COLOR ConvertColor(OLE_COLOR OleColour) const;

    // Lines, rectangles and polygons (lines.cpp). A line of Style LT_NORMAL, the closed outline
    // of the rectangle (LT_BORDER) or the rectangle filled in Color and outlined (LT_FILLED);
    // without CreatePens the current pen draws.
    void DrawLine(long X1, long Y1, long X2, long Y2, int Style, OLE_COLOR Color, int DrawStyle,
                  int Width, bool CreatePens);
    // The first Len points, filled and outlined in Color.
    void DrawPolygon(OLE_COLOR Color, const std::vector<GRE_POINTTYPE> &Points, long Len);
    // A raised or sunken edge (GRE_EDGETYPE) in the look of ButtonStyle (edges.cpp).
    void DrawEdge(long X1, long Y1, long X2, long Y2, OLE_COLOR BackColor, int EdgeType,
                  bool Filled);

    // Arrow heads and connectors (arrows.cpp)
    void DrawArrow(long X, long Y, int ArrowDirection, int ArrowSize, OLE_COLOR Color);
    void DrawConnectingLines(long AX1, long AY1, long AX2, long AY2, long BX1, long BY1, long BX2,
                             long BY2, int ConnectorStyle, int ArrowHeads, int ArrowSize,
                             OLE_COLOR Color, int LineWidth, int DrawStyle);

    // Marker figures (figures.h), outlined in the current pen whatever BorderColor and
    // BorderStyle say.
    void DrawFigure(long X, long Y, long dx, long dy, int FigureType, OLE_COLOR BorderColor,
                    OLE_COLOR FillColor, int BorderStyle);

    // Inverted feedback frames (reversible_frames.cpp)
    void DrawFocusRectangle(long X1, long Y1, long X2, long Y2);
    void DrawReversibleFrame(long X1, long Y1, long X2, long Y2);
    void EraseReversibleFrames();
    void DrawReversibleFrameEx();
    void ResetFocusRectangle();
    // Whether frames drawn by DrawReversibleFrame are on the window; a new frame painted over
    // them takes them away, and the surface forgets them then.
    [[nodiscard]] bool mp_bHasReversibleFrames() const { return !m_reversibleFrames.empty(); }
    void mp_ForgetReversibleFrames() { m_reversibleFrames.clear(); }

    // Hatch patterns and gradients (hatch.h, gradient.h)
    void DrawHatch(long X1, long Y1, long X2, long Y2, OLE_COLOR Color, int Pattern,
                   long HatchFactor);
    void GradientFill(long X1, long Y1, long X2, long Y2, OLE_COLOR StartColor,
                      OLE_COLOR EndColor, int GradientType);

    // Text (text_placement.h): laid out by GRE_DRAWTEXTCONSTANTS flags, or one line aligned in
    // its box and, without Clip, left out when it does not fit.
    void DrawTextEx(long X1, long Y1, long X2, long Y2, const QString &Text, long Flags,
                    OLE_COLOR Color, const QFont &Font, bool Clip);
    void TextOutEx(long Left, long Top, long Right, long Bottom, const QString &Text, int HPos,
                   int VPos, OLE_COLOR Color, const QFont &Font, bool Clip);

    // Clipping, visibility tests and print mapping (clipping.cpp). The visibility tests pass
    // everything on the window; while printing they compare with the print area.
    void ClipRegion(long X1, long Y1, long X2, long Y2, bool Store);
    void RestorePreviousClipRegion();
    void ClearClipRegion();
    [[nodiscard]] bool RectangleIntersection(long X1, long Y1, long X2, long Y2) const;
    [[nodiscard]] bool LineIntersection(long &X1, long &Y1, long &X2, long &Y2) const;
    // Maps chart pixels onto DestHdc at DestScale/100 so that the chart point
    // (XOrigin − MarginX, YOrigin − MarginY) falls on the device origin, and clips to the print
    // area (XOrigin, YOrigin)–(XOrigin + XOriginExtents, YOrigin + YOriginExtents).
    void StartPrintControl(QPainter *DestHdc, long XOrigin, long YOrigin, long XOriginExtents,
                           long YOriginExtents, long MarginX, long MarginY, long DestScale);
    void EndPrintControl();
    void InvalidateRectangle(QWidget *hWnd, long X1, long Y1, long Width, long Height);

    // Pictures (pictures.cpp); white pixels leave the device unchanged when Transparent.
    void TilePictureHorizontal(const QImage &PictureHandle, long X1, long Y1, long X2, long Y2,
                               bool Transparent);
    void PaintPicture(const QImage &PictureHandle, long X1, long Y1, long X2, long Y2,
                      long XOrigin, long YOrigin, bool Transparent);
    // A picture placed in the box (Left, Top)–(Right, Bottom) by alignment and margins, cropped
    // when the box is too small (picture_placement.h).
    void DrawPicture(const QImage &Picture, int AlignmentHorizontal, int AlignmentVertical,
                     long XMargin, long YMargin, long Left, long Top, long Right, long Bottom,
                     bool Transparent);

private:
    struct Frame {
        long left = 0;
        long top = 0;
        long right = 0;
        long bottom = 0;
    };

    [[nodiscard]] QColor mp_oColor(OLE_COLOR color) const;
    [[nodiscard]] QFont mp_oChartFont(const QFont &font) const;
    [[nodiscard]] QRect mp_oSurfaceRect() const;
    [[nodiscard]] QRect mp_oVisibleRect(const QRect &box) const;
    void mp_DrawSegment(long X1, long Y1, long X2, long Y2, const QPen &pen);
    void mp_DrawRectangle(long X1, long Y1, long X2, long Y2, const QPen &pen,
                          const std::optional<QColor> &fill);
    void mp_InvertFrame(const Frame &frame);

    TavoraChartCtl &m_owner;
    // The pen used where a call brings none: 1 pixel, solid, black.
    QPen m_pen;
    int m_buttonStyle = BT_NORMALWINDOWS;
    Frame m_focus;
    std::vector<Frame> m_reversibleFrames;
    // No clip means the whole surface.
    std::optional<QRect> m_clip;
    std::optional<QRect> m_storedClip;

    bool m_customPrinting = false;
    QPainter *m_customDC = nullptr;
    long m_customWidth = 0;
    long m_customHeight = 0;
    QRect m_printArea;
    // The print target and the window's clips as they were before StartPrintControl.
    QPainter *m_savedDevice = nullptr;
    std::optional<QRect> m_savedClip;
    std::optional<QRect> m_savedStoredClip;
};
