#pragma once

#include <event2/bufferevent.h>
#include <event2/event.h>

#include <memory>

namespace OMBRELAPI {

struct EventHandleDeleter {
    void operator()(event* handle) const { event_free(handle); }
    void operator()(event_base* handle) const { event_base_free(handle); }
    void operator()(event_config* handle) const { event_config_free(handle); }

    /// Closes the socket at once; libevent would leave it open until a later pass of the loop.
    void operator()(bufferevent* handle) const {
        const evutil_socket_t socket = bufferevent_getfd(handle);
        bufferevent_setfd(handle, -1);
        evutil_closesocket(socket);
        bufferevent_free(handle);
    }
};

/// Owns a libevent object. Events and bufferevents must go before their event base does.
template <class Handle>
using EventHandle = std::unique_ptr<Handle, EventHandleDeleter>;

}  // namespace OMBRELAPI
