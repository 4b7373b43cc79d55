/*
 * Manages the drawing styles. Each style stores raw OLE_COLOR values next to QColors resolved
 * through the model, and derives its caption colour from the fore and back colours. The collection
 * also holds a default style that answers StyleIndex "0" without being looked up in the
 * collection. Removing or clearing styles rewrites every StyleIndex in the model: references to a
 * removed style fall back to "0" and drop their picture index, and numeric references after it
 * shift down by one. Colours need the model, so mp_SetOwner resolves them again once the owner is
 * known.
 */
#include "model/styles.h"

#include "model/chart_model.h"
#include "model/gantt_items.h"
#include "model/image_list.h"
#include "model/milestones.h"
#include "model/numeric_text.h"
#include "model/percentage_groups.h"
#include "model/predecessors.h"
#include "model/property_table.h"
#include "model/row_headings.h"
#include "model/text_contrast.h"
#include "model/rows.h"
#include "model/time_blocks.h"

namespace {

const clsKeyedCollectionBase::Traits StylesTraits{
    "clsStyles", "Style", {50185, 50186, 50187, 50188}, {50189, 50190, 50191, 50192}, true};
// Resolution of a StyleIndex by the library's own code.
const clsCollectionBase::ErrorNumbers ResolveErrors{50193, 50194, 50195, 50188};
constexpr OLE_COLOR ButtonFace = 0x8000000F;
// The StyleIndex text that names the default style.
const QString DefaultStyle = QStringLiteral("0");

template <typename Collection, typename Visit>
void forEachObject(const std::shared_ptr<Collection> &collection, Visit &&visit)
{
    // A collection that does not exist yet is skipped.
    if (!collection)
        return;
    for (long p = 1; p <= collection->mp_oEngine().m_lCount(); ++p)
        visit(*collection->mp_oAt(p));
}

// Walks every object that refers to a style, in the order row headings, rows with their
// values, Gantt items, milestones with their predecessor links, percentage groups and time
// blocks, and hands each reference to `change`. An object whose reference becomes "0" also
// loses its picture number, which belonged to the lost style's image list.
void changeStyleReferences(clsChartModel &model,
                           const std::function<QString(const QString &)> &change)
{
    const auto adjust = [&](auto &object) {
        object.setStyleIndex(change(object.StyleIndex()));
        // Only object types with setPictureIndex lose their picture; the others only get their
        // StyleIndex changed.
        if constexpr (requires { object.setPictureIndex(0L); }) {
            // Checked after the change, so objects already on "0" also have their picture index
            // set to 0.
            if (object.StyleIndex() == DefaultStyle)
                object.setPictureIndex(0);
        }
    };
    forEachObject(model.RowHeadings(), adjust);
    forEachObject(model.Rows(), [&](clsRow &row) {
        adjust(row);
        for (long v = 1; v <= row.mp_lRowValueCount(); ++v)
            adjust(*row.mp_oRowValueAt(v));
    });
    forEachObject(model.GanttItems(), adjust);
    forEachObject(model.Milestones(), [&](clsMilestone &milestone) {
        adjust(milestone);
        forEachObject(milestone.Predecessors(), adjust);
    });
    forEachObject(model.PercentageGroups(), adjust);
    forEachObject(model.TimeBlocks(), adjust);
}

} // namespace

clsStyle::clsStyle(CollectionLinkPtr link) : clsStoredObject(std::move(link))
{
    m_colours[BackColourSlot] = ButtonFace;
    // At construction the model may not be known yet, in which case the colours resolve to invalid
    // QColors until mp_SetOwner resolves them again.
    mp_ResolveColours();
}

void clsStyle::setKey(const QString &value)
{
    mp_SetKey(value, {50182, "Numeric or duplicate Style object key"});
}

void clsStyle::setImageList(QObject *value)
{
    // A null value clears the image list without marking the style dirty.
    if (!value) {
        m_ImageList = nullptr;
        return;
    }
    const iChartModelHost *host = mp_oHost();
    const bool webEnabled = host && host->WebEnabled();
    // With web use enabled any QObject is accepted; otherwise only a clsImageList is, and anything
    // else is reported as 50181 and ignored.
    if (!webEnabled && !qobject_cast<clsImageList *>(value)) {
        mp_Report(50181, QStringLiteral("Object specified is not an ImageList"), "Set ImageList");
        return;
    }
    m_ImageList = value;
    mp_MarkDirty();
}

