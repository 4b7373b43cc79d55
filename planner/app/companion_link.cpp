#include "app/companion_link.h"

#include "config/general_options.h"
#include "document/frm_main.h"
#include "external/shared_third_party.h"

namespace {

// Holds the shared link as a child of the main window, so the link goes with the window.
class CompanionLinkOwner final : public QObject
{
public:
    CompanionLinkOwner(frmMain &window, CompanionAccess access)
        : QObject(&window),
          m_link([&options = window.Options()] { return options.InterfaceAdr(); },
                 std::move(access))
    {
        connect(&window, &frmMain::unloading, this, [this] { m_link.Free(); });
    }

private:
    SharedThirdParty m_link;
};

} // namespace

void InstallCompanionLookup(frmMain &window, CompanionAccess access)
{
    new CompanionLinkOwner(window, std::move(access));
}
