/*
 * Turns the callbacks of COmbrelSpi into values of one type, Call, so that a test can wait for
 * them, compare them and keep them. The overrides, most of them made by four macros, only pack
 * their arguments and pass them to Note. Note copies the name, id, flags, record bytes and error
 * into a Call and hands it to the function given to ListenToEveryCallback. AnyRecord carries a
 * record's address and layout to Note without its type, which lets one ordinary method serve all
 * record types. The work is done on the thread that makes the callback, before the callback
 * returns.
 */
#include "support/every_callback.h"

#include <utility>

namespace standin {
namespace {

using namespace OMBRELAPI;

// Gives each record type one layout that lasts until the program ends. A Call keeps just a pointer
// to it, which therefore stays valid after the callback has returned. Callbacks that share a type
// share the layout too: OnRtnOrder, OnRspQryOrder and OnRspQryOrderByPage all get the one of
// CTovrOrderField.
template <class Record>
const Layout* SharedLayoutOf() {
    // Built on the first call for this type and then reused. The language guarantees that this
    // happens once even if several threads get here together, so no lock is needed.
    static const Layout layout = LayoutOf<Record>();
    return &layout;
}

// A record pointer whose type has been traded for a layout. It owns nothing and is meant to live
// only as long as the call to Note: the address is the one that the callback received, and Note
// copies the bytes behind it.
struct AnyRecord {
    AnyRecord() = default;

    // Not explicit, because the overrides rely on the conversion: in a list such as {p1, p2, p3}
    // each pointer has a different type and turns into an AnyRecord by itself. The type is deduced
    // from the pointer, not from the object, so a null pointer still brings its layout along. A
    // bare nullptr has no record type and would not compile here.
    template <class Record>
    AnyRecord(const Record* record) : Address(record), RecordLayout(SharedLayoutOf<Record>()) {}

