/*
 * Turns calls of the public API into messages: a request method adds its fixed message id to what
 * the caller passes, hands it to an inherited sender and returns that sender's result. Most
 * requests use Request, with or without a record; subscriptions by security code use
 * SendSubMDField; login, logout and two further requests have senders of their own. The life cycle
 * methods work on the shared m_pNetworkApi, and RegisterSpi puts the user's callback object behind
 * a wrapper that it registers there. No two methods share a message id, so a new line needs an id
 * that is not yet used in any group.
 */
#pragma once

#include <forward_list>

#include "api/requester.h"
#include "dispatch/network_adapter.h"
#include "ombrel/ombrelapi.h"

namespace OMBRELAPI {

/// The API object: its life cycle, and a line for each request that gives the message id and the way to send it.
class CTovrApiImp final : public COmbrelExtendedApi, private CRequester {
public:
    // Forwards to m_pNetworkApi and leaves the wrappers in m_pReqSpi in place, so a callback that
    // is still running keeps the object it runs on.
    void Release() override;
    // With blocking set, the caller's thread stays in the network loop and gets the result of its
    // Run. Without it, kCannotStart is the one result passed on and every other becomes 0, so 0
    // does not tell whether this very call started the loop.
    int Run(bool blocking) override;
    // Passes both arguments straight to RegisterAddress and returns nothing, so a rule about the
    // form of the host or the range of the port has its place there.
    void RegisterFront(char* host, int port) override;
    // Each call builds a new wrapper at the front of m_pReqSpi and registers its address, even
    // when the same spi comes again, so the list grows with every call. The wrapper is given the
    // addresses of m_bConnected and m_bLoggedIn, which therefore have to outlive it. A
    // forward_list does not move its nodes when more are added, so the registered address stays
    // valid; a vector could move them and leave the network API with a dangling pointer.
    void RegisterSpi(COmbrelSpi* spi) override;

    // clang-format off

    // Login
    int ReqUserLogin(CTovrReqUserLoginField* record, int requestId) override { return Login(0xA001, record, requestId); }
    // The one request that goes through SendCopy. A line copied from a neighbour would bring
    // Request with it and bypass that sender.
    int ReqUserLogout(CTovrUserLogoutField* record, int requestId) override { return SendCopy(0xA003, record, requestId); }
    // One of two requests that go through RequestWithPassword; the other is
    // ReqInquiryBankAccountFund. Both senders take the same three arguments, so a mix-up with
    // Request is easy to overlook.
    int ReqCheckLoginRight(CTovrReqCheckLoginRightField* record, int requestId) override { return RequestWithPassword(0xAA01, record, requestId); }

