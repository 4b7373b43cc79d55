/*
 * Shared machinery of the model's objects: finding the model and host through the collection link,
 * reporting failures under the object's class, and checking keys and row keys before storing them.
 * A key change checks the key, stores it, lets the class react, marks the object dirty, stamps the
 * model and then rebuilds the collection's key map. Row keys are checked against the model's Rows
 * collection. Both checks are skipped while the collection's engine ignores key checks.
 */
#include "model/model_object.h"

#include "model/chart_model.h"
#include "model/keyed_collection.h"
#include "model/numeric_text.h"
#include "model/rows.h"

namespace {
// One shared string, so every blank reference gives the same value: "   " becomes "0", and " 2 "
// becomes "2".
const QString DefaultStyle = QStringLiteral("0");
}

QString normalisedStyleIndex(const QString &value)
{
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() ? DefaultStyle : trimmed;
}

bool namesRemovedObject(const QString &reference, long removedPosition, const QString &removedKey)
{
    // "2.0" matches removed position 2. A text that does not read as a number is compared to the
    // key exactly, with letter case kept.
    const auto number = readAsNumber(reference);
    return number ? *number == static_cast<double>(removedPosition) : reference == removedKey;
}

iChartModelHost *clsModelObject::mp_oHost() const
{
    const clsChartModel *model = mp_oModel();
    return model ? model->mp_oHost() : nullptr;
}

void clsModelObject::mp_Report(long number, const QString &description, const char *member) const
{
    const QString source = QStringLiteral("KorvaneGanttControl.") + QLatin1String(mp_sClassName())
                           + QLatin1Char('.') + QLatin1String(member);
    const clsChartModel *model = mp_oModel();
    // With no model there is no host to report through, so the failure reaches the caller as a
    // ChartError.
    if (!model)
        throw ChartError(number, description, source);
    model->mp_ReportError(number, description, source);
}

bool clsModelObject::mp_bChecksSuspended() const
{
    const clsKeyedCollectionBase *collection = mp_oCollection();
    return collection && collection->mp_oEngine().m_bIgnoreKeyChecks;
}

bool clsModelObject::mp_bKeyAcceptable(const QString &value) const
{
    // A text that reads as a number is taken as a collection address, so it cannot be a key.
    if (readsAsNumber(value))
        return false;
    const clsKeyedCollectionBase *collection = mp_oCollection();
    if (value == m_sKey || !collection)
        return true;
    // Letter case is ignored, so a change of case only is a change of the object's own key.
    const clsCollectionBase &engine = collection->mp_oEngine();
    const long holder = engine.m_lFindIndexByKey(value);
    // A holder outside 1..count means no object has the key. One inside is accepted only when it
    // is this object.
    return holder < 1 || holder > engine.m_lCount()
           || engine.m_oReturnArrayElement(holder).get() == this;
}

void clsModelObject::mp_SetKey(const QString &value, const KeyRule &rule)
{
    if (!mp_bChecksSuspended() && !mp_bKeyAcceptable(value)) {
        mp_Report(rule.number, QString::fromLatin1(rule.description), "Let Key");
        return;
    }
    m_sKey = value;
    mp_KeyChanged();
    mp_MarkDirty();
    touchModelEditStamp();

    clsKeyedCollectionBase *collection = mp_oCollection();
    // During an add, the caller passes the key to m_Add afterwards, so the map is not rebuilt
    // here.
    if (!collection || collection->mp_bAdding())
        return;
    // A key map that cannot be rebuilt (two objects read from a damaged file with one key) is
    // reported here; the setter is called by the host directly and must not throw past it.
    try {
        collection->mp_oEngine().m_ReconstKeys();
    } catch (const ChartError &e) {
        mp_Report(e.Number, e.Description, "Let Key");
    }
}

void clsModelObject::mp_SetRowKey(QString &field, const QString &value, long number)
{
    if (!mp_bChecksSuspended()) {
        const clsChartModel *model = mp_oModel();
        // Without a model or a Rows collection, every row key is refused unless checks are
        // suspended.
        const bool rowExists =
            model && model->Rows() && model->Rows()->mp_oEngine().m_bDoesKeyExist(value);
        if (!rowExists) {
            mp_Report(number, QStringLiteral("Invalid Row Key"), "Let RowKey");
            return;
        }
    }
    // mp_Set marks the object dirty and stamps the model, just as a key change does.
    mp_Set(field, value);
}
