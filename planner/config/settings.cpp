#include "config/settings.h"

#include "common/chart_lookup.h"
#include "common/leading_number.h"
#include "control/tavora_chart_ctl.h"
#include "model/numeric_text.h"
#include "model/styles.h"

#include <array>

namespace {

const QString DeleteAfterDaysName = QStringLiteral("$DeleteAfterDays");

constexpr std::array<OLE_COLOR, clsSettings::UtilizationLevels> DefaultUtilizationColors{
    0xFFFFFF, 0x80FFFF, 0x4080FF, 0x004080, 0x800000, 0x0000FF};
// White stands for "not set": the stored value of a level that keeps its default.
constexpr long NotSet = 0xFFFFFF;
// Black is stored as -1.
constexpr long StoredBlack = -1;

[[nodiscard]] QString utilizationColorName(int index)
{
    return QStringLiteral("$UtilizationColor") + QString::number(index);
}

[[nodiscard]] bool isLevel(int index)
{
    return index >= 0 && index < clsSettings::UtilizationLevels;
}

} // namespace

long clsSettings::DeleteAfterDays() const
{
    return LeadingInteger(m_data.Value(DeleteAfterDaysName));
}

void clsSettings::setDeleteAfterDays(long value)
{
    m_data.setValue(DeleteAfterDaysName, QString::number(value));
}

OLE_COLOR clsSettings::UtilizationColor(int index) const
{
    const OLE_COLOR fallback = isLevel(index) ? DefaultUtilizationColors[index] : 0;
    const QString stored = m_data.Value(utilizationColorName(index));
    if (!readsAsNumber(stored))
        return fallback;
    const long value = LeadingInteger(stored, NotSet);
    if (value == NotSet)
        return fallback;
    // Black went in as -1; read as it stands it would name no colour at all.
    if (value == StoredBlack)
        return 0;
    return static_cast<OLE_COLOR>(value);
}

void clsSettings::setUtilizationColor(int index, OLE_COLOR value)
{
    // Stored as the signed 32-bit number, so system colours (high bit set) read back.
    const long stored = value == 0 ? StoredBlack : static_cast<std::int32_t>(value);
    m_data.setValue(utilizationColorName(index), QString::number(stored));
}

void clsSettings::ReadData()
{
    try {
        if (const auto style = FindStyle(*m_chart.Styles(), AddonStyleKey))
            m_data.setAddOnData(style->Tag());
    } catch (...) {
        // The values stay as they were.
    }
}

void clsSettings::WriteData()
{
    try {
        clsStyles &styles = *m_chart.Styles();
        std::shared_ptr<clsStyle> style = FindStyle(styles, AddonStyleKey);
        // A timetable without the style would lose the values at save: it gets one, last.
        if (!style && !m_data.Entries().isEmpty()) {
            styles.Add(AddonStyleKey);
            style = FindStyle(styles, AddonStyleKey);
        }
        if (style)
            style->setTag(m_data.AddOnData());
    } catch (...) {
        // Writing the settings never stops a save.
    }
}