    // Stock account
    int ReqInquiryJZFund(CTovrReqInquiryJZFundField* record, int requestId) override { return Request(0xA005, record, requestId); }
    // Differs from ReqInquiryJZFund above in more than the id: that one uses plain Request, this
    // one RequestWithPassword. Keep the sender when the line is edited.
    int ReqInquiryBankAccountFund(CTovrReqInquiryBankAccountFundField* record, int requestId) override { return RequestWithPassword(0xA007, record, requestId); }
    // From here to 0xA033 the ids rise by 2 from line to line, so a mistyped one stands out when
    // reading down the column. 0xA009 and 0xA00B, which the step from 0xA007 passes over, are not
    // used in this class.
    int ReqQryInvestor(CTovrQryInvestorField* record, int requestId) override { return Request(0xA00D, record, requestId); }
    int ReqQryShareholderAccount(CTovrQryShareholderAccountField* record, int requestId) override { return Request(0xA00F, record, requestId); }
    // The record type also serves ReqQryOrderByPage, so a change to its fields affects both 0xA011
    // and 0xABB0.
    int ReqQryOrder(CTovrQryOrderField* record, int requestId) override { return Request(0xA011, record, requestId); }
    // This record type is likewise shared, with ReqQryOrderActionByPage under 0xABB2.
    int ReqQryOrderAction(CTovrQryOrderActionField* record, int requestId) override { return Request(0xA013, record, requestId); }
    int ReqQryTrade(CTovrQryTradeField* record, int requestId) override { return Request(0xA015, record, requestId); }
    int ReqQryTradingAccount(CTovrQryTradingAccountField* record, int requestId) override { return Request(0xA017, record, requestId); }
    int ReqQryPosition(CTovrQryPositionField* record, int requestId) override { return Request(0xA019, record, requestId); }
    int ReqQryIPOQuota(CTovrQryIPOQuotaField* record, int requestId) override { return Request(0xA01B, record, requestId); }
    int ReqQryFundTransferDetail(CTovrQryFundTransferDetailField* record, int requestId) override { return Request(0xA01D, record, requestId); }
    int ReqQryPositionTransferDetail(CTovrQryPositionTransferDetailField* record, int requestId) override { return Request(0xA01F, record, requestId); }
    int ReqQryPrematurityRepoOrder(CTovrQryPrematurityRepoOrderField* record, int requestId) override { return Request(0xA021, record, requestId); }
    int ReqQryCondOrder(CTovrQryCondOrderField* record, int requestId) override { return Request(0xA023, record, requestId); }
    int ReqQryCondOrderAction(CTovrQryCondOrderActionField* record, int requestId) override { return Request(0xA025, record, requestId); }
    int ReqQryIPONumberResult(CTovrQryIPONumberResultField* record, int requestId) override { return Request(0xA027, record, requestId); }
    int ReqQryIPOMatchNumberResult(CTovrQryIPOMatchNumberResultField* record, int requestId) override { return Request(0xA029, record, requestId); }
    int ReqQryShareholderSpecPrivilege(CTovrQryShareholderSpecPrivilegeField* record, int requestId) override { return Request(0xA02B, record, requestId); }
    int ReqQryRationalInfo(CTovrQryRationalInfoField* record, int requestId) override { return Request(0xA02D, record, requestId); }
    int ReqQryPeripheryFundTransferDetail(CTovrQryPeripheryFundTransferDetailField* record, int requestId) override { return Request(0xA02F, record, requestId); }
    int ReqQryIPOInfo(CTovrQryIPOInfoField* record, int requestId) override { return Request(0xA031, record, requestId); }
    int ReqQryPeripheryPositionTransferDetail(CTovrQryPeripheryPositionTransferDetailField* record, int requestId) override { return Request(0xA033, record, requestId); }
    // The doubled Req is intended: here the method name is Req followed by the record's name
    // without CTovr and Field, and that name begins with Req itself. The names come from the
    // interface this class overrides, so shortening one here alone would make override fail to
    // compile.
    int ReqReqQryHisShareProfit(CTovrReqQryHisShareProfitField* record, int requestId) override { return Request(0xAA43, record, requestId); }
    int ReqReqQryAccountIDByInvestorID(CTovrReqQryAccountIDByInvestorIDField* record, int requestId) override { return Request(0xAA45, record, requestId); }
    int ReqReqQryCustPeriodCapiData(CTovrReqQryCustPeriodCapiDataField* record, int requestId) override { return Request(0xAA47, record, requestId); }
    int ReqReqQryCustPeriodProfitData(CTovrReqQryCustPeriodProfitDataField* record, int requestId) override { return Request(0xAA49, record, requestId); }
    // The ids go from 0xAA49 to 0xAA51 because 0xAA4B, 0xAA4D and 0xAA4F belong to the issuance
    // and pledge requests in the reference group.
    int ReqReqQryHistoryCapital(CTovrReqQryHistoryCapitalField* record, int requestId) override { return Request(0xAA51, record, requestId); }
    int ReqReqQryHistoryDelivery(CTovrReqQryHistoryDeliveryField* record, int requestId) override { return Request(0xAA53, record, requestId); }
    int ReqReqQryHistoryFundDetail(CTovrReqQryHistoryFundDetailField* record, int requestId) override { return Request(0xAA55, record, requestId); }
    int ReqReqQryHistoryHold(CTovrReqQryHistoryHoldField* record, int requestId) override { return Request(0xAA57, record, requestId); }
    int ReqReqQryHistoryOrderEX(CTovrReqQryHistoryOrderEXField* record, int requestId) override { return Request(0xAA59, record, requestId); }
    int ReqReqQryHistoryTradeEX(CTovrReqQryHistoryTradeEXField* record, int requestId) override { return Request(0xAA5B, record, requestId); }
    // The three requests that enter, update and delete a remark take the same path as the query
    // under 0xAA67. Nothing but the id and the record type sets them apart from a read, so an
    // exchanged id is not a harmless slip here.
    int ReqInputRemarkEvent(CTovrInputRemarkEventField* record, int requestId) override { return Request(0xAA61, record, requestId); }
    int ReqUpdateRemarkEvent(CTovrUpdateRemarkEventField* record, int requestId) override { return Request(0xAA63, record, requestId); }
    int ReqDeleteRemarkEvent(CTovrDeleteRemarkEventField* record, int requestId) override { return Request(0xAA65, record, requestId); }
    int ReqQryRemarkEvent(CTovrQryRemarkEventField* record, int requestId) override { return Request(0xAA67, record, requestId); }
    // An even id right after the odd 0xAA9F, which is ReqQryChinaOptionEodPrices. Ids are usually
    // at least 2 apart, but this pair shows that the gap cannot be relied on.
    int ReqQryOneDayHistoryOrder(CTovrReqQryOneDayHistoryOrderField* record, int requestId) override { return Request(0xAAA0, record, requestId); }
    // The groups follow the subject and not the number: 0xAB24, between this id and the next one,
    // is ReqQryASharePreviousName in the reference group.
    int ReqQryOrielLoginRecord(CTovrReqQryOrielLoginRecordField* record, int requestId) override { return Request(0xAB22, record, requestId); }
    int ReqQryBigInvestorInfo(CTovrQryBigInvestorInfoField* record, int requestId) override { return Request(0xAB26, record, requestId); }
    int ReqQryOrderStatistics(CTovrQryOrderStatisticsField* record, int requestId) override { return Request(0xAB28, record, requestId); }
    // Uses the form of Request without a record, so the message id and the request id are all that
    // this line supplies. No account or security can be chosen here.
    int SubscribeRtnPosition(int requestId) override { return Request(0xAB90, requestId); }
    // Ending a subscription is a request with an id of its own, 2 above the one that starts it. It
    // takes its own request id, and nothing here links that to the id used for subscribing.
    int UnSubscribeRtnPosition(int requestId) override { return Request(0xAB92, requestId); }
    int SubscribeRtnOrder(int requestId) override { return Request(0xAB94, requestId); }
    int UnSubscribeRtnOrder(int requestId) override { return Request(0xAB96, requestId); }
    // The stock pairs end with 0xAB9A; the numbering goes on at 0xAB9C with the pairs of the
    // credit account.
    int SubscribeRtnTrade(int requestId) override { return Request(0xAB98, requestId); }
    int UnSubscribeRtnTrade(int requestId) override { return Request(0xAB9A, requestId); }
    // Takes the same record type as ReqQryOrder, so the compiler cannot notice when 0xABB0 and
    // 0xA011 are exchanged. The id decides whether the paged form is meant.
    int ReqQryOrderByPage(CTovrQryOrderField* record, int requestId) override { return Request(0xABB0, record, requestId); }
    int ReqQryOrderActionByPage(CTovrQryOrderActionField* record, int requestId) override { return Request(0xABB2, record, requestId); }
    // Pairs with ReqQryTrade, 0xA015, through the shared record type. The paged stock queries take
    // 0xABB0 to 0xABB4, and the credit ones follow from 0xABB6.
    int ReqQryTradeByPage(CTovrQryTradeField* record, int requestId) override { return Request(0xABB4, record, requestId); }
    // Stands apart from the other stock subscriptions at 0xAB90 to 0xAB9A, but keeps their pattern
    // of ending under the id 2 higher.
    int SubscribeRtnTradingAccount(int requestId) override { return Request(0xABC0, requestId); }
    int UnSubscribeRtnTradingAccount(int requestId) override { return Request(0xABC2, requestId); }
    int ReqInvestorApplyNode(CTovrReqInvestorApplyNodeField* record, int requestId) override { return Request(0xAC00, record, requestId); }
    int ReqQryInvestorApplyNode(CTovrQryInvestorApplyNodeField* record, int requestId) override { return Request(0xAC02, record, requestId); }
    // The last id of this run in the group; 0xAC06 and the even ids after it are index ranking
    // subscriptions under market data.
    int ReqQryBankTransInfo(CTovrQryBankTransInfoField* record, int requestId) override { return Request(0xAC04, record, requestId); }
    // Shares the 0xAEE0 range with the paged option queries and ReqQrySequencedTickMD, although it
    // is listed with the stock account.
    int ReqQryFingerPrintRegisterRecord(CTovrReqQryFingerPrintRegisterRecordField* record, int requestId) override { return Request(0xAEEE, record, requestId); }

