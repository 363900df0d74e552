/*
 * Writes an already flattened body into one envelope in the caller's scratch buffer, then frames
 * the bytes written and hands the frame to the transport.
 */
#include "protocol/request_sender.h"

namespace OMBRELAPI {

bool CJorvReqFieldMsgSender::SendBody(CNetworkApi& api, std::uint16_t msgId, BorrowedBytes body, int requestId,
                                      std::span<char> scratch) {
    CPelxaBaseMsg envelope;
    envelope.Assign(msgId, body, requestId, /*isLast=*/true, nullptr, 0, g_protocolversion, {});
    int length = 0;
    // A failure here returns before any frame exists, so nothing is queued.
    if (!envelope.To_Stream(scratch.data(), scratch.size(), length)) {
        return false;
    }
    const CNetworkBaseMsg frame(scratch.data(), length, CNetworkBaseMsg::kData, 0);
    return api.SendAMsg(&frame) == 0;
}

}  // namespace OMBRELAPI
