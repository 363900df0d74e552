#include "api/requester.h"

#include <cstring>

#include "api/code_list.h"
#include "api/encrypt.h"
#include "api/terminal_report.h"
#include "ombrel/api.h"

namespace OMBRELAPI {

char EncryptKey[22] = {};

int CRequester::Request(std::uint16_t msgId, int requestId) {
    return IsLoggedIn() ? Send<CPelxaRspInfoField>(msgId, nullptr, requestId) : kNotSent;
}

int CRequester::Login(std::uint16_t msgId, const CTovrReqUserLoginField* record, int requestId) {
    if (!m_bConnected || record == nullptr) {
        return kNotSent;
    }
    CPelxaReqUserLoginField wire = ToWire(*record);
    if (!EncryptPassword(wire.Password)) {
        return kNotSent;
    }
    AddTerminalReport(wire, [this] { return m_pNetworkApi->GetLocalAddress(); });
    return Send(msgId, &wire, requestId);
}

int CRequester::SendSubMDField(std::uint16_t msgId, char** codes, int count, char exchange, const double* threshold) {
    if (codes == nullptr || count <= 0) {
        return kNotSent;
    }
    CPelxaRawContentDataField list{};
    return WriteCodeList({codes, codes + count}, exchange, threshold, list) ? Send(msgId, &list, 0) : kNotSent;
}

bool CRequester::EncryptPassword(std::span<char> password) {
    const int length = static_cast<int>(std::strlen(password.data()));
    if (length == 0) {
        return true;
    }
    const bool hasKey = strnlen(EncryptKey, Cencrypt::kBlockSize) == Cencrypt::kBlockSize;
    if (!hasKey || Cencrypt::EncryptedLength(length) >= std::ssize(password)) {
        return false;
    }
    Cencrypt().encryptchar(password.data(), length, EncryptKey);
    return true;
}

}  // namespace OMBRELAPI
