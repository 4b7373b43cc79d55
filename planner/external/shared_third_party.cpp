/*
 * Keeps one clsThirdParty behind a shared State and gives every window a lookup that reaches it
 * through a weak reference. Each use goes through State::current, which asks interfaceAdr for the
 * option of that moment and remakes the link when the option differs. Destroying the owner first
 * removes the factory and then frees the link, after which the windows' lookups do nothing.
 */
#include "external/shared_third_party.h"

#include "common/hourglass.h"

struct SharedThirdParty::State {
    std::function<long()> interfaceAdr;
    CompanionAccess access;
    std::unique_ptr<clsThirdParty> instance;

    clsThirdParty &current()
    {
        const long wanted = interfaceAdr();
        // If the option changed from 0 to 1, the old link is freed here and a new one connects
        // just below.
        if (instance && instance->InterfaceAdr() != wanted)
            free();
        if (!instance)
            instance = std::make_unique<clsThirdParty>(wanted, access);
        return *instance;
    }

    void free()
    {
        if (!instance)
            return;
        instance->Free();
        instance.reset();
    }
};

namespace {

// What a window holds: every call goes to the shared link of that moment. The companion
// program may take a while to answer, so the busy pointer shows meanwhile.
class SharedLookup final : public iCustomerLookup
{
public:
    explicit SharedLookup(std::weak_ptr<SharedThirdParty::State> state) : m_state(std::move(state)) {}

    void Choose(const QString &search, QString &result, QString &vin) override
    {
        // Both are cleared first, so a lookup whose owner is gone hands back empty texts.
        result.clear();
        vin.clear();
        if (const auto state = m_state.lock()) {
            const HourglassScope busy;
            state->current().Choose(search, result, vin);
        }
    }

    void ShowVehicle(const QString &vin) override
    {
        if (const auto state = m_state.lock()) {
            const HourglassScope busy;
            state->current().ShowVehicle(vin);
        }
    }

private:
    std::weak_ptr<SharedThirdParty::State> m_state;
};

} // namespace

SharedThirdParty::SharedThirdParty(std::function<long()> interfaceAdr, CompanionAccess access)
    : m_state(std::make_shared<State>(State{std::move(interfaceAdr), std::move(access), nullptr}))
{
    setCustomerLookupFactory([state = std::weak_ptr<State>(m_state)] {
        return std::make_unique<SharedLookup>(state);
    });
}

SharedThirdParty::~SharedThirdParty()
{
    // The factory goes before the link, so no new lookup can be handed out for a link that is
    // being freed.
    setCustomerLookupFactory({});
    m_state->free();
}

clsThirdParty &SharedThirdParty::Instance()
{
    return m_state->current();
}

clsThirdParty *SharedThirdParty::Current() const
{
    return m_state->instance.get();
}

void SharedThirdParty::Free()
{
    m_state->free();
}
