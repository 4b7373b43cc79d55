#pragma once

// Holds painting back during a multi-step change; the counter nests. Works on the model root
// and on the control, which keeps its counter in the model root.
template <typename Owner>
class PaintSuppressor
{
public:
    explicit PaintSuppressor(Owner *owner) : m_owner(owner)
    {
        m_owner->mp_SetPaintSuppression(m_owner->mp_iPaintSuppression() + 1);
    }
    ~PaintSuppressor() { m_owner->mp_SetPaintSuppression(m_owner->mp_iPaintSuppression() - 1); }
    PaintSuppressor(const PaintSuppressor &) = delete;
    PaintSuppressor &operator=(const PaintSuppressor &) = delete;

private:
    Owner *m_owner;
};
