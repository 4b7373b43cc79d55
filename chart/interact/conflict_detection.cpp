/*
 * Routes the control's conflict queries to the model. Both public forms widen to the private form,
 * which passes the layer number as text and fixes the object type to Gantt items; that form
 * forwards everything unchanged.
 */
#include "control/tavora_chart_ctl.h"

#include "model/model_types.h"

// The control's conflict tests; the model answers them.

bool TavoraChartCtl::InConflict(DateTime StartDate, DateTime EndDate, const QString &RowKey,
                                long Layer)
{
    // Passes 0 where InConflictEx passes an item index to exclude; Layer 3, for example, reaches
    // the model as "3".
    return mp_bDetectConflict(StartDate, EndDate, RowKey, 0, QString::number(Layer), OT_GANTTITEM);
}

bool TavoraChartCtl::InConflictEx(DateTime StartDate, DateTime EndDate, const QString &RowKey,
                                  long ExcludeIndex, long Layer)
{
    return mp_bDetectConflict(StartDate, EndDate, RowKey, ExcludeIndex, QString::number(Layer),
                              OT_GANTTITEM);
}

bool TavoraChartCtl::mp_bDetectConflict(DateTime StartDate, DateTime EndDate,
                                        const QString &RowKey, long ExcludeIndex,
                                        const QString &Layer, long ObjectType)
{
    return m_model.mp_bDetectConflict(StartDate, EndDate, RowKey, ExcludeIndex, Layer, ObjectType);
}
