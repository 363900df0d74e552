#include "dispatch/network_adapter.h"

#include "dispatch/inflation.h"
#include "protocol/member_copy.h"

namespace OMBRELAPI {
namespace {

constinit COmbrelSpi g_nobody;

}  // namespace

CReqNetworkApiSpi::CReqNetworkApiSpi(COmbrelSpi* spi, std::atomic<bool>* connected, std::atomic<bool>* loggedIn)
    : m_pSpi(spi != nullptr ? spi : &g_nobody), m_pConnected(connected), m_pLoggedIn(loggedIn) {}

void CReqNetworkApiSpi::OnFrontConnected() {
    *m_pConnected = true;
    *m_pLoggedIn = false;
    m_pSpi->OnFrontConnected();
}

void CReqNetworkApiSpi::OnFrontDisconnected(int reason) {
    *m_pConnected = false;
    *m_pLoggedIn = false;
    m_pSpi->OnFrontDisconnected(reason);
}

void CReqNetworkApiSpi::OnReciveAMsg(CNetworkBaseMsg* frame) {
    if (frame->Data == nullptr) {
        return;
    }
    if (frame->CompressFlag == 0) {
        Dispatch(frame->Payload());
        return;
    }
    CInflation inflation;
    if (const auto inflated = inflation.Inflate(frame->Payload())) {
        Dispatch(*inflated);
    }
}

void CReqNetworkApiSpi::Dispatch(BorrowedBytes envelope) {
    CPelxaBaseMsg msg;
    if (!msg.From_Stream(envelope)) {
        return;
    }
    if (msg.HasRspInfo != 0) {
        CutText(msg.RspInfo.ErrorMsg);
    }
    const Delivery delivery{*m_pSpi, *m_pLoggedIn, &msg.RspInfo, msg.RequestID, msg.IsLast};
    if (msg.MsgID == CPelxaBaseMsg::kCompound) {
        OnProcessACompundMsg(msg, delivery);
    } else {
        OnProcessAMsg(msg, delivery);
    }
}

void CReqNetworkApiSpi::OnProcessAMsg(const CPelxaBaseMsg& msg, const Delivery& delivery) {
    if (const AnswerRow* row = FindAnswer(msg.MsgID)) {
        row->Deliver(delivery, msg.Payload);
    }
}

void CReqNetworkApiSpi::OnProcessACompundMsg(const CPelxaBaseMsg& msg, const Delivery& delivery) {
    BorrowedBytes rest = msg.Payload;
    for (std::uint32_t index = 0; index < msg.ItemCount(); ++index) {
        const CompoundItem item = msg.Item(index);
        if (item.SubMsgLen > rest.size()) {
            return;
        }
        // Unlike an empty message, an empty item is never delivered as a null record.
        const AnswerRow* row = FindAnswer(item.SubMsgID);
        if (row != nullptr && row->MayBeItem && item.SubMsgLen > 0) {
            row->Deliver(delivery, rest.first(item.SubMsgLen));
        }
        rest = rest.subspan(item.SubMsgLen);
    }
}

}  // namespace OMBRELAPI
