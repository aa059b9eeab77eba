#pragma once
// The QML faces of the wallet families' records: value types with the texts a view shows,
// so that qmllint checks every member a view reads (a misspelt member of a map is
// silently undefined). 64-bit ids and amounts are decimal text.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {

/// One balance line of a history entry, or one asset's total of the selected inputs:
/// the amount with its sign where the line has one.
class AssetAmountTextView {
    Q_GADGET
    QML_VALUE_TYPE(assetAmountText)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString assetId MEMBER assetId CONSTANT)
    Q_PROPERTY(QString ticker MEMBER ticker CONSTANT)

public:
    QString amount{};
    QString assetId{};
    QString ticker{};
};

/// The texts of one history entry for a details view (`Transactions.details`); `valid` is
/// false, every text empty, for an unknown id.
class TxDetailsView {
    Q_GADGET
    QML_VALUE_TYPE(txDetails)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString txid MEMBER txid CONSTANT)
    /// A `TransactionList.Kind`; -1 for an unknown id.
    Q_PROPERTY(int kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString typeName MEMBER typeName CONSTANT)
    Q_PROPERTY(QString fromAction MEMBER fromAction CONSTANT)
    Q_PROPERTY(QString toAction MEMBER toAction CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT)
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    Q_PROPERTY(QString dateTime MEMBER dateTime CONSTANT)
    Q_PROPERTY(QString sent MEMBER sent CONSTANT)
    Q_PROPERTY(QString received MEMBER received CONSTANT)
    Q_PROPERTY(QString networkFee MEMBER networkFee CONSTANT)
    Q_PROPERTY(QString price MEMBER price CONSTANT)
    Q_PROPERTY(QString memo MEMBER memo CONSTANT)
    /// The balance lines without the network fee's.
    Q_PROPERTY(QList<corvanta::app::AssetAmountTextView> balances MEMBER balances CONSTANT)
    /// Every balance line, the fee's included.
    Q_PROPERTY(QList<corvanta::app::AssetAmountTextView> balancesWithFee MEMBER balancesWithFee CONSTANT)
    /// The raw balances, without a forced sign.
    Q_PROPERTY(QList<corvanta::app::AssetAmountTextView> txBalances MEMBER txBalances CONSTANT)
    Q_PROPERTY(corvanta::app::AssetAmountTextView fee MEMBER fee CONSTANT)
    /// A swap's sides (empty for every other kind).
    Q_PROPERTY(corvanta::app::AssetAmountTextView delivered MEMBER delivered CONSTANT)
    Q_PROPERTY(corvanta::app::AssetAmountTextView swapReceived MEMBER swapReceived CONSTANT)
    Q_PROPERTY(bool hasConfs MEMBER hasConfs CONSTANT)
    Q_PROPERTY(bool isPeg MEMBER isPeg CONSTANT)
    Q_PROPERTY(bool isTx MEMBER isTx CONSTANT)

public:
    bool valid = false;
    QString id{};
    QString txid{};
    int kind = -1;
    QString typeName{};
    QString fromAction{};
    QString toAction{};
    QString icon{};
    QString statusText{};
    bool done = false;
    QString dateTime{};
    QString sent{};
    QString received{};
    QString networkFee{};
    QString price{};
    QString memo{};
    QList<AssetAmountTextView> balances{};
    QList<AssetAmountTextView> balancesWithFee{};
    QList<AssetAmountTextView> txBalances{};
    AssetAmountTextView fee{};
    AssetAmountTextView delivered{};
    AssetAmountTextView swapReceived{};
    bool hasConfs = false;
    bool isPeg = false;
    bool isTx = false;
};

/// The texts of the created transaction (`Payments.createdTx`); every text empty (and the
/// counts' too) without one.
class CreatedTxTextsView {
    Q_GADGET
    QML_VALUE_TYPE(createdTxTexts)
    Q_PROPERTY(QString networkFee MEMBER networkFee CONSTANT)
    Q_PROPERTY(QString serverFee MEMBER serverFee CONSTANT)
    Q_PROPERTY(QString feePerByte MEMBER feePerByte CONSTANT)
    Q_PROPERTY(QString txSize MEMBER txSize CONSTANT)
    Q_PROPERTY(QString vsize MEMBER vsize CONSTANT)
    Q_PROPERTY(QString inputCount MEMBER inputCount CONSTANT)
    Q_PROPERTY(QString outputCount MEMBER outputCount CONSTANT)
    Q_PROPERTY(bool hasServerFee MEMBER hasServerFee CONSTANT)

public:
    QString networkFee{};
    QString serverFee{};
    QString feePerByte{};
    QString txSize{};
    QString vsize{};
    QString inputCount{};
    QString outputCount{};
    bool hasServerFee = false;
};

}  // namespace corvanta::app
