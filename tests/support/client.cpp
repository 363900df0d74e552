/*
 * Drives the library as an application would, against a server in the same process. Connect runs
 * the API's loop on a second thread, whose callbacks go through InCallback into the mailbox Calls,
 * where the test's thread takes them out in order. Stop ends that loop and has to come before the
 * members that the callbacks use are destroyed.
 */
#include "support/client.h"

#include <gtest/gtest.h>

namespace standin {

using namespace OMBRELAPI;

COmbrelExtendedApi* NewApi() {
    // Never deleted, so the objects in it stay reachable until the process ends.
    static auto* const made = new CMailbox<COmbrelApi*>;
    COmbrelApi* api = COmbrelApi::CreateInfoQryApi();
    made->Put(api);
    return static_cast<COmbrelExtendedApi*>(api);
}

void RegisterFront(COmbrelApi* api, const CStandInServer& server) {
    char host[] = "127.0.0.1";
    api->RegisterFront(host, server.Port());
}

CClient::CClient()
    : m_pSpi(ListenToEveryCallback([this](Call call) {
          // The hook has to run first, because Put takes the call away. It runs on the thread of
          // the callback, so set it before the loop starts.
          if (InCallback) {
              InCallback(call);
          }
          Calls.Put(std::move(call));
      })) {
    RegisterFront(Api, Server);
    Api->RegisterSpi(m_pSpi.get());
}

void CClient::Connect() {
    m_Result = std::async(std::launch::async, [this] { return Api->Run(true); });
    Peer = Server.Accept();
    EXPECT_EQ(Calls.Next().Name, "OnFrontConnected");
}

void CClient::LogIn() {
    Connect();
    Peer.Send({.Id = 0xA002});
    EXPECT_EQ(Calls.Next().Name, "OnRspUserLogin");
}

void CClient::Stop() {
    // False before Connect and again after get, so the destructor may call Stop a second time.
    if (m_Result.valid()) {
        Api->Release();
        EXPECT_EQ(m_Result.get(), 0);
    }
}

std::vector<Call> CClient::Feed(const Bytes& bytes) {
    constexpr int kFence = 0x0FE2CE;
    // The fence travels right behind the bytes, and its callback marks the end of theirs. The
    // bytes must therefore be whole frames that leave the link up, and cause no call with the
    // fence's own id.
    Peer.Send(bytes + Message{.Id = 0xAB91, .RequestId = kFence}.Framed());
    std::vector<Call> calls;
    for (Call call = Calls.Next(); call.RequestId != kFence; call = Calls.Next()) {
        calls.push_back(std::move(call));
    }
    return calls;
}

}  // namespace standin
