#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstring>
#include <limits>

// Texts of an object as read from a file (UTF-8) and not yet asked for, kept together in one
// allocation. Most texts of a large timetable are never shown by a given program (a summary, an
// export of other columns); converting each to a string of its own when it is read costs more
// time and about three times the memory of the bytes kept here. The owner converts them all at
// its first read of any and lets go of the bytes.
template <std::size_t Count>
class ReadTexts
{
public:
    using Views = std::array<QByteArrayView, Count>;

    ReadTexts() = default;
    ~ReadTexts() { clear(); }
    ReadTexts(const ReadTexts &) = delete;
    ReadTexts &operator=(const ReadTexts &) = delete;

    // Keeps copies of `texts`; false, keeping nothing, when one is too long to be kept here
    // (the caller then converts it at once).
    [[nodiscard]] bool keep(const Views &texts);
    [[nodiscard]] bool empty() const { return m_bytes == nullptr; }
    // The texts kept; empty views when none are.
    [[nodiscard]] Views views() const;
    // One of them.
    [[nodiscard]] QByteArrayView view(std::size_t n) const;
    void clear() noexcept;

private:
    using Size = quint16;
    static constexpr std::size_t Header = Count * sizeof(Size);

    // The sizes of the texts, then their bytes one after the other.
    char *m_bytes = nullptr;
};

template <std::size_t Count>
bool ReadTexts<Count>::keep(const Views &texts)
{
    clear();
    std::size_t total = Header;
    for (const QByteArrayView text : texts) {
        if (std::size_t(text.size()) > std::numeric_limits<Size>::max())
            return false;
        total += std::size_t(text.size());
    }
    char *bytes = new char[total];
    char *next = bytes + Header;
    for (std::size_t n = 0; n < Count; ++n) {
        const auto size = Size(texts[n].size());
        std::memcpy(bytes + n * sizeof(Size), &size, sizeof(Size));
        if (size > 0)
            std::memcpy(next, texts[n].data(), size);
        next += size;
    }
    m_bytes = bytes;
    return true;
}

template <std::size_t Count>
typename ReadTexts<Count>::Views ReadTexts<Count>::views() const
{
    Views texts{};
    if (!m_bytes)
        return texts;
    const char *next = m_bytes + Header;
    for (std::size_t n = 0; n < Count; ++n) {
        Size size = 0;
        std::memcpy(&size, m_bytes + n * sizeof(Size), sizeof(Size));
        texts[n] = QByteArrayView(next, size);
        next += size;
    }
    return texts;
}

template <std::size_t Count>
QByteArrayView ReadTexts<Count>::view(std::size_t n) const
{
    if (!m_bytes)
        return {};
    std::size_t offset = Header;
    Size size = 0;
    for (std::size_t before = 0; before <= n; ++before) {
        offset += size;
        std::memcpy(&size, m_bytes + before * sizeof(Size), sizeof(Size));
    }
    return QByteArrayView(m_bytes + offset, size);
}

template <std::size_t Count>
void ReadTexts<Count>::clear() noexcept
{
    delete[] m_bytes;
    m_bytes = nullptr;
}
