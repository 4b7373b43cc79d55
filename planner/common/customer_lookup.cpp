#include "common/customer_lookup.h"

namespace {

CustomerLookupFactory &installedFactory()
{
    static CustomerLookupFactory factory;
    return factory;
}

} // namespace

void setCustomerLookupFactory(CustomerLookupFactory factory)
{
    installedFactory() = std::move(factory);
}

std::unique_ptr<iCustomerLookup> MakeCustomerLookup()
{
    const CustomerLookupFactory &factory = installedFactory();
    return factory ? factory() : nullptr;
}
