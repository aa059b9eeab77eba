/*
 * Defines the keys under which the program's state holders are known, each pairing a name and a
 * lifetime with a factory for the holder. The factories come from make(), which fixes the holder
 * type and its initial value here, while the container, name and argument are supplied when the
 * factory runs. No holder is built while these definitions are initialized. The header must be
 * included first: its extern declarations give these const objects external linkage, which a
 * namespace-scope const would otherwise lack.
 */
#include "app/state/holders.h"

namespace corvanta::app::holders {

namespace {

// Builds the factory for one holder type. Arguments passed to make() become the constructor
// arguments after container, name and argument: make<CaseHolder>(kind) leads to CaseHolder(c,
// name, arg, kind), while make<TextHolder>() leaves the initial text to the constructor's default.
template <typename T, typename... Initial>
auto make(Initial... initial)
{
    // The initial values are captured by copy because the factory outlives this call; a capture by
    // reference would dangle. Each run allocates a new holder and returns a raw pointer, so
    // whoever runs the factory takes on its ownership.
    return [=](StateContainer& c, const QString& name, const QString& arg) {
        return new T(c, name, arg, initial...);
    };
}

}  // namespace

// A type used with make<T>() needs a constructor callable with container, name and argument alone.
// A type that requires more, such as CaseHolder, fails to compile unless make() is given the rest.
const HolderKey<PageStatusHolder> pageStatus{"pageStatus", Life::kept, make<PageStatusHolder>()};
const HolderKey<Configuration> configuration{"configuration", Life::kept, make<Configuration>()};
const HolderKey<LibClientIdHolder> libClientId{"libClientId", Life::kept, make<LibClientIdHolder>()};
const HolderKey<LibClientStateHolder> libClientState{"libClientState", Life::kept, make<LibClientStateHolder>()};
// Starts as empty text. Setting the same error text twice signals once, because TextHolder
// compares before it emits.
const HolderKey<TextHolder> clientStartError{"clientStartError", Life::kept, make<TextHolder>()};
// Starts as false, so a first set(false) is journaled but sends no signal. Views must read the
// value when they attach and not wait for a change.
const HolderKey<BoolHolder> syncCompleteState{"syncCompleteState", Life::kept, make<BoolHolder>()};
const HolderKey<BoolHolder> serverConnection{"serverConnection", Life::kept, make<BoolHolder>()};
// A stream and not a text value: publishing the same link twice reaches subscribers twice, and a
// subscriber that connects later does not see earlier links.
const HolderKey<TextStream> explorerLinks{"explorerLinks", Life::kept, make<TextStream>()};
const HolderKey<TextListHolder> defaultAccountsState{"defaultAccountsState", Life::kept, make<TextListHolder>()};
// Starts with no entries. Assets keep the order in which they were first inserted, and updating
// one does not move it.
const HolderKey<MessageMapHolder> assetsState{"assetsState", Life::kept, make<MessageMapHolder>()};
const HolderKey<TextHolder> liquidAssetId{"liquidAssetId", Life::kept, make<TextHolder>()};
const HolderKey<TextHolder> tetherAssetId{"tetherAssetId", Life::kept, make<TextHolder>()};
const HolderKey<TextHolder> eurxAssetId{"eurxAssetId", Life::kept, make<TextHolder>()};
// A stub starts with no operation and a call count of 0. Each call signals, even when it repeats
// the one before, so repeated notifications are not swallowed.
const HolderKey<StubHolder> updatedTxsNotifier{"updatedTxsNotifier", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> allTxsNotifier{"allTxsNotifier", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> balancesNotifier{"balancesNotifier", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> ampAssetIds{"ampAssetIds", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> showTransactionNotifier{"showTransactionNotifier", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> newBlockNotifier{"newBlockNotifier", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> newTxNotifier{"newTxNotifier", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> conversionRates{"conversionRates", Life::kept, make<StubHolder>()};
// Each set replaces the whole map and signals even if the prices are equal; a price left out of
// the new map is gone.
const HolderKey<RealMapHolder> portfolioPrices{"portfolioPrices", Life::kept, make<RealMapHolder>()};
const HolderKey<TextHolder> currentTxPopupItem{"currentTxPopupItem", Life::kept, make<TextHolder>()};
// A CaseHolder has no default kind, so the starting case is named here, and reset() returns to
// exactly this text. Code that compares kinds must use the same spelling, because no type check
// ties the two together.
const HolderKey<CaseHolder> currentReceiveAddress{"currentReceiveAddress", Life::kept, make<CaseHolder>(QStringLiteral("ReceiveAddressEmpty"))};
const HolderKey<CaseHolder> createTxState{"createTxState", Life::kept, make<CaseHolder>(QStringLiteral("CreateTxStateEmpty"))};
const HolderKey<CaseHolder> sendTxState{"sendTxState", Life::kept, make<CaseHolder>(QStringLiteral("SendTxStateEmpty"))};
const HolderKey<CaseHolder> loadUtxosState{"loadUtxosState", Life::kept, make<CaseHolder>(QStringLiteral("LoadUtxosStateEmpty"))};
const HolderKey<CaseHolder> loadAddressesState{"loadAddressesState", Life::kept, make<CaseHolder>(QStringLiteral("LoadAddressesStateEmpty"))};
const HolderKey<CaseHolder> loadTransactionsState{"loadTransactionsState", Life::kept, make<CaseHolder>(QStringLiteral("LoadTransactionsStateEmpty"))};
const HolderKey<StubHolder> allPegsNotifier{"allPegsNotifier", Life::kept, make<StubHolder>()};
const HolderKey<MessageMapHolder> allPegsById{"allPegsById", Life::kept, make<MessageMapHolder>()};
const HolderKey<StubHolder> pegOrderFeesNotifier{"pegOrderFeesNotifier", Life::kept, make<StubHolder>()};
// The 0 here also stands for "nothing received yet": the holder cannot tell it from a real minimum
// of 0, and setting 0 on a fresh holder does not signal. The fee percentages below behave the same
// way with 0.0.
const HolderKey<IntHolder> pegInMinimumAmount{"pegInMinimumAmount", Life::kept, make<IntHolder>()};
const HolderKey<IntHolder> pegOutMinimumAmount{"pegOutMinimumAmount", Life::kept, make<IntHolder>()};
const HolderKey<RealHolder> pegInServerFeePercent{"pegInServerFeePercent", Life::kept, make<RealHolder>()};
const HolderKey<RealHolder> pegOutServerFeePercent{"pegOutServerFeePercent", Life::kept, make<RealHolder>()};
const HolderKey<StubHolder> bitcoinFeeRates{"bitcoinFeeRates", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> pegRepository{"pegRepository", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> pegSubscribedValue{"pegSubscribedValue", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> pegOutEditFeeRateResult{"pegOutEditFeeRateResult", Life::kept, make<StubHolder>()};
const HolderKey<TextHolder> swapPegAddressServer{"swapPegAddressServer", Life::kept, make<TextHolder>()};
const HolderKey<TextHolder> swapRecvAddressExternal{"swapRecvAddressExternal", Life::kept, make<TextHolder>()};
const HolderKey<TextHolder> swapNetworkError{"swapNetworkError", Life::kept, make<TextHolder>()};
const HolderKey<StubHolder> swapState{"swapState", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> swapHelper{"swapHelper", Life::kept, make<StubHolder>()};
const HolderKey<CaseHolder> serverLogin{"serverLogin", Life::kept, make<CaseHolder>(QStringLiteral("ServerLoginStateEmpty"))};
const HolderKey<CaseHolder> loginState{"loginState", Life::kept, make<CaseHolder>(QStringLiteral("LoginStateEmpty"))};
const HolderKey<CaseHolder> firstLaunchState{"firstLaunchState", Life::kept, make<CaseHolder>(QStringLiteral("FirstLaunchStateTypeEmpty"))};
const HolderKey<StubHolder> walletDescriptors{"walletDescriptors", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> walletFlows{"walletFlows", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> pinHelper{"pinHelper", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> pinProtectionHelper{"pinProtectionHelper", Life::kept, make<StubHolder>()};
// Holds one link at a time: a second one replaces the first, and setting an equal link again sends
// no signal until the value has been changed or reset in between.
const HolderKey<TextHolder> universalLinkLaunch{"universalLinkLaunch", Life::kept, make<TextHolder>()};
const HolderKey<StubHolder> universalLink{"universalLink", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> dialogs{"dialogs", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> desktopDialog{"desktopDialog", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> localNotifications{"localNotifications", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> notificationHelper{"notificationHelper", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> notifications{"notifications", Life::kept, make<StubHolder>()};
// The kind cannot be derived from the key's name: jadeDevice starts as "JadeDevicesStateEmpty",
// with a plural, and jadeStatus below starts as "JadeStatusIdle" and not with an "Empty" case.
const HolderKey<CaseHolder> jadeDevice{"jadeDevice", Life::kept, make<CaseHolder>(QStringLiteral("JadeDevicesStateEmpty"))};
const HolderKey<CaseHolder> jadeLockState{"jadeLockState", Life::kept, make<CaseHolder>(QStringLiteral("JadeLockStateEmpty"))};
const HolderKey<CaseHolder> jadeVerifyAddressState{"jadeVerifyAddressState", Life::kept, make<CaseHolder>(QStringLiteral("JadeVerifyAddressStateEmpty"))};
const HolderKey<CaseHolder> jadeStatus{"jadeStatus", Life::kept, make<CaseHolder>(QStringLiteral("JadeStatusIdle"))};
const HolderKey<CaseHolder> jadeOnboardingRegistration{"jadeOnboardingRegistration", Life::kept, make<CaseHolder>(QStringLiteral("JadeOnboardingRegistrationStateIdle"))};
// List comparison is sensitive to order, so the same ids in another order count as a change and
// signal the views.
const HolderKey<TextListHolder> stokrSecurities{"stokrSecurities", Life::kept, make<TextListHolder>()};
const HolderKey<TextListHolder> roziSecurities{"roziSecurities", Life::kept, make<TextListHolder>()};
const HolderKey<CaseHolder> stokrGaid{"stokrGaid", Life::kept, make<CaseHolder>(QStringLiteral("StokrGaidStateEmpty"))};
const HolderKey<CaseHolder> roziGaid{"roziGaid", Life::kept, make<CaseHolder>(QStringLiteral("RoziGaidStateEmpty"))};
const HolderKey<StubHolder> markets{"markets", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> marketPublicOrders{"marketPublicOrders", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> marketPrice{"marketPrice", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> marketMinimalAmounts{"marketMinimalAmounts", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> marketOwnOrders{"marketOwnOrders", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> orderSubmit{"orderSubmit", Life::kept, make<StubHolder>()};
// As a text holder this signals only when the text differs, whereas marketStartOrderError below is
// a stub and signals on each call.
const HolderKey<TextHolder> marketEditOrderError{"marketEditOrderError", Life::kept, make<TextHolder>()};
const HolderKey<StubHolder> quoteEvent{"quoteEvent", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> acceptQuote{"acceptQuote", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> marketStartOrder{"marketStartOrder", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> marketStartOrderError{"marketStartOrderError", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> previewOrderQuoteSuccess{"previewOrderQuoteSuccess", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> charts{"charts", Life::kept, make<StubHolder>()};
const HolderKey<IntHolder> marketHistoryTotal{"marketHistoryTotal", Life::kept, make<IntHolder>()};
const HolderKey<StubHolder> marketHistoryOrder{"marketHistoryOrder", Life::kept, make<StubHolder>()};
const HolderKey<StubHolder> tokenMarket{"tokenMarket", Life::kept, make<StubHolder>()};
const HolderKey<MessageMapHolder> sessions{"sessions", Life::kept, make<MessageMapHolder>()};
const HolderKey<TextListHolder> autosignDomains{"autosignDomains", Life::kept, make<TextListHolder>()};

}  // namespace corvanta::app::holders
