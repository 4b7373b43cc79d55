/*
 * Declares the style record that drawn objects read every appearance setting from, and the
 * collection of styles they refer to by key, by position or by "0". Colours are reached through
 * the Colour slots, which index two parallel arrays: the colours as assigned, which the colour
 * getters return, and their QColor forms, which the painter reads through mp_oResolvedColor; the
 * caption colour is cached beside them. Every other setting is a plain field that its setter
 * changes through mp_Set and its getter returns as stored. clsStyles turns a StyleIndex string
 * into a style and answers its separately held default style for "0". mp_sChangeStyleIndex gives
 * what a reference becomes after a removal, following the rule stated at Remove: once the style at
 * position 3 is removed, a reference "5" becomes "4", "3" becomes "0" and "2" stays.
 */
#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"
#include "model/keyed_collection.h"
#include "model/model_types.h"

#include <QColor>
#include <QFont>
#include <QPointer>

#include <array>

// Every appearance setting of a drawn object. Objects refer to a style by key or position, or
// by "0" for the built-in default style. Stored in [Styles].
class KORVANE_GANTT_EXPORT clsStyle : public clsStoredObject
{
public:
    // The nine colours; each is kept as assigned and as resolved to plain RGB for the painter.
    enum Colour {
        // The enumerators double as array positions in m_colours and m_resolved, so their order
        // fixes which stored entry each getter and setter pair uses; a new colour goes before
        // ColourCount.
        BackColourSlot, ForeColourSlot, BorderColourSlot, StartFillColourSlot,
        StartBorderColourSlot, EndFillColourSlot, EndBorderColourSlot, StartGradientColourSlot,
        // ColourCount is not a colour: it sizes both arrays and must stay last, and passing it to
        // mp_oResolvedColor would read past the end, since std::array's operator[] does no bounds
        // check.
        EndGradientColourSlot, ColourCount
    };

    // Explicit, so a CollectionLinkPtr never converts to a style without a visible construction.
    explicit clsStyle(CollectionLinkPtr link);

    void setKey(const QString &value);
    [[nodiscard]] const QString &Tag() const { return m_sTag; }
    void setTag(const QString &value) { mp_Set(m_sTag, value); }
    [[nodiscard]] const QFont &Font() const { return m_Font; }
    void setFont(const QFont &value) { mp_Set(m_Font, value); }
    // Any object is refused with 50181 unless it is an image list (or WebEnabled is on);
    // no object clears the reference without marking the style changed.
    [[nodiscard]] QObject *ImageList() const { return m_ImageList; }
    // Defined out of line because it checks the kind of the object before keeping it in
    // m_ImageList.
    void setImageList(QObject *value);

    // The colour getters return the value as assigned, which may name a desktop colour; code that
    // paints should take mp_oResolvedColor for the same slot instead.
    [[nodiscard]] OLE_COLOR BackColor() const { return m_colours[BackColourSlot]; }
    // Each setter passes the slot its own getter reads, so the assigned and resolved entries of
    // one colour stay paired; a setter given the wrong slot would leave the painter out of step
    // with the getter.
    void setBackColor(OLE_COLOR value) { mp_SetColour(BackColourSlot, value); }
    [[nodiscard]] OLE_COLOR ForeColor() const { return m_colours[ForeColourSlot]; }
    void setForeColor(OLE_COLOR value) { mp_SetColour(ForeColourSlot, value); }
    [[nodiscard]] OLE_COLOR BorderColor() const { return m_colours[BorderColourSlot]; }
    void setBorderColor(OLE_COLOR value) { mp_SetColour(BorderColourSlot, value); }
    [[nodiscard]] OLE_COLOR StartFillColor() const { return m_colours[StartFillColourSlot]; }
    void setStartFillColor(OLE_COLOR value) { mp_SetColour(StartFillColourSlot, value); }
    [[nodiscard]] OLE_COLOR StartBorderColor() const { return m_colours[StartBorderColourSlot]; }
    void setStartBorderColor(OLE_COLOR value) { mp_SetColour(StartBorderColourSlot, value); }
    [[nodiscard]] OLE_COLOR EndFillColor() const { return m_colours[EndFillColourSlot]; }
    void setEndFillColor(OLE_COLOR value) { mp_SetColour(EndFillColourSlot, value); }
    [[nodiscard]] OLE_COLOR EndBorderColor() const { return m_colours[EndBorderColourSlot]; }
    void setEndBorderColor(OLE_COLOR value) { mp_SetColour(EndBorderColourSlot, value); }
    [[nodiscard]] OLE_COLOR StartGradientColor() const { return m_colours[StartGradientColourSlot]; }
    void setStartGradientColor(OLE_COLOR value) { mp_SetColour(StartGradientColourSlot, value); }
    [[nodiscard]] OLE_COLOR EndGradientColor() const { return m_colours[EndGradientColourSlot]; }
    void setEndGradientColor(OLE_COLOR value) { mp_SetColour(EndGradientColourSlot, value); }
    // The colour the painter uses.
    [[nodiscard]] const QColor &mp_oResolvedColor(Colour which) const { return m_resolved[which]; }
    // The caption's colour: the fore colour, or black or white where a desktop colour would not
    // read on the back colour. Kept with the resolved colours so a frame does not weigh it for
    // every caption it paints.
    [[nodiscard]] const QColor &mp_oCaptionColor() const { return m_captionColour; }
    // Resolves all nine colours again, as when each was set.
    void mp_ResolveColours();

