#pragma once
// `AssetIconSource`: the image source of one asset's icon (`Assets::iconSource`), kept up
// to date with the wallet's assets, so a view that showed the help icon loads the
// asset's own icon once it arrives. The kit's `AssetIcon` view draws it.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace corvanta::app {
class Assets;
}

namespace corvanta::app::kit {

class AssetIconSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString assetId READ assetId WRITE setAssetId NOTIFY sourceChanged)
    /// "image://asset/..." for every id, the empty one included (the help outline).
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    /// The wallet knows the asset (the built-in assets included).
    Q_PROPERTY(bool known READ known NOTIFY sourceChanged)

public:
    /// Reads the wallet's assets of the installed state.
    explicit AssetIconSource(QObject* parent = nullptr);
    /// Reads `assets` (tests).
    AssetIconSource(Assets* assets, QObject* parent);

    [[nodiscard]] const QString& assetId() const { return m_assetId; }
    void setAssetId(const QString& assetId);
    [[nodiscard]] QUrl source() const { return m_source; }
    [[nodiscard]] bool known() const { return m_known; }

signals:
    void sourceChanged();

private:
    void update();

    Assets* m_assets = nullptr;
    QString m_assetId;
    QUrl m_source;
    bool m_known = false;
};

}  // namespace corvanta::app::kit
