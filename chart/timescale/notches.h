#pragma once

#include "korvane_gantt_export.h"
#include "model/keyed_collection.h"

#include <QString>

#include <memory>


// Notch heights of the time-line heading.
enum E_NOTCHTYPES { TLT_BIG = 0, TLT_MEDIUM = 1, TLT_SMALL = 2 };

// One notch definition of a view: where the unit counter of a notch position equals `Interval`
// (or, with `Modulus`, is a multiple of it) a notch of `NotchType` is drawn, captioned with
// `CaptionFormat` when `DisplayCaption` is set.
class KORVANE_GANTT_EXPORT clsNotch : public clsStoredObject
{
public:
    explicit clsNotch(CollectionLinkPtr link) : clsStoredObject(std::move(link)) {}

    [[nodiscard]] int Interval() const { return m_interval; }
    void setInterval(int value);
    [[nodiscard]] bool Modulus() const { return m_modulus; }
    void setModulus(bool value);
    [[nodiscard]] long NotchType() const { return m_notchType; }
    void setNotchType(long value);
    void setKey(const QString &value);
    [[nodiscard]] bool DisplayCaption() const { return m_displayCaption; }
    void setDisplayCaption(bool value);
    [[nodiscard]] QString CaptionFormat() const { return m_captionFormat; }
    void setCaptionFormat(const QString &value);
    // Whether the definition applies where the unit counter has the value `counter`.
    [[nodiscard]] bool mp_bMatches(long counter) const;

    [[nodiscard]] QVariant mp_vGetProperty(const QString &name) const override;

protected:
    [[nodiscard]] const char *mp_sClassName() const override { return "clsNotch"; }

private:
    int m_interval = 0;
    bool m_modulus = false;
    long m_notchType = TLT_BIG;
    bool m_displayCaption = false;
    QString m_captionFormat;
};

// The notch definitions of one view, in index order.
class KORVANE_GANTT_EXPORT clsNotches : public clsKeyedCollection<clsNotch>
{
public:
    clsNotches();

    void Clear();
    void Remove(const QString &Index) override;

    std::shared_ptr<clsNotch> Add(int Interval, long NotchType, bool DisplayCaption = false,
                                  const QString &CaptionFormat = {}, bool Modulus = false,
                                  const QString &Key = {});
};
