#pragma once

#include <cstdint>
#include <span>

#include "protocol/envelope.h"
#include "protocol/field_streamer.h"
#include "transport/network_api.h"

namespace OMBRELAPI {

class CJorvReqFieldMsgSender {
public:
    CJorvReqFieldMsgSender() = delete;

    /// Wraps a record in an envelope and a frame, and queues it; a null record makes a message without a body. True
    /// means that the transport has the frame, not that the server has. Any thread may call it.
    template <class Record>
    static bool SendAFieldMsg(CNetworkApi* api, std::uint16_t msgId, const Record* record, int requestId) {
        if (api == nullptr || !api->IsConnected()) {
            return false;
        }
        char body[kWireSize<Record>];
        int length = 0;
        if (record != nullptr && !CPelxaDataFieldStreamer::To_Stream(body, sizeof body, record, length)) {
            return false;
        }
        char scratch[CPelxaBaseMsg::kHeaderSize + sizeof body];
        return SendBody(*api, msgId, {body, body + length}, requestId, scratch);
    }

private:
    static bool SendBody(CNetworkApi& api, std::uint16_t msgId, BorrowedBytes body, int requestId,
                         std::span<char> scratch);
};

}  // namespace OMBRELAPI
