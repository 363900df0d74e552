/*
 * Receives what the library reports: a client derives from the one class here, and the library
 * calls its virtual operations when the link changes, an answer arrives or data is pushed. Control
 * runs from the connected link through the login to the answers of later requests, and a lost link
 * starts that path again. Answers bring a verdict, a request number and one or two closing flags,
 * while pushes bring a record alone. The bodies are empty, so an operation left as it is drops its
 * call. The class holds no data, and its order of declaration is part of the binary contract.
 */
#pragma once

#include "ombrel/records.h"
#include "ombrel/rsp_info.h"

#pragma GCC visibility push(default)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace OMBRELAPI {

/// Derive from this and override what you need. ombrelapi.h tells the rules that all callbacks share.
///
/// The library calls the operations by position, so their order never changes. It never destroys the object.
class COmbrelSpi {
public:
    /// A link is up, the first or a later one, and nobody is logged in on it.
    virtual void OnFrontConnected() {}
    /// The link is lost, and with it the login, the subscriptions and the requests still unanswered. The library
    /// connects again by itself.
    virtual void OnFrontDisconnected(int nReason) {}

    // Logging in and out.

    /// With an ErrorID of 0 the client is logged in, and may send any request from inside this call on.
    virtual void OnRspUserLogin(CTovrRspUserLoginField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                bool bIsLast) {}
    /// With an ErrorID of 0 the client is logged out.
    virtual void OnRspUserLogout(CTovrUserLogoutField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                 bool bIsLast) {}
    // The class has no virtual destructor that would take table entries, so the count starts at 0
    // with OnFrontConnected and this operation is entry 4. An operation inserted above it would
    // push it to entry 5, while a library built against the earlier order would still call entry 4
    // and reach the newcomer with the wrong parameters.
    virtual void OnRspQryOrielLoginRecord(CTovrOrielLoginRecordField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}

    // Stock account: pushed data and its subscriptions.