    // Defaults: SA_RAISED, FP_SOLID, SBR_NONE and GDT_HORIZONTAL.
    [[nodiscard]] E_STYLEAPPEARANCE Appearance() const { return m_Appearance; }
    void setAppearance(E_STYLEAPPEARANCE value) { mp_Set(m_Appearance, value); }
    [[nodiscard]] GRE_BACKGROUNDPATTERN BackgroundPattern() const { return m_BackgroundPattern; }
    void setBackgroundPattern(GRE_BACKGROUNDPATTERN value) { mp_Set(m_BackgroundPattern, value); }
    [[nodiscard]] E_STYLEBORDER BorderStyle() const { return m_BorderStyle; }
    void setBorderStyle(E_STYLEBORDER value) { mp_Set(m_BorderStyle, value); }
    [[nodiscard]] GRE_GRADIENTFILLMODE GradientFillMode() const { return m_GradientFillMode; }
    void setGradientFillMode(GRE_GRADIENTFILLMODE value) { mp_Set(m_GradientFillMode, value); }
    // Stored as given, with a default of 5; nothing in these accessors limits its range.
    [[nodiscard]] int HatchFactor() const { return m_iHatchFactor; }
    void setHatchFactor(int value) { mp_Set(m_iHatchFactor, value); }

    // Defaults: caption shown and clipped, with DrawCaptionInVisibleArea off.
    [[nodiscard]] bool CaptionVisible() const { return m_bCaptionVisible; }
    void setCaptionVisible(bool value) { mp_Set(m_bCaptionVisible, value); }
    [[nodiscard]] bool ClipCaption() const { return m_bClipCaption; }
    void setClipCaption(bool value) { mp_Set(m_bClipCaption, value); }
    [[nodiscard]] bool DrawCaptionInVisibleArea() const { return m_bDrawCaptionInVisibleArea; }
    void setDrawCaptionInVisibleArea(bool value) { mp_Set(m_bDrawCaptionInVisibleArea, value); }
    [[nodiscard]] GRE_HORIZONTALALIGNMENT CaptionAlignmentHorizontal() const { return m_CaptionAlignmentHorizontal; }
    void setCaptionAlignmentHorizontal(GRE_HORIZONTALALIGNMENT value) { mp_Set(m_CaptionAlignmentHorizontal, value); }
    [[nodiscard]] GRE_VERTICALALIGNMENT CaptionAlignmentVertical() const { return m_CaptionAlignmentVertical; }
    void setCaptionAlignmentVertical(GRE_VERTICALALIGNMENT value) { mp_Set(m_CaptionAlignmentVertical, value); }
    [[nodiscard]] E_CAPTIONPLACEMENT CaptionPlacement() const { return m_CaptionPlacement; }
    void setCaptionPlacement(E_CAPTIONPLACEMENT value) { mp_Set(m_CaptionPlacement, value); }
    // A bit set of GRE_DRAWTEXTCONSTANTS.
    [[nodiscard]] long CaptionFlags() const { return m_lCaptionFlags; }
    // Replaces the whole bit set; to turn one flag on or off, combine the bit with CaptionFlags()
    // first. The default 0 sets no flag.
    void setCaptionFlags(long value) { mp_Set(m_lCaptionFlags, value); }
    // The two margins and the four caption offsets all default to 0, so in a new style only the
    // alignment (centred both ways) and SCP_OBJECTEXTENTSPLACEMENT shape the caption's layout.
    [[nodiscard]] long CaptionXMargin() const { return m_lCaptionXMargin; }
    void setCaptionXMargin(long value) { mp_Set(m_lCaptionXMargin, value); }
    [[nodiscard]] long CaptionYMargin() const { return m_lCaptionYMargin; }
    void setCaptionYMargin(long value) { mp_Set(m_lCaptionYMargin, value); }
    [[nodiscard]] long CaptionOffsetLeft() const { return m_lCaptionOffsetLeft; }
    void setCaptionOffsetLeft(long value) { mp_Set(m_lCaptionOffsetLeft, value); }
    [[nodiscard]] long CaptionOffsetTop() const { return m_lCaptionOffsetTop; }
    void setCaptionOffsetTop(long value) { mp_Set(m_lCaptionOffsetTop, value); }
    [[nodiscard]] long CaptionOffsetRight() const { return m_lCaptionOffsetRight; }
    void setCaptionOffsetRight(long value) { mp_Set(m_lCaptionOffsetRight, value); }
    [[nodiscard]] long CaptionOffsetBottom() const { return m_lCaptionOffsetBottom; }
    void setCaptionOffsetBottom(long value) { mp_Set(m_lCaptionOffsetBottom, value); }