    // Market data
    int ReqInquiryQueueingOrders(CTovrInquiryQueueingOrdersField* record, int requestId) override { return Request(0xAA6D, record, requestId); }
    // No request id is taken, unlike in the subscriptions above, and codes must hold at least
    // count entries. WriteCodeList builds such a list and refuses it whole when it is too long:
    // six-character codes without a threshold take 9 characters each with the separator, so 1704
    // of them fit into 15344 and one more makes it return false.
    int SubscribeSpecialMarketData(char** codes, int count, char exchange) override { return SendSubMDField(0xAA73, codes, count, exchange, nullptr); }
    // Names the codes to drop rather than an earlier call, so a caller can end part of what was
    // subscribed together. The exchange goes along again, since it is part of each item, as in
    // AB_1.
    int UnSubscribeSpecialMarketData(char** codes, int count, char exchange) override { return SendSubMDField(0xAA75, codes, count, exchange, nullptr); }
    // One exchange holds for the whole array. Codes of two exchanges need two calls, because
    // WriteCodeList puts the same suffix behind every code.
    int SubscribeFundsFlowMarketData(char** codes, int count, char exchange) override { return SendSubMDField(0xAA77, codes, count, exchange, nullptr); }
    int UnSubscribeFundsFlowMarketData(char** codes, int count, char exchange) override { return SendSubMDField(0xAA79, codes, count, exchange, nullptr); }
    // The interface has no exchange for these indices, so the character '0' is filled in.
    // WriteCodeList writes the same item, such as AB_0, for the character '0' and for a zero byte.
    int SubscribeIndustryIndexData(char** codes, int count) override { return SendSubMDField(0xAA7B, codes, count, '0', nullptr); }
    // Has to pass the same '0' as the subscription, or the two lists would name different items.
    int UnSubscribeIndustryIndexData(char** codes, int count) override { return SendSubMDField(0xAA7D, codes, count, '0', nullptr); }
    // The pairs by code follow one another from 0xAA73 to 0xAA89, with the subscription first and
    // its end 2 higher.
    int SubscribeConceptionIndexData(char** codes, int count) override { return SendSubMDField(0xAA7F, codes, count, '0', nullptr); }
    int UnSubscribeConceptionIndexData(char** codes, int count) override { return SendSubMDField(0xAA81, codes, count, '0', nullptr); }
    // The single code is passed as an array of one through the address of the parameter, and so is
    // the threshold. Both addresses die with this call, so SendSubMDField must be done with them
    // when it returns. With code AB, exchange '1' and threshold 2.5, WriteCodeList gives
    // AB_1_2.5000.
    int SubscribeEffectOrderDetail(char exchange, char* code, double threshold) override { return SendSubMDField(0xAA83, &code, 1, exchange, &threshold); }
    // Passes no threshold, so the item is just AB_1 whatever threshold was subscribed. A null
    // pointer leaves that part out, while the address of a zero would still add _0.0000.
    int UnSubscribeEffectOrderDetail(char exchange, char* code) override { return SendSubMDField(0xAA85, &code, 1, exchange, nullptr); }
    // The threshold travels as text with four decimals in the form WriteCodeList writes, so finer
    // differences are lost: 0.00004 becomes 0.0000.
    int SubscribeEffectTradeDetail(char exchange, char* code, double threshold) override { return SendSubMDField(0xAA87, &code, 1, exchange, &threshold); }
    int UnSubscribeEffectTradeDetail(char exchange, char* code) override { return SendSubMDField(0xAA89, &code, 1, exchange, nullptr); }
    // Exchange and code come in the opposite order to the array methods. SendSubMDField wants
    // codes, count and then exchange, so the arguments are reordered here and not just passed
    // through.
    int SubscribeRapidSecurityIndexData(char exchange, char* code) override { return SendSubMDField(0xAAF9, &code, 1, exchange, nullptr); }
    int UnSubscribeRapidSecurityIndexData(char exchange, char* code) override { return SendSubMDField(0xAAFB, &code, 1, exchange, nullptr); }
    // Same form as the industry and conception indices, '0' included, but numbered far from them.
    // 0xAB0E, right after this pair, is ReqQryRegionConstituentsInfo.
    int SubscribeRegionIndexData(char** codes, int count) override { return SendSubMDField(0xAB0A, codes, count, '0', nullptr); }
    int UnSubscribeRegionIndexData(char** codes, int count) override { return SendSubMDField(0xAB0C, codes, count, '0', nullptr); }
    // Back to a record and a request id: this is an inquiry and not a subscription by code, so
    // SendSubMDField has no part in it.
    int ReqInquiryFirstLevelVolumes(CTovrInquiryFirstLevelVolumesField* record, int requestId) override { return Request(0xAB10, record, requestId); }
    // Takes a record, which sets it apart from the subscriptions that have a request id alone, so
    // it needs the three-argument form of Request.
    int SubRtnMarketWatch(CTovrSubRtnMarketWatchField* record, int requestId) override { return Request(0xABCF, record, requestId); }
    // This id and the next one carry on the odd run that ends with 0xABF7 in the reference group.
    int ReqQryIndustryIndexMinKData(CTovrQryIndustryIndexMinKDataField* record, int requestId) override { return Request(0xABF9, record, requestId); }
    int ReqQryConceptionIndexMinKData(CTovrQryConceptionIndexMinKDataField* record, int requestId) override { return Request(0xABFB, record, requestId); }
    // First of twelve ranking subscriptions with even ids from 0xAC06 to 0xAC1C. Each pair takes
    // 4: industry up starts at 0xAC06, conception up at 0xAC0A, industry down at 0xAC0E.
    int SubscribeIndustryIndexUpRankNData(int requestId) override { return Request(0xAC06, requestId); }
    int UnSubscribeIndustryIndexUpRankNData(int requestId) override { return Request(0xAC08, requestId); }
    int SubscribeConceptionIndexUpRankNData(int requestId) override { return Request(0xAC0A, requestId); }
    int UnSubscribeConceptionIndexUpRankNData(int requestId) override { return Request(0xAC0C, requestId); }
    // Up and down rankings are separate subscriptions with separate ids. A caller who wants both
    // has to make two calls, and two more to end them.
    int SubscribeIndustryIndexDownRankNData(int requestId) override { return Request(0xAC0E, requestId); }
    int UnSubscribeIndustryIndexDownRankNData(int requestId) override { return Request(0xAC10, requestId); }
    int SubscribeConceptionIndexDownRankNData(int requestId) override { return Request(0xAC12, requestId); }
    int UnSubscribeConceptionIndexDownRankNData(int requestId) override { return Request(0xAC14, requestId); }
    // Continues the same steps, so 0xAC16 is the fifth pair: 0xAC06 plus four times 4.
    int SubscribeIndustryIndexUpperLimitRankNData(int requestId) override { return Request(0xAC16, requestId); }
    int UnSubscribeIndustryIndexUpperLimitRankNData(int requestId) override { return Request(0xAC18, requestId); }
    int SubscribeConceptionIndexUpperLimitRankNData(int requestId) override { return Request(0xAC1A, requestId); }
    int UnSubscribeConceptionIndexUpperLimitRankNData(int requestId) override { return Request(0xAC1C, requestId); }
    // The even run breaks off after 0xAC1C and resumes here. 0xAC1E to 0xAC22 are not used in this
    // class.
    int SubscribeStockHeaderData(int requestId) override { return Request(0xAC24, requestId); }
    int UnSubscribeStockHeaderData(int requestId) override { return Request(0xAC26, requestId); }
    // Four requests share this record type, for industry or conception and up or down. The choice
    // lies in the id alone, 0xAC29 to 0xAC2F, so an exchanged id would compile and ask for another
    // ranking.
    int ReqQryIndustryIndexUpTopNData(CTovrQryIndexUpDownTopNDataField* record, int requestId) override { return Request(0xAC29, record, requestId); }
    int ReqQryIndustryIndexDownTopNData(CTovrQryIndexUpDownTopNDataField* record, int requestId) override { return Request(0xAC2B, record, requestId); }
    int ReqQryConceptionIndexUpTopNData(CTovrQryIndexUpDownTopNDataField* record, int requestId) override { return Request(0xAC2D, record, requestId); }
    int ReqQryConceptionIndexDownTopNData(CTovrQryIndexUpDownTopNDataField* record, int requestId) override { return Request(0xAC2F, record, requestId); }
    // Unlike the four above, the two hottest rankings take no record, so the caller cannot set how
    // many entries are wanted through this call.
    int ReqQryIndustryIndexHottestTopNData(int requestId) override { return Request(0xAC31, requestId); }
    int ReqQryConceptionIndexHottestTopNData(int requestId) override { return Request(0xAC33, requestId); }
    // Subscribes one code per call and takes its exchange from the caller, while the industry,
    // conception and region indices take an array and a fixed '0'.
    int SubscribeStockIndexData(char exchange, char* code) override { return SendSubMDField(0xAC35, &code, 1, exchange, nullptr); }
    int UnSubscribeStockIndexData(char exchange, char* code) override { return SendSubMDField(0xAC37, &code, 1, exchange, nullptr); }
    // The ids turn from odd to even here, 0xAC37 to 0xAC3A, so adding 2 to the line above does not
    // give the right one.
    int ReqQryStockIndexMinKData(CTovrQryStockIndexMinKDataField* record, int requestId) override { return Request(0xAC3A, record, requestId); }
    // Method and record differ in one capital, NGTStick against NGTSTick. Both spellings are fixed
    // by declarations elsewhere, so a search for one with case respected misses the other.
    int ReqQryNGTStickSequencedTickMD(CTovrReqQryNGTSTickSequencedTickMDField* record, int requestId) override { return Request(0xACA1, record, requestId); }
    // Follows directly on 0xAEE4, the last of the paged option queries, so those cannot be
    // extended with the next even id.
    int ReqQrySequencedTickMD(CTovrReqQrySequencedTickMDField* record, int requestId) override { return Request(0xAEE6, record, requestId); }