QColor clsStyle::mp_oResolve(OLE_COLOR value) const
{
    const clsChartModel *model = mp_oModel();
    // With no model the colour resolves to an invalid QColor.
    return model ? model->mp_ConvertColor(value) : QColor();
}

void clsStyle::mp_SetColour(Colour which, OLE_COLOR value)
{
    m_colours[which] = value;
    m_resolved[which] = mp_oResolve(value);
    // The caption colour depends only on the fore and back colours, so only a change of those
    // recomputes it.
    if (which == ForeColourSlot || which == BackColourSlot)
        mp_ResolveCaptionColour();
    mp_MarkDirty();
}

void clsStyle::mp_ResolveColours()
{
    for (std::size_t c = 0; c < m_colours.size(); ++c)
        m_resolved[c] = mp_oResolve(m_colours[c]);
    mp_ResolveCaptionColour();
}

void clsStyle::mp_ResolveCaptionColour()
{
    // Raw and resolved values of both colours go to TextColorOn.
    m_captionColour = TextColorOn(m_colours[ForeColourSlot], m_resolved[ForeColourSlot],
                                  m_colours[BackColourSlot], m_resolved[BackColourSlot]);
}

QVariant clsStyle::mp_vGetProperty(const QString &name) const
{
    static const PropertyTable<clsStyle> properties{
        {"Index", &clsStyle::Index},
        {"Dirty", &clsStyle::Dirty},
        {"Key", &clsStyle::Key},
        {"Tag", &clsStyle::Tag},
        {"BackColor", &clsStyle::BackColor},
        {"ForeColor", &clsStyle::ForeColor},
        {"BorderColor", &clsStyle::BorderColor},
        {"StartFillColor", &clsStyle::StartFillColor},
        {"StartBorderColor", &clsStyle::StartBorderColor},
        {"EndFillColor", &clsStyle::EndFillColor},
        {"EndBorderColor", &clsStyle::EndBorderColor},
        {"StartGradientColor", &clsStyle::StartGradientColor},
        {"EndGradientColor", &clsStyle::EndGradientColor},
        {"Appearance", &clsStyle::Appearance},
        {"BackgroundPattern", &clsStyle::BackgroundPattern},
        {"BorderStyle", &clsStyle::BorderStyle},
        {"GradientFillMode", &clsStyle::GradientFillMode},
        {"HatchFactor", &clsStyle::HatchFactor},
        {"CaptionVisible", &clsStyle::CaptionVisible},
        {"ClipCaption", &clsStyle::ClipCaption},
        {"DrawCaptionInVisibleArea", &clsStyle::DrawCaptionInVisibleArea},
        {"CaptionAlignmentHorizontal", &clsStyle::CaptionAlignmentHorizontal},
        {"CaptionAlignmentVertical", &clsStyle::CaptionAlignmentVertical},
        {"CaptionPlacement", &clsStyle::CaptionPlacement},
        {"CaptionFlags", &clsStyle::CaptionFlags},
        {"CaptionXMargin", &clsStyle::CaptionXMargin},
        {"CaptionYMargin", &clsStyle::CaptionYMargin},
        {"CaptionOffsetLeft", &clsStyle::CaptionOffsetLeft},
        {"CaptionOffsetTop", &clsStyle::CaptionOffsetTop},
        {"CaptionOffsetRight", &clsStyle::CaptionOffsetRight},
        {"CaptionOffsetBottom", &clsStyle::CaptionOffsetBottom},
        {"Placement", &clsStyle::Placement},
        {"OffsetTop", &clsStyle::OffsetTop},
        {"OffsetBottom", &clsStyle::OffsetBottom},
        {"PictureAlignmentHorizontal", &clsStyle::PictureAlignmentHorizontal},
        {"PictureAlignmentVertical", &clsStyle::PictureAlignmentVertical},
        {"PictureXMargin", &clsStyle::PictureXMargin},
        {"PictureYMargin", &clsStyle::PictureYMargin},
        {"StartPictureIndex", &clsStyle::StartPictureIndex},
        {"MiddlePictureIndex", &clsStyle::MiddlePictureIndex},
        {"EndPictureIndex", &clsStyle::EndPictureIndex},
        {"StartPicture", &clsStyle::StartPicture},
        {"MiddlePicture", &clsStyle::MiddlePicture},
        {"EndPicture", &clsStyle::EndPicture},
        {"UseMask", &clsStyle::UseMask},
        {"StartShapeIndex", &clsStyle::StartShapeIndex},
        {"EndShapeIndex", &clsStyle::EndShapeIndex},
        {"SelectionRectangleVisible", &clsStyle::SelectionRectangleVisible},
        {"SelectionRectangleOffsetLeft", &clsStyle::SelectionRectangleOffsetLeft},
        {"SelectionRectangleOffsetTop", &clsStyle::SelectionRectangleOffsetTop},
        {"SelectionRectangleOffsetRight", &clsStyle::SelectionRectangleOffsetRight},
        {"SelectionRectangleOffsetBottom", &clsStyle::SelectionRectangleOffsetBottom},
        {"LineStyle", &clsStyle::LineStyle},
        {"LineWidth", &clsStyle::LineWidth},
        {"PredecessorStyle", &clsStyle::PredecessorStyle},
        {"ArrowHeads", &clsStyle::ArrowHeads},
        {"ArrowSize", &clsStyle::ArrowSize},
        {"Fixed", &clsStyle::Fixed},
        {"Usage", &clsStyle::Usage},
    };
    return properties.read(*this, name);
}

