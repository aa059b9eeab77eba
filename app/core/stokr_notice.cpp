/*
 * Works out which countries may not hold the base asset of the subscribed market, serves that list
 * and its search to QML, and asks for the restriction page when such a market opens. Signals from
 * the markets and assets all lead to followMarket, which subtracts the asset's allowed codes from
 * the static country table and keeps the result in m_blocked. The QML getters turn that stored
 * list into display rows on each read. A serialized copy of the last asset stops the same record
 * from asking for the page again.
 */
#include "app/core/stokr_notice.h"

#include "app/core/corvanta_wallet.h"
#include "app/messages/message_glue.h"
#include "app/state/app_state.h"

#include <QJSEngine>

#include <algorithm>

namespace corvanta::app {

namespace {

// The table rows fill this struct by position and every field has the same type, so a changed
// field order would still compile and put texts in the wrong place.
struct Row {
    const char16_t* name;
    const char16_t* english;
    const char16_t* countryCode;
    const char16_t* dialCode;
    const char16_t* currencyCode;
    const char16_t* currencyName;
    const char16_t* iso3Code;
};

constexpr Row COUNTRY_ROWS[] = {
#include "country_table.inc"
};

// Both names are joined without a check for equality, so a country whose own name is also its
// English one reads "France (France)".
CountryRowView rowOf(const Country& country)
{
    return {.english = country.english,
            .name = country.name,
            .iso3Code = country.iso3Code,
            .line = country.english + QStringLiteral(" (") + country.name + QLatin1Char(')')};
}

QList<CountryRowView> rowsOf(const std::vector<Country>& countries)
{
    QList<CountryRowView> out;
    out.reserve(static_cast<qsizetype>(countries.size()));
    for (const auto& country : countries) {
        out.append(rowOf(country));
    }
    return out;
}

}  // namespace

const std::vector<Country>& countryTable()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<Country> table = [] {
        std::vector<Country> out;
        for (const Row& row : COUNTRY_ROWS) {
            out.push_back(Country{QString::fromUtf16(row.name), QString::fromUtf16(row.english),
                                  QString::fromUtf16(row.countryCode), QString::fromUtf16(row.dialCode),
                                  QString::fromUtf16(row.currencyCode), QString::fromUtf16(row.currencyName),
                                  QString::fromUtf16(row.iso3Code)});
        }
        std::sort(out.begin(), out.end(), [](const Country& a, const Country& b) { return a.iso3Code < b.iso3Code; });
        return out;
    }();
    return table;
}

// Codes are compared exactly, case included. With `all` holding DEU, FRA and USA and `allowed`
// holding only FRA, the result is DEU and USA; an empty `allowed` blocks every country.
std::vector<Country> blockedCountries(const std::vector<Country>& all, const QStringList& allowed)
{
    std::vector<Country> out;
    for (const auto& country : all) {
        if (!allowed.contains(country.iso3Code)) {
            out.push_back(country);
        }
    }
    // The comparison goes by code unit, not by locale, so a name starting with "Å" comes after one
    // starting with "Z". Equal names keep their order from `all`.
    std::stable_sort(out.begin(), out.end(), [](const Country& a, const Country& b) { return a.english < b.english; });
    return out;
}

// The query is matched as a substring anywhere in either name, so "land" finds both "Finland" and
// "Iceland". An empty query matches every country.
std::vector<Country> searchCountries(const std::vector<Country>& countries, const QString& query)
{
    const QString q = query.toLower();
    std::vector<Country> out;
    for (const auto& country : countries) {
        if (country.english.toLower().contains(q) || country.name.toLower().contains(q)) {
            out.push_back(country);
        }
    }
    return out;
}

StokrNotice::StokrNotice(AppState& state, QObject* parent)
    : QObject{parent}
    , m_state{state}
{
    // Several signals may report one and the same change, so followMarket has to bear repeated
    // calls. Nothing is computed here: m_blocked stays unset until the first signal.
    connect(&m_state.markets(), &Markets::subscribedPairChanged, this, &StokrNotice::followMarket);
    connect(&m_state.markets(), &Markets::marketsChanged, this, &StokrNotice::followMarket);
    connect(&m_state.assets(), &Assets::assetsChanged, this, &StokrNotice::followMarket);
}