    // Default PLC_ROWEXTENTSPLACEMENT, with OffsetTop and OffsetBottom of 10 each.
    [[nodiscard]] E_PLACEMENT Placement() const { return m_Placement; }
    void setPlacement(E_PLACEMENT value) { mp_Set(m_Placement, value); }
    [[nodiscard]] long OffsetTop() const { return m_lOffsetTop; }
    void setOffsetTop(long value) { mp_Set(m_lOffsetTop, value); }
    [[nodiscard]] long OffsetBottom() const { return m_lOffsetBottom; }
    void setOffsetBottom(long value) { mp_Set(m_lOffsetBottom, value); }

    // Pictures default to centred both ways, with a margin of 3 in each direction.
    [[nodiscard]] GRE_HORIZONTALALIGNMENT PictureAlignmentHorizontal() const { return m_PictureAlignmentHorizontal; }
    void setPictureAlignmentHorizontal(GRE_HORIZONTALALIGNMENT value) { mp_Set(m_PictureAlignmentHorizontal, value); }
    [[nodiscard]] GRE_VERTICALALIGNMENT PictureAlignmentVertical() const { return m_PictureAlignmentVertical; }
    void setPictureAlignmentVertical(GRE_VERTICALALIGNMENT value) { mp_Set(m_PictureAlignmentVertical, value); }
    [[nodiscard]] long PictureXMargin() const { return m_lPictureXMargin; }
    void setPictureXMargin(long value) { mp_Set(m_lPictureXMargin, value); }
    [[nodiscard]] long PictureYMargin() const { return m_lPictureYMargin; }
    void setPictureYMargin(long value) { mp_Set(m_lPictureYMargin, value); }
    // The three picture indexes start at -1 and the three picture strings start empty; UseMask
    // defaults to true.
    [[nodiscard]] long StartPictureIndex() const { return m_lStartPictureIndex; }
    void setStartPictureIndex(long value) { mp_Set(m_lStartPictureIndex, value); }
    [[nodiscard]] long MiddlePictureIndex() const { return m_lMiddlePictureIndex; }
    void setMiddlePictureIndex(long value) { mp_Set(m_lMiddlePictureIndex, value); }
    [[nodiscard]] long EndPictureIndex() const { return m_lEndPictureIndex; }
    void setEndPictureIndex(long value) { mp_Set(m_lEndPictureIndex, value); }
    [[nodiscard]] const QString &StartPicture() const { return m_sStartPicture; }
    void setStartPicture(const QString &value) { mp_Set(m_sStartPicture, value); }
    [[nodiscard]] const QString &MiddlePicture() const { return m_sMiddlePicture; }
    void setMiddlePicture(const QString &value) { mp_Set(m_sMiddlePicture, value); }
    [[nodiscard]] const QString &EndPicture() const { return m_sEndPicture; }
    void setEndPicture(const QString &value) { mp_Set(m_sEndPicture, value); }
    [[nodiscard]] bool UseMask() const { return m_bUseMask; }
    void setUseMask(bool value) { mp_Set(m_bUseMask, value); }
    // GRE_FIGURETYPE values (1..19); 0 draws no shape.
    [[nodiscard]] int StartShapeIndex() const { return m_iStartShapeIndex; }
    // Both default to 0, so by the rule above a new style draws no start or end shape.
    void setStartShapeIndex(int value) { mp_Set(m_iStartShapeIndex, value); }
    [[nodiscard]] int EndShapeIndex() const { return m_iEndShapeIndex; }
    void setEndShapeIndex(int value) { mp_Set(m_iEndShapeIndex, value); }

