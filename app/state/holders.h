#pragma once
// Every named holder of the program. Holders that a later part of the program owns
// start as StubHolder (recording what they are given) or as plain value holders
// with the fields the dispatcher sets; they keep their names when they grow up.

#include "app/state/configuration.h"
#include "app/state/holder.h"
#include "app/state/lib_client_state.h"
#include "app/state/page_status.h"
#include "app/state/state_container.h"

namespace corvanta::app::holders {

// Core
extern const HolderKey<PageStatusHolder> pageStatus;
extern const HolderKey<Configuration> configuration;
extern const HolderKey<LibClientIdHolder> libClientId;
extern const HolderKey<LibClientStateHolder> libClientState;
/// Text shown on the loading page when the client could not be started.
extern const HolderKey<TextHolder> clientStartError;
extern const HolderKey<BoolHolder> syncCompleteState;
extern const HolderKey<BoolHolder> serverConnection;
extern const HolderKey<TextStream> explorerLinks;

// Wallet data
extern const HolderKey<TextListHolder> defaultAccountsState;  ///< "REG:<asset id>", "AMP_:<asset id>"
extern const HolderKey<MessageMapHolder> assetsState;         ///< Asset by asset id
extern const HolderKey<TextHolder> liquidAssetId;
extern const HolderKey<TextHolder> tetherAssetId;
extern const HolderKey<TextHolder> eurxAssetId;
extern const HolderKey<StubHolder> updatedTxsNotifier;
extern const HolderKey<StubHolder> allTxsNotifier;
extern const HolderKey<StubHolder> balancesNotifier;
extern const HolderKey<StubHolder> ampAssetIds;
extern const HolderKey<StubHolder> showTransactionNotifier;
extern const HolderKey<StubHolder> newBlockNotifier;
extern const HolderKey<StubHolder> newTxNotifier;
extern const HolderKey<StubHolder> conversionRates;
extern const HolderKey<RealMapHolder> portfolioPrices;
extern const HolderKey<TextHolder> currentTxPopupItem;
extern const HolderKey<CaseHolder> currentReceiveAddress;
extern const HolderKey<CaseHolder> createTxState;
extern const HolderKey<CaseHolder> sendTxState;
extern const HolderKey<CaseHolder> loadUtxosState;
extern const HolderKey<CaseHolder> loadAddressesState;
extern const HolderKey<CaseHolder> loadTransactionsState;

// Pegs and swaps
extern const HolderKey<StubHolder> allPegsNotifier;
extern const HolderKey<MessageMapHolder> allPegsById;  ///< peg TransItem by transaction id
extern const HolderKey<StubHolder> pegOrderFeesNotifier;
extern const HolderKey<IntHolder> pegInMinimumAmount;
extern const HolderKey<IntHolder> pegOutMinimumAmount;
extern const HolderKey<RealHolder> pegInServerFeePercent;
extern const HolderKey<RealHolder> pegOutServerFeePercent;
extern const HolderKey<StubHolder> bitcoinFeeRates;
extern const HolderKey<StubHolder> pegRepository;
extern const HolderKey<StubHolder> pegSubscribedValue;
extern const HolderKey<StubHolder> pegOutEditFeeRateResult;
extern const HolderKey<TextHolder> swapPegAddressServer;
extern const HolderKey<TextHolder> swapRecvAddressExternal;
extern const HolderKey<TextHolder> swapNetworkError;
extern const HolderKey<StubHolder> swapState;
extern const HolderKey<StubHolder> swapHelper;

// Login, PIN, flows
extern const HolderKey<CaseHolder> serverLogin;
extern const HolderKey<CaseHolder> loginState;
extern const HolderKey<CaseHolder> firstLaunchState;
extern const HolderKey<StubHolder> walletDescriptors;
extern const HolderKey<StubHolder> walletFlows;
extern const HolderKey<StubHolder> pinHelper;
extern const HolderKey<StubHolder> pinProtectionHelper;
extern const HolderKey<TextHolder> universalLinkLaunch;  ///< launch link kept until the wallet is ready
extern const HolderKey<StubHolder> universalLink;

// Dialogs and notifications
extern const HolderKey<StubHolder> dialogs;  ///< error and insufficient-funds dialogs
extern const HolderKey<StubHolder> desktopDialog;
extern const HolderKey<StubHolder> localNotifications;
extern const HolderKey<StubHolder> notificationHelper;
extern const HolderKey<StubHolder> notifications;

// Jade
extern const HolderKey<CaseHolder> jadeDevice;
extern const HolderKey<CaseHolder> jadeLockState;
extern const HolderKey<CaseHolder> jadeVerifyAddressState;
extern const HolderKey<CaseHolder> jadeStatus;
extern const HolderKey<CaseHolder> jadeOnboardingRegistration;

// AMP securities
extern const HolderKey<TextListHolder> stokrSecurities;  ///< asset ids
extern const HolderKey<TextListHolder> roziSecurities;   ///< asset ids
extern const HolderKey<CaseHolder> stokrGaid;
extern const HolderKey<CaseHolder> roziGaid;

// Markets
extern const HolderKey<StubHolder> markets;
extern const HolderKey<StubHolder> marketPublicOrders;
extern const HolderKey<StubHolder> marketPrice;
extern const HolderKey<StubHolder> marketMinimalAmounts;
extern const HolderKey<StubHolder> marketOwnOrders;
extern const HolderKey<StubHolder> orderSubmit;
extern const HolderKey<TextHolder> marketEditOrderError;
extern const HolderKey<StubHolder> quoteEvent;
extern const HolderKey<StubHolder> acceptQuote;
extern const HolderKey<StubHolder> marketStartOrder;
extern const HolderKey<StubHolder> marketStartOrderError;
extern const HolderKey<StubHolder> previewOrderQuoteSuccess;
extern const HolderKey<StubHolder> charts;
extern const HolderKey<IntHolder> marketHistoryTotal;
extern const HolderKey<StubHolder> marketHistoryOrder;
extern const HolderKey<StubHolder> tokenMarket;

// Connected sessions
extern const HolderKey<MessageMapHolder> sessions;  ///< Session by session id
extern const HolderKey<TextListHolder> autosignDomains;

}  // namespace corvanta::app::holders
