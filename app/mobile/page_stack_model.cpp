#include "app/mobile/page_stack_model.h"

#include <algorithm>

namespace corvanta::app::mobile {

namespace {

// Which of the old rows stay: the longest common subsequence of the two lists (a page
// and its popup flag both match). Stacks hold a handful of pages, so the table is tiny.
std::vector<bool> keptRows(const std::vector<PageStatus::MobilePage>& from,
                           const std::vector<PageStatus::MobilePage>& to, std::vector<bool>& reused)
{
    const std::size_t n = from.size();
    const std::size_t m = to.size();
    std::vector<std::vector<std::size_t>> length(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            length[i][j] = from[i] == to[j] ? length[i + 1][j + 1] + 1 : std::max(length[i + 1][j], length[i][j + 1]);
        }
    }
    std::vector<bool> kept(n, false);
    reused.assign(m, false);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n && j < m) {
        if (from[i] == to[j]) {
            kept[i] = true;
            reused[j] = true;
            ++i;
            ++j;
        } else if (length[i + 1][j] >= length[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return kept;
}

}  // namespace

PageStackModel::PageStackModel(QObject* parent) : QAbstractListModel{parent} {}

void PageStackModel::setStatus(PageStatus::Status status)
{
    if (m_statusSet && status == m_status) {
        return;
    }
    m_statusSet = true;
    m_status = status;
    const std::vector<PageStatus::MobilePage> pages = PageStatus::mobilePages(status);
    if (!pages.empty()) {
        setPages(pages);
    }
    emit statusChanged();
}

void PageStackModel::setPages(const std::vector<PageStatus::MobilePage>& pages)
{
    std::vector<PageStatus::MobilePage> current;
    current.reserve(m_rows.size());
    for (const Row& row : m_rows) {
        current.push_back(row.page);
    }
    if (current == pages) {
        return;
    }
    std::vector<bool> reused;
    const std::vector<bool> kept = keptRows(current, pages, reused);

    // Removals from the top down, so the rows below keep their positions.
    for (std::size_t i = m_rows.size(); i-- > 0;) {
        if (!kept[i]) {
            const int row = static_cast<int>(i);
            beginRemoveRows({}, row, row);
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(i));
            endRemoveRows();
        }
    }
    // What is left is the kept rows in order; the new pages go in between.
    for (std::size_t j = 0; j < pages.size(); ++j) {
        if (!reused[j]) {
            const int row = static_cast<int>(j);
            beginInsertRows({}, row, row);
            m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(j), Row{pages[j], m_nextKey++});
            endInsertRows();
        }
    }
    // Whether a kept page is the top one or covered may have changed.
    if (!m_rows.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {IsTopRole, CoveredRole});
    }
    emit pagesChanged();
}

QString PageStackModel::topName() const
{
    return m_rows.empty() ? QString{} : m_rows.back().page.name;
}

int PageStackModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant PageStackModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KeyRole:
        return QString::number(row.key);
    case NameRole:
        return row.page.name;
    case PopupRole:
        return row.page.popup;
    case IsTopRole:
        return index.row() + 1 == rowCount();
    case CoveredRole:
        return std::any_of(m_rows.begin() + index.row() + 1, m_rows.end(),
                           [](const Row& above) { return !above.page.popup; });
    default:
        return {};
    }
}

QHash<int, QByteArray> PageStackModel::roleNames() const
{
    return {{KeyRole, "key"}, {NameRole, "name"}, {PopupRole, "popup"}, {IsTopRole, "isTop"}, {CoveredRole, "covered"}};
}

}  // namespace corvanta::app::mobile