    // Visible by default, with each of the four offsets at 3.
    [[nodiscard]] bool SelectionRectangleVisible() const { return m_bSelectionRectangleVisible; }
    void setSelectionRectangleVisible(bool value) { mp_Set(m_bSelectionRectangleVisible, value); }
    [[nodiscard]] long SelectionRectangleOffsetLeft() const { return m_lSelectionRectangleOffsetLeft; }
    void setSelectionRectangleOffsetLeft(long value) { mp_Set(m_lSelectionRectangleOffsetLeft, value); }
    [[nodiscard]] long SelectionRectangleOffsetTop() const { return m_lSelectionRectangleOffsetTop; }
    void setSelectionRectangleOffsetTop(long value) { mp_Set(m_lSelectionRectangleOffsetTop, value); }
    [[nodiscard]] long SelectionRectangleOffsetRight() const { return m_lSelectionRectangleOffsetRight; }
    void setSelectionRectangleOffsetRight(long value) { mp_Set(m_lSelectionRectangleOffsetRight, value); }
    [[nodiscard]] long SelectionRectangleOffsetBottom() const { return m_lSelectionRectangleOffsetBottom; }
    void setSelectionRectangleOffsetBottom(long value) { mp_Set(m_lSelectionRectangleOffsetBottom, value); }

    // Defaults: LDS_SOLID, width 1 and PDS_NORMAL.
    [[nodiscard]] GRE_LINEDRAWSTYLE LineStyle() const { return m_LineStyle; }
    void setLineStyle(GRE_LINEDRAWSTYLE value) { mp_Set(m_LineStyle, value); }
    [[nodiscard]] int LineWidth() const { return m_iLineWidth; }
    void setLineWidth(int value) { mp_Set(m_iLineWidth, value); }
    [[nodiscard]] GRE_CONNLINESTYLE PredecessorStyle() const { return m_PredecessorStyle; }
    void setPredecessorStyle(GRE_CONNLINESTYLE value) { mp_Set(m_PredecessorStyle, value); }
    // Defaults: AH_END with size 2.
    [[nodiscard]] GRE_ARROWHEADS ArrowHeads() const { return m_ArrowHeads; }
    void setArrowHeads(GRE_ARROWHEADS value) { mp_Set(m_ArrowHeads, value); }
    [[nodiscard]] int ArrowSize() const { return m_iArrowSize; }
    void setArrowSize(int value) { mp_Set(m_iArrowSize, value); }

    // A Gantt item added with a fixed style cannot be moved.
    [[nodiscard]] bool Fixed() const { return m_bFixed; }
    // Off by default, so Gantt items added with a new style stay movable.
    void setFixed(bool value) { mp_Set(m_bFixed, value); }
    // Which kind of object the style is meant for; stored only.
    [[nodiscard]] STE_Usage Usage() const { return m_Usage; }
    void setUsage(STE_Usage value) { mp_Set(m_Usage, value); }

    // Reads one setting by its name as a QVariant, overriding the virtual declared by
    // clsStoredObject.
    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    // The class name this type reports through the base class's virtual hook.
    [[nodiscard]] const char *mp_sClassName() const override { return "clsStyle"; }

private:
    // All nine public colour setters call this with their own slot; they have no other way to
    // change a colour.
    void mp_SetColour(Colour which, OLE_COLOR value);
    // Const, so turning an OLE_COLOR into a QColor cannot alter the style's own members.
    [[nodiscard]] QColor mp_oResolve(OLE_COLOR value) const;
    void mp_ResolveCaptionColour();

