#pragma once
// Assets, the network's special asset ids and the listed account-asset pairs.

#include "app/messages/message_glue.h"
#include "app/state/family.h"
#include "app/wallet/assets.h"
#include "app/state/keyed_list.h"

#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

/// Assets by id ("assetsState"), the L-BTC, USDt and EURx ids ("liquidAssetId",
/// "tetherAssetId", "eurxAssetId"; empty until the library names them), the
/// account-asset pairs listed by default ("defaultAccountsState") and the AMP asset ids
/// ("ampAssetIds"). Kept for the run; a client start clears the assets and pairs.
///
/// The map itself is `wallet::AssetMap` (`map()`); an asset sent again unchanged
/// publishes nothing. Icons reach views through the program's image provider, which
/// also knows the built-in assets (`iconSource`).
class Assets : public corvanta::app::Family {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Roles: assetId, name, ticker, precision, iconSource (`wallet::assetIconSource`),
    /// swapMarket, ampMarket, instantSwaps, unregistered, domain, alwaysShow, payjoin.
    Q_PROPERTY(corvanta::app::KeyedList* assets READ assetList CONSTANT)
    /// Roles: account (Account), assetId.
    Q_PROPERTY(corvanta::app::KeyedList* defaultAccounts READ defaultAccountList CONSTANT)
    Q_PROPERTY(QString liquidAssetId READ liquidAssetId NOTIFY specialAssetIdsChanged)
    Q_PROPERTY(QString tetherAssetId READ tetherAssetId NOTIFY specialAssetIdsChanged)
    Q_PROPERTY(QString eurxAssetId READ eurxAssetId NOTIFY specialAssetIdsChanged)
    Q_PROPERTY(QStringList ampAssetIds READ ampAssetIds NOTIFY ampAssetIdsChanged)
    /// The asset whose details the phone shows ("selectedWalletAsset"): L-BTC again
    /// whenever the L-BTC id or the asset map change; empty while L-BTC is unknown and
    /// nothing was chosen.
    Q_PROPERTY(QString selectedAssetId READ selectedAssetId NOTIFY selectedAssetIdChanged)

public:
    /// The wallet's accounts: the single-signature account and the AMP account.
    enum class Account { Reg, Amp };
    Q_ENUM(Account)

    struct AccountAsset {
        Account account = Account::Reg;
        QString assetId;
        friend bool operator==(const AccountAsset&, const AccountAsset&) = default;
    };

    explicit Assets(StateJournal& journal, QObject* parent = nullptr);
    static Assets* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] KeyedList* assetList() { return &m_assets; }
    [[nodiscard]] const KeyedRecordList<proto::Asset>& assets() const { return m_assets; }
    [[nodiscard]] const proto::Asset* asset(const QString& assetId) const { return m_map.find(ptext(assetId)); }
    /// Adds the asset, or replaces the one of the same id in place; an equal record
    /// changes nothing and notifies nobody.
    void insertAsset(const proto::Asset& asset);
    [[nodiscard]] const wallet::AssetMap& map() const { return m_map; }
    [[nodiscard]] wallet::AssetUtils utils() const { return wallet::AssetUtils{m_map}; }
    /// The image source of the asset's icon (`wallet::assetIconSource`); views show it
    /// through the kit's `AssetIcon`, which follows the asset's changes.
    Q_INVOKABLE [[nodiscard]] QString iconSource(const QString& assetId) const;
    /// The asset's ticker ("" when unknown) and precision (8 when unknown).
    Q_INVOKABLE [[nodiscard]] QString ticker(const QString& assetId) const;
    Q_INVOKABLE [[nodiscard]] int precision(const QString& assetId) const;
    /// The account an asset is received into: AMP for an AMP-market asset.
    Q_INVOKABLE [[nodiscard]] corvanta::app::Assets::Account receiveAccountOf(const QString& assetId) const;

    [[nodiscard]] KeyedList* defaultAccountList() { return &m_defaultAccounts; }
    [[nodiscard]] std::vector<AccountAsset> defaultAccounts() const;
    /// Appends the pairs not yet listed, in order; notes the whole list once.
    void addDefaultAccounts(const std::vector<AccountAsset>& pairs);

    [[nodiscard]] const QString& liquidAssetId() const { return m_liquidAssetId; }
    [[nodiscard]] const QString& tetherAssetId() const { return m_tetherAssetId; }
    [[nodiscard]] const QString& eurxAssetId() const { return m_eurxAssetId; }
    void setSpecialAssetIds(const QString& liquid, const QString& tether, const QString& eurx);
    /// The program's own Liquid Bitcoin icon (base64 PNG), shown for the policy asset
    /// where the registry gave it none (`wallet::withOwnPolicyIcon`).
    void setOwnPolicyIcon(const QString& icon);

    [[nodiscard]] const QStringList& ampAssetIds() const { return m_ampAssetIds; }
    /// Appends each id not yet held (duplicates within `ids` are added once).
    void insertAmpAssets(const QStringList& ids);

    [[nodiscard]] const QString& selectedAssetId() const { return m_selectedAssetId; }
    Q_INVOKABLE void selectAsset(const QString& assetId);

    /// Clears the assets and the listed pairs (the special ids stay until the next
    /// library names them).
    void clearAssets();
    void reset() override;

    /// "REG:<id>" / "AMP_:<id>": the text form of a pair in logs and the journal.
    [[nodiscard]] static QString textOf(const AccountAsset& pair);

signals:
    void specialAssetIdsChanged();
    void ampAssetIdsChanged();
    /// The asset map changed (an asset added or replaced, or the map cleared).
    void assetsChanged();
    /// Ahead of assetsChanged: the one asset added or replaced, or an empty id when the
    /// map was cleared (every asset may read differently).
    void assetUpdated(const QString& assetId);
    void defaultAccountsChanged();
    void selectedAssetIdChanged();

private:
    wallet::AssetMap m_map;
    KeyedRecordList<proto::Asset> m_assets;
    KeyedRecordList<AccountAsset> m_defaultAccounts;
    void giveOwnPolicyIcon();
    QString m_liquidAssetId;
    std::string m_ownPolicyIcon;
    QString m_tetherAssetId;
    QString m_eurxAssetId;
    QStringList m_ampAssetIds;
    QString m_selectedAssetId;

    void selectLiquid();
};

/// The proto account of a pair, and back.
[[nodiscard]] Assets::Account accountOf(proto::Account account);
[[nodiscard]] proto::Account protoAccount(Assets::Account account);

}  // namespace corvanta::app