    // Reference information
    int ReqQryFreeFloatSharesInfo(CTovrQryFreeFloatSharesInfoField* record, int requestId) override { return Request(0xAA03, record, requestId); }
    // From 0xAA03 above down to 0xAA29 the ids rise by 2 without a gap. A line put in the middle
    // would have to take an id from elsewhere, since renumbering changes what the existing methods
    // send.
    int ReqQryRightsAdjustmentInfo(CTovrQryRightsAdjustmentInfoField* record, int requestId) override { return Request(0xAA05, record, requestId); }
    int ReqQryHistoryFundsFlowInfo(CTovrQryHistoryFundsFlowInfoField* record, int requestId) override { return Request(0xAA07, record, requestId); }
    int ReqQryFinancialIndicatorInfo(CTovrQryFinancialIndicatorInfoField* record, int requestId) override { return Request(0xAA09, record, requestId); }
    int ReqQryDividendInfo(CTovrQryDividendInfoField* record, int requestId) override { return Request(0xAA0B, record, requestId); }
    int ReqQryRightIssueInfo(CTovrQryRightIssueInfoField* record, int requestId) override { return Request(0xAA0D, record, requestId); }
    int ReqQryCompanyDescriptionInfo(CTovrQryCompanyDescriptionInfoField* record, int requestId) override { return Request(0xAA0F, record, requestId); }
    int ReqQryEquityStructureInfo(CTovrQryEquityStructureInfoField* record, int requestId) override { return Request(0xAA11, record, requestId); }
    int ReqQrySalesSegmentInfo(CTovrQrySalesSegmentInfoField* record, int requestId) override { return Request(0xAA13, record, requestId); }
    int ReqQryTopTenHoldersInfo(CTovrQryTopTenHoldersInfoField* record, int requestId) override { return Request(0xAA15, record, requestId); }
    int ReqQryTopTenFloatHoldersInfo(CTovrQryTopTenFloatHoldersInfoField* record, int requestId) override { return Request(0xAA17, record, requestId); }
    int ReqQryIndustryInfo(CTovrQryIndustryInfoField* record, int requestId) override { return Request(0xAA19, record, requestId); }
    int ReqQryConceptionInfo(CTovrQryConceptionInfoField* record, int requestId) override { return Request(0xAA1B, record, requestId); }
    int ReqQryRegionInfo(CTovrQryRegionInfoField* record, int requestId) override { return Request(0xAA1D, record, requestId); }
    // Describes indices and so has no counterpart among the constituents requests beside it; those
    // for indices have the id 0xAB1C.
    int ReqQryIndexDescriptionInfo(CTovrQryIndexDescriptionInfoField* record, int requestId) override { return Request(0xAA1F, record, requestId); }
    int ReqQryIndustryConstituentsInfo(CTovrQryIndustryConstituentsInfoField* record, int requestId) override { return Request(0xAA21, record, requestId); }
    int ReqQryConceptionConstituentsInfo(CTovrQryConceptionConstituentsInfoField* record, int requestId) override { return Request(0xAA23, record, requestId); }
    // The three code list requests have a record type each, although they differ only in industry,
    // conception or region. The compiler therefore catches a record handed to the wrong one.
    int ReqQryIndustryCodeList(CTovrQryIndustryCodeListField* record, int requestId) override { return Request(0xAA25, record, requestId); }
    int ReqQryConceptionCodeList(CTovrQryConceptionCodeListField* record, int requestId) override { return Request(0xAA27, record, requestId); }
    int ReqQryRegionCodeList(CTovrQryRegionCodeListField* record, int requestId) override { return Request(0xAA29, record, requestId); }
    // The run breaks off after 0xAA29 and goes on from 0xAA31 to 0xAA41, again in steps of 2. In
    // this part both the record names and the method names carry the extra Req.
    int ReqReqQrySWSIndexData(CTovrReqQrySWSIndexDataField* record, int requestId) override { return Request(0xAA31, record, requestId); }
    int ReqReqQryStockDayQuotation(CTovrReqQryStockDayQuotationField* record, int requestId) override { return Request(0xAA33, record, requestId); }
    int ReqReqQryShareCalendar(CTovrReqQryShareCalendarField* record, int requestId) override { return Request(0xAA35, record, requestId); }
    int ReqReqQrySWIndustriesClass(CTovrReqQrySWIndustriesClassField* record, int requestId) override { return Request(0xAA37, record, requestId); }
    int ReqReqQryStockAssessIndicator(CTovrReqQryStockAssessIndicatorField* record, int requestId) override { return Request(0xAA39, record, requestId); }
    int ReqReqQryConsensusRollingData(CTovrReqQryConsensusRollingDataField* record, int requestId) override { return Request(0xAA3B, record, requestId); }
    // The record type is used a second time, under 0xAB1E further down, so its fields have to suit
    // both requests.
    int ReqReqQryIndexDayQuotation(CTovrReqQryIndexDayQuotationField* record, int requestId) override { return Request(0xAA3D, record, requestId); }
    int ReqReqQryShareDescription(CTovrReqQryShareDescriptionField* record, int requestId) override { return Request(0xAA3F, record, requestId); }
    int ReqReqQryTopTenHoldersDetail(CTovrReqQryTopTenHoldersDetailField* record, int requestId) override { return Request(0xAA41, record, requestId); }
    // 0xAA43 to 0xAA49, which the numbering passes over here, are history and profit requests of
    // the stock account.
    int ReqReqQryShareIssuance(CTovrReqQryShareIssuanceField* record, int requestId) override { return Request(0xAA4B, record, requestId); }
    int ReqReqQryBondIssuance(CTovrReqQryBondIssuanceField* record, int requestId) override { return Request(0xAA4D, record, requestId); }
    int ReqReqQryShareEquityPledgeInfo(CTovrReqQryShareEquityPledgeInfoField* record, int requestId) override { return Request(0xAA4F, record, requestId); }
    // Starts a short run shared with market data: 0xAA69 and 0xAA6B are here, 0xAA6D is
    // ReqInquiryQueueingOrders, and 0xAA6F is here again.
    int ReqQryPriceDistributionInfo(CTovrQryPriceDistributionInfoField* record, int requestId) override { return Request(0xAA69, record, requestId); }
    int ReqQryPriceExtremumInfo(CTovrQryPriceExtremumInfoField* record, int requestId) override { return Request(0xAA6B, record, requestId); }
    // The record is CTovrReqOptionGreeceField, without the Qry of the method name. The request
    // stands here and not in the option group, whose ids begin at 0xABD4.
    int ReqQryOptionGreece(CTovrReqOptionGreeceField* record, int requestId) override { return Request(0xAA6F, record, requestId); }
    // Seven odd ids follow from 0xAA93 to 0xAA9F. Those from 0xAA73 to 0xAA89 below them are
    // subscriptions by code.
    int ReqQryBondDayQuotation(CTovrQryBondDayQuotationField* record, int requestId) override { return Request(0xAA93, record, requestId); }
    int ReqQryGGTEODPrices(CTovrQryGGTEODPricesField* record, int requestId) override { return Request(0xAA95, record, requestId); }
    int ReqQryCBondConvPrice(CTovrQryCBondConvPriceField* record, int requestId) override { return Request(0xAA97, record, requestId); }
    int ReqQryChinaClosedFund(CTovrQryChinaClosedFundField* record, int requestId) override { return Request(0xAA99, record, requestId); }
    int ReqQryChinaHedgeFund(CTovrQryChinaHedgeFundField* record, int requestId) override { return Request(0xAA9B, record, requestId); }
    int ReqQryChinaMutualFund(CTovrQryChinaMutualFundField* record, int requestId) override { return Request(0xAA9D, record, requestId); }
    int ReqQryChinaOptionEodPrices(CTovrQryChinaOptionEodPricesField* record, int requestId) override { return Request(0xAA9F, record, requestId); }
    // The ids are even from here to 0xAAA8. They cannot start at 0xAAA0, which is taken by
    // ReqQryOneDayHistoryOrder in the stock group.
    int ReqQryAHRelatedSecurities(CTovrQryAHRelatedSecuritiesField* record, int requestId) override { return Request(0xAAA2, record, requestId); }
    int ReqQryChinaMutualFundTrackingIndex(CTovrQryChinaMutualFundTrackingIndexField* record, int requestId) override { return Request(0xAAA4, record, requestId); }
    int ReqQryCBondAmount(CTovrQryCBondAmountField* record, int requestId) override { return Request(0xAAA6, record, requestId); }
    int ReqQryChinaMutualFundFloatShare(CTovrQryChinaMutualFundFloatShareField* record, int requestId) override { return Request(0xAAA8, record, requestId); }
    // Odd once more, up to 0xAB07. The next id in use after that is 0xAB0A, a subscription.
    int ReqQryCindexfutureseodPrices(CTovrQryCindexfutureseodPricesField* record, int requestId) override { return Request(0xAB01, record, requestId); }
    int ReqQryCMoneyMarketDailyFIncome(CTovrQryCMoneyMarketDailyFIncomeField* record, int requestId) override { return Request(0xAB03, record, requestId); }
    int ReqQryCommodityFuturesPrice(CTovrQryCommodityFuturesPriceField* record, int requestId) override { return Request(0xAB05, record, requestId); }
    int ReqQryGoldSpotPrices(CTovrQryGoldSpotPricesField* record, int requestId) override { return Request(0xAB07, record, requestId); }
    // Stands alone between 0xAB0C and 0xAB10, which are both market data ids.
    int ReqQryRegionConstituentsInfo(CTovrQryRegionConstituentsInfoField* record, int requestId) override { return Request(0xAB0E, record, requestId); }
    // Even ids in steps of 2 from here to 0xAB20.
    int ReqQryChinaMFDividend(CTovrQryChinaMFDividendField* record, int requestId) override { return Request(0xAB12, record, requestId); }
    int ReqQryAShareTradingSuspension(CTovrQryAShareTradingSuspensionField* record, int requestId) override { return Request(0xAB14, record, requestId); }
    int ReqQryAShareLeadingIndex(CTovrQryAShareLeadingIndexField* record, int requestId) override { return Request(0xAB16, record, requestId); }
    // Takes the record type of ReqQryAShareLeadingIndex just above. The selected form is asked for
    // by 0xAB18 alone, so no field has to be set for it.
    int ReqQrySelectedAShareLeadingIndex(CTovrQryAShareLeadingIndexField* record, int requestId) override { return Request(0xAB18, record, requestId); }
    int ReqQryAShareConsecutiveUp(CTovrQryAShareConsecutiveUpField* record, int requestId) override { return Request(0xAB1A, record, requestId); }
    // The record name lacks the SWS of the method name, so the type itself does not say which
    // family of indices is meant; the id does.
    int ReqQrySWSIndexConstituentsInfo(CTovrQryIndexConstituentsInfoField* record, int requestId) override { return Request(0xAB1C, record, requestId); }
    // Reuses the record of ReqReqQryIndexDayQuotation, 0xAA3D. The same filled record can go to
    // either method, and the id picks the source of the quotations.
    int ReqQryWINDIndexDayQuotation(CTovrReqQryIndexDayQuotationField* record, int requestId) override { return Request(0xAB1E, record, requestId); }
    int ReqQrySWSCodeList(CTovrQrySWSCodeListField* record, int requestId) override { return Request(0xAB20, record, requestId); }
    // Jumps from 0xAB20 because 0xAB22 is a stock account request, as are 0xAB26 and 0xAB28 after
    // it.
    int ReqQryASharePreviousName(CTovrReqQryASharePreviousNameField* record, int requestId) override { return Request(0xAB24, record, requestId); }
    // A single id between ReqQry and subscription ranges: 0xABCF below it is SubRtnMarketWatch,
    // and 0xABD4 above it begins the option history.
    int ReqQryCCBondValuation(CTovrQryCCBondValuationField* record, int requestId) override { return Request(0xABD2, record, requestId); }
    // From here to 0xABF7 the ids rise by 2. They follow the last option history request, 0xABE3.
    int ReqQryCBondDescription(CTovrQryCBondDescriptionField* record, int requestId) override { return Request(0xABE5, record, requestId); }
    int ReqQryAIndexValuation(CTovrQryAIndexValuationField* record, int requestId) override { return Request(0xABE7, record, requestId); }
    int ReqQryAShareBalanceSheet(CTovrQryAShareBalanceSheetField* record, int requestId) override { return Request(0xABE9, record, requestId); }
    int ReqQryAShareIncome(CTovrQryAShareIncomeField* record, int requestId) override { return Request(0xABEB, record, requestId); }
    int ReqQryAShareCashFlow(CTovrQryAShareCashFlowField* record, int requestId) override { return Request(0xABED, record, requestId); }
    int ReqQryIndustryClassInfo(CTovrQryIndustryClassInfoField* record, int requestId) override { return Request(0xABEF, record, requestId); }
    int ReqQrySTAShareDescription(CTovrQrySTAShareDescriptionField* record, int requestId) override { return Request(0xABF1, record, requestId); }
    // The three index value requests of this family have a record type each, so a bond record
    // cannot be passed to the stock request by mistake.
    int ReqQryEsgBondIndexValue(CTovrQryEsgBondIndexValueField* record, int requestId) override { return Request(0xABF3, record, requestId); }
    int ReqQryEsgStockIndexValue(CTovrQryEsgStockIndexValueField* record, int requestId) override { return Request(0xABF5, record, requestId); }
    int ReqQryEsgHKStockIndexValue(CTovrQryEsgHKStockIndexValueField* record, int requestId) override { return Request(0xABF7, record, requestId); }