    virtual void OnRtnPosition(CTovrPositionField* pRecord) {}
    // The record type is the one that OnRspQryOrder and OnRspQryOrderByPage deliver, so one
    // routine can file queried and pushed orders alike. The context differs: a push has no verdict
    // to check first and no request number, so nothing in its parameters ties it to a particular
    // request.
    virtual void OnRtnOrder(CTovrOrderField* pRecord) {}
    // CTovrTradeField keeps its texts in arrays inside the struct and has no pointers, so a plain
    // assignment from *pRecord copies the whole trade. That is the simple way to keep one beyond
    // the call. OnRspQryTrade and OnRspQryTradeByPage hand over the same type.
    virtual void OnRtnTrade(CTovrTradeField* pRecord) {}
    // OnRspQryTradingAccount delivers the same record type, so a client can hold the queried and
    // the pushed account in one variable. The handler then has two sources writing to it and must
    // not assume that a request of its own preceded the call.
    virtual void OnRtnTradingAccount(CTovrTradingAccountField* pRecord) {}
    // Gives the verdict on the subscription and no data: the positions themselves come through
    // OnRtnPosition. Since a lost link takes the subscriptions with it, this answer holds for the
    // current link alone. After a reconnect and a new login the client has to subscribe again and
    // wait for a new verdict.
    virtual void OnRspSubRtnPosition(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // An ErrorID other than 0 means that the request did not succeed, so the client should not
    // count the subscription as ended and should stay ready for OnRtnPosition. Clearing local
    // state before this verdict would lose track of a subscription that still runs.
    virtual void OnRspUnSubRtnPosition(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // The eight subscription answers of this section share one parameter list, and nothing in it
    // names the kind of data. The operation that is called is what tells them apart. A handler
    // written under a neighbour's name still compiles, so the name needs a careful look when one
    // is added.
    virtual void OnRspSubRtnOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnTrade(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnTrade(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // Positions, orders, trades and the trading account are answered one by one, so one
    // subscription can fail while the other three stand. A client that needs the four together has
    // to wait for four verdicts, and should not read success here as success for the rest.
    virtual void OnRspSubRtnTradingAccount(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnTradingAccount(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}

    // Stock account: queries.

    virtual void OnRspInquiryJZFund(CTovrRspInquiryJZFundField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                    bool bIsLast) {}
    // The record type differs from that of OnRspInquiryJZFund, while the remaining parameters
    // agree. Verdict and request number can therefore go through shared code, but the record needs
    // a handler of its own.
    virtual void OnRspInquiryBankAccountFund(CTovrRspInquiryBankAccountFundField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    // The pointer refers to a single record, so a handler gathers records under nRequestID and
    // closes its list when bIsLast is true. If request 7 gets one call with false and a second
    // with true, the list is complete at the second. Acting at the first would work on half an
    // answer.
    virtual void OnRspQryIPOInfo(CTovrIPOInfoField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryInvestor(CTovrInvestorField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                  bool bIsLast) {}
    virtual void OnRspQryShareholderAccount(CTovrShareholderAccountField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    // This is the plain form of the order query, which ends with bIsLast. The paged form delivers
    // the same CTovrOrderField, so the code that reads the record can be shared, but the code that
    // decides when the answer is complete cannot.
    virtual void OnRspQryOrder(CTovrOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // Order actions have a record type of their own and are not mixed into the answer about
    // orders. A client that wants to show both has to run two queries and join the results itself.
    virtual void OnRspQryOrderAction(CTovrOrderActionField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bIsLast) {}
    // CTovrQryTradeField selects trades for the plain and the paged query alike, and both answers
    // deliver CTovrTradeField. The two paths part in the operation that is called and in its
    // closing flags, so a client must override the one that belongs to the request it sends.
    virtual void OnRspQryTrade(CTovrTradeField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // Two flags stand where the plain query has bIsLast, which makes this a different signature.
    // An override written with a single bool becomes a new function: without the override keyword
    // it compiles, and the library goes on calling the empty body here. Marking each overriding
    // function with override turns that slip into a compile error.
    virtual void OnRspQryOrderByPage(CTovrOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bFlagBit1, bool bFlagBit2) {}
    // Both flags are bool and stand side by side, so an override that swaps them still matches the
    // signature and compiles. The order in this declaration is what counts: bFlagBit1 comes first,
    // whatever names the derived class gives its parameters.
    virtual void OnRspQryOrderActionByPage(CTovrOrderActionField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                           bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryTradeByPage(CTovrTradeField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryTradingAccount(CTovrTradingAccountField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    // CTovrPositionField also arrives through OnRtnPosition, so a client can start from the
    // queried positions and handle pushed ones with the same code. Its integer fields are 32 bits
    // wide. Adding one of them over many positions can pass 2147483647, so a sum should be widened
    // to 64 bits before the first addition.
    virtual void OnRspQryPosition(CTovrPositionField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                  bool bIsLast) {}
    virtual void OnRspQryIPOQuota(CTovrIPOQuotaField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                  bool bIsLast) {}
    // The record starts with four 32-bit integers, so its first text, Text5, lies at byte 16 and
    // is 21 bytes long. In the periphery fund record the text at byte 16 is 11 bytes long. The two
    // answers look alike but need separate reading code, and a cast between the records would
    // misread them.
    virtual void OnRspQryFundTransferDetail(CTovrFundTransferDetailField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    // Unlike the fund transfer record, this one carries three further 32-bit integers, Int14 to
    // Int16, in its middle as well as the double Real27. Code written for fund transfers can share
    // the handling of verdict, request number and bIsLast, but not the reading of fields.
    virtual void OnRspQryPositionTransferDetail(CTovrPositionTransferDetailField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bIsLast) {}
    virtual void OnRspQryPrematurityRepoOrder(CTovrPrematurityRepoOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bIsLast) {}
    // After the same four leading integers this record goes on with three single characters, where
    // CTovrPositionTransferDetailField has a 13-byte text. At byte 16 one therefore holds Char5
    // and the other the start of Text5. The two position transfer records have to be converted
    // field by field if a client wants one common form.
    virtual void OnRspQryPeripheryPositionTransferDetail(CTovrPeripheryPositionTransferDetailField* pRecord,
                                                         NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // Conditional orders come as CTovrCondOrderField, a type separate from CTovrOrderField, and so
    // do not pass through a handler for plain orders. This class has no push that delivers the
    // conditional type for the stock account, so records of it arrive by query.
    virtual void OnRspQryCondOrder(CTovrCondOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                   bool bIsLast) {}
    virtual void OnRspQryCondOrderAction(CTovrCondOrderActionField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    virtual void OnRspQryIPONumberResult(CTovrIPONumberResultField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    // This answer and OnRspQryIPONumberResult have different record types although their names
    // differ by one word. The compiler catches a mixed-up record type when the function is marked
    // override. Without that mark, a mismatched function is simply not called by the library.
    virtual void OnRspQryIPOMatchNumberResult(CTovrIPOMatchNumberResultField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bIsLast) {}
    virtual void OnRspQryShareholderSpecPrivilege(CTovrShareholderSpecPrivilegeField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryRationalInfo(CTovrRationalInfoField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bIsLast) {}
    // This is entry 41, while OnRspQryPeripheryPositionTransferDetail, which looks like its
    // natural neighbour, is entry 34. Moving it up to entry 35 for tidiness would push the six
    // operations now at 35 to 40 down by one, and calls by position would then land in the wrong
    // handlers.
    virtual void OnRspQryPeripheryFundTransferDetail(CTovrPeripheryFundTransferDetailField* pRecord,
                                                     NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}

    // Market data: answers to subscriptions.

    virtual void OnRspSubSpecialMarketData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    // CTovrSpecificSecurityField names what the verdict is about, with one character and a text of
    // 31 bytes. A client can therefore update a single entry in its list of subscriptions and
    // leave the others alone, which the answers without a record do not allow.
    virtual void OnRspUnSubSpecialMarketData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    // The acknowledgement uses the general CTovrSpecificSecurityField, while the data comes later
    // as CTovrFundsFlowMarketDataField through OnRtnFundsFlowMarketData. The record here holds no
    // figures, so it should not be passed to code that expects them.
    virtual void OnRspSubFundsFlowMarketData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubFundsFlowMarketData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    // The index subscriptions for industries, conceptions and regions acknowledge with the same
    // record type as those for securities. A shared helper can take the record, but it must be
    // told which operation called it, because the type does not show which subscription was meant.
    virtual void OnRspSubIndustryIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubIndustryIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    virtual void OnRspSubConceptionIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubConceptionIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRegionIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    virtual void OnRspUnSubRegionIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    // Subscribing is acknowledged with CTovrEffectDetailItemField, but ending the subscription
    // with CTovrSpecificSecurityField. This pair is not symmetric like the ones before it, so a
    // handler copied from one to the other needs its record type changed as well as its name.
    virtual void OnRspSubEffectOrderDetail(CTovrEffectDetailItemField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubEffectOrderDetail(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    // The acknowledgement type is shared with OnRspSubEffectOrderDetail, so both starts can use
    // one helper. The pushed data does not follow suit: orders and trades arrive as two different
    // record types through OnRtnEffectOrderDetail and OnRtnEffectTradeDetail.
    virtual void OnRspSubEffectTradeDetail(CTovrEffectDetailItemField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubEffectTradeDetail(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    // The twelve answers about rankings, from here to the upper-limit pairs, have no record. The
    // client learns the ranking from the operation that was called and the request from
    // nRequestID, so a shared helper needs the kind of ranking passed in by its caller.
    virtual void OnRspSubIndustryIndexUpRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubIndustryIndexUpRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubConceptionIndexUpRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubConceptionIndexUpRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // The up and the down rankings have separate subscriptions and separate verdicts. Success for
    // one says nothing about the other, so a client that shows both needs a state for each.
    virtual void OnRspSubIndustryIndexDownRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubIndustryIndexDownRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubConceptionIndexDownRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubConceptionIndexDownRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // The upper-limit rankings repeat the pattern of the up and down rankings, with a pair of
    // answers for industries and one for conceptions. The names differ in the middle, while the
    // parameters are identical, so a handler in the wrong place compiles without complaint.
    virtual void OnRspSubIndustryIndexUpperLimitRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubIndustryIndexUpperLimitRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubConceptionIndexUpperLimitRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubConceptionIndexUpperLimitRankNData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
    }
    // Like the rankings, this subscription is acknowledged without a record. The stock index
    // answers that follow do have one, so a helper for verdicts alone fits here but would drop the
    // code that those answers name.
    virtual void OnRspSubStockHeaderData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubStockHeaderData(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubStockIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspUnSubStockIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}

    // Reference information.

    virtual void OnRspQryFreeFloatSharesInfo(CTovrFreeFloatSharesDataField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The whole section of reference information uses the two-flag form. A collector built around
    // bIsLast for account queries cannot be plugged in here unchanged. It needs an adapter that
    // takes both flags, and its signature must match exactly for the library to reach it.
    virtual void OnRspQryRightsAdjustmentInfo(CTovrRightsAdjustmentDataField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryHistoryFundsFlowInfo(CTovrHistoryFundsFlowDataField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryFinancialIndicatorInfo(CTovrFinancialIndicatorDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryDividendInfo(CTovrDividendDataField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryRightIssueInfo(CTovrRightIssueDataField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCompanyDescriptionInfo(CTovrCompanyDescriptionDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryEquityStructureInfo(CTovrEquityStructureDataField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQrySalesSegmentInfo(CTovrSalesSegmentDataField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryTopTenHoldersInfo(CTovrTopTenHoldersDataField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // CTovrTopTenFloatHoldersDataField is a type apart from the CTovrTopTenHoldersDataField of the
    // operation before. A client that lists both kinds of holders has to convert them to a form of
    // its own before it can merge them.
    virtual void OnRspQryTopTenFloatHoldersInfo(CTovrTopTenFloatHoldersDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryIndustryInfo(CTovrIndustryDataField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryConceptionInfo(CTovrConceptionDataField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryRegionInfo(CTovrRegionDataField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                    bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryIndexDescriptionInfo(CTovrIndexDescriptionDataField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryIndustryConstituentsInfo(CTovrIndustryConstituentsDataField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                  bool bFlagBit2) {}
    virtual void OnRspQryConceptionConstituentsInfo(CTovrConceptionConstituentsDataField* pRecord,
                                                    NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                    bool bFlagBit2) {}
    // Industries are answered in several steps with separate records: the information, the
    // constituents and this code list. The code list alone does not deliver the other two, so a
    // client that builds a tree of industries and members has to combine several answers itself.
    virtual void OnRspQryIndustryCodeList(CTovrIndustryCodeListDataField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryConceptionCodeList(CTovrConceptionCodeListDataField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryRegionCodeList(CTovrRegionCodeListDataField* pRecord, NT_RspInfoField* pRspInfo,
                                        int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQrySWSCodeList(CTovrSWSCodeListDataField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bFlagBit1, bool bFlagBit2) {}
    // OnRspQryIndexDayQuotation delivers the same CTovrIndexDayQuotationField. A handler that
    // stores the quotations of both should note which operation brought a record, because the
    // parameter type does not show the source.
    virtual void OnRspQryWINDIndexDayQuotation(CTovrIndexDayQuotationField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The record type has a general name, CTovrIndexConstituentsDataField, although the operation
    // is named for one family of indexes. The records for the constituents of industries and
    // conceptions are different types, so this answer does not go through their handlers.
    virtual void OnRspQrySWSIndexConstituentsInfo(CTovrIndexConstituentsDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                  int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQrySWSIndexData(CTovrSWSIndexDataField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryStockDayQuotation(CTovrStockDayQuotationField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryShareCalendar(CTovrShareCalendarField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                       bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQrySWIndustriesClass(CTovrSWIndustriesClassField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryStockAssessIndicator(CTovrStockAssessIndicatorField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryConsensusRollingData(CTovrConsensusRollingDataField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryIndexDayQuotation(CTovrIndexDayQuotationField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryShareDescription(CTovrShareDescriptionField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // Holders appear in a third type here, next to those of OnRspQryTopTenHoldersInfo and
    // OnRspQryTopTenFloatHoldersInfo. It stands far from them because the place in the class is
    // fixed by the calling order, not by subject.
    virtual void OnRspQryTopTenHoldersDetail(CTovrTopTenHoldersDetailField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bFlagBit1, bool bFlagBit2) {}

    // Stock account histories, issuances and remark events.

    virtual void OnRspQryHisShareProfit(CTovrHisShareProfitField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryAccountIDByInvestorID(CTovrAccountIDByInvestorIDField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The request has two nine-byte texts, Text3 and Text4, while the answer has one, Text2. The
    // answer thus has no room to repeat the full selection. A client that must show what was asked
    // has to keep its request and find it again by nRequestID.
    virtual void OnRspQryCustPeriodCapiData(CTovrCustPeriodCapiDataField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The numbers in the field names are positions within one struct. Int5 is the fifth field both
    // in the request and in this record, and Real4 is the fourth field both here and in the
    // capital record, yet that says nothing about equal content. Copying fields between records
    // because their names match would be wrong.
    virtual void OnRspQryCustPeriodProfitData(CTovrCustPeriodProfitDataField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryShareIssuance(CTovrShareIssuanceField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                       bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryBondIssuance(CTovrBondIssuanceField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryShareEquityPledgeInfo(CTovrShareEquityPledgeInfoField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryHistoryCapital(CTovrHistoryCapitalField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryHistoryDelivery(CTovrHistoryDeliveryField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryHistoryFundDetail(CTovrHistoryFundDetailField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryHistoryHold(CTovrHistoryHoldField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bFlagBit1, bool bFlagBit2) {}
    // Historical orders have their own record type, separate from the CTovrOrderField of the
    // current queries and pushes. Code that joins history with today's orders has to convert one
    // of them first.
    virtual void OnRspQryHistoryOrderEX(CTovrHistoryOrderEXField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    // This answer ends with bIsLast, although the history answers around it have two flags.
    // Copying the signature of OnRspQryHistoryOrderEX would give a function that does not override
    // this one. The record type is different too, so the two order histories cannot share a
    // handler for the whole call.
    virtual void OnRspQryOneDayHistoryOrder(CTovrOneDayHistoryOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    virtual void OnRspQryHistoryTradeEX(CTovrHistoryTradeEXField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    // The answer is wider than the request: CTovrInputRemarkEventField has no nine-byte texts,
    // while this record has two, Text2 and Text3. CTovrUpdateRemarkEventField has the same field
    // sizes in the same order as this answer, so a later change has a matching place for each
    // field that arrives here.
    virtual void OnRspInputRemarkEvent(CTovrRspInputRemarkEventField* pRecord, NT_RspInfoField* pRspInfo,
                                       int nRequestID, bool bIsLast) {}
    // The record has the same layout as the answer to the input, 31 + 9 + 9 + 1 + 31 + 513 + 13 =
    // 607 bytes, but it is a type of its own. C++ does not convert one to the other, so shared
    // code has to copy the fields or be a template.
    virtual void OnRspUpdateRemarkEvent(CTovrRspUpdateRemarkEventField* pRecord, NT_RspInfoField* pRspInfo,
                                        int nRequestID, bool bIsLast) {}
    // The record holds a single text of 31 bytes, although the request to delete carries three
    // more. A client that wants to take the event off its list by those other texts must have kept
    // them from the request.
    virtual void OnRspDeleteRemarkEvent(CTovrRspDeleteRemarkEventField* pRecord, NT_RspInfoField* pRspInfo,
                                        int nRequestID, bool bIsLast) {}
    // The queried event repeats the seven fields of the input and update answers and adds Int8.
    // The seven take 607 bytes, so the 32-bit integer is aligned to byte 608 and the record is 612
    // bytes long. It is therefore not interchangeable with the shorter records.
    virtual void OnRspQryRemarkEvent(CTovrRemarkEventField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bIsLast) {}

    // Prices, order book and ticks.

    virtual void OnRspQryPriceDistributionInfo(CTovrPriceDistributionDataField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    // The extremum answer has two flags, while the distribution answer just before it has bIsLast.
    // The two look like a pair, but each needs its own test for the end of the answer.
    virtual void OnRspQryPriceExtremumInfo(CTovrPriceExtremumDataField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspInquiryQueueingOrders(CTovrQueueingOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                            bool bIsLast) {}
    // First-level volumes and queueing orders are separate answers with separate records. Both end
    // with bIsLast, so they can share the collecting code as long as the lists are kept apart by
    // nRequestID.
    virtual void OnRspInquiryFirstLevelVolumes(CTovrFirstLevelVolumesField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    /// For cTickType '1' to '6' the record in that position is set and the others are null; for '0' all are null.
    virtual void OnRspQrySequencedTickMD(char cTickType, CTovrLev2TransactionField* pTransaction,
                                         CTovrLev2OrderDetailField* pOrderDetail,
                                         CTovrLev2PHTransactionField* pPHTransaction, CTovrLev2XTSTickField* pXTSTick,
                                         CTovrLev2BondOrderDetailField* pBondOrderDetail,
                                         CTovrLev2BondTransactionField* pBondTransaction, NT_RspInfoField* pRspInfo,
                                         int nRequestID, bool bIsLast) {}
    /// For cTickType '1' to '7' the record in that position is set and the others are null; for '0' all are null.
    virtual void OnRspQryNGTStickSequencedTickMD(
        char cTickType, CTovrLev2TransactionField* pTransaction, CTovrLev2OrderDetailField* pOrderDetail,
        CTovrLev2PHTransactionField* pPHTransaction, CTovrLev2XTSTickField* pXTSTick,
        CTovrLev2BondOrderDetailField* pBondOrderDetail, CTovrLev2BondTransactionField* pBondTransaction,
        CTovrLev2NGTSTickField* pNGTSTick, NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionGreece(CTovrRspOptionGreeceField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bIsLast) {}
    // From here to the end of this section the answers have two flags again, after the tick
    // answers and OnRspQryOptionGreece with their bIsLast.
    virtual void OnRspQryBondDayQuotation(CTovrBondDayQuotationField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryGGTEODPrices(CTovrGGTEODPricesField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bFlagBit1, bool bFlagBit2) {}

    // Market data: pushed data.

    virtual void OnRtnSpecialMarketData(CTovrSpecialMarketDataField* pRecord) {}
    // OnRspSubFundsFlowMarketData belongs to this push but uses another record type. The push has
    // no verdict and no request number, so a failure of the subscription shows up there and not
    // here. A client that overrides this operation alone would see silence and not the reason for
    // it.
    virtual void OnRtnFundsFlowMarketData(CTovrFundsFlowMarketDataField* pRecord) {}
    /// No request starts this push.
    virtual void OnRtnEffectPriceMarketData(CTovrEffectPriceMarketDataField* pRecord) {}
    /// No request starts this push.
    virtual void OnRtnEffectVolumeMarketData(CTovrEffectVolumeMarketDataField* pRecord) {}
    // Unlike the two pushes before it, this one belongs to a subscription, answered by
    // OnRspSubEffectOrderDetail and OnRspUnSubEffectOrderDetail. Its record differs from both
    // acknowledgement types, so the three calls around one subscription bring three kinds of
    // record.
    virtual void OnRtnEffectOrderDetail(CTovrEffectOrderDetailField* pRecord) {}
    virtual void OnRtnEffectTradeDetail(CTovrEffectTradeDetailField* pRecord) {}
    virtual void OnRtnIndustryIndexData(CTovrIndustryIndexDataField* pRecord) {}
    virtual void OnRtnConceptionIndexData(CTovrConceptionIndexDataField* pRecord) {}
    virtual void OnRtnRegionIndexData(CTovrRegionIndexDataField* pRecord) {}
    // The six ranking pushes share CTovrIndexRankNDataField. The operation called is the plain
    // sign of which ranking has arrived, so a common handler should receive the kind from each
    // override. Storing the records in one place without it would let one ranking overwrite
    // another.
    virtual void OnRtnIndustryIndexUpRankNData(CTovrIndexRankNDataField* pRecord) {}
    virtual void OnRtnConceptionIndexUpRankNData(CTovrIndexRankNDataField* pRecord) {}
    virtual void OnRtnIndustryIndexDownRankNData(CTovrIndexRankNDataField* pRecord) {}
    virtual void OnRtnConceptionIndexDownRankNData(CTovrIndexRankNDataField* pRecord) {}
    virtual void OnRtnIndustryIndexUpperLimitRankNData(CTovrIndexRankNDataField* pRecord) {}
    virtual void OnRtnConceptionIndexUpperLimitRankNData(CTovrIndexRankNDataField* pRecord) {}
    // The subscription behind this push is acknowledged without a record, so the first record a
    // client sees for it is the data itself. A display that needs to name the subscription earlier
    // must rely on what it asked for.
    virtual void OnRtnStockHeaderData(CTovrStockHeaderDataField* pRecord) {}
    virtual void OnRtnStockIndexData(CTovrStockIndexDataField* pRecord) {}

    // Reference information, continued.

    virtual void OnRspQryCBondConvPrice(CTovrCBondConvPriceField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryChinaClosedFund(CTovrChinaClosedFundField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryChinaHedgeFund(CTovrChinaHedgeFundField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryChinaMutualFund(CTovrChinaMutualFundField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bFlagBit1, bool bFlagBit2) {}
    // Option, index future, commodity future and gold prices come as four different types through
    // four operations. A common price table needs a conversion for each of them, while the
    // two-flag ending is the same for the four.
    virtual void OnRspQryChinaOptionEodPrices(CTovrChinaOptionEodPricesField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCindexfutureseodPrices(CTovrCindexfutureseodPricesField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCMoneyMarketDailyFIncome(CTovrCMoneyMarketDailyFIncomeField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                  bool bFlagBit2) {}
    virtual void OnRspQryCommodityFuturesPrice(CTovrCommodityFuturesPriceField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryGoldSpotPrices(CTovrGoldSpotPricesField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    // The constituents of regions are answered here, away from those of industries and conceptions
    // in the earlier part. The parameters follow the same pattern with a record type of its own. A
    // change to the handling of constituents has to look in both places.
    virtual void OnRspQryRegionConstituentsInfo(CTovrRegionConstituentsDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryChinaMFDividend(CTovrChinaMFDividendField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryAShareTradingSuspension(CTovrAShareTradingSuspensionField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryAShareLeadingIndex(CTovrAShareLeadingIndexField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The record type is the same as for OnRspQryAShareLeadingIndex, so one function can read
    // both. The results answer different requests, though, and should be kept under their own
    // nRequestID so that a selected set does not replace the full answer.
    virtual void OnRspQrySelectedAShareLeadingIndex(CTovrAShareLeadingIndexField* pRecord, NT_RspInfoField* pRspInfo,
                                                    int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryAShareConsecutiveUp(CTovrAShareConsecutiveUpField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryASharePreviousName(CTovrASharePreviousNameField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}

    // Stock account: investor services.

    virtual void OnRspQryBigInvestorInfo(CTovrBigInvestorInfoField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    // Statistics come in a record with two integers and seven doubles, next to two short texts.
    // The request also has an integer, Int2, and no field in the answer has that name. A client
    // that needs the value it sent has to keep it.
    virtual void OnRspQryOrderStatistics(CTovrOrderStatisticsField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    // The record handed over has the type of a request, CTovrReqInvestorApplyNodeField, and not
    // the CTovrInvestorApplyNodeField of the query that follows. Code that stores applications
    // must accept both types if it wants to enter a new one straight from this answer.
    virtual void OnRspInvestorApplyNode(CTovrReqInvestorApplyNodeField* pRecord, NT_RspInfoField* pRspInfo,
                                        int nRequestID, bool bIsLast) {}
    virtual void OnRspQryInvestorApplyNode(CTovrInvestorApplyNodeField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    // This answer has the two-flag form, unlike the other investor services in this section, which
    // end with bIsLast. The record has no pointers and can be copied by assignment, including its
    // two 51-byte texts.
    virtual void OnRspQryBankTransInfo(CTovrBankTransInfoField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                       bool bFlagBit1, bool bFlagBit2) {}

    // Rapid index data.

    virtual void OnRspSubRapidSecurityIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bIsLast) {}
    // The record identifies the code whose subscription was to end, and the verdict says whether
    // that worked. The data itself has its own type and comes through OnRtnRapidSecurityIndexData,
    // so the handler for the data never sees this record.
    virtual void OnRspUnSubRapidSecurityIndexData(CTovrSpecificSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                                  int nRequestID, bool bIsLast) {}
    virtual void OnRtnRapidSecurityIndexData(CTovrRapidSecurityIndexDataField* pRecord) {}

    // Credit account: queries and histories.

    virtual void OnRspQryCreditInvestor(CTovrCreditInvestorField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspQryCreditShareholderAccount(CTovrCreditShareholderAccountField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // CTovrCreditTradingAccountField is also the type pushed by OnRtnCreditTradingAccount. It is
    // separate from the stock account's record, so a client that handles both accounts needs two
    // sets of reading code even where the operations are named alike.
    virtual void OnRspQryCreditTradingAccount(CTovrCreditTradingAccountField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditOrder(CTovrCreditOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bIsLast) {}
    // The credit account speaks of cancelled orders where the stock account has order actions. The
    // paged form, OnRspQryCreditCancelOrderByPage, delivers the same record type, so the reading
    // code can serve both and the ending has to be handled separately.
    virtual void OnRspQryCreditCancelOrder(CTovrCreditCancelOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditTrade(CTovrCreditTradeField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bIsLast) {}
    // The three paged credit answers deliver the types of the plain queries for orders, cancelled
    // orders and trades. They end with two flags instead of bIsLast, so a shared collector must be
    // told by each override how its answer ends.
    virtual void OnRspQryCreditOrderByPage(CTovrCreditOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                           bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditCancelOrderByPage(CTovrCreditCancelOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditTradeByPage(CTovrCreditTradeField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                           bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditPosition(CTovrCreditPositionField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspQryCreditFundTransferDetail(CTovrCreditFundTransferDetailField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditPositionTransferDetail(CTovrCreditPositionTransferDetailField* pRecord,
                                                      NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditCreditTransfer(CTovrCreditCreditTransferField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bIsLast) {}
    // Cancelled credit transfers come apart from the transfers of OnRspQryCreditCreditTransfer, in
    // a type of their own. A full picture takes both answers, and neither one signals that the
    // other is complete.
    virtual void OnRspQryCreditCancelCreditTransfer(CTovrCreditCancelCreditTransferField* pRecord,
                                                    NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditInvestorCreditInfo(CTovrCreditInvestorCreditInfoField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditInvestorCreditInterestRate(CTovrCreditInvestorCreditInterestRateField* pRecord,
                                                          NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditCreditDebt(CTovrCreditCreditDebtField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditCondOrder(CTovrCreditCondOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    virtual void OnRspQryCreditCancelCondOrder(CTovrCreditCancelCondOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditIPOInfo(CTovrCreditIPOInfoField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                       bool bIsLast) {}
    virtual void OnRspQryCreditIPOQuota(CTovrCreditIPOQuotaField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspQryCreditIPONumberResult(CTovrCreditIPONumberResultField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditIPOMatchNumberResult(CTovrCreditIPOMatchNumberResultField* pRecord,
                                                    NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // This is the type that OnRtnCreditInvestorRealTimeCreditInfo pushes, so the queried and the
    // pushed figures can go through one function. The record of OnRspQryCreditInvestorCreditInfo
    // is a different type and does not fit there.
    virtual void OnRspQryCreditInvestorRealTimeCreditInfo(CTovrCreditInvestorRealTimeCreditInfoField* pRecord,
                                                          NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditDebtExtend(CTovrCreditDebtExtendField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditPeripheryFundTransferDetail(CTovrCreditPeripheryFundTransferDetailField* pRecord,
                                                           NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditShareholderSpecPrivilege(CTovrCreditShareholderSpecPrivilegeField* pRecord,
                                                        NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditRationalInfo(CTovrCreditRationalInfoField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    // The credit account has its own periphery types as well. The stock handler for periphery
    // positions cannot take this record, even though the two operation names differ in a single
    // word.
    virtual void OnRspQryCreditPeripheryPositionTransferDetail(CTovrCreditPeripheryPositionTransferDetailField* pRecord,
                                                               NT_RspInfoField* pRspInfo, int nRequestID,
                                                               bool bIsLast) {}
    virtual void OnRspInquiryCreditJZFund(CTovrCreditRspInquiryJZFundField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}
    // The stock counterpart, OnRspQryHisShareProfit, ends with two flags, but this one ends with
    // bIsLast. A stock handler copied for the credit account must change its last parameters as
    // well as its record type, or it will not override this operation.
    virtual void OnRspQryCreditHisShareProfit(CTovrCreditHisShareProfitField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditHistoryCapital(CTovrCreditHistoryCapitalField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditHistoryDelivery(CTovrCreditHistoryDeliveryField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditHistoryFundDetail(CTovrCreditHistoryFundDetailField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditHistoryHold(CTovrCreditHistoryHoldField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditHistoryOrderEX(CTovrCreditHistoryOrderEXField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditHistoryTradeEX(CTovrCreditHistoryTradeEXField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryCreditCustPeriodCapiData(CTovrCreditCustPeriodCapiDataField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                  bool bFlagBit2) {}
    virtual void OnRspQryCreditCustPeriodProfitData(CTovrCreditCustPeriodProfitDataField* pRecord,
                                                    NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                    bool bFlagBit2) {}
    // Here bIsLast returns for a single answer between histories that have two flags. The debt
    // history that follows has the two flags again, so the two debt answers need different tests
    // for their end.
    virtual void OnRspQryCreditCustLastDayDebt(CTovrCreditCustLastDayDebtField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    virtual void OnRspQryCreditHistoryDebtInfo(CTovrCreditHistoryDebtInfoField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}

    // Credit account: pushed data and its subscriptions.

    virtual void OnRtnCreditPosition(CTovrCreditPositionField* pRecord) {}
    // The type is shared with OnRspQryCreditOrder and its paged form. A client that queries and
    // subscribes at the same time may meet the same order by both ways, so its store should
    // replace an entry and not append blindly.
    virtual void OnRtnCreditOrder(CTovrCreditOrderField* pRecord) {}
    virtual void OnRtnCreditTrade(CTovrCreditTradeField* pRecord) {}
    virtual void OnRtnCreditTradingAccount(CTovrCreditTradingAccountField* pRecord) {}
    // The credit account has this fifth push besides position, order, trade and trading account,
    // which the stock account has too. Its subscription has its own pair of answers, so
    // subscribing to the trading account does not stand in for it.
    virtual void OnRtnCreditInvestorRealTimeCreditInfo(CTovrCreditInvestorRealTimeCreditInfoField* pRecord) {}
    // The ten subscription answers from here on follow the stock pattern, with a verdict and no
    // record. Since stock and credit answers have the same parameter list, the word Credit in the
    // name is what separates them. A handler that leaves it out overrides the stock operation
    // instead.
    virtual void OnRspSubRtnCreditPosition(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnCreditPosition(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnCreditOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnCreditOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnCreditTrade(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnCreditTrade(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnCreditTradingAccount(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnCreditTradingAccount(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnCreditInvestorRealTimeCreditInfo(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnCreditInvestorRealTimeCreditInfo(NT_RspInfoField* pRspInfo, int nRequestID,
                                                               bool bIsLast) {}

    // Market watch and fingerprint records.

    virtual void OnRspSubRtnMarketWatch(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // The class has an answer for starting this subscription and this push, but no answer for
    // ending it. The client therefore gets no verdict here on an end, and a state machine built
    // for the paired subscriptions should not wait for one.
    virtual void OnRtnMarketWatch(CTovrRtnMarketWatchField* pRecord) {}
    virtual void OnRspQryFingerPrintRegisterRecord(CTovrFingerPrintRegisterRecordField* pRecord,
                                                   NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}

    // Valuations, statements, classes and ESG indexes.

    virtual void OnRspQryCCBondValuation(CTovrCCBondValuationField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    virtual void OnRspQryCBondDescription(CTovrCBondDescriptionField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}
    // This answer starts the two-flag form in this section. The two bond answers before it end
    // with bIsLast, so the signature cannot be copied from the operation above.
    virtual void OnRspQryAIndexValuation(CTovrAIndexValuationField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryAShareBalanceSheet(CTovrAShareBalanceSheetField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryAShareIncome(CTovrAShareIncomeField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                      bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryAShareCashFlow(CTovrAShareCashFlowField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bFlagBit1, bool bFlagBit2) {}
    // CTovrIndustryClassInfoField is separate from CTovrSWIndustriesClassField, which
    // OnRspQrySWIndustriesClass delivers. The two classifications reach the client through
    // different operations and should not be filed as one.
    virtual void OnRspQryIndustryClassInfo(CTovrIndustryClassInfoField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQrySTAShareDescription(CTovrSTAShareDescriptionField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryEsgBondIndexValue(CTovrEsgBondIndexValueField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The indexes for bonds, stocks and Hong Kong stocks have one operation and one type each. The
    // closing flags agree, so a template over the record type can serve the three.
    virtual void OnRspQryEsgStockIndexValue(CTovrEsgStockIndexValueField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryEsgHKStockIndexValue(CTovrEsgHKStockIndexValueField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bFlagBit1, bool bFlagBit2) {}

    // Index data.

    virtual void OnRspQryIndustryIndexMinKData(CTovrIndustryIndexMinKDataField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryConceptionIndexMinKData(CTovrConceptionIndexMinKDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The up and down lists of industries and conceptions share CTovrIndexUpDownTopNDataField over
    // four operations. A common handler must be told both the direction and the kind of index,
    // since the parameter type gives neither.
    virtual void OnRspQryIndustryIndexUpTopNData(CTovrIndexUpDownTopNDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bIsLast) {}
    virtual void OnRspQryIndustryIndexDownTopNData(CTovrIndexUpDownTopNDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                   int nRequestID, bool bIsLast) {}
    virtual void OnRspQryConceptionIndexUpTopNData(CTovrIndexUpDownTopNDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                   int nRequestID, bool bIsLast) {}
    virtual void OnRspQryConceptionIndexDownTopNData(CTovrIndexUpDownTopNDataField* pRecord, NT_RspInfoField* pRspInfo,
                                                     int nRequestID, bool bIsLast) {}
    // The hottest lists use a different type from the up and down lists, though they end with
    // bIsLast in the same way. The minute data on either side of these lists has two flags, so the
    // section switches form twice.
    virtual void OnRspQryIndustryIndexHottestTopNData(CTovrIndexHottestTopNDataField* pRecord,
                                                      NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryConceptionIndexHottestTopNData(CTovrIndexHottestTopNDataField* pRecord,
                                                        NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryStockIndexMinKData(CTovrStockIndexMinKDataField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}

    // Related securities, bonds and funds.

    virtual void OnRspQryAHRelatedSecurities(CTovrAHRelatedSecuritiesField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryChinaMutualFundTrackingIndex(CTovrChinaMutualFundTrackingIndexField* pRecord,
                                                      NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                      bool bFlagBit2) {}
    virtual void OnRspQryCBondAmount(CTovrCBondAmountField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryChinaMutualFundFloatShare(CTovrChinaMutualFundFloatShareField* pRecord,
                                                   NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                   bool bFlagBit2) {}

    // Option account: histories and queries.

    virtual void OnRspQryOptionHistoryOrder(CTovrOptionHistoryOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    // The eight option histories at the head of this section have two flags, while the option
    // queries that start with OnRspQryOptionInvestor have bIsLast. The change comes in the middle
    // of the section without a heading, so the end of the parameter list is worth checking for
    // each override.
    virtual void OnRspQryOptionHistoryDelivery(CTovrOptionHistoryDeliveryField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryOptionCombinationStrategyHold(CTovrOptionCombinationStrategyHoldField* pRecord,
                                                       NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                       bool bFlagBit2) {}
    virtual void OnRspQryOptionHistoryDepositApply(CTovrOptionHistoryDepositApplyField* pRecord,
                                                   NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                   bool bFlagBit2) {}
    virtual void OnRspQryOptionHistoryMoneyDetail(CTovrOptionHistoryMoneyDetailField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                  bool bFlagBit2) {}
    virtual void OnRspQryOptionHistoryMoneyInfo(CTovrOptionHistoryMoneyInfoField* pRecord, NT_RspInfoField* pRspInfo,
                                                int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryOptionHistoryQuotations(CTovrOptionHistoryQuotationsField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryOptionHistoryVarietyHold(CTovrOptionHistoryVarietyHoldField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bFlagBit1,
                                                  bool bFlagBit2) {}
    virtual void OnRspQryOptionInvestor(CTovrOptionInvestorField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspQryOptionShareholderAccount(CTovrOptionShareholderAccountField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionTradingAccount(CTovrOptionTradingAccountField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bIsLast) {}
    // The same record type comes from the paged query and from OnRtnOptionOrder. Reading code can
    // be shared by the three, but the push has no verdict, so the error check belongs in the two
    // answers and not in the shared part.
    virtual void OnRspQryOptionOrder(CTovrOptionOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bIsLast) {}
    virtual void OnRspQryOptionTrade(CTovrOptionTradeField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                     bool bIsLast) {}
    virtual void OnRspQryOptionPosition(CTovrOptionPositionField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspQryOptionFundTransferDetail(CTovrOptionFundTransferDetailField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionPositionTransferDetail(CTovrOptionPositionTransferDetailField* pRecord,
                                                      NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // OnRspQryOptionCancelOrderByPage delivers this type too. The class has no push with it, so
    // cancel records of the option account arrive by query, plain or paged.
    virtual void OnRspQryOptionCancelOrder(CTovrOptionCancelOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                           int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionCondOrder(CTovrOptionCondOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    virtual void OnRspQryOptionCancelCondOrder(CTovrOptionCancelCondOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionInvestorLimitPosition(CTovrOptionInvestorLimitPositionField* pRecord,
                                                     NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionOrderFundDetail(CTovrOptionOrderFundDetailField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionTradingNotice(CTovrOptionTradingNoticeField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionExercise(CTovrOptionExerciseField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspQryOptionLock(CTovrOptionLockField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                    bool bIsLast) {}
    virtual void OnRspQryOptionLockPosition(CTovrOptionLockPositionField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionInvestorMarginFee(CTovrOptionInvestorMarginFeeField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bIsLast) {}
    // The transfer of stock positions within the option account has its own type, apart from the
    // option position transfers of OnRspQryOptionPositionTransferDetail. The positions are split
    // the same way, so a complete view of the account needs the stock and the option answers.
    virtual void OnRspQryOptionStockPositionTransferDetail(CTovrOptionStockPositionTransferDetailField* pRecord,
                                                           NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionStockPosition(CTovrOptionStockPositionField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionCombPosition(CTovrOptionCombPositionField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionCombPosDetail(CTovrOptionCombPosDetailField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionInvestorLimitAmount(CTovrOptionInvestorLimitAmountField* pRecord,
                                                   NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // The action on a combination order and the order itself are separate answers. The order type
    // is also pushed by OnRtnOptionCombOrder, while no push has the action type. A client that
    // follows orders live still has to query for these records.
    virtual void OnRspQryOptionCombOrderAction(CTovrOptionCombOrderActionField* pRecord, NT_RspInfoField* pRspInfo,
                                               int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionCombOrder(CTovrOptionCombOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                         bool bIsLast) {}
    virtual void OnRspQryOptionCombExercise(CTovrOptionCombExerciseField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionCombExerciseAction(CTovrOptionCombExerciseActionField* pRecord,
                                                  NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionExerciseAppointment(CTovrOptionExerciseAppointmentField* pRecord,
                                                   NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionStockDisposal(CTovrOptionStockDisposalField* pRecord, NT_RspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {}
    // Exercise, combined exercise, lock and stock disposal each have a main record and an action
    // record. The main ones are pushed as well, and the action ones come by query. Treating a
    // pushed main record as the action record would not compile, since the types are unrelated.
    virtual void OnRspQryOptionStockDisposalAction(CTovrOptionStockDisposalActionField* pRecord,
                                                   NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionLockAction(CTovrOptionLockActionField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionExerciseAction(CTovrOptionExerciseActionField* pRecord, NT_RspInfoField* pRspInfo,
                                              int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionCombSecurity(CTovrOptionCombSecurityField* pRecord, NT_RspInfoField* pRspInfo,
                                            int nRequestID, bool bIsLast) {}
    virtual void OnRspQryOptionSecurity(CTovrOptionSecurityField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                        bool bIsLast) {}
    virtual void OnRspQryOptionInsufficientCoveredStockPosition(
        CTovrOptionInsufficientCoveredStockPositionField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
        bool bIsLast) {}
    virtual void OnRspInquiryOptionJZFund(CTovrOptionRspInquiryJZFundField* pRecord, NT_RspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {}
    // The paged option queries stand after the plain ones and not beside them. They deliver the
    // types of OnRspQryOptionOrder, OnRspQryOptionCancelOrder and OnRspQryOptionTrade and end with
    // two flags. Sorting them next to their plain forms would shift the entries of the operations
    // between.
    virtual void OnRspQryOptionOrderByPage(CTovrOptionOrderField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                           bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryOptionCancelOrderByPage(CTovrOptionCancelOrderField* pRecord, NT_RspInfoField* pRspInfo,
                                                 int nRequestID, bool bFlagBit1, bool bFlagBit2) {}
    virtual void OnRspQryOptionTradeByPage(CTovrOptionTradeField* pRecord, NT_RspInfoField* pRspInfo, int nRequestID,
                                           bool bFlagBit1, bool bFlagBit2) {}

    // Option account: pushed data and its subscriptions.

    virtual void OnRtnOptionPosition(CTovrOptionPositionField* pRecord) {}
    virtual void OnRtnOptionOrder(CTovrOptionOrderField* pRecord) {}
    virtual void OnRtnOptionTrade(CTovrOptionTradeField* pRecord) {}
    virtual void OnRtnOptionTradingAccount(CTovrOptionTradingAccountField* pRecord) {}
    // The pushes from here to OnRtnOptionLock have no counterpart in the stock and credit
    // accounts. Each uses the record type of the query with the matching name, so the code that
    // reads the queried record also fits the pushed one.
    virtual void OnRtnOptionCombExercise(CTovrOptionCombExerciseField* pRecord) {}
    virtual void OnRtnOptionCombOrder(CTovrOptionCombOrderField* pRecord) {}
    virtual void OnRtnOptionStockDisposal(CTovrOptionStockDisposalField* pRecord) {}
    virtual void OnRtnOptionExercise(CTovrOptionExerciseField* pRecord) {}
    virtual void OnRtnOptionLock(CTovrOptionLockField* pRecord) {}
    // Nine pushes are followed by eighteen answers, one for starting and one for ending each
    // subscription. The nine verdicts are independent, so a client should keep a state for each
    // kind and renew the ones it needs after the link was lost.
    virtual void OnRspSubRtnOptionPosition(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionPosition(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnOptionOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnOptionTrade(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionTrade(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnOptionTradingAccount(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionTradingAccount(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // Combined exercises are subscribed apart from the plain exercises answered by
    // OnRspSubRtnOptionExercise. Success for one does not open the other, and the names differ by
    // four letters while the parameters are the same.
    virtual void OnRspSubRtnOptionCombExercise(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionCombExercise(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnOptionCombOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionCombOrder(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnOptionStockDisposal(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionStockDisposal(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnOptionExercise(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspUnSubRtnOptionExercise(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    virtual void OnRspSubRtnOptionLock(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
    // This is the last entry of the table, so a new operation placed after it leaves the earlier
    // entries where they are. That does not cover clients already built: their objects have no
    // such entry, and a library that called it on them would read past the operations they know.
    // Library and clients must then be rebuilt together.
    virtual void OnRspUnSubRtnOptionLock(NT_RspInfoField* pRspInfo, int nRequestID, bool bIsLast) {}
};

}  // namespace OMBRELAPI

#pragma GCC diagnostic pop
#pragma GCC visibility pop
