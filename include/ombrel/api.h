#pragma once

#include "ombrel/records.h"
#include "ombrel/spi.h"

#pragma GCC visibility push(default)

namespace OMBRELAPI {

/// The text whose first 8 characters are the DES key for passwords; it must be the server's. It is empty until the
/// application fills it, which it does before its first login and not while a request is under way.
extern char EncryptKey[22];

/// One client, with a link and a network thread of its own. ombrelapi.h tells the rules that all requests share.
///
/// Applications call the operations by position, so their order never changes.
class COmbrelApi {
public:
    /// The object lives until the process ends; do not delete it. Can throw std::bad_alloc.
    static COmbrelApi* CreateInfoQryApi();
    static const char* GetApiVersion();

    /// Ends the loop for good and returns at once: callbacks may still arrive until the loop's pass is over. Does
    /// nothing before Run.
    virtual void Release() = 0;
    /// Runs the network loop, which an object can do once.
    ///
    /// With bBlocking the calling thread becomes the network thread, and the result is 0 after Release, -2 while
    /// another Run is starting, -3 when the loop runs or has run, and -4 when the system lacks the means to start it.
    /// Without, the loop gets a new thread, and the result is 0 or that -4. After -4 the object can be run again.
    virtual int Run(bool bBlocking) = 0;
    /// Adds a server, before or during Run. pHost is an IPv4 address as four decimal numbers of 0 to 255 without
    /// leading zeros, such as 192.168.0.10, and nothing else: a name or any other form is a server that no attempt
    /// reaches. Fronts are tried in turn. Only a new address with a host and a port of 1 to 65535 counts. Can throw
    /// std::bad_alloc.
    virtual void RegisterFront(char* pHost, int nPort) = 0;
    /// Call it before Run. The callback object must live until the loop has ended. Can throw std::bad_alloc.
    virtual void RegisterSpi(COmbrelSpi* pSpi) = 0;

    // Logging in and out.

    /// Carries a password, and is due again on every new link. Answered by OnRspUserLogin.
    virtual int ReqUserLogin(CTovrReqUserLoginField* pReqUserLogin, int nRequestID) = 0;
    /// Answered by OnRspUserLogout.
    virtual int ReqUserLogout(CTovrUserLogoutField* pUserLogout, int nRequestID) = 0;

    // Stock account: queries, histories and remark events.