clsStyles::clsStyles()
    : clsKeyedCollection<clsStyle>(StylesTraits), m_defaultStyle(mp_oCreate())
{
}

void clsStyles::mp_SetOwner(clsChartModel *owner)
{
    clsKeyedCollection<clsStyle>::mp_SetOwner(owner);
    // Colours resolve through the model's host; styles made before it was known resolve now.
    m_defaultStyle->mp_ResolveColours();
    for (long p = 1; p <= m_engine.m_lCount(); ++p)
        mp_oAt(p)->mp_ResolveColours();
}

void clsStyles::Add(const QString &Key)
{
    mp_Adding([&] {
        // Surrounding blanks are dropped before the key is checked and stored, so " A " is stored
        // as "A".
        const QString key = Key.trimmed();
        auto style = mp_oCreate();
        style->setKey(key);
        m_engine.m_Add(style, key);
    });
}

void clsStyles::Clear()
{
    mp_Clear([this] {
        // After a clear every reference becomes "0", and adjust drops the picture index of objects
        // that have one.
        if (clsChartModel *model = mp_oModel())
            changeStyleReferences(*model, [](const QString &) { return DefaultStyle; });
    });
}

void clsStyles::Remove(const QString &Index)
{
    mp_Remove(Index, [this](const ObjectPtr &removed) {
        clsChartModel *model = mp_oModel();
        if (!model)
            return;
        // The style's own key, so that removal by key and by position agree.
        const QString position = QString::number(m_engine.LastRemovedIndex);
        const QString key = removed->Key();
        changeStyleReferences(*model, [&](const QString &current) {
            return mp_sChangeStyleIndex(current, position, key);
        });
    });
}

QString clsStyles::mp_sChangeStyleIndex(const QString &current, const QString &removedPosition,
                                        const QString &removedKey)
{
    // Worked example with removed position 3 and key "Bar": "Bar" becomes "0", "Foo" stays, "3"
    // becomes "0", "5" becomes "4", and "2" and "0" stay.
    const auto number = readAsNumber(current);
    // A key is matched exactly with ==, letter case included.
    if (!number)
        return current == removedKey ? DefaultStyle : current;
    if (current == removedPosition)
        return DefaultStyle;
    // References past the removed position move down one place, following the styles that moved
    // up.
    if (*number > removedPosition.toDouble())
        return QString::number(roundToLong(*number) - 1);
    return current;
}

std::shared_ptr<clsStyle> clsStyles::mp_oResolveStyle(const QString &styleIndex)
{
    // "0" returns the default style directly, since it is never stored in m_engine.
    if (styleIndex == DefaultStyle)
        return m_defaultStyle;
    // Any other index is looked up by m_oItem inside mp_Trap, with ResolveErrors supplying the
    // numbers reported when the lookup fails.
    return mp_Trap(mp_sSource("Get Item"), [&] {
        return std::static_pointer_cast<clsStyle>(m_engine.m_oItem(styleIndex, ResolveErrors));
    });
}
