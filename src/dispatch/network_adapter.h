#pragma once

#include <atomic>

#include "dispatch/answer_table.h"
#include "ombrel/spi.h"
#include "protocol/envelope.h"
#include "transport/network_api.h"

namespace OMBRELAPI {

/// Turns the transport's events and frames into the application's callbacks, and keeps the API object's two flags in
/// step, always before the callback runs. A message that makes no sense is dropped without notice.
class CReqNetworkApiSpi final : public CNetworkApiSpi {
public:
    /// With a null `spi` the flags are still kept.
    CReqNetworkApiSpi(COmbrelSpi* spi, std::atomic<bool>* connected, std::atomic<bool>* loggedIn);

    void OnFrontConnected() override;
    void OnFrontDisconnected(int reason) override;
    void OnReciveAMsg(CNetworkBaseMsg* frame) override;

private:
    void Dispatch(BorrowedBytes envelope);
    static void OnProcessAMsg(const CPelxaBaseMsg& msg, const Delivery& delivery);
    static void OnProcessACompundMsg(const CPelxaBaseMsg& msg, const Delivery& delivery);

    COmbrelSpi* m_pSpi;
    std::atomic<bool>* m_pConnected;
    std::atomic<bool>* m_pLoggedIn;
};

}  // namespace OMBRELAPI
