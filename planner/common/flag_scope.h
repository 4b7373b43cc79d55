#pragma once

// Sets a flag for the length of a scope and puts back what it was however the scope ends, by a
// return or by an exception, so that no way out leaves the flag set.
class FlagScope
{
public:
    explicit FlagScope(bool &flag, bool value = true) : m_flag(flag), m_previous(flag)
    {
        m_flag = value;
    }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};