    /// Answered by OnRspQryOrielLoginRecord.
    virtual int ReqQryOrielLoginRecord(CTovrReqQryOrielLoginRecordField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspInquiryJZFund.
    virtual int ReqInquiryJZFund(CTovrReqInquiryJZFundField* pRecord, int nRequestID) = 0;
    /// Carries a password. Answered by OnRspInquiryBankAccountFund.
    virtual int ReqInquiryBankAccountFund(CTovrReqInquiryBankAccountFundField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIPOInfo.
    virtual int ReqQryIPOInfo(CTovrQryIPOInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryInvestor.
    virtual int ReqQryInvestor(CTovrQryInvestorField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryShareholderAccount.
    virtual int ReqQryShareholderAccount(CTovrQryShareholderAccountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOrder.
    virtual int ReqQryOrder(CTovrQryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOrderAction.
    virtual int ReqQryOrderAction(CTovrQryOrderActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryTrade.
    virtual int ReqQryTrade(CTovrQryTradeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOrderByPage.
    virtual int ReqQryOrderByPage(CTovrQryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOrderActionByPage.
    virtual int ReqQryOrderActionByPage(CTovrQryOrderActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryTradeByPage.
    virtual int ReqQryTradeByPage(CTovrQryTradeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryTradingAccount.
    virtual int ReqQryTradingAccount(CTovrQryTradingAccountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryPosition.
    virtual int ReqQryPosition(CTovrQryPositionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIPOQuota.
    virtual int ReqQryIPOQuota(CTovrQryIPOQuotaField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryFundTransferDetail.
    virtual int ReqQryFundTransferDetail(CTovrQryFundTransferDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryPositionTransferDetail.
    virtual int ReqQryPositionTransferDetail(CTovrQryPositionTransferDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryPrematurityRepoOrder.
    virtual int ReqQryPrematurityRepoOrder(CTovrQryPrematurityRepoOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryPeripheryPositionTransferDetail.
    virtual int ReqQryPeripheryPositionTransferDetail(CTovrQryPeripheryPositionTransferDetailField* pRecord,
                                                      int nRequestID) = 0;
    /// Answered by OnRspQryCondOrder.
    virtual int ReqQryCondOrder(CTovrQryCondOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCondOrderAction.
    virtual int ReqQryCondOrderAction(CTovrQryCondOrderActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIPONumberResult.
    virtual int ReqQryIPONumberResult(CTovrQryIPONumberResultField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIPOMatchNumberResult.
    virtual int ReqQryIPOMatchNumberResult(CTovrQryIPOMatchNumberResultField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryShareholderSpecPrivilege.
    virtual int ReqQryShareholderSpecPrivilege(CTovrQryShareholderSpecPrivilegeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryRationalInfo.
    virtual int ReqQryRationalInfo(CTovrQryRationalInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryPeripheryFundTransferDetail.
    virtual int ReqQryPeripheryFundTransferDetail(CTovrQryPeripheryFundTransferDetailField* pRecord,
                                                  int nRequestID) = 0;
    /// Answered by OnRspQryHisShareProfit.
    virtual int ReqReqQryHisShareProfit(CTovrReqQryHisShareProfitField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAccountIDByInvestorID.
    virtual int ReqReqQryAccountIDByInvestorID(CTovrReqQryAccountIDByInvestorIDField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCustPeriodCapiData.
    virtual int ReqReqQryCustPeriodCapiData(CTovrReqQryCustPeriodCapiDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCustPeriodProfitData.
    virtual int ReqReqQryCustPeriodProfitData(CTovrReqQryCustPeriodProfitDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryHistoryCapital.
    virtual int ReqReqQryHistoryCapital(CTovrReqQryHistoryCapitalField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryHistoryDelivery.
    virtual int ReqReqQryHistoryDelivery(CTovrReqQryHistoryDeliveryField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryHistoryFundDetail.
    virtual int ReqReqQryHistoryFundDetail(CTovrReqQryHistoryFundDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryHistoryHold.
    virtual int ReqReqQryHistoryHold(CTovrReqQryHistoryHoldField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryHistoryOrderEX.
    virtual int ReqReqQryHistoryOrderEX(CTovrReqQryHistoryOrderEXField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOneDayHistoryOrder.
    virtual int ReqQryOneDayHistoryOrder(CTovrReqQryOneDayHistoryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryHistoryTradeEX.
    virtual int ReqReqQryHistoryTradeEX(CTovrReqQryHistoryTradeEXField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspInputRemarkEvent.
    virtual int ReqInputRemarkEvent(CTovrInputRemarkEventField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspUpdateRemarkEvent.
    virtual int ReqUpdateRemarkEvent(CTovrUpdateRemarkEventField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspDeleteRemarkEvent.
    virtual int ReqDeleteRemarkEvent(CTovrDeleteRemarkEventField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryRemarkEvent.
    virtual int ReqQryRemarkEvent(CTovrQryRemarkEventField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOrderStatistics.
    virtual int ReqQryOrderStatistics(CTovrQryOrderStatisticsField* pRecord, int nRequestID) = 0;

    // Stock account: pushed data.

    /// Answered by OnRspSubRtnPosition; starts OnRtnPosition.
    virtual int SubscribeRtnPosition(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnPosition.
    virtual int UnSubscribeRtnPosition(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOrder; starts OnRtnOrder.
    virtual int SubscribeRtnOrder(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOrder.
    virtual int UnSubscribeRtnOrder(int nRequestID) = 0;
    /// Answered by OnRspSubRtnTrade; starts OnRtnTrade.
    virtual int SubscribeRtnTrade(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnTrade.
    virtual int UnSubscribeRtnTrade(int nRequestID) = 0;
    /// Answered by OnRspSubRtnTradingAccount; starts OnRtnTradingAccount.
    virtual int SubscribeRtnTradingAccount(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnTradingAccount.
    virtual int UnSubscribeRtnTradingAccount(int nRequestID) = 0;

    // Credit account: queries and histories.

    /// Answered by OnRspQryCreditInvestor.
    virtual int ReqQryCreditInvestor(CTovrCreditQryInvestorField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditShareholderAccount.
    virtual int ReqQryCreditShareholderAccount(CTovrCreditQryShareholderAccountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditTradingAccount.
    virtual int ReqQryCreditTradingAccount(CTovrCreditQryTradingAccountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditOrder.
    virtual int ReqQryCreditOrder(CTovrCreditQryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCancelOrder.
    virtual int ReqQryCreditCancelOrder(CTovrCreditQryOrderActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditTrade.
    virtual int ReqQryCreditTrade(CTovrCreditQryTradeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditOrderByPage.
    virtual int ReqQryCreditOrderByPage(CTovrCreditQryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCancelOrderByPage.
    virtual int ReqQryCreditCancelOrderByPage(CTovrCreditQryOrderActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditTradeByPage.
    virtual int ReqQryCreditTradeByPage(CTovrCreditQryTradeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditPosition.
    virtual int ReqQryCreditPosition(CTovrCreditQryPositionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditFundTransferDetail.
    virtual int ReqQryCreditFundTransferDetail(CTovrCreditQryFundTransferDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditPositionTransferDetail.
    virtual int ReqQryCreditPositionTransferDetail(CTovrCreditQryPositionTransferDetailField* pRecord,
                                                   int nRequestID) = 0;
    /// Answered by OnRspQryCreditCreditTransfer.
    virtual int ReqQryCreditCreditTransfer(CTovrCreditQryCreditTransferField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCancelCreditTransfer.
    virtual int ReqQryCreditCancelCreditTransfer(CTovrCreditQryCancelCreditTransferField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditInvestorCreditInfo.
    virtual int ReqQryCreditInvestorCreditInfo(CTovrCreditQryInvestorCreditInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditInvestorCreditInterestRate.
    virtual int ReqQryCreditInvestorCreditInterestRate(CTovrCreditQryInvestorCreditInterestRateField* pRecord,
                                                       int nRequestID) = 0;
    /// Answered by OnRspQryCreditCreditDebt.
    virtual int ReqQryCreditCreditDebt(CTovrCreditQryCreditDebtField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCondOrder.
    virtual int ReqQryCreditCondOrder(CTovrCreditQryCondOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCancelCondOrder.
    virtual int ReqQryCreditCancelCondOrder(CTovrCreditQryCondOrderActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditIPOInfo.
    virtual int ReqQryCreditIPOInfo(CTovrCreditQryIPOInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditIPOQuota.
    virtual int ReqQryCreditIPOQuota(CTovrCreditQryIPOQuotaField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditIPONumberResult.
    virtual int ReqQryCreditIPONumberResult(CTovrCreditQryIPONumberResultField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditIPOMatchNumberResult.
    virtual int ReqQryCreditIPOMatchNumberResult(CTovrCreditQryIPOMatchNumberResultField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditInvestorRealTimeCreditInfo.
    virtual int ReqQryCreditInvestorRealTimeCreditInfo(CTovrCreditQryInvestorRealTimeCreditInfoField* pRecord,
                                                       int nRequestID) = 0;
    /// Answered by OnRspQryCreditDebtExtend.
    virtual int ReqQryCreditDebtExtend(CTovrCreditQryDebtExtendField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditPeripheryFundTransferDetail.
    virtual int ReqQryCreditPeripheryFundTransferDetail(CTovrCreditQryPeripheryFundTransferDetailField* pRecord,
                                                        int nRequestID) = 0;
    /// Answered by OnRspQryCreditShareholderSpecPrivilege.
    virtual int ReqQryCreditShareholderSpecPrivilege(CTovrCreditQryShareholderSpecPrivilegeField* pRecord,
                                                     int nRequestID) = 0;
    /// Answered by OnRspQryCreditRationalInfo.
    virtual int ReqQryCreditRationalInfo(CTovrCreditQryRationalInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditPeripheryPositionTransferDetail.
    virtual int ReqQryCreditPeripheryPositionTransferDetail(CTovrCreditQryPeripheryPositionTransferDetailField* pRecord,
                                                            int nRequestID) = 0;
    /// Answered by OnRspInquiryCreditJZFund.
    virtual int ReqInquiryCreditJZFundField(CTovrCreditReqInquiryJZFundField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHisShareProfit.
    virtual int ReqQryCreditHisShareProfit(CTovrCreditQryHisShareProfitField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHistoryCapital.
    virtual int ReqQryCreditHistoryCapital(CTovrCreditQryHistoryCapitalField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHistoryDelivery.
    virtual int ReqQryCreditHistoryDelivery(CTovrCreditQryHistoryDeliveryField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHistoryFundDetail.
    virtual int ReqQryCreditHistoryFundDetail(CTovrCreditQryHistoryFundDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHistoryHold.
    virtual int ReqQryCreditHistoryHold(CTovrCreditQryHistoryHoldField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHistoryOrderEX.
    virtual int ReqQryCreditHistoryOrderEX(CTovrCreditQryHistoryOrderEXField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHistoryTradeEX.
    virtual int ReqQryCreditHistoryTradeEX(CTovrCreditQryHistoryTradeEXField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCustPeriodCapiData.
    virtual int ReqQryCreditCustPeriodCapiData(CTovrCreditQryCustPeriodCapiDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCustPeriodProfitData.
    virtual int ReqQryCreditCustPeriodProfitData(CTovrCreditQryCustPeriodProfitDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditCustLastDayDebt.
    virtual int ReqQryCreditCustLastDayDebt(CTovrCreditQryCustLastDayDebtField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCreditHistoryDebtInfo.
    virtual int ReqQryCreditHistoryDebtInfo(CTovrCreditQryHistoryDebtInfoField* pRecord, int nRequestID) = 0;

    // Credit account: pushed data.

    /// Answered by OnRspSubRtnCreditPosition; starts OnRtnCreditPosition.
    virtual int SubscribeRtnCreditPosition(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnCreditPosition.
    virtual int UnSubscribeRtnCreditPosition(int nRequestID) = 0;
    /// Answered by OnRspSubRtnCreditOrder; starts OnRtnCreditOrder.
    virtual int SubscribeRtnCreditOrder(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnCreditOrder.
    virtual int UnSubscribeRtnCreditOrder(int nRequestID) = 0;
    /// Answered by OnRspSubRtnCreditTrade; starts OnRtnCreditTrade.
    virtual int SubscribeRtnCreditTrade(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnCreditTrade.
    virtual int UnSubscribeRtnCreditTrade(int nRequestID) = 0;
    /// Answered by OnRspSubRtnCreditTradingAccount; starts OnRtnCreditTradingAccount.
    virtual int SubscribeRtnCreditTradingAccount(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnCreditTradingAccount.
    virtual int UnSubscribeRtnCreditTradingAccount(int nRequestID) = 0;
    /// Answered by OnRspSubRtnCreditInvestorRealTimeCreditInfo; starts OnRtnCreditInvestorRealTimeCreditInfo.
    virtual int SubscribeRtnCreditInvestorRealTimeCreditInfo(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnCreditInvestorRealTimeCreditInfo.
    virtual int UnSubscribeRtnCreditInvestorRealTimeCreditInfo(int nRequestID) = 0;

    // Option account: histories.

    /// Answered by OnRspQryOptionHistoryOrder.
    virtual int ReqQryOptionHistoryOrder(CTovrOptionQryHistoryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionHistoryDelivery.
    virtual int ReqQryOptionHistoryDelivery(CTovrOptionQryHistoryDeliveryField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombinationStrategyHold.
    virtual int ReqQryOptionCombinationStrategyHold(CTovrOptionQryCombinationStrategyHoldField* pRecord,
                                                    int nRequestID) = 0;
    /// Answered by OnRspQryOptionHistoryDepositApply.
    virtual int ReqQryOptionHistoryDepositApply(CTovrOptionQryHistoryDepositApplyField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionHistoryMoneyDetail.
    virtual int ReqQryOptionHistoryMoneyDetail(CTovrOptionQryHistoryMoneyDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionHistoryMoneyInfo.
    virtual int ReqQryOptionHistoryMoneyInfo(CTovrOptionQryHistoryMoneyInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionHistoryQuotations.
    virtual int ReqQryOptionHistoryQuotations(CTovrOptionQryHistoryQuotationsField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionHistoryVarietyHold.
    virtual int ReqQryOptionHistoryVarietyHold(CTovrOptionQryHistoryVarietyHoldField* pRecord, int nRequestID) = 0;

    // Market data: subscriptions.

    /// Answered by OnRspSubSpecialMarketData; starts OnRtnSpecialMarketData.
    virtual int SubscribeSpecialMarketData(char** ppCodes, int nCount, char cExchange) = 0;
    /// Answered by OnRspUnSubSpecialMarketData.
    virtual int UnSubscribeSpecialMarketData(char** ppCodes, int nCount, char cExchange) = 0;
    /// Answered by OnRspSubFundsFlowMarketData; starts OnRtnFundsFlowMarketData.
    virtual int SubscribeFundsFlowMarketData(char** ppCodes, int nCount, char cExchange) = 0;
    /// Answered by OnRspUnSubFundsFlowMarketData.
    virtual int UnSubscribeFundsFlowMarketData(char** ppCodes, int nCount, char cExchange) = 0;
    /// Answered by OnRspSubIndustryIndexData; starts OnRtnIndustryIndexData.
    virtual int SubscribeIndustryIndexData(char** ppCodes, int nCount) = 0;
    /// Answered by OnRspUnSubIndustryIndexData.
    virtual int UnSubscribeIndustryIndexData(char** ppCodes, int nCount) = 0;
    /// Answered by OnRspSubConceptionIndexData; starts OnRtnConceptionIndexData.
    virtual int SubscribeConceptionIndexData(char** ppCodes, int nCount) = 0;
    /// Answered by OnRspUnSubConceptionIndexData.
    virtual int UnSubscribeConceptionIndexData(char** ppCodes, int nCount) = 0;
    /// Answered by OnRspSubRegionIndexData; starts OnRtnRegionIndexData.
    virtual int SubscribeRegionIndexData(char** ppCodes, int nCount) = 0;
    /// Answered by OnRspUnSubRegionIndexData.
    virtual int UnSubscribeRegionIndexData(char** ppCodes, int nCount) = 0;
    /// Answered by OnRspSubEffectOrderDetail; starts OnRtnEffectOrderDetail.
    virtual int SubscribeEffectOrderDetail(char cExchange, char* pCode, double dThreshold) = 0;
    /// Answered by OnRspUnSubEffectOrderDetail.
    virtual int UnSubscribeEffectOrderDetail(char cExchange, char* pCode) = 0;
    /// Answered by OnRspSubEffectTradeDetail; starts OnRtnEffectTradeDetail.
    virtual int SubscribeEffectTradeDetail(char cExchange, char* pCode, double dThreshold) = 0;
    /// Answered by OnRspUnSubEffectTradeDetail.
    virtual int UnSubscribeEffectTradeDetail(char cExchange, char* pCode) = 0;
    /// Answered by OnRspSubIndustryIndexUpRankNData; starts OnRtnIndustryIndexUpRankNData.
    virtual int SubscribeIndustryIndexUpRankNData(int nRequestID) = 0;
    /// Answered by OnRspUnSubIndustryIndexUpRankNData.
    virtual int UnSubscribeIndustryIndexUpRankNData(int nRequestID) = 0;
    /// Answered by OnRspSubConceptionIndexUpRankNData; starts OnRtnConceptionIndexUpRankNData.
    virtual int SubscribeConceptionIndexUpRankNData(int nRequestID) = 0;
    /// Answered by OnRspUnSubConceptionIndexUpRankNData.
    virtual int UnSubscribeConceptionIndexUpRankNData(int nRequestID) = 0;
    /// Answered by OnRspSubIndustryIndexDownRankNData; starts OnRtnIndustryIndexDownRankNData.
    virtual int SubscribeIndustryIndexDownRankNData(int nRequestID) = 0;
    /// Answered by OnRspUnSubIndustryIndexDownRankNData.
    virtual int UnSubscribeIndustryIndexDownRankNData(int nRequestID) = 0;
    /// Answered by OnRspSubConceptionIndexDownRankNData; starts OnRtnConceptionIndexDownRankNData.
    virtual int SubscribeConceptionIndexDownRankNData(int nRequestID) = 0;
    /// Answered by OnRspUnSubConceptionIndexDownRankNData.
    virtual int UnSubscribeConceptionIndexDownRankNData(int nRequestID) = 0;
    /// Answered by OnRspSubIndustryIndexUpperLimitRankNData; starts OnRtnIndustryIndexUpperLimitRankNData.
    virtual int SubscribeIndustryIndexUpperLimitRankNData(int nRequestID) = 0;
    /// Answered by OnRspUnSubIndustryIndexUpperLimitRankNData.
    virtual int UnSubscribeIndustryIndexUpperLimitRankNData(int nRequestID) = 0;
    /// Answered by OnRspSubConceptionIndexUpperLimitRankNData; starts OnRtnConceptionIndexUpperLimitRankNData.
    virtual int SubscribeConceptionIndexUpperLimitRankNData(int nRequestID) = 0;
    /// Answered by OnRspUnSubConceptionIndexUpperLimitRankNData.
    virtual int UnSubscribeConceptionIndexUpperLimitRankNData(int nRequestID) = 0;
    /// Answered by OnRspSubStockHeaderData; starts OnRtnStockHeaderData.
    virtual int SubscribeStockHeaderData(int nRequestID) = 0;
    /// Answered by OnRspUnSubStockHeaderData.
    virtual int UnSubscribeStockHeaderData(int nRequestID) = 0;
    /// Answered by OnRspSubStockIndexData; starts OnRtnStockIndexData.
    virtual int SubscribeStockIndexData(char cExchange, char* pCode) = 0;
    /// Answered by OnRspUnSubStockIndexData.
    virtual int UnSubscribeStockIndexData(char cExchange, char* pCode) = 0;

    // Reference information.

    /// Answered by OnRspQryFreeFloatSharesInfo.
    virtual int ReqQryFreeFloatSharesInfo(CTovrQryFreeFloatSharesInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryRightsAdjustmentInfo.
    virtual int ReqQryRightsAdjustmentInfo(CTovrQryRightsAdjustmentInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryHistoryFundsFlowInfo.
    virtual int ReqQryHistoryFundsFlowInfo(CTovrQryHistoryFundsFlowInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryFinancialIndicatorInfo.
    virtual int ReqQryFinancialIndicatorInfo(CTovrQryFinancialIndicatorInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryDividendInfo.
    virtual int ReqQryDividendInfo(CTovrQryDividendInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryRightIssueInfo.
    virtual int ReqQryRightIssueInfo(CTovrQryRightIssueInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCompanyDescriptionInfo.
    virtual int ReqQryCompanyDescriptionInfo(CTovrQryCompanyDescriptionInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryEquityStructureInfo.
    virtual int ReqQryEquityStructureInfo(CTovrQryEquityStructureInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySalesSegmentInfo.
    virtual int ReqQrySalesSegmentInfo(CTovrQrySalesSegmentInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryTopTenHoldersInfo.
    virtual int ReqQryTopTenHoldersInfo(CTovrQryTopTenHoldersInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryTopTenFloatHoldersInfo.
    virtual int ReqQryTopTenFloatHoldersInfo(CTovrQryTopTenFloatHoldersInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndustryInfo.
    virtual int ReqQryIndustryInfo(CTovrQryIndustryInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryConceptionInfo.
    virtual int ReqQryConceptionInfo(CTovrQryConceptionInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryRegionInfo.
    virtual int ReqQryRegionInfo(CTovrQryRegionInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndexDescriptionInfo.
    virtual int ReqQryIndexDescriptionInfo(CTovrQryIndexDescriptionInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndustryConstituentsInfo.
    virtual int ReqQryIndustryConstituentsInfo(CTovrQryIndustryConstituentsInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryConceptionConstituentsInfo.
    virtual int ReqQryConceptionConstituentsInfo(CTovrQryConceptionConstituentsInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndustryCodeList.
    virtual int ReqQryIndustryCodeList(CTovrQryIndustryCodeListField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryConceptionCodeList.
    virtual int ReqQryConceptionCodeList(CTovrQryConceptionCodeListField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryRegionCodeList.
    virtual int ReqQryRegionCodeList(CTovrQryRegionCodeListField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySWSCodeList.
    virtual int ReqQrySWSCodeList(CTovrQrySWSCodeListField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryWINDIndexDayQuotation.
    virtual int ReqQryWINDIndexDayQuotation(CTovrReqQryIndexDayQuotationField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySWSIndexConstituentsInfo.
    virtual int ReqQrySWSIndexConstituentsInfo(CTovrQryIndexConstituentsInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySWSIndexData.
    virtual int ReqReqQrySWSIndexData(CTovrReqQrySWSIndexDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryStockDayQuotation.
    virtual int ReqReqQryStockDayQuotation(CTovrReqQryStockDayQuotationField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryShareCalendar.
    virtual int ReqReqQryShareCalendar(CTovrReqQryShareCalendarField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySWIndustriesClass.
    virtual int ReqReqQrySWIndustriesClass(CTovrReqQrySWIndustriesClassField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryStockAssessIndicator.
    virtual int ReqReqQryStockAssessIndicator(CTovrReqQryStockAssessIndicatorField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryConsensusRollingData.
    virtual int ReqReqQryConsensusRollingData(CTovrReqQryConsensusRollingDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndexDayQuotation.
    virtual int ReqReqQryIndexDayQuotation(CTovrReqQryIndexDayQuotationField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryShareDescription.
    virtual int ReqReqQryShareDescription(CTovrReqQryShareDescriptionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryTopTenHoldersDetail.
    virtual int ReqReqQryTopTenHoldersDetail(CTovrReqQryTopTenHoldersDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryShareIssuance.
    virtual int ReqReqQryShareIssuance(CTovrReqQryShareIssuanceField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryBondIssuance.
    virtual int ReqReqQryBondIssuance(CTovrReqQryBondIssuanceField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryShareEquityPledgeInfo.
    virtual int ReqReqQryShareEquityPledgeInfo(CTovrReqQryShareEquityPledgeInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryPriceDistributionInfo.
    virtual int ReqQryPriceDistributionInfo(CTovrQryPriceDistributionInfoField* pRecord, int nRequestID) = 0;

    // Order book and ticks.

    /// Answered by OnRspInquiryQueueingOrders.
    virtual int ReqInquiryQueueingOrders(CTovrInquiryQueueingOrdersField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspInquiryFirstLevelVolumes.
    virtual int ReqInquiryFirstLevelVolumes(CTovrInquiryFirstLevelVolumesField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySequencedTickMD.
    virtual int ReqQrySequencedTickMD(CTovrReqQrySequencedTickMDField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryNGTStickSequencedTickMD.
    virtual int ReqQryNGTStickSequencedTickMD(CTovrReqQryNGTSTickSequencedTickMDField* pRecord, int nRequestID) = 0;

    // Reference information, continued.

    /// Answered by OnRspQryOptionGreece.
    virtual int ReqQryOptionGreece(CTovrReqOptionGreeceField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryBondDayQuotation.
    virtual int ReqQryBondDayQuotation(CTovrQryBondDayQuotationField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryGGTEODPrices.
    virtual int ReqQryGGTEODPrices(CTovrQryGGTEODPricesField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCBondConvPrice.
    virtual int ReqQryCBondConvPrice(CTovrQryCBondConvPriceField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryChinaClosedFund.
    virtual int ReqQryChinaClosedFund(CTovrQryChinaClosedFundField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryChinaHedgeFund.
    virtual int ReqQryChinaHedgeFund(CTovrQryChinaHedgeFundField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryChinaMutualFund.
    virtual int ReqQryChinaMutualFund(CTovrQryChinaMutualFundField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryChinaOptionEodPrices.
    virtual int ReqQryChinaOptionEodPrices(CTovrQryChinaOptionEodPricesField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCindexfutureseodPrices.
    virtual int ReqQryCindexfutureseodPrices(CTovrQryCindexfutureseodPricesField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCMoneyMarketDailyFIncome.
    virtual int ReqQryCMoneyMarketDailyFIncome(CTovrQryCMoneyMarketDailyFIncomeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCommodityFuturesPrice.
    virtual int ReqQryCommodityFuturesPrice(CTovrQryCommodityFuturesPriceField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryGoldSpotPrices.
    virtual int ReqQryGoldSpotPrices(CTovrQryGoldSpotPricesField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryRegionConstituentsInfo.
    virtual int ReqQryRegionConstituentsInfo(CTovrQryRegionConstituentsInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryChinaMFDividend.
    virtual int ReqQryChinaMFDividend(CTovrQryChinaMFDividendField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAShareTradingSuspension.
    virtual int ReqQryAShareTradingSuspension(CTovrQryAShareTradingSuspensionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAShareLeadingIndex.
    virtual int ReqQryAShareLeadingIndex(CTovrQryAShareLeadingIndexField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySelectedAShareLeadingIndex.
    virtual int ReqQrySelectedAShareLeadingIndex(CTovrQryAShareLeadingIndexField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAShareConsecutiveUp.
    virtual int ReqQryAShareConsecutiveUp(CTovrQryAShareConsecutiveUpField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryASharePreviousName.
    virtual int ReqQryASharePreviousName(CTovrReqQryASharePreviousNameField* pRecord, int nRequestID) = 0;

    // Stock account: investor services.

    /// Answered by OnRspQryBigInvestorInfo.
    virtual int ReqQryBigInvestorInfo(CTovrQryBigInvestorInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspInvestorApplyNode.
    virtual int ReqInvestorApplyNode(CTovrReqInvestorApplyNodeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryInvestorApplyNode.
    virtual int ReqQryInvestorApplyNode(CTovrQryInvestorApplyNodeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryBankTransInfo.
    virtual int ReqQryBankTransInfo(CTovrQryBankTransInfoField* pRecord, int nRequestID) = 0;

    // Valuations, statements and classes.

    /// Answered by OnRspQryCCBondValuation.
    virtual int ReqQryCCBondValuation(CTovrQryCCBondValuationField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryCBondDescription.
    virtual int ReqQryCBondDescription(CTovrQryCBondDescriptionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAIndexValuation.
    virtual int ReqQryAIndexValuation(CTovrQryAIndexValuationField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAShareBalanceSheet.
    virtual int ReqQryAShareBalanceSheet(CTovrQryAShareBalanceSheetField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAShareIncome.
    virtual int ReqQryAShareIncome(CTovrQryAShareIncomeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryAShareCashFlow.
    virtual int ReqQryAShareCashFlow(CTovrQryAShareCashFlowField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndustryClassInfo.
    virtual int ReqQryIndustryClassInfo(CTovrQryIndustryClassInfoField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQrySTAShareDescription.
    virtual int ReqQrySTAShareDescription(CTovrQrySTAShareDescriptionField* pRecord, int nRequestID) = 0;

    // Market watch, fingerprint records and ESG indexes.

    /// Answered by OnRspSubRtnMarketWatch; starts OnRtnMarketWatch.
    virtual int SubRtnMarketWatch(CTovrSubRtnMarketWatchField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryFingerPrintRegisterRecord.
    virtual int ReqQryFingerPrintRegisterRecord(CTovrReqQryFingerPrintRegisterRecordField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryEsgBondIndexValue.
    virtual int ReqQryEsgBondIndexValue(CTovrQryEsgBondIndexValueField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryEsgStockIndexValue.
    virtual int ReqQryEsgStockIndexValue(CTovrQryEsgStockIndexValueField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryEsgHKStockIndexValue.
    virtual int ReqQryEsgHKStockIndexValue(CTovrQryEsgHKStockIndexValueField* pRecord, int nRequestID) = 0;

    // Index data.

    /// Answered by OnRspSubRapidSecurityIndexData; starts OnRtnRapidSecurityIndexData.
    virtual int SubscribeRapidSecurityIndexData(char cExchange, char* pCode) = 0;
    /// Answered by OnRspUnSubRapidSecurityIndexData.
    virtual int UnSubscribeRapidSecurityIndexData(char cExchange, char* pCode) = 0;
    /// Answered by OnRspQryIndustryIndexMinKData.
    virtual int ReqQryIndustryIndexMinKData(CTovrQryIndustryIndexMinKDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryConceptionIndexMinKData.
    virtual int ReqQryConceptionIndexMinKData(CTovrQryConceptionIndexMinKDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndustryIndexUpTopNData.
    virtual int ReqQryIndustryIndexUpTopNData(CTovrQryIndexUpDownTopNDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndustryIndexDownTopNData.
    virtual int ReqQryIndustryIndexDownTopNData(CTovrQryIndexUpDownTopNDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryConceptionIndexUpTopNData.
    virtual int ReqQryConceptionIndexUpTopNData(CTovrQryIndexUpDownTopNDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryConceptionIndexDownTopNData.
    virtual int ReqQryConceptionIndexDownTopNData(CTovrQryIndexUpDownTopNDataField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryIndustryIndexHottestTopNData.
    virtual int ReqQryIndustryIndexHottestTopNData(int nRequestID) = 0;
    /// Answered by OnRspQryConceptionIndexHottestTopNData.
    virtual int ReqQryConceptionIndexHottestTopNData(int nRequestID) = 0;
    /// Answered by OnRspQryStockIndexMinKData.
    virtual int ReqQryStockIndexMinKData(CTovrQryStockIndexMinKDataField* pRecord, int nRequestID) = 0;

    // Related securities, bonds and funds.

    /// Answered by OnRspQryAHRelatedSecurities.
    virtual int ReqQryAHRelatedSecurities(CTovrQryAHRelatedSecuritiesField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryChinaMutualFundTrackingIndex.
    virtual int ReqQryChinaMutualFundTrackingIndex(CTovrQryChinaMutualFundTrackingIndexField* pRecord,
                                                   int nRequestID) = 0;
    /// Answered by OnRspQryCBondAmount.
    virtual int ReqQryCBondAmount(CTovrQryCBondAmountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryChinaMutualFundFloatShare.
    virtual int ReqQryChinaMutualFundFloatShare(CTovrQryChinaMutualFundFloatShareField* pRecord, int nRequestID) = 0;

    // Option account: queries.

    /// Answered by OnRspQryOptionInvestor.
    virtual int ReqQryOptionInvestor(CTovrOptionQryInvestorField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionShareholderAccount.
    virtual int ReqQryOptionShareholderAccount(CTovrOptionQryShareholderAccountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionTradingAccount.
    virtual int ReqQryOptionTradingAccount(CTovrOptionQryTradingAccountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionOrder.
    virtual int ReqQryOptionOrder(CTovrOptionQryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionTrade.
    virtual int ReqQryOptionTrade(CTovrOptionQryTradeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionPosition.
    virtual int ReqQryOptionPosition(CTovrOptionQryPositionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionFundTransferDetail.
    virtual int ReqQryOptionFundTransferDetail(CTovrOptionQryFundTransferDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionPositionTransferDetail.
    virtual int ReqQryOptionPositionTransferDetail(CTovrOptionQryPositionTransferDetailField* pRecord,
                                                   int nRequestID) = 0;
    /// Answered by OnRspQryOptionCancelOrder.
    virtual int ReqQryOptionCancelOrder(CTovrOptionQryCancelOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionOrderByPage.
    virtual int ReqQryOptionOrderByPage(CTovrOptionQryOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCancelOrderByPage.
    virtual int ReqQryOptionCancelOrderByPage(CTovrOptionQryCancelOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionTradeByPage.
    virtual int ReqQryOptionTradeByPage(CTovrOptionQryTradeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCondOrder.
    virtual int ReqQryOptionCondOrder(CTovrOptionQryCondOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCancelCondOrder.
    virtual int ReqQryOptionCancelCondOrder(CTovrOptionQryCancelCondOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionInvestorLimitPosition.
    virtual int ReqQryOptionInvestorLimitPosition(CTovrOptionQryInvestorLimitPositionField* pRecord,
                                                  int nRequestID) = 0;
    /// Answered by OnRspQryOptionOrderFundDetail.
    virtual int ReqQryOptionOrderFundDetail(CTovrOptionQryOrderFundDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionTradingNotice.
    virtual int ReqQryOptionTradingNotice(CTovrOptionQryTradingNoticeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionExercise.
    virtual int ReqQryOptionExercise(CTovrOptionQryExerciseField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionLock.
    virtual int ReqQryOptionLock(CTovrOptionQryLockField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionLockPosition.
    virtual int ReqQryOptionLockPosition(CTovrOptionQryLockPositionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionInvestorMarginFee.
    virtual int ReqQryOptionInvestorMarginFee(CTovrOptionQryInvestorMarginFeeField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionStockPositionTransferDetail.
    virtual int ReqQryOptionStockPositionTransferDetail(CTovrOptionQryStockPositionTransferDetailField* pRecord,
                                                        int nRequestID) = 0;
    /// Answered by OnRspQryOptionStockPosition.
    virtual int ReqQryOptionStockPosition(CTovrOptionQryStockPositionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombPosition.
    virtual int ReqQryOptionCombPosition(CTovrOptionQryCombPositionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombPosDetail.
    virtual int ReqQryOptionCombPosDetail(CTovrOptionQryCombPosDetailField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionInvestorLimitAmount.
    virtual int ReqQryOptionInvestorLimitAmount(CTovrOptionQryInvestorLimitAmountField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombOrderAction.
    virtual int ReqQryOptionCombOrderAction(CTovrOptionQryCombOrderActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombOrder.
    virtual int ReqQryOptionCombOrder(CTovrOptionQryCombOrderField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombExercise.
    virtual int ReqQryOptionCombExercise(CTovrOptionQryCombExerciseField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombExerciseAction.
    virtual int ReqQryOptionCombExerciseAction(CTovrOptionQryCombExerciseActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionExerciseAppointment.
    virtual int ReqQryOptionExerciseAppointment(CTovrOptionQryExerciseAppointmentField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionStockDisposal.
    virtual int ReqQryOptionStockDisposal(CTovrOptionQryStockDisposalField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionStockDisposalAction.
    virtual int ReqQryOptionStockDisposalAction(CTovrOptionQryStockDisposalActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionLockAction.
    virtual int ReqQryOptionLockAction(CTovrOptionQryLockActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionExerciseAction.
    virtual int ReqQryOptionExerciseAction(CTovrOptionQryExerciseActionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionCombSecurity.
    virtual int ReqQryOptionCombSecurity(CTovrOptionQryCombSecurityField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionSecurity.
    virtual int ReqQryOptionSecurity(CTovrOptionQrySecurityField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspQryOptionInsufficientCoveredStockPosition.
    virtual int ReqQryOptionInsufficientCoveredStockPosition(
        CTovrOptionQryInsufficientCoveredStockPositionField* pRecord, int nRequestID) = 0;
    /// Answered by OnRspInquiryOptionJZFund.
    virtual int ReqInquiryOptionJZFundField(CTovrOptionReqInquiryJZFundField* pRecord, int nRequestID) = 0;

    // Option account: pushed data.

    /// Answered by OnRspSubRtnOptionPosition; starts OnRtnOptionPosition.
    virtual int SubscribeRtnOptionPosition(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionPosition.
    virtual int UnSubscribeRtnOptionPosition(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionOrder; starts OnRtnOptionOrder.
    virtual int SubscribeRtnOptionOrder(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionOrder.
    virtual int UnSubscribeRtnOptionOrder(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionTrade; starts OnRtnOptionTrade.
    virtual int SubscribeRtnOptionTrade(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionTrade.
    virtual int UnSubscribeRtnOptionTrade(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionTradingAccount; starts OnRtnOptionTradingAccount.
    virtual int SubscribeRtnOptionTradingAccount(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionTradingAccount.
    virtual int UnSubscribeRtnOptionTradingAccount(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionCombExercise; starts OnRtnOptionCombExercise.
    virtual int SubscribeRtnOptionCombExercise(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionCombExercise.
    virtual int UnSubscribeRtnOptionCombExercise(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionCombOrder; starts OnRtnOptionCombOrder.
    virtual int SubscribeRtnOptionCombOrder(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionCombOrder.
    virtual int UnSubscribeRtnOptionCombOrder(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionStockDisposal; starts OnRtnOptionStockDisposal.
    virtual int SubscribeRtnOptionStockDisposal(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionStockDisposal.
    virtual int UnSubscribeRtnOptionStockDisposal(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionExercise; starts OnRtnOptionExercise.
    virtual int SubscribeRtnOptionExercise(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionExercise.
    virtual int UnSubscribeRtnOptionExercise(int nRequestID) = 0;
    /// Answered by OnRspSubRtnOptionLock; starts OnRtnOptionLock.
    virtual int SubscribeRtnOptionLock(int nRequestID) = 0;
    /// Answered by OnRspUnSubRtnOptionLock.
    virtual int UnSubscribeRtnOptionLock(int nRequestID) = 0;

protected:
    ~COmbrelApi() = default;
};

/// Two further requests. Every object from CreateInfoQryApi has them: `static_cast<COmbrelExtendedApi*>(api)`.
class COmbrelExtendedApi : public COmbrelApi {
public:
    /// Carries a password. No callback answers it.
    virtual int ReqCheckLoginRight(CTovrReqCheckLoginRightField* pReqCheckLoginRight, int nRequestID) = 0;
    /// Answered by OnRspQryPriceExtremumInfo.
    virtual int ReqQryPriceExtremumInfo(CTovrQryPriceExtremumInfoField* pRecord, int nRequestID) = 0;

protected:
    ~COmbrelExtendedApi() = default;
};

}  // namespace OMBRELAPI

#pragma GCC visibility pop
