#pragma once

#include "external/third_party.h"

#include <functional>
#include <memory>

// The planner's one link to the companion workshop program, installed as the customer lookup of
// every window for the lifetime of this object.
//
// The link is made on first use with the InterfaceAdr of that moment and freed when the main
// window closes. A use after the option changed frees the old link first, so a new choice takes
// effect without restarting the planner.
class SharedThirdParty
{
public:
    explicit SharedThirdParty(std::function<long()> interfaceAdr,
                              CompanionAccess access = DefaultCompanionAccess());
    // Frees the link and removes the lookup it installed.
    ~SharedThirdParty();
    SharedThirdParty(const SharedThirdParty &) = delete;
    SharedThirdParty &operator=(const SharedThirdParty &) = delete;

    // The link of the current option, made when there is none.
    [[nodiscard]] clsThirdParty &Instance();
    // The link made last, if it is still there.
    [[nodiscard]] clsThirdParty *Current() const;
    // Frees the link's objects and forgets it; the next use makes a new one.
    void Free();

    struct State;

private:
    // Lookups handed to windows keep only a weak reference: they may outlive this object.
    std::shared_ptr<State> m_state;
};
