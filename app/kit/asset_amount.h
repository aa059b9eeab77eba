#pragma once
// `AssetAmount`: an amount of one asset as the dialogs show it, kept up to date with the
// wallet's assets: the asset's ticker (empty when unknown), precision (8 when unknown),
// icon and the amount text with all decimals and the ticker.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {
class Assets;
}

namespace corvanta::app::kit {

class AssetAmount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString assetId READ assetId WRITE setAssetId NOTIFY inputChanged)
    /// Smallest units, as decimal text.
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY inputChanged)
    Q_PROPERTY(QString ticker READ ticker NOTIFY changed)
    Q_PROPERTY(int precision READ precision NOTIFY changed)
    /// A data URL of the registry icon; empty when the asset has none.
    Q_PROPERTY(QString iconSource READ iconSource NOTIFY changed)
    /// "1.50 TICK" (all decimals, a blank, the ticker); "1.50000000" for an unknown asset.
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    /// Reads the wallet's assets of the installed state.
    explicit AssetAmount(QObject* parent = nullptr);
    /// Reads `assets` (tests).
    AssetAmount(Assets* assets, QObject* parent);

    [[nodiscard]] const QString& assetId() const { return m_assetId; }
    void setAssetId(const QString& assetId);
    [[nodiscard]] const QString& amount() const { return m_amount; }
    void setAmount(const QString& amount);
    [[nodiscard]] QString ticker() const;
    [[nodiscard]] int precision() const;
    [[nodiscard]] QString iconSource() const;
    [[nodiscard]] QString text() const;

signals:
    void inputChanged();
    void changed();

private:
    Assets* m_assets = nullptr;
    QString m_assetId;
    QString m_amount;
};

}  // namespace corvanta::app::kit
