#pragma once
// STOKR securities may go only to residents of the countries their asset allows: the
// blocked countries of the market being shown, their search, and the once-per-install
// notice when a restricted STOKR market opens (`Stokr` in QML).

#include "app/platform/clock.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace corvanta::app {

class AppState;

struct Country {
    QString name;     // in the country's own language where known, else English
    QString english;
    QString countryCode;  // ISO 3166-1, two letters
    /// The E.164 calling code without "+" ("93"), or "+", the shared code, "-" and the
    /// area code ("+1-684"); empty for a territory without one.
    QString dialCode;
    QString currencyCode;  // ISO 4217; empty without a currency of its own
    QString currencyName;  // its English name
    QString iso3Code;      // ISO 3166-1, three letters
    friend bool operator==(const Country&, const Country&) = default;
};

/// Every country and territory, by three-letter code.
[[nodiscard]] const std::vector<Country>& countryTable();
/// The countries of `all` whose three-letter code is not `allowed`, by English name.
[[nodiscard]] std::vector<Country> blockedCountries(const std::vector<Country>& all, const QStringList& allowed);
/// The countries whose English or own name contains `query`, in any case, in order.
[[nodiscard]] std::vector<Country> searchCountries(const std::vector<Country>& countries, const QString& query);

/// A blocked country as the restriction lists show it: `line` is the English name with
/// the country's own in brackets.
class CountryRowView {
    Q_GADGET
    QML_VALUE_TYPE(countryRow)
    Q_PROPERTY(QString english MEMBER english CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString iso3Code MEMBER iso3Code CONSTANT)
    Q_PROPERTY(QString line MEMBER line CONSTANT)

public:
    QString english{};
    QString name{};
    QString iso3Code{};
    QString line{};
};

class StokrNotice : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Stokr)
    QML_SINGLETON
    Q_PROPERTY(
        QList<corvanta::app::CountryRowView> blockedCountries READ blockedCountryList NOTIFY blockedCountriesChanged)
    Q_PROPERTY(bool blockedKnown READ blockedKnown NOTIFY blockedCountriesChanged)
    Q_PROPERTY(QString registerLink READ registerLink NOTIFY baseChanged)

public:
    explicit StokrNotice(AppState& state, QObject* parent = nullptr);
    ~StokrNotice() override;
    static StokrNotice* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] const std::optional<std::vector<Country>>& blocked() const { return m_blocked; }
    [[nodiscard]] QList<CountryRowView> blockedCountryList() const;
    [[nodiscard]] bool blockedKnown() const { return m_blocked.has_value(); }
    /// The blocked countries matching `query`; empty while the blocked countries are not
    /// known.
    Q_INVOKABLE [[nodiscard]] QList<corvanta::app::CountryRowView> search(const QString& query) const;
    /// The market's base asset's STOKR page, or "" without a base asset.
    [[nodiscard]] QString registerLink() const;
    /// "DON'T SHOW AGAIN": stored, then back to the main page.
    Q_INVOKABLE void dontShowAgain();

signals:
    void blockedCountriesChanged();
    void baseChanged();

private:
    void followMarket();

    AppState& m_state;
    std::optional<std::vector<Country>> m_blocked;
    std::optional<std::string> m_lastAsset;  // the serialized record of the last base asset
    std::unique_ptr<Timer> m_notice;
    std::unique_ptr<Timer> m_remember;
};

}  // namespace corvanta::app
