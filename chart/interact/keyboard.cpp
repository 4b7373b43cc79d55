#include "control/tavora_chart_ctl.h"

#include "interact/drag_rules.h"
#include "interact/key_codes.h"
#include "model/rows.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>

// The keyboard: every key goes to the host as KeyDown, KeyPress and KeyUp; the control itself
// pages through the rows when Page Up or Page Down is released, and after the host heard of a
// key runs the appointment keys (keyboard_items.cpp). What a host writes back into the key
// arguments is not used. Gaining and losing the focus repaints the focus mark.

namespace {

// A failure is reported under the member the host knows; a raised error cannot travel through
// the window system's event handling, so it ends there once it was reported.
template <typename Body>
void handleKeyEvent(TavoraChartCtl &control, const char *member, Body &&body)
{
    try {
        control.mp_Trap(QString::fromLatin1(member), std::forward<Body>(body));
    } catch (const ChartError &) {
    }
}

} // namespace

void TavoraChartCtl::keyPressEvent(QKeyEvent *event)
{
    handleKeyEvent(*this, "UserControl_KeyDown", [&] {
        short keyCode = virtualKeyCode(event->key(), event->modifiers());
        emit KeyDown(keyCode, shiftMask(event->modifiers()));
        const QString text = event->text();
        if (!text.isEmpty()) {
            short keyAscii = short(text.at(0).unicode());
            emit KeyPress(keyAscii);
        }
        mp_ItemKey(*event);
    });
}

void TavoraChartCtl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    handleKeyEvent(*this, "UserControl_GotFocus", [this] { mp_RepaintFocusMark(); });
}

void TavoraChartCtl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    handleKeyEvent(*this, "UserControl_LostFocus", [this] { mp_RepaintFocusMark(); });
}

// The focus mark lies over the rows; a selected appointment in view shows the focus itself. A
// pointer operation's feedback frames live on the last frame until its release, so the mark
// waits for the frame after it.
void TavoraChartCtl::mp_RepaintFocusMark()
{
    if (!m_selectionDrawn && m_mouse.operation == MouseOperation::Idle)
        mp_Paint();
}

void TavoraChartCtl::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its press, not its release.
    if (event->isAutoRepeat())
        return;
    handleKeyEvent(*this, "UserControl_KeyUp", [&] {
        const short code = virtualKeyCode(event->key(), event->modifiers());
        mp_PageRows(code);
        short keyCode = code;
        emit KeyUp(keyCode, shiftMask(event->modifiers()));
    });
}

// Page Down and Page Up move the vertical scroll bar by a page, while it is shown.
void TavoraChartCtl::mp_PageRows(short keyCode)
{
    if (keyCode != VK_NEXT && keyCode != VK_PRIOR)
        return;
    const long rowCount = Rows()->mp_oEngine().m_lCount();
    if (rowCount < 1 || m_vsbVertical->isHidden())
        return;
    const int value = m_vsbVertical->value();
    const int page = m_vsbVertical->pageStep();
    const int target = keyCode == VK_NEXT ? pageDownValue(value, page, m_vsbVertical->maximum())
                                          : pageUpValue(value, page);
    mp_PutVerticalScrollBar(target, rowCount);
}
