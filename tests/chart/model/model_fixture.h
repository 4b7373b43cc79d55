/*
 * A real chart control whose errors are set to come out as TavoraError signals, with a spy
 * recording each emission so a test can check what every call reported. reports() renders each
 * recorded emission as number, description and source; numbers() keeps just the numbers; keys()
 * lists a collection's keys by walking positions 1 to its engine count. Tests call spy.clear()
 * between steps to read one step's reports alone.
 */
#pragma once

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/milestones.h"
#include "model/percentage_groups.h"
#include "model/percentages.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/time_blocks.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

// A real control that reports through TavoraError, so that a test reads every report as
// "number|description|source".
class ModelTest : public ::testing::Test
{
protected:
    // ctl is declared before spy, so the control already exists when the spy connects to its
    // signal.
    ModelTest() : spy(&ctl, &TavoraChartCtl::TavoraError) { ctl.setErrorReports(RE_RAISEEVENT); }

    [[nodiscard]] QStringList reports() const
    {
        QStringList result;
        for (const auto &args : spy)
            result << QString::number(args[0].value<long>()) + '|' + args[1].toString() + '|'
                          + args[2].toString();
        return result;
    }

    // Just the numbers, for tables.
    [[nodiscard]] QList<long> numbers() const
    {
        QList<long> result;
        for (const auto &args : spy)
            result << args[0].value<long>();
        return result;
    }

    // Keys of a collection in position order, joined by commas.
    template <typename Collection>
    [[nodiscard]] static QString keys(Collection &collection)
    {
        QStringList result;
        for (long p = 1; p <= collection.mp_oEngine().m_lCount(); ++p)
            result << collection.mp_oAt(p)->Key();
        return result.join(',');
    }

    void addRows(std::initializer_list<const char *> rowKeys)
    {
        for (const char *key : rowKeys)
            ctl.Rows()->Add(key, QStringLiteral("Caption ") + key);
    }

    TavoraChartCtl ctl;
    QSignalSpy spy;
};
