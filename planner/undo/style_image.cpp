#include "undo/style_image.h"

#include "common/chart_lookup.h"
#include "model/styles.h"

#include <tuple>

namespace {

// Every value of a style but its place and its file id, for comparing two images.
auto styleValues(const clsStyle &s)
{
    return std::make_tuple(
        s.Key(), s.Tag(), s.Font(), s.ImageList(), s.BackColor(), s.ForeColor(), s.BorderColor(),
        s.StartFillColor(), s.StartBorderColor(), s.EndFillColor(), s.EndBorderColor(),
        s.StartGradientColor(), s.EndGradientColor(), s.Appearance(), s.BackgroundPattern(),
        s.BorderStyle(), s.GradientFillMode(), s.HatchFactor(), s.CaptionVisible(), s.ClipCaption(),
        s.DrawCaptionInVisibleArea(), s.CaptionAlignmentHorizontal(), s.CaptionAlignmentVertical(),
        s.CaptionPlacement(), s.CaptionFlags(), s.CaptionXMargin(), s.CaptionYMargin(),
        s.CaptionOffsetLeft(), s.CaptionOffsetTop(), s.CaptionOffsetRight(), s.CaptionOffsetBottom(),
        s.Placement(), s.OffsetTop(), s.OffsetBottom(), s.PictureAlignmentHorizontal(),
        s.PictureAlignmentVertical(), s.PictureXMargin(), s.PictureYMargin(), s.StartPictureIndex(),
        s.MiddlePictureIndex(), s.EndPictureIndex(), s.StartPicture(), s.MiddlePicture(),
        s.EndPicture(), s.UseMask(), s.StartShapeIndex(), s.EndShapeIndex(),
        s.SelectionRectangleVisible(), s.SelectionRectangleOffsetLeft(),
        s.SelectionRectangleOffsetTop(), s.SelectionRectangleOffsetRight(),
        s.SelectionRectangleOffsetBottom(), s.LineStyle(), s.LineWidth(), s.PredecessorStyle(),
        s.ArrowHeads(), s.ArrowSize(), s.Fixed(), s.Usage());
}

} // namespace

bool operator==(const StyleImage &a, const StyleImage &b)
{
    return styleValues(*a.values) == styleValues(*b.values);
}

StyleImage StyleImageOf(const clsStyle &style)
{
    return {std::make_shared<const clsStyle>(style)};
}

void RestoreStyle(clsStyles &styles, const StyleImage &image)
{
    const QString key = image.values->Key();
    auto style = FindByKey(styles, key);
    if (!style) {
        styles.Add(key);
        style = FindByKey(styles, key);
        if (!style)
            return; // the chart reported why
    }
    // What the list and the file keep about the object stays: its place and its id. The style
    // is written on the next save whatever it held.
    const long position = style->Index();
    const long id = style->ID();
    *style = *image.values;
    style->setIndex(position);
    style->setID(id);
    style->setDirty(true);
}