    // Credit account
    int ReqQryCreditInvestor(CTovrCreditQryInvestorField* record, int requestId) override { return Request(0xAB30, record, requestId); }
    // The credit requests have record types of their own, even where a stock request of nearly the
    // same name exists. Passing a stock record is therefore an error at compile time and not a
    // wrong query at run time.
    int ReqQryCreditShareholderAccount(CTovrCreditQryShareholderAccountField* record, int requestId) override { return Request(0xAB32, record, requestId); }
    int ReqQryCreditOrder(CTovrCreditQryOrderField* record, int requestId) override { return Request(0xAB34, record, requestId); }
    // The method says cancel while the record says order action, as its stock counterpart does in
    // both names. Look for the record under the latter.
    int ReqQryCreditCancelOrder(CTovrCreditQryOrderActionField* record, int requestId) override { return Request(0xAB36, record, requestId); }
    int ReqQryCreditTrade(CTovrCreditQryTradeField* record, int requestId) override { return Request(0xAB38, record, requestId); }
    int ReqQryCreditTradingAccount(CTovrCreditQryTradingAccountField* record, int requestId) override { return Request(0xAB3A, record, requestId); }
    int ReqQryCreditPosition(CTovrCreditQryPositionField* record, int requestId) override { return Request(0xAB3C, record, requestId); }
    int ReqQryCreditIPOQuota(CTovrCreditQryIPOQuotaField* record, int requestId) override { return Request(0xAB3E, record, requestId); }
    int ReqQryCreditFundTransferDetail(CTovrCreditQryFundTransferDetailField* record, int requestId) override { return Request(0xAB40, record, requestId); }
    int ReqQryCreditPositionTransferDetail(CTovrCreditQryPositionTransferDetailField* record, int requestId) override { return Request(0xAB42, record, requestId); }
    int ReqQryCreditCondOrder(CTovrCreditQryCondOrderField* record, int requestId) override { return Request(0xAB44, record, requestId); }
    // The same change of words as in the cancelled orders: the record is
    // CTovrCreditQryCondOrderActionField.
    int ReqQryCreditCancelCondOrder(CTovrCreditQryCondOrderActionField* record, int requestId) override { return Request(0xAB46, record, requestId); }
    int ReqQryCreditIPONumberResult(CTovrCreditQryIPONumberResultField* record, int requestId) override { return Request(0xAB48, record, requestId); }
    int ReqQryCreditIPOMatchNumberResult(CTovrCreditQryIPOMatchNumberResultField* record, int requestId) override { return Request(0xAB4A, record, requestId); }
    int ReqQryCreditShareholderSpecPrivilege(CTovrCreditQryShareholderSpecPrivilegeField* record, int requestId) override { return Request(0xAB4C, record, requestId); }
    // In the credit group this id comes before the one for rational info, while the stock group
    // has rational info at 0xA02D and IPO info at 0xA031. The two number ranges cannot be mapped
    // onto each other by a fixed offset.
    int ReqQryCreditIPOInfo(CTovrCreditQryIPOInfoField* record, int requestId) override { return Request(0xAB4E, record, requestId); }
    int ReqQryCreditRationalInfo(CTovrCreditQryRationalInfoField* record, int requestId) override { return Request(0xAB50, record, requestId); }
    int ReqQryCreditPeripheryFundTransferDetail(CTovrCreditQryPeripheryFundTransferDetailField* record, int requestId) override { return Request(0xAB52, record, requestId); }
    int ReqQryCreditPeripheryPositionTransferDetail(CTovrCreditQryPeripheryPositionTransferDetailField* record, int requestId) override { return Request(0xAB54, record, requestId); }
    // Starts a second run after a step of 4; 0xAB56 is not used in this class. The steps are 2
    // again up to 0xAB78.
    int ReqQryCreditCreditDebt(CTovrCreditQryCreditDebtField* record, int requestId) override { return Request(0xAB58, record, requestId); }
    int ReqQryCreditCreditTransfer(CTovrCreditQryCreditTransferField* record, int requestId) override { return Request(0xAB5A, record, requestId); }
    // Here the record does use the word cancel, unlike those for cancelled orders, so the names
    // follow no single rule.
    int ReqQryCreditCancelCreditTransfer(CTovrCreditQryCancelCreditTransferField* record, int requestId) override { return Request(0xAB5C, record, requestId); }
    int ReqQryCreditInvestorRealTimeCreditInfo(CTovrCreditQryInvestorRealTimeCreditInfoField* record, int requestId) override { return Request(0xAB5E, record, requestId); }
    int ReqQryCreditDebtExtend(CTovrCreditQryDebtExtendField* record, int requestId) override { return Request(0xAB60, record, requestId); }
    int ReqQryCreditInvestorCreditInfo(CTovrCreditQryInvestorCreditInfoField* record, int requestId) override { return Request(0xAB62, record, requestId); }
    int ReqQryCreditInvestorCreditInterestRate(CTovrCreditQryInvestorCreditInterestRateField* record, int requestId) override { return Request(0xAB64, record, requestId); }
    // The method name itself ends in Field, which makes it look like a record type. It goes
    // through plain Request, as the stock form under 0xA005 does.
    int ReqInquiryCreditJZFundField(CTovrCreditReqInquiryJZFundField* record, int requestId) override { return Request(0xAB66, record, requestId); }
    int ReqQryCreditHisShareProfit(CTovrCreditQryHisShareProfitField* record, int requestId) override { return Request(0xAB68, record, requestId); }
    int ReqQryCreditHistoryTradeEX(CTovrCreditQryHistoryTradeEXField* record, int requestId) override { return Request(0xAB6A, record, requestId); }
    // Trades come before orders in this pair, 0xAB6A and 0xAB6C. In the stock group it is the
    // other way round, with orders at 0xAA59 and trades at 0xAA5B.
    int ReqQryCreditHistoryOrderEX(CTovrCreditQryHistoryOrderEXField* record, int requestId) override { return Request(0xAB6C, record, requestId); }
    int ReqQryCreditHistoryHold(CTovrCreditQryHistoryHoldField* record, int requestId) override { return Request(0xAB6E, record, requestId); }
    int ReqQryCreditHistoryFundDetail(CTovrCreditQryHistoryFundDetailField* record, int requestId) override { return Request(0xAB70, record, requestId); }
    int ReqQryCreditHistoryDelivery(CTovrCreditQryHistoryDeliveryField* record, int requestId) override { return Request(0xAB72, record, requestId); }
    int ReqQryCreditHistoryCapital(CTovrCreditQryHistoryCapitalField* record, int requestId) override { return Request(0xAB74, record, requestId); }
    int ReqQryCreditCustPeriodCapiData(CTovrCreditQryCustPeriodCapiDataField* record, int requestId) override { return Request(0xAB76, record, requestId); }
    int ReqQryCreditCustPeriodProfitData(CTovrCreditQryCustPeriodProfitDataField* record, int requestId) override { return Request(0xAB78, record, requestId); }
    // Credit has subscriptions of its own next to the stock ones, so ending SubscribeRtnOrder with
    // 0xAB96 is a different message from ending this one with 0xAB9E.
    int SubscribeRtnCreditOrder(int requestId) override { return Request(0xAB9C, requestId); }
    int UnSubscribeRtnCreditOrder(int requestId) override { return Request(0xAB9E, requestId); }
    int SubscribeRtnCreditTrade(int requestId) override { return Request(0xABA0, requestId); }
    int UnSubscribeRtnCreditTrade(int requestId) override { return Request(0xABA2, requestId); }
    // The last of three pairs from 0xAB9C to 0xABA6: order, trade and position. The stock group
    // has position first, so the order of the lines cannot be copied from there.
    int SubscribeRtnCreditPosition(int requestId) override { return Request(0xABA4, requestId); }
    int UnSubscribeRtnCreditPosition(int requestId) override { return Request(0xABA6, requestId); }
    // Two debt queries with records sit directly behind the subscriptions, which have none. The
    // range therefore does not tell which form of Request a line needs.
    int ReqQryCreditCustLastDayDebt(CTovrCreditQryCustLastDayDebtField* record, int requestId) override { return Request(0xABA8, record, requestId); }
    int ReqQryCreditHistoryDebtInfo(CTovrCreditQryHistoryDebtInfoField* record, int requestId) override { return Request(0xABAA, record, requestId); }
    // Shares its record type with ReqQryCreditOrder, 0xAB34, so the id alone asks for the paged
    // form.
    int ReqQryCreditOrderByPage(CTovrCreditQryOrderField* record, int requestId) override { return Request(0xABB6, record, requestId); }
    // The record is that of ReqQryCreditCancelOrder, 0xAB36, with order action in its name here
    // too.
    int ReqQryCreditCancelOrderByPage(CTovrCreditQryOrderActionField* record, int requestId) override { return Request(0xABB8, record, requestId); }
    int ReqQryCreditTradeByPage(CTovrCreditQryTradeField* record, int requestId) override { return Request(0xABBA, record, requestId); }
    // Continues the numbering of the stock trading account pair, which ends at 0xABC2.
    int SubscribeRtnCreditTradingAccount(int requestId) override { return Request(0xABC4, requestId); }
    int UnSubscribeRtnCreditTradingAccount(int requestId) override { return Request(0xABC6, requestId); }
    // No stock counterpart exists for this pair. The one-time query for the same data is 0xAB5E
    // and takes a record, which the subscription does not.
    int SubscribeRtnCreditInvestorRealTimeCreditInfo(int requestId) override { return Request(0xABC8, requestId); }
    int UnSubscribeRtnCreditInvestorRealTimeCreditInfo(int requestId) override { return Request(0xABCA, requestId); }

