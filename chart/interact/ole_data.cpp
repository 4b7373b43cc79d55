#include "interact/ole_data.h"

clsOLEData::clsOLEData(std::function<void(clsOLEData &, short)> request)
    : m_request(std::move(request))
{
}

short clsOLEData::formatCode(const QString &mimeType)
{
    if (mimeType.startsWith(QLatin1String("text/plain")))
        return 1;
    if (mimeType.startsWith(QLatin1String("image/")))
        return 2;
    if (mimeType == QLatin1String("text/uri-list"))
        return 15;
    return 0;
}

// Asking the host again for a format it fills on demand; the host's answer is read once it
// returns. The guard keeps a host that reads the format it is filling from asking forever.
QVariant clsOLEData::retrieveData(const QString &mimeType, QMetaType type) const
{
    if (!hasFormat(mimeType) && m_request && !m_requesting) {
        m_requesting = true;
        m_request(const_cast<clsOLEData &>(*this), formatCode(mimeType));
        m_requesting = false;
    }
    return QMimeData::retrieveData(mimeType, type);
}

long dropEffectOf(Qt::DropActions actions)
{
    long effect = OLE_DROPEFFECT_NONE;
    if (actions & Qt::CopyAction)
        effect |= OLE_DROPEFFECT_COPY;
    if (actions & Qt::MoveAction)
        effect |= OLE_DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction)
        effect |= OLE_DROPEFFECT_LINK;
    return effect;
}

Qt::DropActions dropActionsOf(long effects)
{
    Qt::DropActions actions = Qt::IgnoreAction;
    if (effects & OLE_DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (effects & OLE_DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (effects & OLE_DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}