    // Null when the callback was given no record. This is the member to test, since the layout is
    // set even then.
    const void* Address = nullptr;
    // Points to the static object in SharedLayoutOf, so it may be copied freely and must not be
    // deleted.
    const Layout* RecordLayout = nullptr;
};

// NOLINTBEGIN(bugprone-macro-parentheses)
#define PUSH(name, Record) \
    void name(Record* record) override { Note(#name, {record}, nullptr, 0, {}); }
// For answers that carry no record. The empty list leaves the record part of the Call at its
// defaults, while the error, the id and the flag are kept. As in the other macros, #name makes the
// reported name the same as the method's, and override turns a signature that differs from the
// base class into a compile error.
#define NO_RECORD(name) \
    void name(NT_RspInfoField* info, int id, bool last) override { Note(#name, {}, info, id, {last}); }
// For answers with a record and a single flag. ONE_FLAG(OnRspQryOrder, CTovrOrderField) defines
// the method OnRspQryOrder, which reports "OnRspQryOrder" and one entry in Flags. Both pointers
// may be null, as Note checks them before it reads through them.
#define ONE_FLAG(name, Record)                                                     \
    void name(Record* record, NT_RspInfoField* info, int id, bool last) override { \
        Note(#name, {record}, info, id, {last});                                   \
    }
// For answers whose signature ends in two flags. They are kept in the order of the parameters, so
// a test tells them apart by position, and the two entries in Flags set these callbacks apart from
// those of ONE_FLAG. The names bit1 and bit2 claim no meaning, which leaves it to the test to say
// what each should be.
#define TWO_FLAGS(name, Record)                                                               \
    void name(Record* record, NT_RspInfoField* info, int id, bool bit1, bool bit2) override { \
        Note(#name, {record}, info, id, {bit1, bit2});                                        \
    }
// NOLINTEND(bugprone-macro-parentheses)

class CEveryCallback final : public COmbrelSpi {
public:
    // The function must not be empty: Note calls it without a check, and an empty std::function
    // throws when it is called.
    explicit CEveryCallback(std::function<void(Call)> onCall) : m_OnCall(std::move(onCall)) {}

    // Has no id of its own and reports 0. Its empty Flags set it apart from an answer to request
    // 0, which has one or two.
    void OnFrontConnected() override { Note("OnFrontConnected", {}, nullptr, 0, {}); }
    // The reason travels in RequestId, the one integer that a Call has room for here. Tests that
    // wait for a lost link read it from there, and must not take it for the number of a request.
    void OnFrontDisconnected(int reason) override { Note("OnFrontDisconnected", {}, nullptr, reason, {}); }

    // Written out because no macro takes several records. The six pointers differ in type, and any
    // of them may be null. This method does not check that the type matches the pointers that are
    // set, but reports both, so that a test can compare them.
    void OnRspQrySequencedTickMD(char type, CTovrLev2TransactionField* p1, CTovrLev2OrderDetailField* p2,
                                 CTovrLev2PHTransactionField* p3, CTovrLev2XTSTickField* p4,
                                 CTovrLev2BondOrderDetailField* p5, CTovrLev2BondTransactionField* p6,
                                 NT_RspInfoField* info, int id, bool last) override {
        // The order of this list is the order of the characters in TickPointers. If only p3 is
        // set, the Call shows "--x---" and holds the bytes of p3. Swapping two entries would still
        // compile and would make tests blame the wrong pointer.
        Note("OnRspQrySequencedTickMD", {p1, p2, p3, p4, p5, p6}, info, id, {last}, type);
    }

    // Like the method above with a seventh pointer in front of the error. If only p7 is set,
    // TickPointers reads "------x", so its length also tells the two callbacks apart.
    void OnRspQryNGTStickSequencedTickMD(char type, CTovrLev2TransactionField* p1, CTovrLev2OrderDetailField* p2,
                                         CTovrLev2PHTransactionField* p3, CTovrLev2XTSTickField* p4,
                                         CTovrLev2BondOrderDetailField* p5, CTovrLev2BondTransactionField* p6,
                                         CTovrLev2NGTSTickField* p7, NT_RspInfoField* info, int id,
                                         bool last) override {
        // Passing the type as the last argument is what switches TickPointers on. A type of 0
        // looks to Note like the default, and the string then stays empty.
        Note("OnRspQryNGTStickSequencedTickMD", {p1, p2, p3, p4, p5, p6, p7}, info, id, {last}, type);
    }

    // One line for each remaining callback. The macro follows from the signature: PUSH for a
    // record alone, NO_RECORD for an answer without one, ONE_FLAG or TWO_FLAGS by the number of
    // bools at the end. Similar names do not imply the same form: OnRspSubEffectOrderDetail and
    // OnRspUnSubEffectOrderDetail take different records, and OnRspQryOneDayHistoryOrder has one
    // flag where OnRspQryHistoryOrderEX has two. Some callbacks share a record type, like
    // OnRspQryWINDIndexDayQuotation and OnRspQryIndexDayQuotation, and then the name is what tells
    // them apart. A callback without an override in this class would never reach m_OnCall.
    ONE_FLAG(OnRspUserLogin, CTovrRspUserLoginField)
    ONE_FLAG(OnRspUserLogout, CTovrUserLogoutField)
    ONE_FLAG(OnRspQryOrielLoginRecord, CTovrOrielLoginRecordField)
    PUSH(OnRtnPosition, CTovrPositionField)
    PUSH(OnRtnOrder, CTovrOrderField)
    PUSH(OnRtnTrade, CTovrTradeField)
    PUSH(OnRtnTradingAccount, CTovrTradingAccountField)
    NO_RECORD(OnRspSubRtnPosition)
    NO_RECORD(OnRspUnSubRtnPosition)
    NO_RECORD(OnRspSubRtnOrder)
    NO_RECORD(OnRspUnSubRtnOrder)
    NO_RECORD(OnRspSubRtnTrade)
    NO_RECORD(OnRspUnSubRtnTrade)
    NO_RECORD(OnRspSubRtnTradingAccount)
    NO_RECORD(OnRspUnSubRtnTradingAccount)
    ONE_FLAG(OnRspInquiryJZFund, CTovrRspInquiryJZFundField)
    ONE_FLAG(OnRspInquiryBankAccountFund, CTovrRspInquiryBankAccountFundField)
    ONE_FLAG(OnRspQryIPOInfo, CTovrIPOInfoField)
    ONE_FLAG(OnRspQryInvestor, CTovrInvestorField)
    ONE_FLAG(OnRspQryShareholderAccount, CTovrShareholderAccountField)
    ONE_FLAG(OnRspQryOrder, CTovrOrderField)
    ONE_FLAG(OnRspQryOrderAction, CTovrOrderActionField)
    ONE_FLAG(OnRspQryTrade, CTovrTradeField)
    TWO_FLAGS(OnRspQryOrderByPage, CTovrOrderField)
    TWO_FLAGS(OnRspQryOrderActionByPage, CTovrOrderActionField)
    TWO_FLAGS(OnRspQryTradeByPage, CTovrTradeField)
    ONE_FLAG(OnRspQryTradingAccount, CTovrTradingAccountField)
    ONE_FLAG(OnRspQryPosition, CTovrPositionField)
    ONE_FLAG(OnRspQryIPOQuota, CTovrIPOQuotaField)
    ONE_FLAG(OnRspQryFundTransferDetail, CTovrFundTransferDetailField)
    ONE_FLAG(OnRspQryPositionTransferDetail, CTovrPositionTransferDetailField)
    ONE_FLAG(OnRspQryPrematurityRepoOrder, CTovrPrematurityRepoOrderField)
    ONE_FLAG(OnRspQryPeripheryPositionTransferDetail, CTovrPeripheryPositionTransferDetailField)
    ONE_FLAG(OnRspQryCondOrder, CTovrCondOrderField)
    ONE_FLAG(OnRspQryCondOrderAction, CTovrCondOrderActionField)
    ONE_FLAG(OnRspQryIPONumberResult, CTovrIPONumberResultField)
    ONE_FLAG(OnRspQryIPOMatchNumberResult, CTovrIPOMatchNumberResultField)
    ONE_FLAG(OnRspQryShareholderSpecPrivilege, CTovrShareholderSpecPrivilegeField)
    ONE_FLAG(OnRspQryRationalInfo, CTovrRationalInfoField)
    ONE_FLAG(OnRspQryPeripheryFundTransferDetail, CTovrPeripheryFundTransferDetailField)
    ONE_FLAG(OnRspSubSpecialMarketData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspUnSubSpecialMarketData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspSubFundsFlowMarketData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspUnSubFundsFlowMarketData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspSubIndustryIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspUnSubIndustryIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspSubConceptionIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspUnSubConceptionIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspSubRegionIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspUnSubRegionIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspSubEffectOrderDetail, CTovrEffectDetailItemField)
    ONE_FLAG(OnRspUnSubEffectOrderDetail, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspSubEffectTradeDetail, CTovrEffectDetailItemField)
    ONE_FLAG(OnRspUnSubEffectTradeDetail, CTovrSpecificSecurityField)
    NO_RECORD(OnRspSubIndustryIndexUpRankNData)
    NO_RECORD(OnRspUnSubIndustryIndexUpRankNData)
    NO_RECORD(OnRspSubConceptionIndexUpRankNData)
    NO_RECORD(OnRspUnSubConceptionIndexUpRankNData)
    NO_RECORD(OnRspSubIndustryIndexDownRankNData)
    NO_RECORD(OnRspUnSubIndustryIndexDownRankNData)
    NO_RECORD(OnRspSubConceptionIndexDownRankNData)
    NO_RECORD(OnRspUnSubConceptionIndexDownRankNData)
    NO_RECORD(OnRspSubIndustryIndexUpperLimitRankNData)
    NO_RECORD(OnRspUnSubIndustryIndexUpperLimitRankNData)
    NO_RECORD(OnRspSubConceptionIndexUpperLimitRankNData)
    NO_RECORD(OnRspUnSubConceptionIndexUpperLimitRankNData)
    NO_RECORD(OnRspSubStockHeaderData)
    NO_RECORD(OnRspUnSubStockHeaderData)
    ONE_FLAG(OnRspSubStockIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspUnSubStockIndexData, CTovrSpecificSecurityField)
    TWO_FLAGS(OnRspQryFreeFloatSharesInfo, CTovrFreeFloatSharesDataField)
    TWO_FLAGS(OnRspQryRightsAdjustmentInfo, CTovrRightsAdjustmentDataField)
    TWO_FLAGS(OnRspQryHistoryFundsFlowInfo, CTovrHistoryFundsFlowDataField)
    TWO_FLAGS(OnRspQryFinancialIndicatorInfo, CTovrFinancialIndicatorDataField)
    TWO_FLAGS(OnRspQryDividendInfo, CTovrDividendDataField)
    TWO_FLAGS(OnRspQryRightIssueInfo, CTovrRightIssueDataField)
    TWO_FLAGS(OnRspQryCompanyDescriptionInfo, CTovrCompanyDescriptionDataField)
    TWO_FLAGS(OnRspQryEquityStructureInfo, CTovrEquityStructureDataField)
    TWO_FLAGS(OnRspQrySalesSegmentInfo, CTovrSalesSegmentDataField)
    TWO_FLAGS(OnRspQryTopTenHoldersInfo, CTovrTopTenHoldersDataField)
    TWO_FLAGS(OnRspQryTopTenFloatHoldersInfo, CTovrTopTenFloatHoldersDataField)
    TWO_FLAGS(OnRspQryIndustryInfo, CTovrIndustryDataField)
    TWO_FLAGS(OnRspQryConceptionInfo, CTovrConceptionDataField)
    TWO_FLAGS(OnRspQryRegionInfo, CTovrRegionDataField)
    TWO_FLAGS(OnRspQryIndexDescriptionInfo, CTovrIndexDescriptionDataField)
    TWO_FLAGS(OnRspQryIndustryConstituentsInfo, CTovrIndustryConstituentsDataField)
    TWO_FLAGS(OnRspQryConceptionConstituentsInfo, CTovrConceptionConstituentsDataField)
    TWO_FLAGS(OnRspQryIndustryCodeList, CTovrIndustryCodeListDataField)
    TWO_FLAGS(OnRspQryConceptionCodeList, CTovrConceptionCodeListDataField)
    TWO_FLAGS(OnRspQryRegionCodeList, CTovrRegionCodeListDataField)
    TWO_FLAGS(OnRspQrySWSCodeList, CTovrSWSCodeListDataField)
    TWO_FLAGS(OnRspQryWINDIndexDayQuotation, CTovrIndexDayQuotationField)
    TWO_FLAGS(OnRspQrySWSIndexConstituentsInfo, CTovrIndexConstituentsDataField)
    TWO_FLAGS(OnRspQrySWSIndexData, CTovrSWSIndexDataField)
    TWO_FLAGS(OnRspQryStockDayQuotation, CTovrStockDayQuotationField)
    TWO_FLAGS(OnRspQryShareCalendar, CTovrShareCalendarField)
    TWO_FLAGS(OnRspQrySWIndustriesClass, CTovrSWIndustriesClassField)
    TWO_FLAGS(OnRspQryStockAssessIndicator, CTovrStockAssessIndicatorField)
    TWO_FLAGS(OnRspQryConsensusRollingData, CTovrConsensusRollingDataField)
    TWO_FLAGS(OnRspQryIndexDayQuotation, CTovrIndexDayQuotationField)
    TWO_FLAGS(OnRspQryShareDescription, CTovrShareDescriptionField)
    TWO_FLAGS(OnRspQryTopTenHoldersDetail, CTovrTopTenHoldersDetailField)
    TWO_FLAGS(OnRspQryHisShareProfit, CTovrHisShareProfitField)
    TWO_FLAGS(OnRspQryAccountIDByInvestorID, CTovrAccountIDByInvestorIDField)
    TWO_FLAGS(OnRspQryCustPeriodCapiData, CTovrCustPeriodCapiDataField)
    TWO_FLAGS(OnRspQryCustPeriodProfitData, CTovrCustPeriodProfitDataField)
    TWO_FLAGS(OnRspQryShareIssuance, CTovrShareIssuanceField)
    TWO_FLAGS(OnRspQryBondIssuance, CTovrBondIssuanceField)
    TWO_FLAGS(OnRspQryShareEquityPledgeInfo, CTovrShareEquityPledgeInfoField)
    TWO_FLAGS(OnRspQryHistoryCapital, CTovrHistoryCapitalField)
    TWO_FLAGS(OnRspQryHistoryDelivery, CTovrHistoryDeliveryField)
    TWO_FLAGS(OnRspQryHistoryFundDetail, CTovrHistoryFundDetailField)
    TWO_FLAGS(OnRspQryHistoryHold, CTovrHistoryHoldField)
    TWO_FLAGS(OnRspQryHistoryOrderEX, CTovrHistoryOrderEXField)
    ONE_FLAG(OnRspQryOneDayHistoryOrder, CTovrOneDayHistoryOrderField)
    TWO_FLAGS(OnRspQryHistoryTradeEX, CTovrHistoryTradeEXField)
    ONE_FLAG(OnRspInputRemarkEvent, CTovrRspInputRemarkEventField)
    ONE_FLAG(OnRspUpdateRemarkEvent, CTovrRspUpdateRemarkEventField)
    ONE_FLAG(OnRspDeleteRemarkEvent, CTovrRspDeleteRemarkEventField)
    ONE_FLAG(OnRspQryRemarkEvent, CTovrRemarkEventField)
    ONE_FLAG(OnRspQryPriceDistributionInfo, CTovrPriceDistributionDataField)
    TWO_FLAGS(OnRspQryPriceExtremumInfo, CTovrPriceExtremumDataField)
    ONE_FLAG(OnRspInquiryQueueingOrders, CTovrQueueingOrderField)
    ONE_FLAG(OnRspInquiryFirstLevelVolumes, CTovrFirstLevelVolumesField)
    ONE_FLAG(OnRspQryOptionGreece, CTovrRspOptionGreeceField)
    TWO_FLAGS(OnRspQryBondDayQuotation, CTovrBondDayQuotationField)
    TWO_FLAGS(OnRspQryGGTEODPrices, CTovrGGTEODPricesField)
    PUSH(OnRtnSpecialMarketData, CTovrSpecialMarketDataField)
    PUSH(OnRtnFundsFlowMarketData, CTovrFundsFlowMarketDataField)
    PUSH(OnRtnEffectPriceMarketData, CTovrEffectPriceMarketDataField)
    PUSH(OnRtnEffectVolumeMarketData, CTovrEffectVolumeMarketDataField)
    PUSH(OnRtnEffectOrderDetail, CTovrEffectOrderDetailField)
    PUSH(OnRtnEffectTradeDetail, CTovrEffectTradeDetailField)
    PUSH(OnRtnIndustryIndexData, CTovrIndustryIndexDataField)
    PUSH(OnRtnConceptionIndexData, CTovrConceptionIndexDataField)
    PUSH(OnRtnRegionIndexData, CTovrRegionIndexDataField)
    PUSH(OnRtnIndustryIndexUpRankNData, CTovrIndexRankNDataField)
    PUSH(OnRtnConceptionIndexUpRankNData, CTovrIndexRankNDataField)
    PUSH(OnRtnIndustryIndexDownRankNData, CTovrIndexRankNDataField)
    PUSH(OnRtnConceptionIndexDownRankNData, CTovrIndexRankNDataField)
    PUSH(OnRtnIndustryIndexUpperLimitRankNData, CTovrIndexRankNDataField)
    PUSH(OnRtnConceptionIndexUpperLimitRankNData, CTovrIndexRankNDataField)
    PUSH(OnRtnStockHeaderData, CTovrStockHeaderDataField)
    PUSH(OnRtnStockIndexData, CTovrStockIndexDataField)
    TWO_FLAGS(OnRspQryCBondConvPrice, CTovrCBondConvPriceField)
    TWO_FLAGS(OnRspQryChinaClosedFund, CTovrChinaClosedFundField)
    TWO_FLAGS(OnRspQryChinaHedgeFund, CTovrChinaHedgeFundField)
    TWO_FLAGS(OnRspQryChinaMutualFund, CTovrChinaMutualFundField)
    TWO_FLAGS(OnRspQryChinaOptionEodPrices, CTovrChinaOptionEodPricesField)
    TWO_FLAGS(OnRspQryCindexfutureseodPrices, CTovrCindexfutureseodPricesField)
    TWO_FLAGS(OnRspQryCMoneyMarketDailyFIncome, CTovrCMoneyMarketDailyFIncomeField)
    TWO_FLAGS(OnRspQryCommodityFuturesPrice, CTovrCommodityFuturesPriceField)
    TWO_FLAGS(OnRspQryGoldSpotPrices, CTovrGoldSpotPricesField)
    TWO_FLAGS(OnRspQryRegionConstituentsInfo, CTovrRegionConstituentsDataField)
    TWO_FLAGS(OnRspQryChinaMFDividend, CTovrChinaMFDividendField)
    TWO_FLAGS(OnRspQryAShareTradingSuspension, CTovrAShareTradingSuspensionField)
    TWO_FLAGS(OnRspQryAShareLeadingIndex, CTovrAShareLeadingIndexField)
    TWO_FLAGS(OnRspQrySelectedAShareLeadingIndex, CTovrAShareLeadingIndexField)
    TWO_FLAGS(OnRspQryAShareConsecutiveUp, CTovrAShareConsecutiveUpField)
    TWO_FLAGS(OnRspQryASharePreviousName, CTovrASharePreviousNameField)
    ONE_FLAG(OnRspQryBigInvestorInfo, CTovrBigInvestorInfoField)
    ONE_FLAG(OnRspQryOrderStatistics, CTovrOrderStatisticsField)
    ONE_FLAG(OnRspInvestorApplyNode, CTovrReqInvestorApplyNodeField)
    ONE_FLAG(OnRspQryInvestorApplyNode, CTovrInvestorApplyNodeField)
    TWO_FLAGS(OnRspQryBankTransInfo, CTovrBankTransInfoField)
    ONE_FLAG(OnRspSubRapidSecurityIndexData, CTovrSpecificSecurityField)
    ONE_FLAG(OnRspUnSubRapidSecurityIndexData, CTovrSpecificSecurityField)
    PUSH(OnRtnRapidSecurityIndexData, CTovrRapidSecurityIndexDataField)
    ONE_FLAG(OnRspQryCreditInvestor, CTovrCreditInvestorField)
    ONE_FLAG(OnRspQryCreditShareholderAccount, CTovrCreditShareholderAccountField)
    ONE_FLAG(OnRspQryCreditTradingAccount, CTovrCreditTradingAccountField)
    ONE_FLAG(OnRspQryCreditOrder, CTovrCreditOrderField)
    ONE_FLAG(OnRspQryCreditCancelOrder, CTovrCreditCancelOrderField)
    ONE_FLAG(OnRspQryCreditTrade, CTovrCreditTradeField)
    TWO_FLAGS(OnRspQryCreditOrderByPage, CTovrCreditOrderField)
    TWO_FLAGS(OnRspQryCreditCancelOrderByPage, CTovrCreditCancelOrderField)
    TWO_FLAGS(OnRspQryCreditTradeByPage, CTovrCreditTradeField)
    ONE_FLAG(OnRspQryCreditPosition, CTovrCreditPositionField)
    ONE_FLAG(OnRspQryCreditFundTransferDetail, CTovrCreditFundTransferDetailField)
    ONE_FLAG(OnRspQryCreditPositionTransferDetail, CTovrCreditPositionTransferDetailField)
    ONE_FLAG(OnRspQryCreditCreditTransfer, CTovrCreditCreditTransferField)
    ONE_FLAG(OnRspQryCreditCancelCreditTransfer, CTovrCreditCancelCreditTransferField)
    ONE_FLAG(OnRspQryCreditInvestorCreditInfo, CTovrCreditInvestorCreditInfoField)
    ONE_FLAG(OnRspQryCreditInvestorCreditInterestRate, CTovrCreditInvestorCreditInterestRateField)
    ONE_FLAG(OnRspQryCreditCreditDebt, CTovrCreditCreditDebtField)
    ONE_FLAG(OnRspQryCreditCondOrder, CTovrCreditCondOrderField)
    ONE_FLAG(OnRspQryCreditCancelCondOrder, CTovrCreditCancelCondOrderField)
    ONE_FLAG(OnRspQryCreditIPOInfo, CTovrCreditIPOInfoField)
    ONE_FLAG(OnRspQryCreditIPOQuota, CTovrCreditIPOQuotaField)
    ONE_FLAG(OnRspQryCreditIPONumberResult, CTovrCreditIPONumberResultField)
    ONE_FLAG(OnRspQryCreditIPOMatchNumberResult, CTovrCreditIPOMatchNumberResultField)
    ONE_FLAG(OnRspQryCreditInvestorRealTimeCreditInfo, CTovrCreditInvestorRealTimeCreditInfoField)
    ONE_FLAG(OnRspQryCreditDebtExtend, CTovrCreditDebtExtendField)
    ONE_FLAG(OnRspQryCreditPeripheryFundTransferDetail, CTovrCreditPeripheryFundTransferDetailField)
    ONE_FLAG(OnRspQryCreditShareholderSpecPrivilege, CTovrCreditShareholderSpecPrivilegeField)
    ONE_FLAG(OnRspQryCreditRationalInfo, CTovrCreditRationalInfoField)
    ONE_FLAG(OnRspQryCreditPeripheryPositionTransferDetail, CTovrCreditPeripheryPositionTransferDetailField)
    ONE_FLAG(OnRspInquiryCreditJZFund, CTovrCreditRspInquiryJZFundField)
    ONE_FLAG(OnRspQryCreditHisShareProfit, CTovrCreditHisShareProfitField)
    TWO_FLAGS(OnRspQryCreditHistoryCapital, CTovrCreditHistoryCapitalField)
    TWO_FLAGS(OnRspQryCreditHistoryDelivery, CTovrCreditHistoryDeliveryField)
    TWO_FLAGS(OnRspQryCreditHistoryFundDetail, CTovrCreditHistoryFundDetailField)
    TWO_FLAGS(OnRspQryCreditHistoryHold, CTovrCreditHistoryHoldField)
    TWO_FLAGS(OnRspQryCreditHistoryOrderEX, CTovrCreditHistoryOrderEXField)
    TWO_FLAGS(OnRspQryCreditHistoryTradeEX, CTovrCreditHistoryTradeEXField)
    TWO_FLAGS(OnRspQryCreditCustPeriodCapiData, CTovrCreditCustPeriodCapiDataField)
    TWO_FLAGS(OnRspQryCreditCustPeriodProfitData, CTovrCreditCustPeriodProfitDataField)
    ONE_FLAG(OnRspQryCreditCustLastDayDebt, CTovrCreditCustLastDayDebtField)
    TWO_FLAGS(OnRspQryCreditHistoryDebtInfo, CTovrCreditHistoryDebtInfoField)
    PUSH(OnRtnCreditPosition, CTovrCreditPositionField)
    PUSH(OnRtnCreditOrder, CTovrCreditOrderField)
    PUSH(OnRtnCreditTrade, CTovrCreditTradeField)
    PUSH(OnRtnCreditTradingAccount, CTovrCreditTradingAccountField)
    PUSH(OnRtnCreditInvestorRealTimeCreditInfo, CTovrCreditInvestorRealTimeCreditInfoField)
    NO_RECORD(OnRspSubRtnCreditPosition)
    NO_RECORD(OnRspUnSubRtnCreditPosition)
    NO_RECORD(OnRspSubRtnCreditOrder)
    NO_RECORD(OnRspUnSubRtnCreditOrder)
    NO_RECORD(OnRspSubRtnCreditTrade)
    NO_RECORD(OnRspUnSubRtnCreditTrade)
    NO_RECORD(OnRspSubRtnCreditTradingAccount)
    NO_RECORD(OnRspUnSubRtnCreditTradingAccount)
    NO_RECORD(OnRspSubRtnCreditInvestorRealTimeCreditInfo)
    NO_RECORD(OnRspUnSubRtnCreditInvestorRealTimeCreditInfo)
    NO_RECORD(OnRspSubRtnMarketWatch)
    PUSH(OnRtnMarketWatch, CTovrRtnMarketWatchField)
    ONE_FLAG(OnRspQryFingerPrintRegisterRecord, CTovrFingerPrintRegisterRecordField)
    ONE_FLAG(OnRspQryCCBondValuation, CTovrCCBondValuationField)
    ONE_FLAG(OnRspQryCBondDescription, CTovrCBondDescriptionField)
    TWO_FLAGS(OnRspQryAIndexValuation, CTovrAIndexValuationField)
    TWO_FLAGS(OnRspQryAShareBalanceSheet, CTovrAShareBalanceSheetField)
    TWO_FLAGS(OnRspQryAShareIncome, CTovrAShareIncomeField)
    TWO_FLAGS(OnRspQryAShareCashFlow, CTovrAShareCashFlowField)
    TWO_FLAGS(OnRspQryIndustryClassInfo, CTovrIndustryClassInfoField)
    TWO_FLAGS(OnRspQrySTAShareDescription, CTovrSTAShareDescriptionField)
    TWO_FLAGS(OnRspQryEsgBondIndexValue, CTovrEsgBondIndexValueField)
    TWO_FLAGS(OnRspQryEsgStockIndexValue, CTovrEsgStockIndexValueField)
    TWO_FLAGS(OnRspQryEsgHKStockIndexValue, CTovrEsgHKStockIndexValueField)
    TWO_FLAGS(OnRspQryIndustryIndexMinKData, CTovrIndustryIndexMinKDataField)
    TWO_FLAGS(OnRspQryConceptionIndexMinKData, CTovrConceptionIndexMinKDataField)
    ONE_FLAG(OnRspQryIndustryIndexUpTopNData, CTovrIndexUpDownTopNDataField)
    ONE_FLAG(OnRspQryIndustryIndexDownTopNData, CTovrIndexUpDownTopNDataField)
    ONE_FLAG(OnRspQryConceptionIndexUpTopNData, CTovrIndexUpDownTopNDataField)
    ONE_FLAG(OnRspQryConceptionIndexDownTopNData, CTovrIndexUpDownTopNDataField)
    ONE_FLAG(OnRspQryIndustryIndexHottestTopNData, CTovrIndexHottestTopNDataField)
    ONE_FLAG(OnRspQryConceptionIndexHottestTopNData, CTovrIndexHottestTopNDataField)
    TWO_FLAGS(OnRspQryStockIndexMinKData, CTovrStockIndexMinKDataField)
    TWO_FLAGS(OnRspQryAHRelatedSecurities, CTovrAHRelatedSecuritiesField)
    TWO_FLAGS(OnRspQryChinaMutualFundTrackingIndex, CTovrChinaMutualFundTrackingIndexField)
    TWO_FLAGS(OnRspQryCBondAmount, CTovrCBondAmountField)
    TWO_FLAGS(OnRspQryChinaMutualFundFloatShare, CTovrChinaMutualFundFloatShareField)
    TWO_FLAGS(OnRspQryOptionHistoryOrder, CTovrOptionHistoryOrderField)
    TWO_FLAGS(OnRspQryOptionHistoryDelivery, CTovrOptionHistoryDeliveryField)
    TWO_FLAGS(OnRspQryOptionCombinationStrategyHold, CTovrOptionCombinationStrategyHoldField)
    TWO_FLAGS(OnRspQryOptionHistoryDepositApply, CTovrOptionHistoryDepositApplyField)
    TWO_FLAGS(OnRspQryOptionHistoryMoneyDetail, CTovrOptionHistoryMoneyDetailField)
    TWO_FLAGS(OnRspQryOptionHistoryMoneyInfo, CTovrOptionHistoryMoneyInfoField)
    TWO_FLAGS(OnRspQryOptionHistoryQuotations, CTovrOptionHistoryQuotationsField)
    TWO_FLAGS(OnRspQryOptionHistoryVarietyHold, CTovrOptionHistoryVarietyHoldField)
    ONE_FLAG(OnRspQryOptionInvestor, CTovrOptionInvestorField)
    ONE_FLAG(OnRspQryOptionShareholderAccount, CTovrOptionShareholderAccountField)
    ONE_FLAG(OnRspQryOptionTradingAccount, CTovrOptionTradingAccountField)
    ONE_FLAG(OnRspQryOptionOrder, CTovrOptionOrderField)
    ONE_FLAG(OnRspQryOptionTrade, CTovrOptionTradeField)
    ONE_FLAG(OnRspQryOptionPosition, CTovrOptionPositionField)
    ONE_FLAG(OnRspQryOptionFundTransferDetail, CTovrOptionFundTransferDetailField)
    ONE_FLAG(OnRspQryOptionPositionTransferDetail, CTovrOptionPositionTransferDetailField)
    ONE_FLAG(OnRspQryOptionCancelOrder, CTovrOptionCancelOrderField)
    ONE_FLAG(OnRspQryOptionCondOrder, CTovrOptionCondOrderField)
    ONE_FLAG(OnRspQryOptionCancelCondOrder, CTovrOptionCancelCondOrderField)
    ONE_FLAG(OnRspQryOptionInvestorLimitPosition, CTovrOptionInvestorLimitPositionField)
    ONE_FLAG(OnRspQryOptionOrderFundDetail, CTovrOptionOrderFundDetailField)
    ONE_FLAG(OnRspQryOptionTradingNotice, CTovrOptionTradingNoticeField)
    ONE_FLAG(OnRspQryOptionExercise, CTovrOptionExerciseField)
    ONE_FLAG(OnRspQryOptionLock, CTovrOptionLockField)
    ONE_FLAG(OnRspQryOptionLockPosition, CTovrOptionLockPositionField)
    ONE_FLAG(OnRspQryOptionInvestorMarginFee, CTovrOptionInvestorMarginFeeField)
    ONE_FLAG(OnRspQryOptionStockPositionTransferDetail, CTovrOptionStockPositionTransferDetailField)
    ONE_FLAG(OnRspQryOptionStockPosition, CTovrOptionStockPositionField)
    ONE_FLAG(OnRspQryOptionCombPosition, CTovrOptionCombPositionField)
    ONE_FLAG(OnRspQryOptionCombPosDetail, CTovrOptionCombPosDetailField)
    ONE_FLAG(OnRspQryOptionInvestorLimitAmount, CTovrOptionInvestorLimitAmountField)
    ONE_FLAG(OnRspQryOptionCombOrderAction, CTovrOptionCombOrderActionField)
    ONE_FLAG(OnRspQryOptionCombOrder, CTovrOptionCombOrderField)
    ONE_FLAG(OnRspQryOptionCombExercise, CTovrOptionCombExerciseField)
    ONE_FLAG(OnRspQryOptionCombExerciseAction, CTovrOptionCombExerciseActionField)
    ONE_FLAG(OnRspQryOptionExerciseAppointment, CTovrOptionExerciseAppointmentField)
    ONE_FLAG(OnRspQryOptionStockDisposal, CTovrOptionStockDisposalField)
    ONE_FLAG(OnRspQryOptionStockDisposalAction, CTovrOptionStockDisposalActionField)
    ONE_FLAG(OnRspQryOptionLockAction, CTovrOptionLockActionField)
    ONE_FLAG(OnRspQryOptionExerciseAction, CTovrOptionExerciseActionField)
    ONE_FLAG(OnRspQryOptionCombSecurity, CTovrOptionCombSecurityField)
    ONE_FLAG(OnRspQryOptionSecurity, CTovrOptionSecurityField)
    ONE_FLAG(OnRspQryOptionInsufficientCoveredStockPosition, CTovrOptionInsufficientCoveredStockPositionField)
    ONE_FLAG(OnRspInquiryOptionJZFund, CTovrOptionRspInquiryJZFundField)
    TWO_FLAGS(OnRspQryOptionOrderByPage, CTovrOptionOrderField)
    TWO_FLAGS(OnRspQryOptionCancelOrderByPage, CTovrOptionCancelOrderField)
    TWO_FLAGS(OnRspQryOptionTradeByPage, CTovrOptionTradeField)
    PUSH(OnRtnOptionPosition, CTovrOptionPositionField)
    PUSH(OnRtnOptionOrder, CTovrOptionOrderField)
    PUSH(OnRtnOptionTrade, CTovrOptionTradeField)
    PUSH(OnRtnOptionTradingAccount, CTovrOptionTradingAccountField)
    PUSH(OnRtnOptionCombExercise, CTovrOptionCombExerciseField)
    PUSH(OnRtnOptionCombOrder, CTovrOptionCombOrderField)
    PUSH(OnRtnOptionStockDisposal, CTovrOptionStockDisposalField)
    PUSH(OnRtnOptionExercise, CTovrOptionExerciseField)
    PUSH(OnRtnOptionLock, CTovrOptionLockField)
    NO_RECORD(OnRspSubRtnOptionPosition)
    NO_RECORD(OnRspUnSubRtnOptionPosition)
    NO_RECORD(OnRspSubRtnOptionOrder)
    NO_RECORD(OnRspUnSubRtnOptionOrder)
    NO_RECORD(OnRspSubRtnOptionTrade)
    NO_RECORD(OnRspUnSubRtnOptionTrade)
    NO_RECORD(OnRspSubRtnOptionTradingAccount)
    NO_RECORD(OnRspUnSubRtnOptionTradingAccount)
    NO_RECORD(OnRspSubRtnOptionCombExercise)
    NO_RECORD(OnRspUnSubRtnOptionCombExercise)
    NO_RECORD(OnRspSubRtnOptionCombOrder)
    NO_RECORD(OnRspUnSubRtnOptionCombOrder)
    NO_RECORD(OnRspSubRtnOptionStockDisposal)
    NO_RECORD(OnRspUnSubRtnOptionStockDisposal)
    NO_RECORD(OnRspSubRtnOptionExercise)
    NO_RECORD(OnRspUnSubRtnOptionExercise)
    NO_RECORD(OnRspSubRtnOptionLock)
    NO_RECORD(OnRspUnSubRtnOptionLock)

private:
    // The common end of all overrides. Being kept out of line, its body exists once instead of
    // being copied into hundreds of methods. The two lists refer to temporary arrays that last
    // until this call ends, which is long enough because they are read here and not stored. The
    // default for tickType marks a callback that is not about ticks.
    [[gnu::noinline]] void Note(const char* name, std::initializer_list<AnyRecord> records, const NT_RspInfoField* info,
                                int id, std::initializer_list<bool> flags, char tickType = 0) {
        // Starts from a fresh object, so whatever is not set below, such as the record of an
        // answer without one, keeps its default and cannot be left over from an earlier callback.
        Call call;
        call.Name = name;
        call.RequestId = id;
        // Empty for pushes and for the two link callbacks, otherwise one or two entries.
        call.Flags = flags;
        call.TickType = tickType;
        // Runs not at all without a record, once for an ordinary callback, and six or seven times
        // for ticks.
        for (const AnyRecord& record : records) {
            // A null pointer leaves the Call as it is. If several pointers are set, the last one
            // wins: with p1 and p4 the Call holds the bytes of p4, while TickPointers reads
            // "x--x--" and so still shows both.
            if (record.Address != nullptr) {
                // Copies the record as it lies in memory, padding included, so the Call does not
                // depend on how long the library keeps the original. The length comes from the
                // layout, as a record may contain zeros anywhere. A test that compares these bytes
                // needs the layout to leave the padding out.
                call.Record.assign(static_cast<const char*>(record.Address), record.RecordLayout->Size);
                // Set together with the bytes, so the layout always describes the record that was
                // copied last.
                call.RecordLayout = record.RecordLayout;
            }
            // Without this test an ordinary callback with a record would get an "x" as well, and
            // its Call would differ from one that has no tick data.
            if (tickType != 0) {
                // Null pointers get a character too, so that position n in the string stands for
                // the n-th pointer.
                call.TickPointers += record.Address != nullptr ? 'x' : '-';
            }
        }
        // Tells a callback without error information from one whose information says 0. The second
        // kind fills Failure as well, so a test has to look at the number before it speaks of an
        // error.
        if (info != nullptr) {
            // Takes the whole array and does not look for a terminator, so a text that fills the
            // array is kept complete and nothing behind it is read. The zeros or other bytes after
            // a shorter text are kept too: "no" arrives as two letters and the rest of the array,
            // and a comparison has to allow for that.
            call.Failure = {info->ErrorID, Bytes(info->ErrorMsg, sizeof info->ErrorMsg)};
        }
        // Has to be the last step, since the Call is moved away. The function runs inside the
        // library's callback, so the library waits while it works, and an exception from it would
        // pass through the library's code.
        m_OnCall(std::move(call));
    }

    // Set in the constructor and not changed afterwards, so reading it needs no lock. Nothing here
    // keeps two callbacks from calling it at once, so if they can come from several threads the
    // function itself must cope with that.
    std::function<void(Call)> m_OnCall;
};

}  // namespace

// The only way to get a listener from outside, as its class is local to this file. The caller has
// to hold on to the pointer for as long as the API may make callbacks: CClient registers only the
// plain pointer taken from it. Whatever onCall captures must live that long too.
std::shared_ptr<COmbrelSpi> ListenToEveryCallback(std::function<void(Call)> onCall) {
    // The shared pointer remembers the class that it was made with, so the listener is destroyed
    // as a CEveryCallback although the caller sees just the base class.
    return std::make_shared<CEveryCallback>(std::move(onCall));
}

}  // namespace standin
