#pragma once

#include <functional>
#include <future>
#include <memory>

#include "support/every_callback.h"
#include "support/mailbox.h"

namespace standin {

/// A new API object. The library never frees one, so this keeps it where the leak checker finds it.
OMBRELAPI::COmbrelExtendedApi* NewApi();

void RegisterFront(OMBRELAPI::COmbrelApi* api, const CStandInServer& server);

/// An application that uses only the public interface, and its stand-in server.
class CClient {
public:
    CClient();
    ~CClient() { Stop(); }

    /// Runs the loop, and waits for the link.
    void Connect();
    /// Connects, and has the server confirm a login.
    void LogIn();
    /// Releases the API object, and waits until its loop has ended.
    void Stop();

    /// Sends the bytes, and returns exactly the calls that they cause.
    std::vector<Call> Feed(const Bytes& bytes);
    std::vector<Call> Feed(const Message& message) { return Feed(message.Framed()); }

    OMBRELAPI::COmbrelExtendedApi* const Api = NewApi();
    CStandInServer Server;
    CPeer Peer;
    CMailbox<Call> Calls;
    /// Runs inside each callback, before the call is posted.
    std::function<void(const Call&)> InCallback;

private:
    std::shared_ptr<OMBRELAPI::COmbrelSpi> m_pSpi;
    std::future<int> m_Result;
};

}  // namespace standin