    // Option account
    int ReqQryOptionHistoryOrder(CTovrOptionQryHistoryOrderField* record, int requestId) override { return Request(0xABD4, record, requestId); }
    // The option history requests were given ids between those of other groups, 0xABD4 to 0xABE3,
    // while the other option queries begin at 0xAD01.
    int ReqQryOptionHistoryDelivery(CTovrOptionQryHistoryDeliveryField* record, int requestId) override { return Request(0xABD6, record, requestId); }
    int ReqQryOptionCombinationStrategyHold(CTovrOptionQryCombinationStrategyHoldField* record, int requestId) override { return Request(0xABD8, record, requestId); }
    int ReqQryOptionHistoryDepositApply(CTovrOptionQryHistoryDepositApplyField* record, int requestId) override { return Request(0xABDA, record, requestId); }
    int ReqQryOptionHistoryMoneyDetail(CTovrOptionQryHistoryMoneyDetailField* record, int requestId) override { return Request(0xABDC, record, requestId); }
    // The step is 3 here, from the even 0xABDC to the odd 0xABDF, and the next two ids stay odd.
    // Continuing the even run would give 0xABDE, which no method uses.
    int ReqQryOptionHistoryMoneyInfo(CTovrOptionQryHistoryMoneyInfoField* record, int requestId) override { return Request(0xABDF, record, requestId); }
    int ReqQryOptionHistoryQuotations(CTovrOptionQryHistoryQuotationsField* record, int requestId) override { return Request(0xABE1, record, requestId); }
    int ReqQryOptionHistoryVarietyHold(CTovrOptionQryHistoryVarietyHoldField* record, int requestId) override { return Request(0xABE3, record, requestId); }
    // Begins the main option range. 0xAD03 is not used in this class, so the next line is 4
    // higher.
    int ReqQryOptionInvestor(CTovrOptionQryInvestorField* record, int requestId) override { return Request(0xAD01, record, requestId); }
    // From here to 0xAD49 every line adds 2, so the id can be checked by position:
    // ReqQryOptionOrder is two lines on and has 0xAD05 plus 4, or 0xAD09.
    int ReqQryOptionShareholderAccount(CTovrOptionQryShareholderAccountField* record, int requestId) override { return Request(0xAD05, record, requestId); }
    int ReqQryOptionTradingAccount(CTovrOptionQryTradingAccountField* record, int requestId) override { return Request(0xAD07, record, requestId); }
    int ReqQryOptionOrder(CTovrOptionQryOrderField* record, int requestId) override { return Request(0xAD09, record, requestId); }
    int ReqQryOptionTrade(CTovrOptionQryTradeField* record, int requestId) override { return Request(0xAD0B, record, requestId); }
    int ReqQryOptionPosition(CTovrOptionQryPositionField* record, int requestId) override { return Request(0xAD0D, record, requestId); }
    int ReqQryOptionFundTransferDetail(CTovrOptionQryFundTransferDetailField* record, int requestId) override { return Request(0xAD0F, record, requestId); }
    int ReqQryOptionPositionTransferDetail(CTovrOptionQryPositionTransferDetailField* record, int requestId) override { return Request(0xAD11, record, requestId); }
    // Unlike its credit counterpart, the record is named after cancelling and not after order
    // action.
    int ReqQryOptionCancelOrder(CTovrOptionQryCancelOrderField* record, int requestId) override { return Request(0xAD13, record, requestId); }
    int ReqQryOptionCondOrder(CTovrOptionQryCondOrderField* record, int requestId) override { return Request(0xAD15, record, requestId); }
    int ReqQryOptionCancelCondOrder(CTovrOptionQryCancelCondOrderField* record, int requestId) override { return Request(0xAD17, record, requestId); }
    int ReqQryOptionInvestorLimitPosition(CTovrOptionQryInvestorLimitPositionField* record, int requestId) override { return Request(0xAD19, record, requestId); }
    // The fund detail of orders has a record type apart from CTovrOptionQryOrderField, so the
    // record filled for ReqQryOptionOrder cannot be reused here.
    int ReqQryOptionOrderFundDetail(CTovrOptionQryOrderFundDetailField* record, int requestId) override { return Request(0xAD1B, record, requestId); }
    int ReqQryOptionTradingNotice(CTovrOptionQryTradingNoticeField* record, int requestId) override { return Request(0xAD1D, record, requestId); }
    int ReqQryOptionExercise(CTovrOptionQryExerciseField* record, int requestId) override { return Request(0xAD1F, record, requestId); }
    int ReqQryOptionLock(CTovrOptionQryLockField* record, int requestId) override { return Request(0xAD21, record, requestId); }
    int ReqQryOptionLockPosition(CTovrOptionQryLockPositionField* record, int requestId) override { return Request(0xAD23, record, requestId); }
    int ReqQryOptionInvestorMarginFee(CTovrOptionQryInvestorMarginFeeField* record, int requestId) override { return Request(0xAD25, record, requestId); }
    // Not to be confused with ReqQryOptionPositionTransferDetail, 0xAD11. This one has the word
    // Stock in both the method and the record, and the types are not interchangeable.
    int ReqQryOptionStockPositionTransferDetail(CTovrOptionQryStockPositionTransferDetailField* record, int requestId) override { return Request(0xAD27, record, requestId); }
    int ReqQryOptionStockPosition(CTovrOptionQryStockPositionField* record, int requestId) override { return Request(0xAD29, record, requestId); }
    int ReqQryOptionCombPosition(CTovrOptionQryCombPositionField* record, int requestId) override { return Request(0xAD2B, record, requestId); }
    int ReqQryOptionCombPosDetail(CTovrOptionQryCombPosDetailField* record, int requestId) override { return Request(0xAD2D, record, requestId); }
    int ReqQryOptionInvestorLimitAmount(CTovrOptionQryInvestorLimitAmountField* record, int requestId) override { return Request(0xAD2F, record, requestId); }
    // The combined orders turn back to the word action, and the action comes before the order
    // itself: 0xAD31 here, 0xAD33 for ReqQryOptionCombOrder.
    int ReqQryOptionCombOrderAction(CTovrOptionQryCombOrderActionField* record, int requestId) override { return Request(0xAD31, record, requestId); }
    int ReqQryOptionCombOrder(CTovrOptionQryCombOrderField* record, int requestId) override { return Request(0xAD33, record, requestId); }
    int ReqQryOptionCombExercise(CTovrOptionQryCombExerciseField* record, int requestId) override { return Request(0xAD35, record, requestId); }
    // For combined exercises the order is reversed, with the exercise at 0xAD35 and its action
    // here.
    int ReqQryOptionCombExerciseAction(CTovrOptionQryCombExerciseActionField* record, int requestId) override { return Request(0xAD37, record, requestId); }
    int ReqQryOptionExerciseAppointment(CTovrOptionQryExerciseAppointmentField* record, int requestId) override { return Request(0xAD39, record, requestId); }
    int ReqQryOptionStockDisposal(CTovrOptionQryStockDisposalField* record, int requestId) override { return Request(0xAD3B, record, requestId); }
    int ReqQryOptionStockDisposalAction(CTovrOptionQryStockDisposalActionField* record, int requestId) override { return Request(0xAD3D, record, requestId); }
    // Sits far from ReqQryOptionLock, 0xAD21, as does the exercise action from 0xAD1F. Ids were
    // not kept free beside those two, so related requests have to be found by name.
    int ReqQryOptionLockAction(CTovrOptionQryLockActionField* record, int requestId) override { return Request(0xAD3F, record, requestId); }
    int ReqQryOptionExerciseAction(CTovrOptionQryExerciseActionField* record, int requestId) override { return Request(0xAD41, record, requestId); }
    int ReqQryOptionCombSecurity(CTovrOptionQryCombSecurityField* record, int requestId) override { return Request(0xAD43, record, requestId); }
    int ReqQryOptionSecurity(CTovrOptionQrySecurityField* record, int requestId) override { return Request(0xAD45, record, requestId); }
    int ReqQryOptionInsufficientCoveredStockPosition(CTovrOptionQryInsufficientCoveredStockPositionField* record, int requestId) override { return Request(0xAD47, record, requestId); }
    // The last id of the main option range. As with the credit form, the method name ends in Field
    // and the sender is plain Request.
    int ReqInquiryOptionJZFundField(CTovrOptionReqInquiryJZFundField* record, int requestId) override { return Request(0xAD49, record, requestId); }
    // First of nine pairs from 0xAE20 to 0xAE42. A pair takes 4 ids, so the third, for positions,
    // starts at 0xAE20 plus 8, or 0xAE28.
    int SubscribeRtnOptionOrder(int requestId) override { return Request(0xAE20, requestId); }
    int UnSubscribeRtnOptionOrder(int requestId) override { return Request(0xAE22, requestId); }
    int SubscribeRtnOptionTrade(int requestId) override { return Request(0xAE24, requestId); }
    int UnSubscribeRtnOptionTrade(int requestId) override { return Request(0xAE26, requestId); }
    int SubscribeRtnOptionPosition(int requestId) override { return Request(0xAE28, requestId); }
    int UnSubscribeRtnOptionPosition(int requestId) override { return Request(0xAE2A, requestId); }
    // The trading account stands in line with the other option pairs, while for stock and credit
    // it was numbered apart from orders and trades.
    int SubscribeRtnOptionTradingAccount(int requestId) override { return Request(0xAE2C, requestId); }
    int UnSubscribeRtnOptionTradingAccount(int requestId) override { return Request(0xAE2E, requestId); }
    int SubscribeRtnOptionCombExercise(int requestId) override { return Request(0xAE30, requestId); }
    int UnSubscribeRtnOptionCombExercise(int requestId) override { return Request(0xAE32, requestId); }
    int SubscribeRtnOptionCombOrder(int requestId) override { return Request(0xAE34, requestId); }
    int UnSubscribeRtnOptionCombOrder(int requestId) override { return Request(0xAE36, requestId); }
    // Stock disposal is the seventh pair: 0xAE20 plus six times 4 gives 0xAE38, and ending it is 2
    // above.
    int SubscribeRtnOptionStockDisposal(int requestId) override { return Request(0xAE38, requestId); }
    int UnSubscribeRtnOptionStockDisposal(int requestId) override { return Request(0xAE3A, requestId); }
    int SubscribeRtnOptionExercise(int requestId) override { return Request(0xAE3C, requestId); }
    int UnSubscribeRtnOptionExercise(int requestId) override { return Request(0xAE3E, requestId); }
    int SubscribeRtnOptionLock(int requestId) override { return Request(0xAE40, requestId); }
    // Ends the run of pairs. A pair added behind it would start at 0xAE44, which is not used in
    // this class.
    int UnSubscribeRtnOptionLock(int requestId) override { return Request(0xAE42, requestId); }
    // The paged option queries have a range of their own and reuse the records of the plain ones;
    // this one pairs with 0xAD09.
    int ReqQryOptionOrderByPage(CTovrOptionQryOrderField* record, int requestId) override { return Request(0xAEE0, record, requestId); }
    // Pairs with ReqQryOptionCancelOrder, 0xAD13. The plain ids are not in the same order as the
    // paged ones, since cancelled orders come after trades there.
    int ReqQryOptionCancelOrderByPage(CTovrOptionQryCancelOrderField* record, int requestId) override { return Request(0xAEE2, record, requestId); }
    // Pairs with ReqQryOptionTrade, 0xAD0B. A change to any of these three record types reaches
    // the plain and the paged query alike.
    int ReqQryOptionTradeByPage(CTovrOptionQryTradeField* record, int requestId) override { return Request(0xAEE4, record, requestId); }

    // clang-format on

private:
    /// The newest is in use. Earlier ones stay, since the network thread may still be inside one.
    std::forward_list<CReqNetworkApiSpi> m_pReqSpi;
};

}  // namespace OMBRELAPI
