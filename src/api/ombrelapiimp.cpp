#include "api/ombrelapiimp.h"

#include "api/version.h"

namespace OMBRELAPI {

COmbrelApi* COmbrelApi::CreateInfoQryApi() { return new CTovrApiImp; }

const char* COmbrelApi::GetApiVersion() { return g_version; }

void CTovrApiImp::Release() { m_pNetworkApi->Release(); }

int CTovrApiImp::Run(bool blocking) {
    if (blocking) {
        return m_pNetworkApi->Run();
    }
    // A loop that runs or has run already is no failure of this form.
    const int result = m_pNetworkApi->RunDetached();
    return result == CNetworkApi::kCannotStart ? result : 0;
}

void CTovrApiImp::RegisterFront(char* host, int port) { m_pNetworkApi->RegisterAddress(host, port); }

void CTovrApiImp::RegisterSpi(COmbrelSpi* spi) {
    m_pNetworkApi->RegisterSpi(&m_pReqSpi.emplace_front(spi, &m_bConnected, &m_bLoggedIn));
}

}  // namespace OMBRELAPI
