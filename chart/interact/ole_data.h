#pragma once

#include <QMimeData>

#include <functional>

// The data object of an item dragged out of the control. The host fills it when the drag starts;
// a format it left empty is asked for again, through `request`, when a drop target wants it.
class clsOLEData : public QMimeData
{
    Q_OBJECT

public:
    // `request` gets the data object and the clipboard code of the format asked for.
    explicit clsOLEData(std::function<void(clsOLEData &, short)> request);

    // The clipboard code of a format: text 1, bitmap 2, files 15, any other 0.
    [[nodiscard]] static short formatCode(const QString &mimeType);

protected:
    [[nodiscard]] QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    std::function<void(clsOLEData &, short)> m_request;
    mutable bool m_requesting = false;
};

// Drop effects as the system's drag and drop counts them.
enum E_OLEDROPEFFECTS : long {
    OLE_DROPEFFECT_NONE = 0,
    OLE_DROPEFFECT_COPY = 1,
    OLE_DROPEFFECT_MOVE = 2,
    OLE_DROPEFFECT_LINK = 4,
};
[[nodiscard]] long dropEffectOf(Qt::DropActions actions);
[[nodiscard]] Qt::DropActions dropActionsOf(long effects);
