#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "protocol/member_copy.h"
#include "protocol/request_sender.h"
#include "records/records.h"
#include "transport/network_api.h"

namespace OMBRELAPI {

/// The ways to send a request, with the transport and the two flags that decide whether one may leave. Each returns
/// the result of the public operation, on the caller's thread.
class CRequester {
protected:
    static constexpr int kSent = 0;
    static constexpr int kNotSent = -1;

    /// The common request: a record, after login.
    template <class Record>
    int Request(std::uint16_t msgId, const Record* record, int requestId) {
        return IsLoggedIn() ? SendCopy(msgId, record, requestId) : kNotSent;
    }

    /// A request without a record, after login.
    int Request(std::uint16_t msgId, int requestId);

    /// Like `Request`, with the record's password encrypted.
    template <class Record>
    int RequestWithPassword(std::uint16_t msgId, const Record* record, int requestId) {
        if (!IsLoggedIn() || record == nullptr) {
            return kNotSent;
        }
        Record wire = ToWire(*record);
        return EncryptPassword(wire.Password) ? Send(msgId, &wire, requestId) : kNotSent;
    }

    /// Needs a link only. Encrypts the password and adds what the library knows of the terminal.
    int Login(std::uint16_t msgId, const CTovrReqUserLoginField* record, int requestId);

    /// A record that needs a link only.
    template <class Record>
    int SendCopy(std::uint16_t msgId, const Record* record, int requestId) {
        if (record == nullptr) {
            return kNotSent;
        }
        const Record wire = ToWire(*record);
        return Send(msgId, &wire, requestId);
    }

    /// A code list, which needs a link only. `threshold` is null where there is none.
    int SendSubMDField(std::uint16_t msgId, char** codes, int count, char exchange, const double* threshold);

    CNetworkApi* const m_pNetworkApi = CNetworkApi::CreateNetworkApi();
    std::atomic<bool> m_bConnected = false;
    std::atomic<bool> m_bLoggedIn = false;

private:
    [[nodiscard]] bool IsLoggedIn() const { return m_bConnected && m_bLoggedIn; }

    template <class Record>
    static Record ToWire(const Record& record) {
        Record wire = record;
        CutTexts(wire);
        return wire;
    }

    /// In place. False when the result would not fit the member, or when there is no key for it.
    static bool EncryptPassword(std::span<char> password);

    template <class Record>
    int Send(std::uint16_t msgId, const Record* wire, int requestId) {
        return CJorvReqFieldMsgSender::SendAFieldMsg(m_pNetworkApi, msgId, wire, requestId) ? kSent : kNotSent;
    }
};

}  // namespace OMBRELAPI
