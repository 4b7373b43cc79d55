#include "item_fixture.h"

#include "render/colors.h"

#include <QApplication>
#include <QPalette>

namespace {

using namespace korvane::test;

constexpr OLE_COLOR WindowText = 0x80000008;
constexpr OLE_COLOR ButtonFace = 0x8000000F;
constexpr OLE_COLOR Yellow = 0x00FFFF;

// A dark desktop: light text on dark windows and buttons. The palette the test found comes
// back at the end.
class DesktopPalette : public ItemTest
{
protected:
    DesktopPalette() : m_light(QApplication::palette())
    {
        style->setAppearance(SA_FLAT);
        style->setBackgroundPattern(FP_SOLID);
    }
    ~DesktopPalette() override
    {
        QApplication::setPalette(m_light);
        QCoreApplication::sendPostedEvents();
    }

    static void goDark()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(45, 45, 45));
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
        // The widgets hear of a new palette through the event queue.
        QCoreApplication::sendPostedEvents();
    }

    // Draws "MMMM" on a box from (20, 10) to (120, 40) and answers the pixels of `colour` in it.
    std::size_t captionPixels(OLE_COLOR colour)
    {
        clear(Grey);
        ItemBox box = boxInStyle(20, 10, 120, 40);
        box.caption = QStringLiteral("MMMM");
        draw(box);
        return pixelsOf(colour).size();
    }

private:
    QPalette m_light;
};

// On a yellow bar, text in the desktop's colour stays black under a dark palette, where the
// desktop's own white would vanish; a white the user chose stays white.
TEST_F(DesktopPalette, TextOnColouredBarsStaysReadable)
{
    goDark();
    style->setBackColor(Yellow);
    style->setForeColor(WindowText);
    EXPECT_EQ(captionPixels(White), 0u);
    EXPECT_GT(captionPixels(Black), 0u);

    style->setForeColor(White);
    EXPECT_GT(captionPixels(White), 0u);
}

// A new palette reaches the colours that follow the desktop, the control's and the styles',
// without setting them again; colours of the user's own keep their value.
TEST_F(DesktopPalette, ColoursFollowANewPalette)
{
    ctl.setTimeLineBackColor(ButtonFace);
    ctl.setGridLinesColor(Red);
    style->setBackColor(ButtonFace);
    goDark();
    EXPECT_EQ(ctl.mp_ResolvedColor(PropertyId::TimeLineBackColor), QColor(45, 45, 45));
    EXPECT_EQ(style->mp_oResolvedColor(clsStyle::BackColourSlot), QColor(45, 45, 45));
    EXPECT_EQ(ctl.mp_ResolvedColor(PropertyId::GridLinesColor), QColor(Qt::red));
    EXPECT_EQ(ctl.TimeLineBackColor(), ButtonFace);
}

} // namespace
