#pragma once
// The records `WalletScreens` hands the wallet views of both layouts, as value types so
// that qmllint checks every member a view reads. Amounts are text with the asset's
// decimals; an empty record (`valid` false where it has the member) stands for none.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app::desktop {

/// The sent or received cell of a history row: "Multiple outputs", nothing (amount ""),
/// or the amount with the asset's icon and ticker.
class TxRowCellView {
    Q_GADGET
    QML_VALUE_TYPE(txRowCell)
    Q_PROPERTY(bool multiple MEMBER multiple CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString ticker MEMBER ticker CONSTANT)
    Q_PROPERTY(QString assetId MEMBER assetId CONSTANT)

public:
    bool multiple = false;
    QString amount{};
    QString ticker{};
    QString assetId{};
};

/// The cells of one row of the transaction tables.
class TxRowView {
    Q_GADGET
    QML_VALUE_TYPE(txRow)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(bool isPeg MEMBER isPeg CONSTANT)
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    Q_PROPERTY(QString time MEMBER time CONSTANT)
    Q_PROPERTY(QString typeName MEMBER typeName CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(corvanta::app::desktop::TxRowCellView sent MEMBER sent CONSTANT)
    Q_PROPERTY(corvanta::app::desktop::TxRowCellView received MEMBER received CONSTANT)
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT)
    /// The status counts as settled (pale blue).
    Q_PROPERTY(bool done MEMBER done CONSTANT)
    /// The explorer link: the txid ("" disables it), on Liquid, with unblinding data.
    Q_PROPERTY(QString linkTxid MEMBER linkTxid CONSTANT)
    Q_PROPERTY(bool linkLiquid MEMBER linkLiquid CONSTANT)
    Q_PROPERTY(bool linkUnblinded MEMBER linkUnblinded CONSTANT)

public:
    bool valid = false;
    QString id{};
    bool isPeg = false;
    QString date{};
    QString time{};
    QString typeName{};
    QString icon{};
    TxRowCellView sent{};
    TxRowCellView received{};
    QString statusText{};
    bool done = false;
    QString linkTxid{};
    bool linkLiquid = true;
    bool linkUnblinded = false;
};

/// A peg's details for the peg pop-up and the phone's peg view.
class PegDetailsView {
    Q_GADGET
    QML_VALUE_TYPE(pegDetails)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(bool pegIn MEMBER pegIn CONSTANT)
    /// The phone's texts (`TransItemHelper::pegTexts`).
    Q_PROPERTY(QString sentNamed MEMBER sentNamed CONSTANT)
    Q_PROPERTY(QString receivedNamed MEMBER receivedNamed CONSTANT)
    Q_PROPERTY(QString conversionRate MEMBER conversionRate CONSTANT)
    Q_PROPERTY(QString addrSend MEMBER addrSend CONSTANT)
    Q_PROPERTY(QString addrRecv MEMBER addrRecv CONSTANT)
    Q_PROPERTY(bool hasConfs MEMBER hasConfs CONSTANT)
    Q_PROPERTY(int confsCount MEMBER confsCount CONSTANT)
    /// The order's fee rate alone, "" when unknown.
    Q_PROPERTY(QString sendAmount MEMBER sendAmount CONSTANT)
    Q_PROPERTY(QString sendTicker MEMBER sendTicker CONSTANT)
    Q_PROPERTY(QString recvAmount MEMBER recvAmount CONSTANT)
    Q_PROPERTY(QString recvTicker MEMBER recvTicker CONSTANT)
    Q_PROPERTY(QString rate MEMBER rate CONSTANT)
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT)
    Q_PROPERTY(QString dateTime MEMBER dateTime CONSTANT)
    Q_PROPERTY(QString txidSend MEMBER txidSend CONSTANT)
    Q_PROPERTY(QString txidRecv MEMBER txidRecv CONSTANT)
    /// With " sat/vbyte", or "N/A".
    Q_PROPERTY(QString feeRate MEMBER feeRate CONSTANT)
    /// With " sats", or "N/A".
    Q_PROPERTY(QString bitcoinFee MEMBER bitcoinFee CONSTANT)

public:
    bool valid = false;
    bool pegIn = false;
    QString sentNamed{};
    QString receivedNamed{};
    QString conversionRate{};
    QString addrSend{};
    QString addrRecv{};
    bool hasConfs = false;
    int confsCount = 0;
    QString sendAmount{};
    QString sendTicker{};
    QString recvAmount{};
    QString recvTicker{};
    QString rate{};
    QString statusText{};
    QString dateTime{};
    QString txidSend{};
    QString txidRecv{};
    QString feeRate{};
    QString bitcoinFee{};
};