StokrNotice::~StokrNotice() = default;

StokrNotice* StokrNotice::create(QQmlEngine*, QJSEngine*)
{
    CorvantaWallet* wallet = CorvantaWallet::current();
    if (wallet == nullptr) {
        return nullptr;
    }
    StokrNotice* notice = &wallet->stokr();
    // The notice belongs to the wallet, which hands out a reference to it; without this mark the
    // QML engine could delete an object it does not own.
    QJSEngine::setObjectOwnership(notice, QJSEngine::CppOwnership);
    return notice;
}

QList<CountryRowView> StokrNotice::blockedCountryList() const
{
    // Unknown and known-but-empty both come out as an empty list here; blockedKnown tells them
    // apart.
    return m_blocked ? rowsOf(*m_blocked) : QList<CountryRowView>{};
}

QList<CountryRowView> StokrNotice::search(const QString& query) const
{
    return m_blocked ? rowsOf(searchCountries(*m_blocked, query)) : QList<CountryRowView>{};
}

QString StokrNotice::registerLink() const
{
    const proto::Asset* base = m_state.markets().subscribedBaseAsset();
    // An asset without a link also gives an empty string, not just an absent asset.
    return base != nullptr && base->has_domain_agent_link() ? qtext(base->domain_agent_link()) : QString{};
}

void StokrNotice::dontShowAgain()
{
    // The choice is stored before the wallet is looked up, so it is kept even when there is no
    // current wallet to navigate.
    m_state.configuration().setStokrSettingsModel();
    if (CorvantaWallet* wallet = CorvantaWallet::current()) {
        wallet->goBack();
    }
}

void StokrNotice::followMarket()
{
    // Sent on every call, even for an unchanged asset, because registerLink reads the market state
    // afresh and keeps no copy to compare.
    emit baseChanged();
    const proto::Asset* base = m_state.markets().subscribedBaseAsset();
    if (base == nullptr || !base->has_amp_asset_restrictions()) {
        // Another market's list must not stay on show for one without restrictions.
        if (m_blocked) {
            m_blocked.reset();
            emit blockedCountriesChanged();
        }
    }
    // m_lastAsset is left alone here, so losing the base asset and getting the identical record
    // back does not bring the notice up again.
    if (base == nullptr) {
        return;
    }
    if (base->has_amp_asset_restrictions()) {
        QStringList allowed;
        for (const auto& code : base->amp_asset_restrictions().allowed_countries()) {
            allowed.append(qtext(code));
        }
        std::vector<Country> blocked = blockedCountries(countryTable(), allowed);
        // An asset update that leaves the list as it was sends no signal, so views do not rebuild.
        // An asset that allows every country stores an empty list, which still counts as known.
        if (!m_blocked || *m_blocked != blocked) {
            m_blocked = std::move(blocked);
            emit blockedCountriesChanged();
        }
    }
    // The whole record is compared, not just the id: a change in any serialized field of the same
    // asset passes this check and may raise the notice again.
    const std::string record = base->SerializePartialAsString();
    if (m_lastAsset && *m_lastAsset == record) {
        return;
    }
    const QString id = qtext(base->asset_id());
    const bool stokr = m_state.amp().stokrSecurities().contains(id) && base->has_amp_asset_restrictions();
    if (stokr && m_state.configuration().stokrFirstRun()) {
        m_notice = m_state.clock().once(std::chrono::milliseconds{0}, [this] {
            m_state.pageStatus().set(PageStatus::Status::StokrRestrictionsInfo);
        });
    }
    // The record is captured by value since the local is gone when the timer fires. Until then
    // m_lastAsset holds the earlier record, so another signal for this asset gets past the
    // comparison and replaces both timers.
    m_remember = m_state.clock().once(std::chrono::milliseconds{0}, [this, record] { m_lastAsset = record; });
}

}  // namespace corvanta::app
