#pragma once

// The one header to include. Create a COmbrelApi, register fronts and a COmbrelSpi, call Run, and log in from
// OnFrontConnected.
//
// Threads
//   Every callback arrives on the object's network thread, one at a time. While one runs, nothing is read or written
//   and no heartbeat leaves, so keep them short, and let no exception out. Requests, Release and RegisterFront may be
//   called from any thread and from inside a callback, but not from a signal handler.
//
// Pointers
//   A request has copied what it needs when it returns, and never changes its arguments. What a callback is given
//   lasts only for the call; copy what you keep. Every text that you are given is terminated.
//
// Results of a request
//    0  It is queued for the server. Should the link be lost first, OnFrontDisconnected is the only notice; after
//       Release there is none, so wait for the answers that matter.
//   -1  Nothing is sent. There is no link, or it has been given up and only delivers what had arrived; or nobody
//       is logged in (ReqUserLogin, ReqUserLogout and the subscriptions by code need no login); or the record is
//       null; or its password has more than 16 characters, or is not empty while EncryptKey has fewer than 8; or a
//       code list is null or has a count below 1, or has an item of more than 127 characters, or comes to more than
//       15343; or memory ran out.
//
// Parameters of a request
//   nRequestID is yours to choose, and comes back with the answer; subscriptions by code send 0. Of ppCodes, null and
//   empty codes are skipped; a null or empty pCode sends an empty list. A cExchange of 0 is sent as '0', and dThreshold
//   with four decimals.
//
// Parameters of a callback
//   pRecord is null in an answer that came without a record, as a refusal may; in OnRtn... callbacks it never is.
//   pRspInfo is never null. bIsLast marks the last message of an answer; one message can hold several ticks or
//   one-day history orders, which then share the flag. bFlagBit1 and bFlagBit2 are passed on as the server set them.
//
// Reasons in OnFrontDisconnected, which comes after the messages that had arrived and says what ended the link
//    0           The server closed the link, also if it reset it afterwards.
//   -1           Nothing arrived for about five seconds, and for four at least.
//   EPROTO       The server sent something that is no valid frame, whatever came after it.
//   ECONNRESET   The server reset the link, as its system does when it closes with requests still unread.
//   ENOMEM       The library could not allocate a buffer for the link.
//   other        The error number with which the link failed, such as ETIMEDOUT.

#include "ombrel/api.h"
#include "ombrel/records.h"
#include "ombrel/rsp_info.h"
#include "ombrel/spi.h"