/// What the asset information views show of one asset.
class AssetInfoView {
    Q_GADGET
    QML_VALUE_TYPE(assetInfo)
    /// False (every text empty) for an empty asset id.
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString ticker MEMBER ticker CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool amp MEMBER amp CONSTANT)
    Q_PROPERTY(int precision MEMBER precision CONSTANT)
    Q_PROPERTY(QString domain MEMBER domain CONSTANT)
    Q_PROPERTY(QString agentLink MEMBER agentLink CONSTANT)
    /// The wallet's balance with the asset's decimals.
    Q_PROPERTY(QString balance MEMBER balance CONSTANT)
    Q_PROPERTY(bool hasPrice MEMBER hasPrice CONSTANT)
    /// The balance's value in the default currency, and that currency's ticker.
    Q_PROPERTY(QString fiat MEMBER fiat CONSTANT)
    Q_PROPERTY(QString currency MEMBER currency CONSTANT)
    /// Issued less burned ("" when unknown or equal).
    Q_PROPERTY(QString circulating MEMBER circulating CONSTANT)
    Q_PROPERTY(QString explorerUrl MEMBER explorerUrl CONSTANT)

public:
    bool valid = false;
    QString ticker{};
    QString name{};
    bool amp = false;
    int precision = 0;
    QString domain{};
    QString agentLink{};
    QString balance{};
    bool hasPrice = false;
    QString fiat{};
    QString currency{};
    QString circulating{};
    QString explorerUrl{};
};

/// One output of the send form, or one recipient of the created transaction.
class ReceiverRowView {
    Q_GADGET
    QML_VALUE_TYPE(receiverRow)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString assetId MEMBER assetId CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString ticker MEMBER ticker CONSTANT)
    /// An AMP output (the listed outputs), or an AMP asset (the recipients).
    Q_PROPERTY(bool amp MEMBER amp CONSTANT)

public:
    QString address{};
    QString assetId{};
    QString amount{};
    QString ticker{};
    bool amp = false;
};

/// One unspent output of an address: the addresses page's details (with `isInternal`)
/// and coin control (with `vout`, `selected` and its account's `amp`).
class UtxosItemView {
    Q_GADGET
    QML_VALUE_TYPE(utxosItem)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString txid MEMBER txid CONSTANT)
    Q_PROPERTY(int vout MEMBER vout CONSTANT)
    Q_PROPERTY(QString assetId MEMBER assetId CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString ticker MEMBER ticker CONSTANT)
    Q_PROPERTY(bool amp MEMBER amp CONSTANT)
    Q_PROPERTY(bool isInternal MEMBER isInternal CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    QString address{};
    QString txid{};
    int vout = 0;
    QString assetId{};
    QString amount{};
    QString ticker{};
    bool amp = false;
    bool isInternal = false;
    bool selected = false;
};

/// An address of the addresses page with its outputs; `valid` is false for one that is
/// not listed.
class AddressDetailsView {
    Q_GADGET
    QML_VALUE_TYPE(addressDetails)
    Q_PROPERTY(bool valid MEMBER valid CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString unconfidentialAddress MEMBER unconfidentialAddress CONSTANT)
    Q_PROPERTY(int utxoCount MEMBER utxoCount CONSTANT)
    Q_PROPERTY(QList<corvanta::app::desktop::UtxosItemView> utxos MEMBER utxos CONSTANT)

public:
    bool valid = false;
    QString address{};
    QString unconfidentialAddress{};
    int utxoCount = 0;
    QList<UtxosItemView> utxos{};
};

/// An address that coin control offers, with its outputs.
class InputAddressView {
    Q_GADGET
    QML_VALUE_TYPE(inputAddress)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    /// The row's key (decimal text).
    Q_PROPERTY(QString hash MEMBER hash CONSTANT)
    Q_PROPERTY(QList<corvanta::app::desktop::UtxosItemView> utxos MEMBER utxos CONSTANT)

public:
    QString address{};
    QString hash{};
    QList<UtxosItemView> utxos{};
};

/// The send form's address field read: `ok` with the bare address, its kind ("bitcoin",
/// "elements", "liquidnetwork"), the amount asked ("" for none) and the asset; otherwise
/// the `error` to show.
class ParsedAddressView {
    Q_GADGET
    QML_VALUE_TYPE(parsedAddress)
    Q_PROPERTY(bool ok MEMBER ok CONSTANT)
    Q_PROPERTY(QString error MEMBER error CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString addressType MEMBER addressType CONSTANT)
    Q_PROPERTY(QString amount MEMBER amount CONSTANT)
    Q_PROPERTY(QString assetId MEMBER assetId CONSTANT)

public:
    bool ok = false;
    QString error{};
    QString address{};
    QString addressType{};
    QString amount{};
    QString assetId{};
    /// The text is no address and no payment request at all (not shown while typing).
    bool unreadable = false;
};

}  // namespace corvanta::app::desktop