    QString m_sTag;
    QFont m_Font;
    // QPointer becomes null when the image list object is destroyed, so ImageList() then answers
    // nullptr rather than a dangling pointer.
    QPointer<QObject> m_ImageList;
    // Value-initialised, so every assigned colour is 0 before the constructor body runs.
    std::array<OLE_COLOR, ColourCount> m_colours{};
    // Default-constructed QColor values are invalid until the resolved colours are first worked
    // out.
    std::array<QColor, ColourCount> m_resolved{};
    // An invalid QColor until the caption colour is first worked out.
    QColor m_captionColour;
    E_STYLEAPPEARANCE m_Appearance = SA_RAISED;
    GRE_BACKGROUNDPATTERN m_BackgroundPattern = FP_SOLID;
    E_STYLEBORDER m_BorderStyle = SBR_NONE;
    GRE_GRADIENTFILLMODE m_GradientFillMode = GDT_HORIZONTAL;
    int m_iHatchFactor = 5;
    bool m_bCaptionVisible = true;
    bool m_bClipCaption = true;
    bool m_bDrawCaptionInVisibleArea = false;
    GRE_HORIZONTALALIGNMENT m_CaptionAlignmentHorizontal = HAL_CENTER;
    GRE_VERTICALALIGNMENT m_CaptionAlignmentVertical = VAL_CENTER;
    E_CAPTIONPLACEMENT m_CaptionPlacement = SCP_OBJECTEXTENTSPLACEMENT;
    long m_lCaptionFlags = 0;
    long m_lCaptionXMargin = 0;
    long m_lCaptionYMargin = 0;
    long m_lCaptionOffsetLeft = 0;
    long m_lCaptionOffsetTop = 0;
    long m_lCaptionOffsetRight = 0;
    long m_lCaptionOffsetBottom = 0;
    E_PLACEMENT m_Placement = PLC_ROWEXTENTSPLACEMENT;
    long m_lOffsetTop = 10;
    long m_lOffsetBottom = 10;
    GRE_HORIZONTALALIGNMENT m_PictureAlignmentHorizontal = HAL_CENTER;
    GRE_VERTICALALIGNMENT m_PictureAlignmentVertical = VAL_CENTER;
    long m_lPictureXMargin = 3;
    long m_lPictureYMargin = 3;
    long m_lStartPictureIndex = -1;
    long m_lMiddlePictureIndex = -1;
    long m_lEndPictureIndex = -1;
    QString m_sStartPicture;
    QString m_sMiddlePicture;
    QString m_sEndPicture;
    bool m_bUseMask = true;
    int m_iStartShapeIndex = 0;
    int m_iEndShapeIndex = 0;
    bool m_bSelectionRectangleVisible = true;
    long m_lSelectionRectangleOffsetLeft = 3;
    long m_lSelectionRectangleOffsetTop = 3;
    long m_lSelectionRectangleOffsetRight = 3;
    long m_lSelectionRectangleOffsetBottom = 3;
    GRE_LINEDRAWSTYLE m_LineStyle = LDS_SOLID;
    int m_iLineWidth = 1;
    GRE_CONNLINESTYLE m_PredecessorStyle = PDS_NORMAL;
    GRE_ARROWHEADS m_ArrowHeads = AH_END;
    int m_iArrowSize = 2;
    bool m_bFixed = false;
    STE_Usage m_Usage = STU_NotDefined;
};

// The styles of the chart, and the built-in default style that "0" names.
class KORVANE_GANTT_EXPORT clsStyles : public clsKeyedCollection<clsStyle>
{
public:
    clsStyles();

    void Add(const QString &Key = {});
    void Clear();
    // Objects that referred to the removed style fall back to "0"; numeric references above
    // its position move down by one.
    void Remove(const QString &Index) override;

    // Library-internal: the style a StyleIndex names, "0" giving the default style; reports
    // 50193 / 50194 / 50195 / 50188 and answers no style when nothing matches.
    [[nodiscard]] std::shared_ptr<clsStyle> mp_oResolveStyle(const QString &styleIndex);
    // Returns a reference to the member itself, so callers get the same shared style that "0"
    // resolves to; the reference is only valid while the collection exists.
    [[nodiscard]] const std::shared_ptr<clsStyle> &mp_oDefaultStyle() const { return m_defaultStyle; }
    void mp_SetOwner(clsChartModel *owner) override;

    // A reference after the removal of the style at `removedPosition` with `removedKey`.
    [[nodiscard]] static QString mp_sChangeStyleIndex(const QString &current,
                                                      const QString &removedPosition,
                                                      const QString &removedKey);

private:
    // The style that "0" names, kept in its own member rather than found by key or position.
    std::shared_ptr<clsStyle> m_defaultStyle;
};
