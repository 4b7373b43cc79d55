#pragma once

#include <QString>

// Keys are found without regard to letter case: a key is looked up by its case-folded form.
// Keys are nearly always plain ASCII (row keys, braced GUIDs), which fold by lowering A to Z
// alone; a key that is already folded comes back shared, without a copy. Any other character
// sends the whole key through Unicode case folding.
[[nodiscard]] QString foldedKey(const QString &key);

// A key as a hash key that hashes and compares by its case-folded form without holding a folded
// copy: it shares the object's own key text. Plain ASCII keys are folded on the fly; any other
// key is folded in full, as foldedKey folds it, so equal folded forms always meet.
class CaseInsensitiveKey
{
public:
    explicit CaseInsensitiveKey(QString text) : m_text(std::move(text)) {}

    [[nodiscard]] const QString &text() const { return m_text; }

    friend bool operator==(const CaseInsensitiveKey &a, const CaseInsensitiveKey &b);
    friend size_t qHash(const CaseInsensitiveKey &key, size_t seed) noexcept;

private:
    QString m_text;
};
