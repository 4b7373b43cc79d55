#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"
#include "timescale/notches.h"
#include "timescale/time_axis.h"

#include <QString>

#include <memory>

class clsChartModel;

// What a band of the time-line heading shows.
enum E_STRIPETYPE {
    ST_WEEKDAY = 1, ST_MONTH = 2, ST_QUARTER = 3, ST_YEAR = 4, ST_WEEK = 5, ST_CUSTOM = 6
};

// A user-defined time scale that replaces the zoom table while the control's UseViews is set.
class KORVANE_GANTT_EXPORT clsView : public clsStoredObject
{
public:
    explicit clsView(CollectionLinkPtr link);

    [[nodiscard]] long UpperStripeType() const { return m_upperStripeType; }
    void setUpperStripeType(long value);
    [[nodiscard]] long LowerStripeType() const { return m_lowerStripeType; }
    void setLowerStripeType(long value);
    // Stored in lower case; also derives the next coarser unit.
    [[nodiscard]] QString ZoomInterval() const { return m_zoomInterval; }
    void setZoomInterval(const QString &value);
    [[nodiscard]] int ZoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(int value);
    void setKey(const QString &value);
    [[nodiscard]] QString NotchInterval() const { return m_notchInterval; }
    void setNotchInterval(const QString &value);
    [[nodiscard]] int NotchFactor() const { return m_notchFactor; }
    void setNotchFactor(int value);
    [[nodiscard]] std::shared_ptr<clsNotches> Notches() const { return m_notches; }
    void setNotches(std::shared_ptr<clsNotches> value);

    // The next coarser unit above the zoom interval: the step of scrolling during drags.
    [[nodiscard]] QString mp_sHigherInterval() const { return m_higherInterval; }
    // The scale the time line is drawn at while this view is current.
    [[nodiscard]] TimeScale mp_oTimeScale() const;

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;
    // Library-internal: attaches the view's notches to a model.
    void mp_SetOwner(clsChartModel *owner) { m_notches->mp_SetOwner(owner); }

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsView"; }

private:
    long m_upperStripeType = ST_MONTH;
    long m_lowerStripeType = ST_WEEKDAY;
    QString m_zoomInterval;
    int m_zoomFactor = 1;
    QString m_notchInterval;
    int m_notchFactor = 1;
    std::shared_ptr<clsNotches> m_notches;
    QString m_higherInterval;
};

// The views of a control. Views and their notches live only while the host runs; they are not
// stored in the timetable file.
class KORVANE_GANTT_EXPORT clsViews : public clsKeyedCollection<clsView>
{
public:
    clsViews();

    void Clear();
    void Remove(const QString &Index) override;
    void mp_SetOwner(clsChartModel *owner) override;

    std::shared_ptr<clsView> Add(const QString &ZoomInterval, int ZoomFactor,
                                 const QString &NotchInterval, int NotchFactor,
                                 long UpperStripeType, long LowerStripeType,
                                 const QString &Key = {});
};
