#include "control/tavora_chart_ctl.h"

#include <QCursor>

#include <array>

// The pointer shapes of the operations. The four pictures of the row and heading operations
// and of the time-line drag are the platform's own cursors of the same meaning.

namespace {

Qt::CursorShape cursorShape(PointerShape shape)
{
    static constexpr std::array<Qt::CursorShape, 12> shapes{
        Qt::ArrowCursor,      // Arrow
        Qt::SizeHorCursor,    // StretchItem
        Qt::SizeAllCursor,    // MoveItem
        Qt::SizeAllCursor,    // SizeAll
        Qt::CrossCursor,      // AddItem
        Qt::SizeHorCursor,    // SizeDivider
        Qt::SplitVCursor,     // SizeRow
        Qt::SplitHCursor,     // SizeHeading
        Qt::DragMoveCursor,   // DragRow
        Qt::ClosedHandCursor, // ScrollTimeLine
        Qt::ForbiddenCursor,  // NoDrop
        Qt::DragMoveCursor,   // DragHeading
    };
    const auto code = std::size_t(shape);
    return code < shapes.size() ? shapes[code] : Qt::ArrowCursor;
}

} // namespace

void TavoraChartCtl::mp_SetCursor(PointerShape shape)
{
    m_mouse.operationValid = shape != PointerShape::NoDrop;
    m_mouse.pointer = shape;
    const Qt::CursorShape qtShape = cursorShape(shape);
    if (cursor().shape() != qtShape)
        setCursor(qtShape);
}
