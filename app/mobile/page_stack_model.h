#pragma once
// The phone layout's page stack as a list model, bottom first. A new page status gives
// a new list of pages; the model moves to it by removing and inserting only what
// differs (the longest run of pages both lists share, in order, stays), so a page that
// stays in the stack keeps its live view and whatever the user typed into it.

#include "app/state/core_state.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

namespace corvanta::app::mobile {

class PageStackModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    /// The page status whose pages the model lists.
    Q_PROPERTY(corvanta::app::PageStatus::Status status READ status WRITE setStatus NOTIFY statusChanged)
    /// The name of the top page ("" with no page).
    Q_PROPERTY(QString topName READ topName NOTIFY pagesChanged)

public:
    /// `covered`: a full page lies above (the page stays alive, undrawn).
    enum Role { KeyRole = Qt::UserRole + 1, NameRole, PopupRole, IsTopRole, CoveredRole };
    Q_ENUM(Role)

    explicit PageStackModel(QObject* parent = nullptr);

    [[nodiscard]] PageStatus::Status status() const { return m_status; }
    /// The stack of `status`; a status without a page of its own leaves the stack as it
    /// is (a blank window would leave the user nowhere to go).
    void setStatus(PageStatus::Status status);
    /// Moves to `pages` (bottom first) by the smallest set of removals and insertions.
    void setPages(const std::vector<PageStatus::MobilePage>& pages);

    [[nodiscard]] QString topName() const;
    /// The key of the row at `row`: fixed for as long as the page stays in the stack.
    [[nodiscard]] std::uint64_t keyAt(int row) const { return m_rows.at(static_cast<std::size_t>(row)).key; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void statusChanged();
    void pagesChanged();

private:
    struct Row {
        PageStatus::MobilePage page;
        std::uint64_t key = 0;
    };

    PageStatus::Status m_status = PageStatus::Status::WalletLoading;
    bool m_statusSet = false;
    std::vector<Row> m_rows;
    std::uint64_t m_nextKey = 1;
};

}  // namespace corvanta::app::mobile
